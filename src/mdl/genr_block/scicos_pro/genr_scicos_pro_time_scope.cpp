// Genr_scicos_pro_time_scope: the TimeScope block as "system/SignalViewers/Scope".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_time_scope.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "basics/conversions.hpp"
#include "basics/unatural.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_scope.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_time_scope {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace S = Genr_scicos_pro_scope;

// Built once on first use and shared by the registration in entry and the instruction lookup in
// genr, so both use the same TimeScope key.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::TimeScope);
  return k;
}

const Ident::ident& num_input_ports_id() {
  static const Ident::ident id = Ast_types::ident_from_string("NumInputPorts");
  return id;
}

// The fixed settings: limits, time range and window corners.
const char* const min_limit = "-5";
const char* const max_limit = "5";
const char* const time_range = "30";
// Window corners as used below: the size pair is the differences of opposite corners (400 - 100 =
// 300 each way) and the position pair is the first corner (100, 100).
constexpr std::int64_t location[4] = {100, 100, 400, 400};

using Genr_utilities_pro::constant;

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // NumInputPorts is read and checked before anything else is built, so a bad count stops the
  // translation early.
  const std::int64_t n = tk.get_argument_value_int(info, num_input_ports_id());
  S::check_input_count(info, n);
  const std::vector<I::code_value> intervals = S::limit_pairs(info, "YMin", "YMax", min_limit, max_limit);
  // checked_sub labels each subtraction, so an out-of-range difference is reported as "Location
  // width" or "Location height".
  const std::string size = S::string_of_int_pair(checked_sub(location[2], location[0], "Location width"),
                                                 checked_sub(location[3], location[1], "Location height"));
  const std::string position = S::string_of_int_pair(location[0], location[1]);
  // The count is converted here but only used by the super-block path.
  const Ast_types::natural count = Unatural::of_int(n);
  const std::string sample_time = tk.get_sample_time(info);
  // Captures n, size, position, intervals and info by reference; it is run by single_block or
  // viewer_super_block with the block ident and activation value they choose, before genr returns.
  const auto body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    const M::parameter_specs params{constant("nin", C::code_out_expression(std::to_string(n))),
                                    constant("externalActivation", activation),
                                    constant("winSize", C::code_out_expression(size)),
                                    constant("winPos", C::code_out_expression(position)),
                                    constant("useSubplot", C::code_one),
                                    constant("winNam", C::code_out_string(info.block_explicit_name.name)),
                                    S::window_structure(time_range, intervals, nullptr)};
    return tk.genr_instructions_for(key())(params, {}, b, info);
  };
  // An inherited sample time or "0" gives a single Scope block; any other value, such as "0.1",
  // wraps it in a "timescope" super block driven by that sample time.
  if (Genr_utilities_common::inherited_sample_time(sample_time) || sample_time == "0")
    return Genr_utilities_pro::single_block(h, body);
  return S::viewer_super_block(h, "timescope", count, body, sample_time);
}

}  // namespace quillon::Genr_scicos_pro_time_scope
