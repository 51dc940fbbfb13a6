// Genr_scicos_pro_combinatorial_logic: the CombinatorialLogic block as
// "system/LogicalOperations/TruthTable".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_combinatorial_logic.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_combinatorial_logic {

namespace {

namespace M = Make_genr_utilities;

struct module_values {
  M::registry_key key;
  Ident::ident truth_table;
};

// Built once on first use, so registration in entry and parameter lookup in genr use the same key
// and ident.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::CombinatorialLogic),
                               Ast_types::ident_from_string("TruthTable")};
  return v;
}

}  // namespace

// One input, one output. "mat" is not a fixed value: it is bound to the block's own TruthTable
// argument as an expression. externalActivation comes from the caller, so whoever wraps the block
// decides whether an event fires it.
M::parameter_specs scicos_block_parameters(const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"nin"}, M::Scicos_value{tk.code_one}},
          M::Parameter_spec{Ident::Ident{"nout"}, M::Scicos_value{tk.code_one}},
          M::Parameter_spec{Ident::Ident{"mat"}, M::Simulink_arg_expression{values().truth_table}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  // Fetches the generator for this block's key and applies it to these parameters, with an empty
  // second list, building the block in b instead of h.
  return Genr_utilities_scicos_pro::get().genr_instructions_for(values().key)(scicos_block_parameters(activation), {},
                                                                              b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // sampled_basic_block receives the builder above and the inner name "truth_table"; it supplies
  // the block identity and activation that scicos_basic_block_instructions is called with.
  return Genr_utilities_pro::sampled_basic_block(h, info, "truth_table", scicos_basic_block_instructions);
}

}  // namespace quillon::Genr_scicos_pro_combinatorial_logic
