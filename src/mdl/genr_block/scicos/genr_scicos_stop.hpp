// Genr_scicos_stop: the Stop block as a super block that ends the simulation when its input is
// non-zero: absolute value, if-then-else, end block.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_stop {

void entry();
// Reads nothing of the block and prints nothing.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_stop
