// Genr_scicos_pro_sqrt: the Sqrt block as the kbr Power block with the power 1/2, alone or, with a
// sample time of its own, in a super block fired by a sample clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_sqrt {

namespace I = Instructions;

// "power" 1/2, "ptype" the no-saturation code, then "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_sqrt
