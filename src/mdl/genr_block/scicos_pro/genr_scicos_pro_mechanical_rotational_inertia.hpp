// Genr_scicos_pro_mechanical_rotational_inertia: the Inertia library block as the Modelica inertia
// behind an implicit port.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_mechanical_rotational_inertia {

namespace I = Instructions;
namespace M = Make_genr_utilities;

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info);
void entry();
// "J" from "inertia", then the start value "w" from "initial_velocity".
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_mechanical_rotational_inertia
