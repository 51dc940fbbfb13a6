// Genr_scicos_abs: the Abs block as "ABS_VALUEi", alone when its sample time is inherited, else
// behind a clocked sample-and-hold.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_abs {

// "ABS_VALUEi" with the parameters on a block variable (the host block or blk0).
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_abs
