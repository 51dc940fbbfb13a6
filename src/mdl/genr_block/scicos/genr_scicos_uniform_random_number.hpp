// Genr_scicos_uniform_random_number: the uniform random source, always a super block in which a
// sample clock drives the random block.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_uniform_random_number {

// Queues the translator on the traditional Scicos registration list.
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
// The random block for a block variable, with the given parameters.
Genr_utilities_common::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                    const Instructions::host_block_ident& h,
                                                                    const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_uniform_random_number
