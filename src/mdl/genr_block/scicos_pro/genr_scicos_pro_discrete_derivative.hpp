// Genr_scicos_pro_discrete_derivative: the Discrete Derivative library block as a gain followed by
// the kbr discrete derivative, fired by the activation of its input.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_discrete_derivative {

namespace I = Instructions;

// The derivative block: "init_cond" from ICPrevScaledInput.
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads gainval, then ICPrevScaledInput; no sample time.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_discrete_derivative
