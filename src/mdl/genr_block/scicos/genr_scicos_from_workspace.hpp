// Genr_scicos_from_workspace: the playback of a workspace variable as "FROMWS_c" in a super block,
// driven by its own sample clock.
#pragma once
#include <cstdint>
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_from_workspace {

// Queues the translator on the traditional Scicos registration list.
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
// "FROMWS_c" on a block variable with the given parameters.
Genr_utilities_common::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                    const Instructions::host_block_ident& b,
                                                                    const Genr_block_types::genr_info& info);
// "Method": 1 interpolates, 0 holds.
std::int64_t interpolation_method_of_simulink_interpolate(bool interpolate);
// "OutEnd" of an OutputAfterFinalValue text; an unknown text holds the final value after a warning.
std::int64_t method_of_output_after_value(const std::string& output_after_final_value);

}  // namespace quillon::Genr_scicos_from_workspace
