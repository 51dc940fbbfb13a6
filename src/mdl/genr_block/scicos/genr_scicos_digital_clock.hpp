// Genr_scicos_digital_clock: the digital clock as a super block where "TIME_f" feeds a "CONVERT"
// to the output type, beside a virtual clock driven by the block's own sample clock.
#pragma once
#include <string>

#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_digital_clock {

// Queues the translator on the traditional Scicos registration list.
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
// The sample clock's period: a float when the text reads as one, else the expression; an
// inherited sample time gives the float 0.
Instructions::code_value clock_period(const std::string& sample_time);

}  // namespace quillon::Genr_scicos_digital_clock
