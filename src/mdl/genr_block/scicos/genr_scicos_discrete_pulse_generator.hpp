// Genr_scicos_discrete_pulse_generator: the discrete pulse generator as "PULSE_SD": a time-based
// pulse in a super block beside its own sample clock, a sample-based one on time source "0" alone.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_discrete_pulse_generator {

// Queues the translator on the traditional Scicos registration list.
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_discrete_pulse_generator
