// Genr_scicos_pro_discrete_transfer_fcn: DiscreteTransferFcn and DiscreteFilter as
// "system/Dynamical/DiscrTransFunc".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_transfer_fcn.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_discrete_transfer_fcn {

namespace {

namespace M = Make_genr_utilities;

// Holds two registry keys, one each for DiscreteTransferFcn and DiscreteFilter. filter_key is used
// only at registration; instructions are always built through key.
struct module_values {
  M::registry_key key;
  M::registry_key filter_key;
  Ident::ident numerator;
  Ident::ident denominator;
};

// Built once on first call. The idents name the block arguments that are read as numerator and
// denominator expressions.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::DiscreteTransferFcn),
                               Genr_utils::simulink_block_type(Mdl_block_types::block_type::DiscreteFilter),
                               Ast_types::ident_from_string("Numerator"), Ast_types::ident_from_string("Denominator")};
  return v;
}

}  // namespace

// Order is num, den, externalActivation. num and den come from the block's arguments. The
// activation is whatever value the caller passes and is not read from the block.
M::parameter_specs scicos_parameters(const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"num"}, M::Simulink_arg_expression{values().numerator}},
          M::Parameter_spec{Ident::Ident{"den"}, M::Simulink_arg_expression{values().denominator}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// Uses values().key even when the block arrived through filter_key, so DiscreteFilter gets the
// DiscreteTransferFcn translator.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(values().key)(scicos_parameters(activation), {}, b,
                                                                              info);
}

// Both keys map to the same translator.
void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  tk.add_initializer(values().key, genr_discrete_transfer_fcn);
  tk.add_initializer(values().filter_key, genr_discrete_transfer_fcn);
}

I::code genr_discrete_transfer_fcn(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const std::string sample_time = Genr_utilities_scicos_pro::get().get_sample_time(info);
  Genr_utilities_pro::sampled_shape shape;
  shape.name = "dlr";
  // The activation that single_or_sampled_float supplies for the chosen shape reaches
  // "externalActivation" here.
  shape.body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return scicos_basic_block_instructions(b, activation, info);
  };
  // The float variant, which differs from single_or_sampled in how the clock period is written
  // (see the header).
  return Genr_utilities_pro::single_or_sampled_float(h, sample_time, shape);
}

}  // namespace quillon::Genr_scicos_pro_discrete_transfer_fcn
