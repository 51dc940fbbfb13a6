// Genr_scicos_signum: the Sign block as "SIGNUM", bare or sampled like the saturation.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_signum {

// Instantiate_block of "SIGNUM", then its "zcr" set to the flag.
Make_genr_utilities::instructions signum_body(const Instructions::host_block_ident& b,
                                              const Instructions::code_value& zcr);
// The single block, with its target type looked up by the block type.
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& h,
                                                                  const Genr_block_types::genr_info& info);
// Also looks the target block type up, once.
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_signum
