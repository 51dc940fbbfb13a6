// Genr_scicos_pro_matrix_concatenation: the Matrix Concatenation library block (both of its
// library paths) as a kbr matrix expression [u1,u2,...] or [u1;u2;...].
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_matrix_concatenation {

// Queues the Math Operations key, then the Signals & Systems key.
void entry();
// numInports, then catMethod ("Horizontal" or "Vertical"); "nin", "work", "exx", "externalActivation".
Instructions::code genr(const Make_genr_utilities::registry_key& key, const Instructions::host_block_ident& h,
                        const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_matrix_concatenation
