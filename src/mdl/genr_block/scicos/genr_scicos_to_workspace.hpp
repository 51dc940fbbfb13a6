// Genr_scicos_to_workspace: the block that records its input into a workspace variable, bare when
// its sample time is inherited, else driven by a sample clock inside a super block.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_to_workspace {

// Queues the translator on the traditional Scicos registration list.
void entry();
// A decimation other than "1" is ignored after a bare warning.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
Genr_utilities_common::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                    const Instructions::host_block_ident& h,
                                                                    const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_to_workspace
