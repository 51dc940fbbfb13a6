// Genr_scicos_pro_matlab_function: a MATLAB Function block, prepared by the rename pass, as a kbr
// custom block whose "code" is a calvex block function calling the user's function.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_matlab_function {

// The texts put into the block function, each verbatim.
struct block_function_parts {
  std::string inputs;      // one read line per input
  std::string parameters;  // one read line per parameter
  std::string call;
  std::string outputs;  // one write line per output from port 2
};

// The argument list: "u<i>" at the i-th input offset, then "p<k>" at the k-th parameter offset
// (a position given twice keeps the last), joined with ", ". Offsets must lie in 0 .. slots - 1.
std::string argument_list(const std::vector<std::int64_t>& input_offsets,
                          const std::vector<std::int64_t>& parameter_offsets);
// The parts for `nin` inputs, `nout` outputs and `n_par` parameters.
block_function_parts make_parts(const std::string& function_name, std::int64_t nin, std::int64_t nout,
                                std::int64_t n_par, const std::string& arguments);
// The block function template filled with the script and the parts.
std::string translate_script_value(const block_function_parts& parts, const std::string& script);

// Numbers the free sizes ("-1") of one translation: -1, -2, ... in call order.
class size_counter {
 public:
  // (row, column) size values of a size expression text: a free size draws the next number,
  // rows before columns; any other text S gives get_index(S,1) and get_index(S,2).
  std::pair<Instructions::code_value, Instructions::code_value> compute_port_size(const std::string& size);

 private:
  std::int64_t next_ = 0;
};

void entry();
// Reads the six function arguments, then Parameters; inconsistent offsets stop the run before
// any text is built.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_matlab_function
