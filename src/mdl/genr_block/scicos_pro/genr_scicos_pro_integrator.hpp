// Genr_scicos_pro_integrator: the continuous Integrator as the kbr Integral block, alone or in a
// super block that adds an external initial condition and a state port. Reset modes and the
// saturation port are not translated: a warning and the placeholder.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_integrator {

namespace I = Instructions;

// "x0", "reinit" (1 when `reset`), "satur", "limit" {max, min}.
Make_genr_utilities::parameter_specs scicos_block_parameters(bool reset);
Make_genr_utilities::instructions scicos_basic_block_instructions(bool reset, const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
// "system/Hybrid/LastInput", not activated from outside.
Make_genr_utilities::instructions last_input_block_instructions(const I::host_block_ident& b,
                                                                const Genr_block_types::genr_info& info);
void entry();
// Reads its four configuration values before it chooses.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_integrator
