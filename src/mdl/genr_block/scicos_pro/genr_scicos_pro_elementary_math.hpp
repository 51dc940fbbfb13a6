// Genr_scicos_pro_elementary_math: the ElementaryMath block as one kbr block chosen by its Operator;
// the sample time is not read.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_elementary_math {

namespace I = Instructions;

using parameter = std::pair<I::scicos_ident, I::code_value>;

// The kbr block and its parameters for an Operator text, compared exactly; any other text is the
// TrigFunc block with "func" that text.
std::pair<I::scicos_block_type, std::vector<parameter>> get_block_type_params(const std::string& op);
void entry();
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_elementary_math
