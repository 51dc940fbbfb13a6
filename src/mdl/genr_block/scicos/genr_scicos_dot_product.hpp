// Genr_scicos_dot_product: the Dot Product block (and its library block) as a super block where
// "MATTRAN" transposes the first input and "MATMUL" multiplies it with the second, both inputs
// held by sample-and-holds behind one clock when the sample time is explicit.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_dot_product {

// The matrix blocks' data type: single, double and inherit stay; integer and boolean types become
// double, with a warning naming the type each time.
Genr_utilities_common::simulink_out_data_type get_dtype(Genr_utilities_common::simulink_out_data_type t);
// The "MATMUL" block of the DotProduct key under a block variable, with no trailing instructions.
Make_genr_utilities::instructions scicos_basic_block_instructions(const Instructions::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info,
                                                                  const Make_genr_utilities::parameter_specs& params);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_dot_product
