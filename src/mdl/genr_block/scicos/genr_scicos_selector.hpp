// Genr_scicos_selector: the Selector block as "EXTRACTOR", bare or sampled like the saturation;
// the selections it does not cover go to the not-yet-translated placeholder.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_selector {

Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& h,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads everything before deciding, so a missing argument stops the placeholder path too.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_selector
