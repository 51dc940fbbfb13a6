// Genr_scicos_pro_atomic_event_gen: the event generator that the action pass gives an atomic
// sub-system: a sample clock at the sub-system's period behind the super block's event output.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_atomic_event_gen {

namespace I = Instructions;

void entry();
// SystemSampleTime is required; "-1" clocks at period 0, never at -1.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_atomic_event_gen
