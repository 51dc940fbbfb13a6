// Genr_scicos_pro_discrete_derivative: the Discrete Derivative block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_derivative.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_discrete_derivative {

namespace {

namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

// The key is looked up by block name and library path rather than by block type. It is built once
// and shared by entry, genr and scicos_basic_block_instructions.
const M::registry_key& key() {
  static const M::registry_key k =
      Genr_utils::simulink_block_reference_type("Discrete Derivative", "simulink/Discrete/Discrete Derivative");
  return k;
}
// ICPrevScaledInput is passed as an argument expression, so its text becomes the derivative's
// init_cond as code.
const Ident::ident& ic_id() {
  static const Ident::ident id = Ast_types::ident_from_string("ICPrevScaledInput");
  return id;
}
const Ident::ident& gainval_id() {
  static const Ident::ident id = Ast_types::ident_from_string("gainval");
  return id;
}

}  // namespace

// Asks the generator registered for this key for the derivative block's instructions, with
// init_cond as the only parameter. genr calls it with blk0, so the result is placed as the body of
// the "derivative" block.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(
      {M::Parameter_spec{Ident::Ident{"init_cond"}, M::Simulink_arg_expression{ic_id()}}}, {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// The input is split. Branch 1 is scaled by gainval and fed to the derivative. Branch 2 goes to
// extract_activation, whose event output fires the derivative. The derivative therefore runs
// whenever its input is activated, which is why no sample time is read.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Made in tag order, listed in1, extract_activation, split, out, gain, derivative.
  M::instructions in1 = tk.in_port("in1", tk.mdl_port_1, at(0, 1));
  M::instructions split = tk.split("split", at(1, 0));
  // Turns the activation of the incoming signal into an event. This replaces the sample clock that
  // other blocks build from a sample time.
  M::instructions extract = Genr_utilities_pro::extract_activation("extract_activation", at(2, 1), info);
  // gainval is passed as an argument expression. The "Nothing" overflow mode and an
  // externalActivation of 0 are fixed.
  const M::parameter_specs gain_parameters{
      M::Parameter_spec{Ident::Ident{"gain"}, M::Simulink_arg_expression{gainval_id()}},
      M::Parameter_spec{Ident::Ident{"overflow"}, M::Scicos_value{tk.code_out_string("Nothing")}},
      M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{tk.code_zero}}};
  M::instructions gain = tk.add_block_body_in_scsm0(
      "gain",
      tk.genr_instructions_for_scicos_block_type(I::Sbt{"system/MathOperations/Gain"}, gain_parameters, {}, tk.blk0,
                                                 info),
      {1, 1}, at(2, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(4, 0));
  // Sits at column 3, between gain at column 2 and out at column 4, with one data input and one
  // data output.
  M::instructions derivative =
      tk.add_block_body_in_scsm0("derivative", scicos_basic_block_instructions(tk.blk0, info), {1, 1}, at(3, 0));
  // Five data links and one event link. The event link from extract_activation to the derivative
  // is what activates it.
  M::instructions links{tk.add_directed_link("in1", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_1, "gain", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_2, "extract_activation", tk.mdl_port_1, {}),
                        tk.add_directed_link("gain", tk.mdl_port_1, "derivative", tk.mdl_port_1, {}),
                        tk.add_directed_link("derivative", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("extract_activation", tk.mdl_port_1, "derivative", tk.mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(in1), std::move(extract), std::move(split), std::move(out), std::move(gain),
                               std::move(derivative), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_discrete_derivative
