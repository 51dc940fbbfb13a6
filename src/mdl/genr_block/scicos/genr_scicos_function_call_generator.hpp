// Genr_scicos_function_call_generator: the Function-Call Generator library block firing once per
// sample, as the constant 1 sampled at the block's sample time.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_function_call_generator {

// Queues the translator on the traditional Scicos registration list.
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
// The key's constant block, "C" = 1, on a block variable.
Genr_utilities_common::instructions scicos_basic_block_instructions(const Instructions::host_block_ident& b,
                                                                    const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_function_call_generator
