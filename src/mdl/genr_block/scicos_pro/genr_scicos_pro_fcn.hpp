// Genr_scicos_pro_fcn: the Fcn block as the kbr MathExpression block, its expression translated
// into the configured target language while the model is compiled, alone or, with a sample time of
// its own, in a super block fired by a sample clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_fcn {

namespace I = Instructions;

// Read as an Fcn expression, printed in the embedded syntax, read again as MATLAB and printed in
// the configured target language, then without blanks or tabs.
std::string translate_expression(const std::string& expr);
// "nin" 1, "work" _fenv_, "exx" the expression, "zc" 0, then "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& expression,
                                                             const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const std::string& expression,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, then Expr, which is translated before the shape is chosen.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_fcn
