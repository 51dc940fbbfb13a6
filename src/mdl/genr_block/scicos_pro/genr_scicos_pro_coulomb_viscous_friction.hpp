// Genr_scicos_pro_coulomb_viscous_friction: the Coulombic and Viscous Friction library block as a
// kbr network computing sign(u) * (gain * |u| + offset).
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_coulomb_viscous_friction {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// Placed in scsm0: Instantiate_block of the type, then the parameter step.
M::instructions add_block_gen(const M::parameter_specs& params, const std::string& name,
                              const I::scicos_block_type& type, const Genr_block_types::genr_info& info,
                              const Genr_utilities_common::io_counts& io, const M::grid_position& at);
// The gain block through the key: "gain", "overflow", "externalActivation".
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info);
void entry();
// "gain" is read before any block is added.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_coulomb_viscous_friction
