// Genr_scicos_compare_to_constant: the Compare To Constant and Compare To Zero library blocks as a
// super block where "RELATIONALOP" compares the input (port 1) with a "CONST_m" (port 2).
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_compare_to_constant {

// The comparison block under a block variable; both library blocks use the Compare To Constant key.
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
// The super block comparing the input with the constant value c.
Instructions::code genr_comparison(const Instructions::code_value& c, const Instructions::host_block_ident& h,
                                   const Genr_block_types::genr_info& info);
// Reads "const" and compares with it as an expression.
Instructions::code genr_compare_to_constant(const Instructions::host_block_ident& h,
                                            const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_compare_to_constant
