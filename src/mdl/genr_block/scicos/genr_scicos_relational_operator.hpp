// Genr_scicos_relational_operator: the RelationalOperator block as a super block where
// "RELATIONALOP" compares the two inputs and "CONVERT" passes the result on, its inputs held by
// clocked sample-and-holds when the sample time is explicit.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_relational_operator {

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_relational_operator
