// Genr_scicos_pro_delay: the Delay block with its length and initial condition from the dialog and
// no reset, enable port or circular buffer: a kbr DiscreteDelay for one sample, a ShiftRegister for
// any other length, alone or, with a sample time of its own, in a super block fired by a sample
// clock. Any other configuration gets a warning and the placeholder.
#pragma once
#include <string>
#include <utility>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_delay {

namespace I = Instructions;

// DelayLength exactly "1": the UnitDelay key with "init_cond", "typ", "externalActivation"; any
// other text: the Delay key with "K", "z0", "type", "externalActivation".
std::pair<Make_genr_utilities::registry_key, Make_genr_utilities::parameter_specs> mdl_block_type_and_parameters(
    const std::string& delay_length, const std::string& initial_condition, const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::registry_key& key,
                                                                  const Make_genr_utilities::parameter_specs& params,
                                                                  const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads its eight arguments, then tests the configuration.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_delay
