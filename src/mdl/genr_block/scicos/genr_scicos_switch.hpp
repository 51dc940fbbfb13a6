// Genr_scicos_switch: the Switch block as "SWITCH2_s" when its sample time is inherited; any other
// sample time goes, after a warning, to the not-yet-translated placeholder.
#pragma once
#include <cstdint>
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_switch {

// The rule number of a criterion text; an unknown one warns and gives the rule of the default.
std::int64_t get_op(const std::string& criterion);
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& h,
                                                                  const Genr_block_types::genr_info& info);
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_switch
