// Genr_scicos_pro_cross_product: the Cross Product library block as one kbr matrix expression of
// the product of two 3-vectors.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_cross_product {

namespace I = Instructions;

// Constants only: "nin", "work", "exx", "externalActivation".
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads nothing from the block.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_cross_product
