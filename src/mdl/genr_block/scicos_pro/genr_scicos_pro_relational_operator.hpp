// Genr_scicos_pro_relational_operator: the RelationalOperator block as a super block around the kbr
// RelationalOp block, with a type conversion on its first input unless both inputs share a data
// type, and a sample clock when it has a sample time of its own.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_relational_operator {

namespace I = Instructions;

void entry();
// Reads Operator, InputSameDT, ZeroCross, OutDataTypeStr, then the sample time.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_relational_operator
