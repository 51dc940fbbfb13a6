// Genr_scicos_lookup: the one-dimensional Lookup Table block as "LOOKUP_c", alone when its sample
// time is inherited, else behind a clocked sample-and-hold.
#pragma once
#include <string>
#include <utility>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_lookup {

// (Method, extrapo) of a "LookUpMeth" text, compared exactly; any other text warns and gives the
// pair of "Interpolation-Extrapolation".
std::pair<Instructions::code_value, Instructions::code_value> get_method_extrapo(const std::string& method);
// "LOOKUP_c" with the parameters on a block variable (the host block or blk0).
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_lookup
