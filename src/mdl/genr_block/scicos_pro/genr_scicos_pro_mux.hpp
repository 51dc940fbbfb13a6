// Genr_scicos_pro_mux: the Mux block as the kbr Mux, its input sizes from the Inputs text.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_mux {

void entry();
// "nin" the regular input count, then "inports" {"size"} unless the Inputs list has another
// length, which only warns. No "externalActivation".
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_mux
