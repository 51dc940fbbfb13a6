// Genr_scicos_pro_difference: the Difference library block as the input minus the input delayed by
// one activation.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_difference {

namespace I = Instructions;

void entry();
// The initial value: the argument ICPrevInput, else the binding InitialCondition.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_difference
