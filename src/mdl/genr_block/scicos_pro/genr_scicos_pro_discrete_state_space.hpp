// Genr_scicos_pro_discrete_state_space: the DiscreteStateSpace block as the kbr DiscrStateSpace
// block, alone or, with a sample time of its own, in a super block fired by a sample clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_discrete_state_space {

namespace I = Instructions;

// "A", "B", "C", "D", "x0" from A, B, C, D, X0 as expressions; no "externalActivation" in either
// shape.
Make_genr_utilities::parameter_specs scicos_parameters();
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// The clock's period is always the sample-time text as an expression.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_discrete_state_space
