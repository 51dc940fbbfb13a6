// Genr_scicos_time_scope: the translator of the Simulink TimeScope block: a scope block with fixed
// bounds, period and window, whatever the block says besides its input count.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_time_scope {

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_time_scope
