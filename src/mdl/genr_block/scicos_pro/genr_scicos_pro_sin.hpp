// Genr_scicos_pro_sin: the time-based Sin block on simulation time as the kbr sine generator: one
// block for the sample time "0", else a super block run by a sample clock. Other configurations
// get a warning and the kbr placeholder.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_sin {

namespace I = Instructions;

// "M", "F", "P", "offs" from Amplitude, Frequency, Phase, Bias as written, then "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
// "out", "sin", "sample_clock", made and listed in that order, then the two links.
I::code scicos_sample_time_block_instructions(const std::string& sample_time, const I::host_block_ident& h,
                                              const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, SineType, then TimeSource, before any decision.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_sin
