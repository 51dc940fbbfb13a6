// Genr_scicos_pro_bus_assignment: the BusAssignment block as the kbr BusAssignment, with the names
// of the assigned signals.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_bus_assignment {

void entry();
// AssignedSignals cut at commas, names as written (untrimmed).
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_bus_assignment
