// Genr_scicos_matlab_function: a MATLAB Function block (renamed Matlab_Function by the rename
// pass) as a "scifunc_block5" block whose MATLAB block function unpacks the inputs and parameters,
// calls the user's function and stores its results from the second output on; the first output is
// a dummy of size 1 by 1.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_matlab_function {

// "scifunc_block5" under h with its parameters (`params`) and no trailing instructions.
Make_genr_utilities::instructions scicos_basic_block_instructions(const Genr_block_types::genr_info& info,
                                                                  const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& h);
// The block function around the user's script; only the first line of each inserted text is
// indented, and the text ends without a line end.
std::string translate_script_value(const std::string& inputs, const std::string& parameters, const std::string& call,
                                   const std::string& outputs, const std::string& script);
// "[]" for 0, else n ones between "[" and "]" separated by ";".
std::string it_or_ot_expression(std::int64_t n);
// The argument sizes at the input offsets, which must be positions of `sizes`.
std::string rewrite_input_sizes(const std::vector<std::int64_t>& input_offsets, const std::vector<std::string>& sizes);
// The return sizes after the "[1,1]" of the dummy first output.
std::string rewrite_output_sizes(const std::vector<std::string>& sizes);

// Offsets that do not name each argument position once, or an input offset outside the argument
// sizes, stop the translation before any text is built.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_matlab_function
