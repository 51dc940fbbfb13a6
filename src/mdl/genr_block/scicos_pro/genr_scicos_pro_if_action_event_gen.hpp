// Genr_scicos_pro_if_action_event_gen: the event generator of an if-action block or sub-system:
// the action signal that an If or SwitchCase block sends becomes an event through an IfThenElse
// block.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_if_action_event_gen {

namespace I = Instructions;

// The IfThenElse block, with no activation of its own.
Make_genr_utilities::instructions scicos_block_instructions(const I::host_block_ident& b,
                                                            const Genr_block_types::genr_info& info);
void entry();
// Reads no argument.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_if_action_event_gen
