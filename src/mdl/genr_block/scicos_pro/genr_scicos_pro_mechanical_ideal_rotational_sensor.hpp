// Genr_scicos_pro_mechanical_ideal_rotational_sensor: the Ideal Rotational Motion Sensor library
// block as Modelica relative speed and angle sensors sharing their flanges through implicit splits.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_mechanical_ideal_rotational_sensor {

namespace I = Instructions;
namespace M = Make_genr_utilities;

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info);
void entry();
// The start value "phi_rel" from "offset".
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_mechanical_ideal_rotational_sensor
