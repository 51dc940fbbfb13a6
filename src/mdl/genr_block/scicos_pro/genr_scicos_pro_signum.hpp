// Genr_scicos_pro_signum: the Signum block as the kbr Sign block, alone or, with a sample time of
// its own, in a super block fired by a sample clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_signum {

namespace I = Instructions;

// "nzz" the zero-crossing value, then "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const I::code_value& zero_crossing,
                                                             const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const I::code_value& zero_crossing,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, then ZeroCross, before choosing the shape.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_signum
