// Genr_scicos_band_limited_white_noise: the Band-Limited White Noise library block as a super block
// where a sample clock drives a normal "RAND_m" source scaled by the noise power and sample time.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_band_limited_white_noise {

// The random source under the block variable, with the parameters.
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_band_limited_white_noise
