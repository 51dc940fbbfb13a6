// Genr_scicos_pro_mport_switch: the MultiPortSwitch block as the kbr ConditionalNSelect block, alone
// or in a super block with one input port per input, the control input included.
#pragma once
#include <cstdint>
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_mport_switch {

namespace I = Instructions;

// The kbr rounding rule of RndMeth; any other method warns and rounds.
std::string get_rule(const std::string& method);
// The number of the first data input.
std::int64_t get_base(bool zero_index);
// "nin" (data inputs only), "base", "rule", "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(std::int64_t n, std::int64_t base, const std::string& rule,
                                                             const I::code_value& activation);
void entry();
// Reads the sample time, Inputs, RndMeth, then zeroidx.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_mport_switch
