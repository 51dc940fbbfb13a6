// Genr_scicos_pro_concatenate: the Concatenate block as a kbr matrix expression [u1;u2;...] or
// [u1,u2,...]; a multidimensional concatenation beyond two dimensions gets the placeholder.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_concatenate {

void entry();
// NumInputs, then Mode, then (multidimensional only) ConcatenateDimension, read again when the
// separator is chosen.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_concatenate
