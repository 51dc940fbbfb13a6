// Genr_scicos_discrete_state_space: the DiscreteStateSpace block as "DLSS", bare or clocked like
// the discrete transfer function.
#pragma once
#include "basics/ident.hpp"
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_discrete_state_space {

// The text of the block's argument as an expression value; "block must have argument" when absent.
Instructions::code_value get_ident_expression(const Genr_block_types::genr_info& info, const Ident::ident& id);

// "DLSS" under the block variable, with the parameters.
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_discrete_state_space
