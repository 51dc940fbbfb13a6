// Genr_scicos_pro_electrical_inductor: the Inductor library block as the Modelica inductor, one
// component.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_electrical_inductor {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// Instantiate_block of the key's component, then its parameters.
M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info);
void entry();
// "L" from "l", then the start value "i" from "i0".
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_electrical_inductor
