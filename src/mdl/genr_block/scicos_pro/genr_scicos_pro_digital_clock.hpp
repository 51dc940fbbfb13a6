// Genr_scicos_pro_digital_clock: the DigitalClock block as the kbr time block run by a sample
// clock, always in a super block.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_digital_clock {

namespace I = Instructions;

void entry();
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_digital_clock
