// Genr_scicos_unit_delay: the translator of the Simulink UnitDelay block: the bare "DOLLAR_m" for an
// inherited sample time, else a super block whose sample clock drives it.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_unit_delay {

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_unit_delay
