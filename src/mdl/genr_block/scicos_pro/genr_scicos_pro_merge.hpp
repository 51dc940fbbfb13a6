// Genr_scicos_pro_merge: the Merge block as the kbr input selector; what it cannot carry over
// (initial output, unequal widths, offsets) is announced and dropped.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_merge {

void entry();
// "typ" inherit, "nin" the Inputs text as an expression, "externalActivation" 0.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_merge
