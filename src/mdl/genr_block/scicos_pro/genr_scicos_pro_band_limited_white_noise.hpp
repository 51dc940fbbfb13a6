// Genr_scicos_pro_band_limited_white_noise: the "Band-Limited White Noise." library block as a
// normal kbr random generator run by a sample clock of period Ts, always in a super block.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_band_limited_white_noise {

namespace I = Instructions;

// "B" is sqrt (Cov) ./ sqrt (Ts), the texts as written.
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const std::string& b_text, const std::string& seed,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads Ts, Cov, then seed, before any block.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_band_limited_white_noise
