// Genr_scicos_pro_stop: the Stop block as a kbr network: |u| through a sum into an if-then-else
// whose first event output ends the simulation.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_stop {

namespace I = Instructions;

void entry();
// Reads nothing from the block: every Stop gives the same super block.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_stop
