// Genr_scicos_pro_discrete_zero_pole: the DiscreteZeroPole block as the kbr DiscrPoleZero block,
// alone or, with a sample time of its own, in a super block fired by a sample clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_discrete_zero_pole {

namespace I = Instructions;

// "zer", "pol", "k_gain" from Zeros, Poles, Gain as expressions, then "externalActivation".
Make_genr_utilities::parameter_specs scicos_parameters(const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// The clock's period is a float when the whole sample-time text reads as one.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_discrete_zero_pole
