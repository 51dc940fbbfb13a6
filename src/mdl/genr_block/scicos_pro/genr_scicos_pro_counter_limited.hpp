// Genr_scicos_pro_counter_limited: the "Counter Limited" library block as a super block where a
// sample clock fires the kbr ModuloCounter block.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_counter_limited {

namespace I = Instructions;

// "ini_state" 0, "base" the limit plus one as an expression, "step" 1, "typ" "uint32".
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& base);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const Make_genr_utilities::parameter_specs& params,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads uplimit, then the sample time; always the super block, with a period of 0 when inherited.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_counter_limited
