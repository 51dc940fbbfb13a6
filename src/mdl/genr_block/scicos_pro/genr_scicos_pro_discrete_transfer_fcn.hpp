// Genr_scicos_pro_discrete_transfer_fcn: the DiscreteTransferFcn and DiscreteFilter blocks as the
// kbr DiscrTransFunc block, alone or, with a sample time of its own, in a super block fired by a
// sample clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_discrete_transfer_fcn {

namespace I = Instructions;

// "num", "den" from Numerator, Denominator as expressions, then "externalActivation".
Make_genr_utilities::parameter_specs scicos_parameters(const I::code_value& activation);
// Through the DiscreteTransferFcn key, for both block types.
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
// DiscreteTransferFcn, then DiscreteFilter, one translator.
void entry();
// The clock's period is a float when the whole sample-time text reads as one.
I::code genr_discrete_transfer_fcn(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_discrete_transfer_fcn
