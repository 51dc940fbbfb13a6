// Genr_scicos_pro_mechanical_rotational_reference: the Mechanical Rotational Reference library
// block as the Modelica fixed flange behind an implicit port.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_mechanical_rotational_reference {

namespace I = Instructions;
namespace M = Make_genr_utilities;

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info);
void entry();
// Reads nothing from the block.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_mechanical_rotational_reference
