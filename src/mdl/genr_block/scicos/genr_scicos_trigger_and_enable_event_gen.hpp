// Genr_scicos_trigger_and_enable_event_gen: the translators of the event generators of blocks both
// triggered and enabled: not translated yet, a placeholder keeping the ports and the parameters.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_trigger_and_enable_event_gen {

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
// Rising, falling and either; the function-call key keeps no translator.
void entry();

}  // namespace quillon::Genr_scicos_trigger_and_enable_event_gen
