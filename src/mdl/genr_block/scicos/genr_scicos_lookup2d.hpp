// Genr_scicos_lookup2d: the two-dimensional Lookup Table block as "LOOKUP2D", bare when its sample
// time is inherited, else a super block whose two inputs pass sample-and-holds that one clock
// drives through an activation split.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_lookup2d {

// (Scicos "Method", Scicos "extrapo") of a "LookUpMeth" text; any other text warns and gives the
// interpolation-extrapolation pair (1, 1).
std::pair<std::int64_t, std::int64_t> get_method_extrapo(const std::string& method);
// The "LOOKUP2D" block under a block variable, with the parameters and no trailing instructions.
Make_genr_utilities::instructions scicos_basic_block_instructions(const Instructions::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info,
                                                                  const Make_genr_utilities::parameter_specs& params);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_lookup2d
