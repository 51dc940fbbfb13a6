// Genr_scicos_pro_not_yet_translated: the kbr placeholder of a block that has no kbr translation:
// a super block keeping the block's ports, labelled with its type and "?", whose inner diagram
// lists the block's parameters in a commented context. Other kbr generators call it for
// configurations they do not translate.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_not_yet_translated {

// Queues the translator under the "Not Yet Translated Block" key on the kbr registration list.
void entry();
// Prints nothing. More than 100000 ports in all is a translation error, before anything is built.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_not_yet_translated
