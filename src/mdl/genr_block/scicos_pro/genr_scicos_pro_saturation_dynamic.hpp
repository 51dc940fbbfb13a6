// Genr_scicos_pro_saturation_dynamic: the "Saturation Dynamic" library block as a super block around the kbr
// ControlledSaturation block, its three inputs on three input ports.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_saturation_dynamic {

namespace I = Instructions;

// The block alone: it has no parameters.
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads nothing; always the super block.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_saturation_dynamic
