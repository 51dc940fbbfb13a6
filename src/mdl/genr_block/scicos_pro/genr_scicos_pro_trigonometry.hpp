// Genr_scicos_pro_trigonometry: the Trigonometry block as the kbr TrigFunc block, the two-argument
// arctangent as Atan2, and sincos as two function blocks fed through a split.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_trigonometry {

namespace I = Instructions;

// "func", "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& function,
                                                             const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const std::string& function,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
// "externalActivation" alone.
Make_genr_utilities::parameter_specs atan2_block_parameters(const I::code_value& activation);
Make_genr_utilities::instructions atan2_block_instructions(const I::host_block_ident& b,
                                                           const I::code_value& activation,
                                                           const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, then Operator.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_trigonometry
