// Genr_scicos_switch: the Switch block as "SWITCH2_s".
#include "mdl/genr_block/scicos/genr_scicos_switch.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_switch {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// The registry key and the two argument names read from a Switch block.
struct module_values {
  M::registry_key key;
  Ident::ident criteria;
  Ident::ident threshold;
};

// Built once on first call and shared by entry, genr and scicos_basic_block_instructions.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Switch),
                               Ast_types::ident_from_string("Criteria"), Ast_types::ident_from_string("Threshold")};
  return v;
}

const char* const default_criterion = "u2 >= Threshold";

// The criteria the target block knows, with its rule numbers.
constexpr std::pair<const char*, std::int64_t> criteria[] = {
    {"u2 >= Threshold", 0},
    {"u2 > Threshold", 1},
    {"u2 ~= 0", 2},
};

// Compares only with the whole, case-sensitive text.
std::int64_t rule_of(const std::string& criterion, const std::string& fallback) {
  // An exact match returns the rule at once, for example "u2 > Threshold" gives 1, while
  // "u2>Threshold" without spaces matches nothing.
  for (const auto& [text, rule] : criteria)
    if (criterion == text) return rule;
  Genr_utilities_scicos::get().warning(
      Format::sprintf("Unsupported criterion in Switch block: using %S instead of %S.", fallback, criterion));
  // Looks the fallback up the same way; with the default text, which is in the table, this second
  // call returns 0 without a second warning.
  return rule_of(fallback, fallback);
}

}  // namespace

std::int64_t get_op(const std::string& criterion) { return rule_of(criterion, default_criterion); }

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& h,
                                                const Genr_block_types::genr_info& info) {
  // Takes the basic-block instructions that the toolkit holds under the Switch key, with no extra
  // arguments beyond the parameters.
  return Genr_utilities_scicos::get().genr_instructions_for(values().key)(params, {}, h, info);
}

void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  // A sample time other than an inherited one skips all argument reading and returns the
  // placeholder's code instead.
  if (!Genr_utilities_common::inherited_sample_time(sample_time)) {
    tk.warning("Not inherited Switch block is not supported");
    return Genr_scicos_not_yet_translated::genr(h, info);
  }
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);
  const std::string criterion = tk.get_argument_value_string(info, values().criteria);
  // An unknown criterion such as "u2 < Threshold" warns and yields rule 0.
  const std::int64_t rule = get_op(criterion);
  // Rule 2 compares with zero, so the threshold becomes 0 and the Threshold argument is never
  // read; other rules print its text as an expression.
  const I::code_value threshold =
      rule == 2 ? tk.code_out_int(0) : tk.code_out_expression(tk.get_argument_value_string(info, values().threshold));
  const M::parameter_specs params{M::Parameter_spec{Ident::Ident{"ot"}, M::Scicos_value{data_type}},
                                  M::Parameter_spec{Ident::Ident{"rule"}, M::Scicos_value{tk.code_out_int(rule)}},
                                  M::Parameter_spec{Ident::Ident{"thra"}, M::Scicos_value{threshold}},
                                  M::Parameter_spec{Ident::Ident{"nzz"}, M::Scicos_value{zero_crossing}}};
  // The single instruction list is wrapped as the block's whole code.
  return Concat_list::list(scicos_basic_block_instructions(params, h, info));
}

}  // namespace quillon::Genr_scicos_switch
