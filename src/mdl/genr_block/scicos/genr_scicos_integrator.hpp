// Genr_scicos_integrator: the continuous integrator as "INTEGRAL_m", alone for an internal initial
// condition, or in a super block whose event at time 0 loads an external one.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_integrator {

// Queues the translator on the traditional Scicos registration list.
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
// "INTEGRAL_m" on a block variable; "reinit" 1 lets an event load the initial condition from input 2.
Genr_utilities_common::instructions scicos_basic_block_instructions(bool reinit, const Instructions::host_block_ident& b,
                                                                    const Genr_block_types::genr_info& info,
                                                                    Genr_utilities_common::simulink_saturation limit);

}  // namespace quillon::Genr_scicos_integrator
