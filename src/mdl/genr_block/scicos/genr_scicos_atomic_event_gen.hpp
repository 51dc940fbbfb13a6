// Genr_scicos_atomic_event_gen: the event generator of atomic sub-systems, not translated
// yet: a placeholder keeping its regular ports and its parameters.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_atomic_event_gen {

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_atomic_event_gen
