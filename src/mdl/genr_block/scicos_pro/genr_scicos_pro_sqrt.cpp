// Genr_scicos_pro_sqrt: the Sqrt block as "system/MathOperations/Power".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_sqrt.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_sqrt {

namespace {

namespace M = Make_genr_utilities;

// The Sqrt key is computed once. It serves both to register genr and to find the kbr generator
// that builds the Power block.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Sqrt);
  return k;
}

}  // namespace

// The power is the expression "1/2" and saturation is off. The activation is passed through
// unchanged, so the caller decides whether events drive the block.
M::parameter_specs scicos_block_parameters(const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"power"}, M::Scicos_value{tk.code_out_expression("1/2")}},
          M::Parameter_spec{Ident::Ident{"ptype"}, M::Scicos_value{tk.variant().code_out_saturation(
                                                       Genr_utilities_common::simulink_saturation::Saturation_off)}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// Builds the block on host `b` through the generator registered for the Sqrt key, using the fixed
// parameters above.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(scicos_block_parameters(activation), {}, b,
                                                                       info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// All sample-time handling is left to sampled_basic_block. This file only provides the inner name
// "sqr" and the builder, which that function calls with its own host and activation.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  return Genr_utilities_pro::sampled_basic_block(h, info, "sqr", scicos_basic_block_instructions);
}

}  // namespace quillon::Genr_scicos_pro_sqrt
