// Genr_scicos_mport_switch: the MultiPortSwitch block (a control input and n data inputs) as
// "M_SWITCH", bare when its sample time is inherited, else a super block whose n + 1 inputs pass
// clocked sample-and-holds.
#pragma once
#include <cstdint>
#include <string>

#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_mport_switch {

// "Zero" 0, "Round" 1, "Ceiling" 2, "Floor" 3; any other method warns and gives 1.
std::int64_t get_rule(const std::string& method);
// 1 for one-based indices, 0 for zero-based ones.
std::int64_t get_base(bool zero_based);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_mport_switch
