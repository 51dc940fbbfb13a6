// Genr_scicos_pro_function_call_generator: the "Function-Call Generator" library block, for one
// iteration, as a kbr constant fired by a sample clock; other counts get a warning and the kbr
// placeholder.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_function_call_generator {

namespace I = Instructions;

// The constant "[]", inherited type, fired by its event input.
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, then numberOfIterations as text.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_function_call_generator
