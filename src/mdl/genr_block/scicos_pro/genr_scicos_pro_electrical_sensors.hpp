// Genr_scicos_pro_electrical_sensors: the voltage and current sensors as Modelica sensors between
// implicit ports.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_electrical_sensors {

namespace I = Instructions;
namespace M = Make_genr_utilities;

M::instructions scicos_basic_block_instructions(const M::registry_key& k, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info);
// The super block of the key's sensor; reads nothing from the block.
I::code genr_sensor_block(const M::registry_key& k, const I::host_block_ident& h,
                          const Genr_block_types::genr_info& info);
// Voltage, then current.
void entry();

}  // namespace quillon::Genr_scicos_pro_electrical_sensors
