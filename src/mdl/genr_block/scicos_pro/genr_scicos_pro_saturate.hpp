// Genr_scicos_pro_saturate: the Saturate block as the kbr Saturation block, alone or, with a sample
// time of its own, in a super block fired by a sample clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_saturate {

namespace I = Instructions;

// "upper" and "lower" the limits as expressions, "zc" the zero-crossing value, "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const I::code_value& zero_crossing,
                                                             const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const I::code_value& zero_crossing,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, then ZeroCross; the limits while the parameters are built.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_saturate
