// Genr_scicos_sin: the sine wave source: one sine block for a continuous sample time, a super block
// driven by a sample clock for any other; what it does not translate goes to the placeholder.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_sin {

// Queues the translator on the traditional Scicos registration list.
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
// The bare sine block for a block variable.
Genr_utilities_common::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                    const Instructions::host_block_ident& h,
                                                                    const Genr_block_types::genr_info& info);
// The super block whose clock has the sample time as its period ("-1" runs it at 0).
Instructions::code scicos_sample_time_block_instructions(const std::string& sample_time,
                                                         const Make_genr_utilities::parameter_specs& params,
                                                         const Instructions::host_block_ident& h,
                                                         const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_sin
