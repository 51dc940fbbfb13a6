// Genr_scicos_pro_matlab_fcn: the MATLABFcn block as the kbr ClvExpression block, its expression
// translated into the configured target language, alone or, with a sample time of its own, in a
// super block fired by a sample clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_matlab_fcn {

namespace I = Instructions;

// "(u)" appended to a text of letters, digits and underscores only, the empty text included: a
// bare function name becomes a call on the input.
std::string add_arg_if_needed(const std::string& s);
// Trimmed, completed, translated, then without blanks or tabs.
std::string translate_expression(const std::string& text);
// "nin" 1, "exx" the expression, "outsz" the output size, "outtp" 0, then "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& expression,
                                                             const std::string& output_size,
                                                             const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const std::string& expression,
                                                                  const std::string& output_size,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads OutputDimensions, then MATLABFcn, then the sample time.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_matlab_fcn
