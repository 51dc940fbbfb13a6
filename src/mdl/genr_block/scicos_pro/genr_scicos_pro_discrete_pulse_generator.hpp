// Genr_scicos_pro_discrete_pulse_generator: the DiscretePulseGenerator block as a super block where
// a kbr expression block compares a phase signal with the pulse window. The phase comes from a
// sawtooth (time based), a clocked modulo counter (sample based) or the block's input modulo the
// period (external time).
#pragma once
#include <string>
#include <utility>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_discrete_pulse_generator {

namespace I = Instructions;

// (window start, window end): the start is the phase delay.
using pulse_window = std::pair<std::string, std::string>;
pulse_window get_discrete_pulse_timing(const std::string& pulse_width, const std::string& phase_delay);
pulse_window get_continuous_pulse_timing(const std::string& period, const std::string& pulse_width,
                                         const std::string& phase_delay);
// The "exx" text: the window test times the amplitude.
I::code_value get_exx(const pulse_window& window, const std::string& amplitude);

void entry();
// Reads PulseType, TimeSource, Amplitude, PulseWidth, PhaseDelay and Period before any decision;
// an unknown pulse type or time source is a translation error.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_discrete_pulse_generator
