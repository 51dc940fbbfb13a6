// Genr_scicos_saturate: the Saturation block as "SATURATION", bare when its sample time is
// inherited, else behind a clocked sample-and-hold; the sampled shape is shared with the sign and
// selector generators.
#pragma once
#include <functional>
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_saturate {

// The target block's instructions for a block variable (the host block or the inner blk0).
using block_body = std::function<Make_genr_utilities::instructions(const Instructions::host_block_ident&)>;

// The bare block under h when the sample time is inherited; otherwise a super block where a
// sample clock of that period drives a sample-and-hold (its "it" given) feeding the block named
// `name`.
Instructions::code sampled_or_bare(const Instructions::host_block_ident& h, const std::string& sample_time,
                                   const std::string& name, const Instructions::code_value& it,
                                   const block_body& body);

Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& h,
                                                                  const Genr_block_types::genr_info& info);
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_saturate
