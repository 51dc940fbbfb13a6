// Genr_scicos_pro_rate_transition: the RateTransition block as a kbr super block: a plain
// connection, a sample-and-hold on a clock, or a delay fired by a resampling of the input's
// activation.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_rate_transition {

namespace I = Instructions;

void entry();
// Reads the option, then OutPortSampleTime, and builds "in" and "out" before examining the
// option; an unknown option warns and gives the placeholder.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_rate_transition
