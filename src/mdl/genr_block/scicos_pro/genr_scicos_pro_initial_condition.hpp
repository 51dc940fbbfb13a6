// Genr_scicos_pro_initial_condition: the InitialCondition block as a super block where a clocked
// constant holding the initial value and the block's input feed a kbr input selector.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_initial_condition {

namespace I = Instructions;

void entry();
// Reads the sample time, then Value; a super block whatever the sample time.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_initial_condition
