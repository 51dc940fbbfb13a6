// Genr_scicos_xy_scope: the translator of the XY Graph library block: a super block in which a
// sample clock drives a "CSCOPXY" block fed by the two inputs.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_xy_scope {

// The inherited sample time "-1" draws a bare warning and gives the clock the period 0.01.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_xy_scope
