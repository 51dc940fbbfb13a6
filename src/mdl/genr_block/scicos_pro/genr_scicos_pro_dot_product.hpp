// Genr_scicos_pro_dot_product: DotProduct and the Dot Product library block as a kbr product of
// both inputs summed, the product fired by a sample clock when the block has its own sample time.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_dot_product {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// "nin" 2, "in_ports" {sgn = *, *}, "overflow", "rmethod" Floor, "externalActivation".
M::parameter_specs scicos_block_parameters(const I::code_value& activation);
// Always the DotProduct type's product block, whichever key the block came in by.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info);
// The block type, then the library block.
void entry();
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_dot_product
