// Genr_scicos_pro_demux: the Demux block as the kbr Demux, its output sizes from the Outputs text.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_demux {

void entry();
// "nout" the regular output count, then "outports" {"size"} unless the Outputs list has another
// length, which only warns.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_demux
