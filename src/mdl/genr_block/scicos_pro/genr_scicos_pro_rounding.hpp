// Genr_scicos_pro_rounding: the Rounding block as the kbr MathFunc block, alone or, with a sample
// time of its own, in a super block fired by a sample clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_rounding {

namespace I = Instructions;

// The kbr function of an Operator text, compared exactly; any other text stops the run.
std::string get_block_param(const std::string& op);
// "func" the function name, then "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& func, const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& func,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, then Operator.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_rounding
