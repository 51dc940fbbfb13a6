// Mtlb_modelica_host: the Modelica host dictionary, whose values are those of Nsp.
#include "matlab/translating/mtlb_modelica_host.hpp"

#include "matlab/translating/mtlb_nsp_host.hpp"

namespace quillon::Mtlb_modelica_host {

// Each function here forwards to the function of the same name in Mtlb_nsp_host, so a change there
// changes the output here too.
std::string extract_delim_start(const std::string& s) { return Mtlb_nsp_host::extract_delim_start(s); }
std::string extract_delim_end(const std::string& s) { return Mtlb_nsp_host::extract_delim_end(s); }
std::string imag(const std::string& s) { return Mtlb_nsp_host::imag(s); }
// The view comes straight from Nsp's dict_fun, so it has the same lifetime as what that function
// returns.
std::string_view dict_fun(std::string_view s) { return Mtlb_nsp_host::dict_fun(s); }
std::string close_block_dict_fun(const std::string& s) { return Mtlb_nsp_host::close_block_dict_fun(s); }
std::string close_fun_dict_fun(const std::string& s) { return Mtlb_nsp_host::close_fun_dict_fun(s); }
std::string comment_char_dict_fun(char c) { return Mtlb_nsp_host::comment_char_dict_fun(c); }
std::string postfix_op_dict_fun(const std::string& s) { return Mtlb_nsp_host::postfix_op_dict_fun(s); }
std::string sq_char_dict_fun(char c) { return Mtlb_nsp_host::sq_char_dict_fun(c); }
std::pair<std::string, std::string> text_delimiters(const Mtlb_host::quoted_text& t) {
  return Mtlb_nsp_host::text_delimiters(t);
}
std::string text_char_dict_fun(char c) { return Mtlb_nsp_host::text_char_dict_fun(c); }

// The values of Nsp's dictionary.
const Mtlb_host::host_dictionary& dictionary() {
  // A copy of Nsp's dictionary, made on the first call. Its function fields still point at
  // Mtlb_nsp_host's functions, not at the wrappers above, so editing a wrapper does not alter this
  // dictionary.
  static const Mtlb_host::host_dictionary d = Mtlb_nsp_host::dictionary();
  return d;
}

}  // namespace quillon::Mtlb_modelica_host
