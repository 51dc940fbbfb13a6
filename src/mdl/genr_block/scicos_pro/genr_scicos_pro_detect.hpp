// Genr_scicos_pro_detect: Detect Change, Detect Decrease and Detect Increase as a kbr comparison of
// the input with its value one step before.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_detect {

namespace I = Instructions;

// Reads OutDataTypeStr, then vinit; the current input is the first operand.
I::code genr_detect_comparison(const std::string& op, const I::host_block_ident& h,
                               const Genr_block_types::genr_info& info);
// Change, Decrease, Increase.
void entry();

}  // namespace quillon::Genr_scicos_pro_detect
