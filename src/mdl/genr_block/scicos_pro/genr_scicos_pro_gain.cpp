// Genr_scicos_pro_gain: the Gain block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_gain.hpp"

#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_gain {

namespace {

// The Gain block's registry key, used both to register genr and to look up the element-wise
// instruction maker.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Gain);
  return k;
}

// The explicit block type used for the matrix rules, bypassing the registry.
const I::scicos_block_type& matrix_gain_type() {
  static const I::scicos_block_type t{"system/MatrixOperations/MatrixGain"};
  return t;
}

const Ident::ident& gain_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Gain");
  return id;
}

const Ident::ident& multiplication_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Multiplication");
  return id;
}

// Wraps a name and a value spec into one parameter spec, moving the spec in.
M::parameter_spec parameter(const char* name, M::block_value_spec spec) {
  return M::Parameter_spec{Ident::Ident{name}, std::move(spec)};
}

}  // namespace

// Only these exact texts are recognized. For example "Matrix(K*u) (u vector)" gives Matrix_k_u and
// "Element-wise(K.*u)" gives Element_wise. Any other text warns and is treated as element-wise.
multiplication_rule get_rule_multiplication(const std::string& text) {
  if (text == "Element-wise(.*)" || text == "Element-wise(K.*u)") return multiplication_rule::Element_wise;
  if (text == "Matrix(*)" || text == "Matrix(K*u)" || text == "Matrix(K*u) (u vector)")
    return multiplication_rule::Matrix_k_u;
  if (text == "Matrix(u*K)") return multiplication_rule::Matrix_u_k;
  Configuration::warning(Format::sprintf("Gain block translation: unexpected rule %s", text));
  return multiplication_rule::Element_wise;
}

// Maps each rule to its "mulmethod" text: "Gain.*u1", "Gain*u1" or "u1*Gain".
std::string scicos_pro_of_multiplication(multiplication_rule r) {
  switch (r) {
    case multiplication_rule::Element_wise:
      return "Gain.*u1";
    case multiplication_rule::Matrix_k_u:
      return "Gain*u1";
    case multiplication_rule::Matrix_u_k:
      return "u1*Gain";
  }
  // Reached only for a value outside the three enumerators; it gives the element-wise text.
  return "Gain.*u1";
}

// "gain" is taken from the Simulink Gain argument expression and "overflow" from the block's
// saturation setting.
M::parameter_specs scicos_block_parameters(const I::code_value& activation) {
  return {parameter("gain", M::Simulink_arg_expression{gain_id()}), parameter("overflow", M::Block_saturation{}),
          parameter("externalActivation", M::Scicos_value{activation})};
}

// Uses the instruction maker registered under the Gain key, with an empty second argument.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(scicos_block_parameters(activation), {}, b,
                                                                       info);
}

// The activation is a general value spec here, and "mulmethod" carries the rule's text as a
// string.
M::parameter_specs scicos_block_parameters2(multiplication_rule r, const M::block_value_spec& activation) {
  return {parameter("gain", M::Simulink_arg_expression{gain_id()}), parameter("overflow", M::Block_saturation{}),
          parameter("mulmethod", M::Scicos_value{Genr_utilities_common::code_out_string(scicos_pro_of_multiplication(r))}),
          parameter("externalActivation", activation)};
}

// The block type is given directly as MatrixGain, rather than looked up by key.
M::instructions scicos_matrix_block_instructions(multiplication_rule r, const I::host_block_ident& b,
                                                 const M::block_value_spec& activation,
                                                 const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for_scicos_block_type(
      matrix_gain_type(), scicos_block_parameters2(r, activation), {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// Multiplication is read before the sample time, and the rule is derived once, before the shape is
// built.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string multiplication = tk.get_argument_value_string(info, multiplication_id());
  const std::string sample_time = tk.get_sample_time(info);
  const multiplication_rule rule = get_rule_multiplication(multiplication);
  Genr_utilities_pro::sampled_shape shape;
  // Both rules share the shape name "matrix_gain".
  shape.name = "matrix_gain";
  shape.body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    // Element_wise uses the registered Gain maker. Matrix_k_u and Matrix_u_k use MatrixGain with
    // the activation wrapped as a Scicos_value.
    if (rule == multiplication_rule::Element_wise) return scicos_basic_block_instructions(b, activation, info);
    return scicos_matrix_block_instructions(rule, b, M::Scicos_value{activation}, info);
  };
  return Genr_utilities_pro::single_or_sampled(h, sample_time, shape);
}

}  // namespace quillon::Genr_scicos_pro_gain
