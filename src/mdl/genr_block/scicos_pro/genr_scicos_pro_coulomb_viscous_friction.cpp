// Genr_scicos_pro_coulomb_viscous_friction: the Coulombic and Viscous Friction block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_coulomb_viscous_friction.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_coulomb_viscous_friction {

namespace {

namespace C = Genr_utilities_common;
using Genr_utilities_pro::at;

// Built once; registration in entry and the generator lookup for the gain block use this same key.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_reference_type(
      "Coulombic and Viscous Friction", "simulink/Discontinuities/Coulomb &\nViscous Friction");
  return k;
}
const Ident::ident& gain_id() {
  static const Ident::ident id = Ast_types::ident_from_string("gain");
  return id;
}
const Ident::ident& offset_id() {
  static const Ident::ident id = Ast_types::ident_from_string("offset");
  return id;
}

M::parameter_spec value(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}
// Overflow saturation is fixed to off for every inner block rather than read from the source
// block.
M::parameter_spec no_saturation(const char* name) {
  return M::Parameter_spec{Ident::Ident{name}, M::Fixed_saturation{C::simulink_saturation::Saturation_off}};
}

}  // namespace

// Builds an inner block straight from a scicos type, with no registered generator involved. The
// block is instantiated as blk0, the parameter-setting steps are appended after the instantiation,
// and the result is placed in the inner diagram under name, with io giving its input and output
// counts and cell its grid position.
M::instructions add_block_gen(const M::parameter_specs& params, const std::string& name,
                              const I::scicos_block_type& type, const Genr_block_types::genr_info& info,
                              const Genr_utilities_common::io_counts& io, const M::grid_position& cell) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  M::instructions body{I::Instantiate_block{tk.blk0, type}};
  const M::instructions parameter_step = tk.add_set_block_parameters(params, {}, tk.blk0, info);
  body.insert(body.end(), parameter_step.begin(), parameter_step.end());
  return tk.add_block_body_in_scsm0(name, std::move(body), io, cell);
}

// The gain block is generated through this block's own key. Its "gain" is bound to the source
// block's gain argument as an expression, overflow is off and externalActivation is zero.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return tk.genr_instructions_for(key())({M::Parameter_spec{Ident::Ident{"gain"}, M::Simulink_arg_expression{gain_id()}},
                                          no_saturation("overflow"), value("externalActivation", tk.code_zero)},
                                         {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// Wiring: the input is split to abs and signum; abs feeds gain, gain feeds bias, bias feeds
// product port 2 and signum feeds product port 1. The output is therefore signum(u) times
// bias(gain(abs(u))). Row 0 holds the chain from the input to bias, and row 1 holds signum,
// product and the output.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Built into blk0 first, then placed as "gain" at (3, 0) with one input and one output.
  M::instructions gain_body = scicos_basic_block_instructions(tk.blk0, info);
  // The bias block's "b" is bound to the source block's offset argument as an expression.
  M::instructions bias = add_block_gen(
      {M::Parameter_spec{Ident::Ident{"b"}, M::Simulink_arg_expression{offset_id()}}, no_saturation("over")}, "bias",
      I::Sbt{"system/MathOperations/Bias"}, info, {1, 1}, at(4, 0));
  M::instructions gain = tk.add_block_body_in_scsm0("gain", std::move(gain_body), {1, 1}, at(3, 0));
  // "nin" 2 with both "sgn" entries set to "*" makes the product block multiply its two inputs.
  // The in_ports struct holds one sgn value per input.
  const M::parameter_specs product_parameters{
      value("nin", tk.code_out_int(2)),
      M::Parameter_struct_spec{
          Ident::Ident{"in_ports"},
          {M::parameter_field_spec{Ident::Ident{"sgn"},
                                   {M::Scicos_value{tk.code_out_string("*")}, M::Scicos_value{tk.code_out_string("*")}}},
           {}}},
      no_saturation("overflow"), value("rmethod", tk.code_out_string("Int")), value("externalActivation", tk.code_zero)};
  M::instructions product =
      add_block_gen(product_parameters, "product", I::Sbt{"system/MathOperations/Product"}, info, {2, 1}, at(5, 1));
  M::instructions signum = add_block_gen({value("nzz", tk.code_one), value("externalActivation", tk.code_zero)},
                                         "signum", I::Sbt{"system/MathOperations/Sign"}, info, {1, 1}, at(2, 1));
  M::instructions abs = add_block_gen(
      {value("zcross", tk.code_one), no_saturation("overflow"), value("externalActivation", tk.code_zero)}, "abs",
      I::Sbt{"system/MathOperations/Abs"}, info, {1, 1}, at(2, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(6, 1));
  // Split output 1 goes to abs and output 2 to signum, so both branches see the same input.
  M::instructions split = tk.split("split", at(1, 0));
  M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 0));
  // Product port order matters: signum goes to port 1 and the bias result to port 2.
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_1, "abs", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_2, "signum", tk.mdl_port_1, {}),
                        tk.add_directed_link("abs", tk.mdl_port_1, "gain", tk.mdl_port_1, {}),
                        tk.add_directed_link("signum", tk.mdl_port_1, "product", tk.mdl_port_1, {}),
                        tk.add_directed_link("gain", tk.mdl_port_1, "bias", tk.mdl_port_1, {}),
                        tk.add_directed_link("bias", tk.mdl_port_1, "product", tk.mdl_port_2, {}),
                        tk.add_directed_link("product", tk.mdl_port_1, "out", tk.mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(in), std::move(split), std::move(out), std::move(abs), std::move(signum),
                               std::move(product), std::move(gain), std::move(bias), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_coulomb_viscous_friction
