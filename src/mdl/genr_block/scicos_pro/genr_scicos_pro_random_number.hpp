// Genr_scicos_pro_random_number: the RandomNumber block as the kbr random generator with the
// normal distribution, always in a super block run by its own sample clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_random_number {

namespace I = Instructions;

// "distribution", "A" (Mean), "B" (the square root of the variance text), "seed" (Seed).
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& variance);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const std::string& variance,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, then Variance, before any block; Mean and Seed with the parameters.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_random_number
