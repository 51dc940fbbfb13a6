// Genr_scicos_pro_electrical_mechanical_sources: the controlled voltage and current sources and the
// ideal torque source as Modelica sources between implicit ports.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_electrical_mechanical_sources {

namespace I = Instructions;
namespace M = Make_genr_utilities;

M::instructions scicos_basic_block_instructions(const M::registry_key& k, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info);
// The super block of the key's source; reads nothing from the block.
I::code genr_source_block(const M::registry_key& k, const I::host_block_ident& h,
                          const Genr_block_types::genr_info& info);
// Voltage, current, then torque.
void entry();

}  // namespace quillon::Genr_scicos_pro_electrical_mechanical_sources
