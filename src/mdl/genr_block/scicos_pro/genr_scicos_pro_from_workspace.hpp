// Genr_scicos_pro_from_workspace: the FromWorkspace block as the kbr signal importer: one block for
// the sample times "-1" and "0", else a super block run by a sample clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_from_workspace {

namespace I = Instructions;

// The kbr "Rightside" of an OutputAfterFinalValue text, after a warning for one kbr has not.
std::string method_of_output_after_value(const std::string& output_after_final_value);
// "varnam", "nout", "externalActivation", "outevent" (ZeroCross), "Method", "Rightside".
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& variable, const std::string& method,
                                                             const std::string& right_side,
                                                             const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const Make_genr_utilities::parameter_specs& params,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, VariableName, Interpolate, then OutputAfterFinalValue.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_from_workspace
