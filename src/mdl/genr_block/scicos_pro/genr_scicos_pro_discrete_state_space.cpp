// Genr_scicos_pro_discrete_state_space: the DiscreteStateSpace block as
// "system/Dynamical/DiscrStateSpace".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_state_space.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_discrete_state_space {

namespace {

namespace M = Make_genr_utilities;

struct module_values {
  M::registry_key key;
  // A, B, C, D, X0 and the kbr names they give.
  std::vector<std::pair<const char*, Ident::ident>> matrices;
};

// Function-local static, built on the first call and shared after. The key is the
// DiscreteStateSpace block type. Only the fifth entry renames its argument: the kbr parameter "x0"
// takes the block's X0.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::DiscreteStateSpace),
                               {{"A", Ast_types::ident_from_string("A")},
                                {"B", Ast_types::ident_from_string("B")},
                                {"C", Ast_types::ident_from_string("C")},
                                {"D", Ast_types::ident_from_string("D")},
                                {"x0", Ast_types::ident_from_string("X0")}}};
  return v;
}

}  // namespace

// Makes one spec per matrices entry, in table order A, B, C, D, x0. Each value is the block
// argument named by the entry's ident, read as an expression. With no "externalActivation" spec,
// both shapes get the same parameter list.
M::parameter_specs scicos_parameters() {
  M::parameter_specs params;
  for (const auto& m : values().matrices)
    params.push_back(M::Parameter_spec{Ident::Ident{m.first}, M::Simulink_arg_expression{m.second}});
  return params;
}

// Looks up the DiscreteStateSpace translator by key and gives it the fixed parameter list with
// empty second argument.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(values().key)(scicos_parameters(), {}, b, info);
}

// Registers genr under the DiscreteStateSpace key only.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const std::string sample_time = Genr_utilities_scicos_pro::get().get_sample_time(info);
  Genr_utilities_pro::sampled_shape shape;
  shape.name = "dlss";
  // The body ignores the activation value it is handed, because these parameters never include
  // one. The lambda captures info by reference and is only used inside the single_or_sampled call
  // below.
  shape.body = [&](const I::host_block_ident& b, const I::code_value&) {
    return scicos_basic_block_instructions(b, info);
  };
  // single_or_sampled receives the sample-time text and the shape, and chooses between the lone
  // block and the clocked super block named "dlss".
  return Genr_utilities_pro::single_or_sampled(h, sample_time, shape);
}

}  // namespace quillon::Genr_scicos_pro_discrete_state_space
