// Genr_scicos_merge: the Merge block as "NRMSOM_f" with as many inputs; the options that block
// cannot express only draw warnings.
#pragma once
#include <cstdint>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_merge {

// "NRMSOM_f" under h with "nin" = n, then its input count set to n.
Make_genr_utilities::instructions scicos_basic_block_instructions(const Instructions::host_block_ident& h,
                                                                  const Genr_block_types::genr_info& info,
                                                                  Ast_types::natural n);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_merge
