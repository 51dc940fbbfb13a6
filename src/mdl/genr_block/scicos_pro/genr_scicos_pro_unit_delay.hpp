// Genr_scicos_pro_unit_delay: the UnitDelay block as the kbr DiscreteDelay block, alone or, with a
// sample time of its own, in a super block fired by a sample clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_unit_delay {

namespace I = Instructions;

// "init_cond" the initial condition as an expression, "typ" inherited, "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& initial,
                                                             const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const std::string& initial,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, then the argument X0 or, without it, the binding InitialCondition.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_unit_delay
