// Genr_scicos_pro_unit_delay: the UnitDelay block as "system/Dynamical/DiscreteDelay".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_unit_delay.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_unit_delay {

namespace {

namespace M = Make_genr_utilities;

// The UnitDelay registry key and the two identifiers genr reads, kept together so they are built
// in one place.
struct module_values {
  M::registry_key key;
  Ident::ident x0;
  Ident::ident initial_condition;
};

// The function-local static is built on the first call only, so the key and both identifiers are
// made once and then shared by entry and genr.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::UnitDelay),
                               Ast_types::ident_from_string("X0"), Ast_types::ident_from_string("InitialCondition")};
  return v;
}

}  // namespace

// Three specs in a fixed order. The initial text goes through code_out_expression rather than
// code_out_string, so a value such as "[1 2]" is written as an expression, not as a quoted string.
M::parameter_specs scicos_block_parameters(const std::string& initial, const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"init_cond"}, M::Scicos_value{tk.code_out_expression(initial)}},
          M::Parameter_spec{Ident::Ident{"typ"}, M::Scicos_value{tk.code_inherit_data_type()}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// Looks up the generator registered under the UnitDelay key and applies it to the three specs,
// with an empty second list, on block b.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& initial,
                                                const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(values().key)(
      scicos_block_parameters(initial, activation), {}, b, info);
}

// Registers genr under the UnitDelay key; the translator reaches genr only through that registry
// entry.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  // X0 among the arguments or the instance data wins over the binding.
  const std::string initial = tk.exists_argument(info, values().x0)
                                  ? tk.get_argument_value_string(info, values().x0)
                                  : tk.get_parameter_value_string(info, values().initial_condition);
  // The body lambda captures initial and info by reference. That is sound only because
  // single_or_sampled calls it before genr returns. With an inherited sample time it runs once
  // with code_zero. Otherwise it runs as the block "dollar" inside a super block, with code_one
  // and a sample clock.
  Genr_utilities_pro::sampled_shape shape;
  shape.name = "dollar";
  shape.body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return scicos_basic_block_instructions(b, initial, activation, info);
  };
  return Genr_utilities_pro::single_or_sampled(h, sample_time, shape);
}

}  // namespace quillon::Genr_scicos_pro_unit_delay
