// Genr_scicos_elementary_math: the ElementaryMath block as one Scicos block chosen by its operator,
// whatever its sample time.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_elementary_math {

using parameter = std::pair<Instructions::scicos_ident, Instructions::code_value>;

// The target block and its parameters for an operator text, compared exactly; any operator
// outside the table is a "TrigFun" function of that name. Needs entry.
std::pair<Instructions::scicos_block_type, std::vector<parameter>> get_block_type_params(const std::string& op);

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_elementary_math
