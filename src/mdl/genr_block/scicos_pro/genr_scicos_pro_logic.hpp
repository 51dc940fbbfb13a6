// Genr_scicos_pro_logic: the Logic block as the kbr LogicalOp block, alone or in a super block with
// one input port per input.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_logic {

namespace I = Instructions;

// The operator as a string value; an operator outside the seven is fatal.
I::code_value get_scicos_logical_operator(const std::string& op);
// "nin" (the inputs text), "rule", "Datatype", "tp", "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& inputs, const I::code_value& rule,
                                                             const I::code_value& data_type,
                                                             const I::code_value& activation);
void entry();
// Reads OutDataTypeStr, the sample time, Operator, then Inputs unless the operator is NOT.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_logic
