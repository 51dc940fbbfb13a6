// Genr_scicos_pro_dead_zone: the DeadZone block as "system/Hybrid/Deadzone".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_dead_zone.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_dead_zone {

namespace {

namespace M = Make_genr_utilities;

// Holds the registry key and the names of the block's upper and lower limit arguments.
struct module_values {
  M::registry_key key;
  Ident::ident first;
  Ident::ident second;
};

// Built once on first use and shared by entry(), genr() and the parameter builder.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::DeadZone),
                               Ast_types::ident_from_string("UpperValue"), Ast_types::ident_from_string("LowerValue")};
  return v;
}

}  // namespace

// The limits are not read here. Each one is a Simulink_arg_expression that refers to the block's
// UpperValue or LowerValue argument. The zero-crossing setting comes from a Block_zero_crossing
// spec, and the activation comes from the caller.
M::parameter_specs scicos_block_parameters(const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"upper"}, M::Simulink_arg_expression{values().first}},
          M::Parameter_spec{Ident::Ident{"lower"}, M::Simulink_arg_expression{values().second}},
          M::Parameter_spec{Ident::Ident{"zeroc"}, M::Block_zero_crossing{}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// Runs the DeadZone generator for block b with the parameters for the given activation.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(values().key)(scicos_block_parameters(activation), {},
                                                                              b, info);
}

// Registers genr for DeadZone blocks.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // sampled_basic_block chooses between a lone block and a sampled super block, naming the inner
  // block "dz" and building it with scicos_basic_block_instructions. The meaning of the final flag
  // depends on that helper.
  return Genr_utilities_pro::sampled_basic_block(h, info, "dz", scicos_basic_block_instructions, true);
}

}  // namespace quillon::Genr_scicos_pro_dead_zone
