// Genr_scicos_not_yet_translated: the placeholder of a block that has no translation: an empty
// super block keeping the block's ports, labelled with its type and the not-yet-translated mark,
// whose inner diagram lists the block's parameters in a commented context.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_not_yet_translated {

// Queues the translator on the traditional Scicos registration list.
void init();
// Prints nothing. More than 100000 ports in all is a translation error, before anything is built.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_not_yet_translated
