// Genr_scicos_pro_saturate: the Saturate block as "system/Hybrid/Saturation".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_saturate.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_saturate {

namespace {

namespace M = Make_genr_utilities;

// The registry key and the names of the two limit arguments, kept together in one static.
struct module_values {
  M::registry_key key;
  Ident::ident upper;
  Ident::ident lower;
};

// Built once on first call; entry, genr and the parameter specs all read the same instance.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Saturate),
                               Ast_types::ident_from_string("UpperLimit"), Ast_types::ident_from_string("LowerLimit")};
  return v;
}

}  // namespace

// The limits carry only their argument identifiers, so their text is fetched when the generator
// applies these specs, while zc and externalActivation are already code values.
M::parameter_specs scicos_block_parameters(const I::code_value& zero_crossing, const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"upper"}, M::Simulink_arg_expression{values().upper}},
          M::Parameter_spec{Ident::Ident{"lower"}, M::Simulink_arg_expression{values().lower}},
          M::Parameter_spec{Ident::Ident{"zc"}, M::Scicos_value{zero_crossing}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& zero_crossing,
                                                const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  // Applies the generator registered under the Saturate key to these specs, an empty second list,
  // the target block and the block info.
  return Genr_utilities_scicos_pro::get().genr_instructions_for(values().key)(
      scicos_block_parameters(zero_crossing, activation), {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  // The zero-crossing value is read once and captured, so every call of the body uses the same
  // value.
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  Genr_utilities_pro::sampled_shape shape;
  shape.name = "saturation";
  // The body forwards the activation it is given; single_or_sampled decides from sample_time
  // whether the Saturation block stands alone or sits in the sampled super block named
  // "saturation".
  shape.body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return scicos_basic_block_instructions(b, zero_crossing, activation, info);
  };
  return Genr_utilities_pro::single_or_sampled(h, sample_time, shape);
}

}  // namespace quillon::Genr_scicos_pro_saturate
