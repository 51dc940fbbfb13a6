// Genr_scicos_pro_bus_selector: the BusSelector block as the kbr BusExtractor or, when the
// selection leaves as a bus, a super block in which an extractor feeds a bus creator.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_bus_selector {

void entry();
// OutputAsBus, then OutputSignals (names as written, untrimmed).
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_bus_selector
