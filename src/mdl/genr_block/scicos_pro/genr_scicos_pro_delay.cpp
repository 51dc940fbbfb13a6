// Genr_scicos_pro_delay: the Delay block as "system/Dynamical/DiscreteDelay" or
// "system/Dynamical/ShiftRegister".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_delay.hpp"

#include "configuration/configuration.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_delay {

namespace {

namespace M = Make_genr_utilities;
namespace U = Genr_utilities_pro;

// Holds two keys and the names of the six arguments genr reads. The Delay key selects the shift
// register, and the UnitDelay key selects the one-sample delay.
struct module_values {
  M::registry_key key;
  M::registry_key unit_delay_key;
  Ident::ident external_reset;
  Ident::ident initial_condition_source;
  Ident::ident delay_length;
  Ident::ident initial_condition;
  Ident::ident use_circular_buffer;
  Ident::ident delay_length_source;
};

// Built once on first use and shared by all the functions here.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Delay),
                               Genr_utils::simulink_block_type(Mdl_block_types::block_type::UnitDelay),
                               Ast_types::ident_from_string("ExternalReset"),
                               Ast_types::ident_from_string("InitialConditionSource"),
                               Ast_types::ident_from_string("DelayLength"),
                               Ast_types::ident_from_string("InitialCondition"),
                               Ast_types::ident_from_string("UseCircularBuffer"),
                               Ast_types::ident_from_string("DelayLengthSource")};
  return v;
}

}  // namespace

// Returns the key together with its parameter list. Length and initial condition are passed on as
// expression text, not evaluated.
std::pair<M::registry_key, M::parameter_specs> mdl_block_type_and_parameters(const std::string& delay_length,
                                                                             const std::string& initial_condition,
                                                                             const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // The test is an exact string comparison, so "1" takes the unit delay while "1.0", " 1" or "2"
  // take the shift register with K set to that text.
  if (delay_length == "1")
    return {values().unit_delay_key,
            {M::Parameter_spec{Ident::Ident{"init_cond"}, M::Scicos_value{tk.code_out_expression(initial_condition)}},
             M::Parameter_spec{Ident::Ident{"typ"}, M::Scicos_value{tk.code_inherit_data_type()}},
             M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}}};
  // The shift register names its data type "type".
  return {values().key,
          {M::Parameter_spec{Ident::Ident{"K"}, M::Scicos_value{tk.code_out_expression(delay_length)}},
           M::Parameter_spec{Ident::Ident{"z0"}, M::Scicos_value{tk.code_out_expression(initial_condition)}},
           M::Parameter_spec{Ident::Ident{"type"}, M::Scicos_value{tk.code_inherit_data_type()}},
           M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}}};
}

// Generic over the key, so the same function builds either choice made by
// mdl_block_type_and_parameters.
M::instructions scicos_basic_block_instructions(const M::registry_key& key, const M::parameter_specs& params,
                                                const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key)(params, {}, b, info);
}

// Only the Delay key is registered here. The UnitDelay key is used only as the generator chosen
// for a length of "1".
void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const module_values& v = values();
  // Every argument is read, in this order, before any test.
  const std::string initial_condition_source = tk.get_argument_value_string(info, v.initial_condition_source);
  const std::string delay_length_source = tk.get_argument_value_string(info, v.delay_length_source);
  const std::string sample_time = tk.get_sample_time(info);
  const std::string initial_condition = tk.get_argument_value_string(info, v.initial_condition);
  const bool show_enable_port = tk.get_show_enable_port(info);
  const bool use_circular_buffer = tk.get_argument_value_bool(info, v.use_circular_buffer);
  const std::string external_reset = tk.get_argument_value_string(info, v.external_reset);
  const std::string delay_length = tk.get_argument_value_string(info, v.delay_length);
  // Every listed option must have its default. For example, ExternalReset other than "None", or an
  // enabled port, sends the block to the placeholder.
  const bool supported = external_reset == "None" && initial_condition_source == "Dialog" &&
                         delay_length_source == "Dialog" && !show_enable_port && !use_circular_buffer;
  if (!supported) {
    Configuration::warning("Delay Simulink block translation: configuration not yet supported.");
    // Returns after the warning, so no delay block is produced for this configuration.
    return Genr_scicos_pro_not_yet_translated::genr(h, info);
  }
  // With an inherited sample time, a single block stands in place of h with activation 0, and no
  // clock is added.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) {
    const auto [key, params] = mdl_block_type_and_parameters(delay_length, initial_condition, tk.code_zero);
    return Concat_list::list(scicos_basic_block_instructions(key, params, h, info));
  }
  // Activation is 1 here because the super block's sample clock fires the delay.
  const auto chosen = mdl_block_type_and_parameters(delay_length, initial_condition, tk.code_one);
  U::sampled_shape shape;
  // The inner block is named "dollar" whichever key was chosen.
  shape.name = "dollar";
  // The body ignores the activation that sampled_super_block offers, because the parameters
  // already carry code_one. chosen is captured by reference, so shape must not outlive genr.
  shape.body = [&](const I::host_block_ident& b, const I::code_value&) {
    return scicos_basic_block_instructions(chosen.first, chosen.second, b, info);
  };
  // The creation order of the pieces: input port, block, clock, output port.
  shape.creation = {U::piece::In, U::piece::Block, U::piece::Clock, U::piece::Out};
  // The clock period is the sample time text emitted as an expression.
  return U::sampled_super_block(h, shape, tk.code_out_expression(sample_time));
}

}  // namespace quillon::Genr_scicos_pro_delay
