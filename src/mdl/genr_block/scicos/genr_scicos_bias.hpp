// Genr_scicos_bias: the Bias block as a super block where a "CONST_m" and the input are added by a
// "SUMMATION", whatever the sample time.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_bias {

// The summation under the block variable, with the parameters.
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_bias
