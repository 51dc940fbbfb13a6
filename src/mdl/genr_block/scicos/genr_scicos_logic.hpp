// Genr_scicos_logic: the Logical Operator block as "LOGICAL_OP", bare when its sample time is
// inherited, else a super block whose output passes a clocked sample-and-hold.
#pragma once
#include <cstdint>
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_logic {

// "AND" 0, "OR" 1, "NAND" 2, "NOR" 3, "XOR" 4, "NOT" 5, "NXOR" 6; any other text is a fatal
// translation error.
std::int64_t get_scicos_logical_operator(const std::string& op);
// The "LOGICAL_OP" block under a block variable, with the parameters and no trailing instructions.
Make_genr_utilities::instructions scicos_basic_block_instructions(const Instructions::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info,
                                                                  const Make_genr_utilities::parameter_specs& params);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_logic
