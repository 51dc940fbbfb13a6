// Genr_scicos_pro_repeating_table: the "Repeating table" library block as a repeating kbr signal
// generator, linear, in a super block without a clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_repeating_table {

namespace I = Instructions;

void entry();
// Reads rep_seq_t, then rep_seq_y.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_repeating_table
