// Genr_scicos_pro_repeating_table: the repeating sequence as "system/SignalGenerators/SignalGenerator".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_repeating_table.hpp"

#include <string>
#include <optional>

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_repeating_table {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

struct names {
  // The registry key is the library reference pairing the name "Repeating table" with its library
  // path, whose text goes through Ast_types::crlf_normalization first so the embedded line break
  // has one fixed form.
  M::registry_key key = Genr_utils::simulink_block_reference_type(
      "Repeating table", Ast_types::crlf_normalization("simulink/Sources/Repeating\nSequence"));
  Ident::ident times = Ast_types::ident_from_string("rep_seq_t");
  Ident::ident values = Ast_types::ident_from_string("rep_seq_y");
};

// Built once on first call and shared by entry and genr, so the block is registered and translated
// under the same key.
const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  // Both texts are taken as written and later emitted as expressions, so they are passed on
  // unevaluated rather than parsed here.
  const std::string times = tk.get_argument_value_string(info, n.times);
  const std::string values = tk.get_argument_value_string(info, n.values);
  // Apart from xx and yy, every value is a constant: double output, no output event, zero external
  // activation, linear interpolation, and repetition past both ends of the table.
  const auto params = P::constants({{"xx", C::code_out_expression(times)},
                                    {"yy", C::code_out_expression(values)},
                                    {"typ", C::code_out_string("double")},
                                    {"outevent", C::code_out_int(0)},
                                    {"externalActivation", C::code_zero},
                                    {"Method", C::code_out_string("Linear")},
                                    {"Leftside", C::code_out_string("Repeat")},
                                    {"Rightside", C::code_out_string("Repeat")}});
  // The lambda captures params, n and info by reference, so it is valid only while genr runs; it
  // applies the generator registered under the same key to params and an empty second list.
  return P::source_super_block(
      h, "curv_c", [&](const I::host_block_ident& b) { return tk.genr_instructions_for(n.key)(params, {}, b, info); },
      std::nullopt);
}

}  // namespace quillon::Genr_scicos_pro_repeating_table
