// Genr_scicos_pro_repeating_sequence_stair: the "Repeating Sequence Stair" library block as a kbr
// shift register holding the output values, fed back on itself and run by a sample clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_repeating_sequence_stair {

namespace I = Instructions;

void entry();
// Reads OutValues, the sample time, then OutDataTypeStr.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_repeating_sequence_stair
