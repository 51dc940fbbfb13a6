// Genr_scicos_pro_enable_event_gen: the event generator of an enabled block or sub-system: the
// enable signal passes through to the output and fires an IfThenElse block, itself clocked when
// the enable port has a sample time of its own.
#pragma once
#include <vector>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_enable_event_gen {

namespace I = Instructions;

// "externalActivation" `activation`, then "nmod" 0.
Make_genr_utilities::parameter_specs scicos_block_parameters(const I::code_value& activation);
Make_genr_utilities::instructions scicos_block_instructions(const I::host_block_ident& b,
                                                            const I::code_value& activation,
                                                            const Genr_block_types::genr_info& info);
void entry();
// An inherited sample time (also when the port has none): no clock.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_enable_event_gen
