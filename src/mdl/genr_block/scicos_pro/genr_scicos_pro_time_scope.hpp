// Genr_scicos_pro_time_scope: the TimeScope block as the kbr Scope viewer with fixed limits, time
// range and window; only its number of inputs and its sample time come from the block.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_time_scope {

namespace I = Instructions;

void entry();
// Reads NumInputPorts, then the sample time.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_time_scope
