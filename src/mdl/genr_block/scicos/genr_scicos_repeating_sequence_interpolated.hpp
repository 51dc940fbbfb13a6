// Genr_scicos_repeating_sequence_interpolated: the "Repeating Sequence Interpolated" library block
// as a super block around a periodic "CURVE_c" driven by a sample clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_repeating_sequence_interpolated {

Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& h,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// An inherited sample time gives the clock the period 0: the target cannot run a period of -1.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_repeating_sequence_interpolated
