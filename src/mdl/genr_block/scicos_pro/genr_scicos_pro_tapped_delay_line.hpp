// Genr_scicos_pro_tapped_delay_line: the Tapped Delay Line library block as a kbr buffer reshaped
// into a column, its event inputs fed by the input's activation or by a sample clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_tapped_delay_line {

namespace I = Instructions;
namespace M = Make_genr_utilities;

M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const M::parameter_specs& params,
                                                const Genr_block_types::genr_info& info);
// "extract_activation" for an inherited sample time, else "sample_clock" of the sample time.
M::instructions genr_activation(const std::string& sample_time, const Genr_block_types::genr_info& info);
void entry();
// A DelayOrder other than "Oldest" or "Newest" is refused before anything is built.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_tapped_delay_line
