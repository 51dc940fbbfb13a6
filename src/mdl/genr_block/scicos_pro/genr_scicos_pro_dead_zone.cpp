// Genr_scicos_pro_dead_zone: the DeadZone block as "system/Hybrid/Deadzone".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_dead_zone.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_dead_zone {

namespace {

namespace M = Make_genr_utilities;
namespace U = Genr_utilities_pro;

struct module_values {
  M::registry_key key;
  Ident::ident first;
  Ident::ident second;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::DeadZone),
                               Ast_types::ident_from_string("UpperValue"), Ast_types::ident_from_string("LowerValue")};
  return v;
}

}  // namespace

M::parameter_specs scicos_block_parameters(const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"upper"}, M::Simulink_arg_expression{values().first}},
          M::Parameter_spec{Ident::Ident{"lower"}, M::Simulink_arg_expression{values().second}},
          M::Parameter_spec{Ident::Ident{"zeroc"}, M::Block_zero_crossing{}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(values().key)(scicos_block_parameters(activation), {},
                                                                              b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const std::string sample_time = Genr_utilities_scicos_pro::get().get_sample_time(info);
  U::sampled_shape shape;
  shape.name = "dz";
  shape.body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return scicos_basic_block_instructions(b, activation, info);
  };
  // Tags in the usual order; the clock is listed before the block and the output port last.
  shape.listing = {U::piece::In, U::piece::Clock, U::piece::Block, U::piece::Out};
  return U::single_or_sampled(h, sample_time, shape);
}

}  // namespace quillon::Genr_scicos_pro_dead_zone
