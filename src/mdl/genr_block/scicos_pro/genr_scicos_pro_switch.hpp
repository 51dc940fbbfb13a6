// Genr_scicos_pro_switch: the Switch block as the kbr ConditionalSelect block, alone or in a super
// block with its three input ports.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_switch {

namespace I = Instructions;

// The kbr rule of a criterion; any other criterion warns and gives "u2>=a".
std::string get_op(const std::string& criteria);
// "u2typ", "rule", "thra", "nzz", "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& rule, const I::code_value& threshold,
                                                             const I::code_value& zero_crossing,
                                                             const I::code_value& activation);
void entry();
// Reads the sample time, ZeroCross, Criteria, then Threshold unless the criterion needs none.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_switch
