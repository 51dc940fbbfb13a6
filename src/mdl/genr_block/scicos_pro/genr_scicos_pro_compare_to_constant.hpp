// Genr_scicos_pro_compare_to_constant: Compare To Constant and Compare To Zero as a kbr relational
// operator between the input and a constant block.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_compare_to_constant {

namespace I = Instructions;

// Reads ZeroCross, OutDataTypeStr and "relop", then builds the network around the constant.
I::code genr_comparison(const I::code_value& constant, const I::host_block_ident& h,
                        const Genr_block_types::genr_info& info);
// "const" first, as an expression.
I::code genr_compare_to_constant(const I::host_block_ident& h, const Genr_block_types::genr_info& info);
// Compare To Constant, then Compare To Zero.
void entry();

}  // namespace quillon::Genr_scicos_pro_compare_to_constant
