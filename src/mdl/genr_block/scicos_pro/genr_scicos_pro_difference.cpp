// Genr_scicos_pro_difference: the Difference block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_difference.hpp"

#include <string>
#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_difference {

namespace {

namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

// The key is built once, on the first call, and then reused. entry registers genr under it, and
// genr asks the same key for the dollar block's kbr instructions, so both must see the same value.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_reference_type("Difference", "simulink/Discrete/Difference");
  return k;
}
// The ident is made on the first call and shared by the exists_argument, raw_get_argument_value
// and get_string calls in genr.
const Ident::ident& ic_prev_input_id() {
  static const Ident::ident id = Ast_types::ident_from_string("ICPrevInput");
  return id;
}
const Ident::ident& initial_condition_id() {
  static const Ident::ident id = Ast_types::ident_from_string("InitialCondition");
  return id;
}

// Wraps a plain code value as a named Scicos parameter. The summation block uses it for "nin" and
// "externalActivation".
M::parameter_spec value(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// Builds a super block in which in feeds split. One branch goes straight into the summation and
// the other goes through dollar, which holds the previous input. The summation subtracts them, so
// out is the current input minus the input one activation earlier.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // An ICPrevInput argument takes precedence. Its raw value is turned into text by get_string.
  // Only when that argument is absent is the InitialCondition parameter text used.
  const std::string initial =
      tk.exists_argument(info, ic_prev_input_id())
          ? tk.get_string(ic_prev_input_id(), Genr_utilities_common::raw_get_argument_value(info, ic_prev_input_id()))
          : tk.get_parameter_value_string(info, initial_condition_id());
  std::vector<M::instructions> inner;
  inner.push_back(tk.in_port("in", tk.mdl_port_1, at(0, 0)));
  inner.push_back(tk.split("split", at(1, 0)));
  inner.push_back(tk.add_block_body_in_scsm0(
      "dollar",
      tk.genr_instructions_for(key())(
          Genr_utilities_pro::dollar_parameters(tk.code_out_expression(initial), tk.code_zero), {}, tk.blk0, info),
      {1, 1}, at(2, 0)));
  // Two inputs with signs "+" then "-". Port 1 takes the direct input and port 2 the delayed one,
  // so inputs 3 and then 5 give 5 - 3 = 2 at the second step.
  const M::parameter_specs summation_parameters{
      value("nin", tk.code_out_int(2)),
      M::Parameter_struct_spec{
          Ident::Ident{"in_ports"},
          {M::parameter_field_spec{Ident::Ident{"sgn"},
                                   {M::Scicos_value{tk.code_out_string("+")}, M::Scicos_value{tk.code_out_string("-")}}},
           {}}},
      M::Parameter_spec{Ident::Ident{"satur"}, M::Block_saturation{}}, value("externalActivation", tk.code_zero)};
  inner.push_back(tk.add_block_body_in_scsm0(
      "summation",
      tk.genr_instructions_for_scicos_block_type(I::Sbt{"system/MathOperations/Sum"}, summation_parameters, {},
                                                 tk.blk0, info),
      {2, 1}, at(3, 0)));
  inner.push_back(tk.out_port("out", tk.mdl_port_1, at(4, 0)));
  // split port 1 goes to dollar and split port 2 goes to summation port 1. Swapping the two
  // summation destinations would flip the sign of the result.
  inner.push_back({tk.add_directed_link("in", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                   tk.add_directed_link("split", tk.mdl_port_1, "dollar", tk.mdl_port_1, {}),
                   tk.add_directed_link("split", tk.mdl_port_2, "summation", tk.mdl_port_1, {}),
                   tk.add_directed_link("dollar", tk.mdl_port_1, "summation", tk.mdl_port_2, {}),
                   tk.add_directed_link("summation", tk.mdl_port_1, "out", tk.mdl_port_1, {})});
  return tk.super_block_in(h, inner);
}

}  // namespace quillon::Genr_scicos_pro_difference
