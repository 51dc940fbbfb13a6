// Genr_scicos_trigonometry: the trigonometric function block, bare when its sample time is
// inherited, else behind a sample-and-hold driven by a sample clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_trigonometry {

// Queues the translator on the traditional Scicos registration list.
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
// The function block for a block variable, with the given parameters.
Genr_utilities_common::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                    const Instructions::host_block_ident& h,
                                                                    const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_trigonometry
