// Genr_scicos_pro_uniform_random_number: the UniformRandomNumber block as the kbr random generator
// with the uniform distribution, always in a super block run by its own sample clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_uniform_random_number {

namespace I = Instructions;

void entry();
// Reads the sample time, Maximum, then Minimum, before any block; "A" (Minimum) and Seed with the
// parameters.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_uniform_random_number
