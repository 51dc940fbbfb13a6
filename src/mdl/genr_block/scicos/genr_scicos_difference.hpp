// Genr_scicos_difference: the Difference library block as a super block: the input split between
// a one-step delay "DOLLAR_m" and a summation that subtracts the delayed sample.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_difference {

// The initial value is "ICPrevInput" when the block has it, else its "InitialCondition" binding.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_difference
