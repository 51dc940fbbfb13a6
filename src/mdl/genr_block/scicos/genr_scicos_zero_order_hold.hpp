// Genr_scicos_zero_order_hold: the translator of the Simulink ZeroOrderHold block: always a super
// block around a sample-and-hold, activated by a sample clock or, inherited, by its own input.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_zero_order_hold {

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_zero_order_hold
