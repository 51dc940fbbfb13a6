// Genr_scicos_pro_zero_order_hold: the ZeroOrderHold block as the kbr SampleHold block, alone or,
// with a sample time of its own, in a super block where a sample clock fires the hold.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_zero_order_hold {

namespace I = Instructions;

// "typ" inherited, then "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// The sampled hold is the toolkit's own, its parameters after its origin, one column further right.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_zero_order_hold
