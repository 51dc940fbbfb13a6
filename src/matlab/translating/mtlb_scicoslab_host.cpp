// Mtlb_scicoslab_host: the ScicosLab host dictionary: Nsp's but for the names, the backslash of
// strings and the declarations.
#include "matlab/translating/mtlb_scicoslab_host.hpp"

#include "matlab/translating/mtlb_nsp_host.hpp"

namespace quillon::Mtlb_scicoslab_host {

using namespace Mtlb_host::detail;

// Delimiters and imaginary parts are rendered exactly as Nsp renders them; only the functions
// installed in dictionary() below differ from Nsp's.
std::string extract_delim_start(const std::string& s) { return Mtlb_nsp_host::extract_delim_start(s); }
std::string extract_delim_end(const std::string& s) { return Mtlb_nsp_host::extract_delim_end(s); }
std::string imag(const std::string& s) { return Mtlb_nsp_host::imag(s); }

// Looks the name up in the table through map_or_same, e.g. "pi" gives "%pi" and "end" gives "$".
std::string_view dict_fun(std::string_view s) {
  static const mapping table[] = {{"NaN", "%nan"}, {"do", "_do"}, {"end", "$"}, {"fliplr", "mtlb_fliplr"},
                                  {"inf", "%inf"}, {"pi", "%pi"}, {"print", "disp"}, {"~", "_v"}};
  return map_or_same(table, s);
}

// Block and function closing, comment characters and postfix operators are Nsp's, unchanged.
std::string close_block_dict_fun(const std::string& s) { return Mtlb_nsp_host::close_block_dict_fun(s); }
std::string close_fun_dict_fun(const std::string& s) { return Mtlb_nsp_host::close_fun_dict_fun(s); }
std::string comment_char_dict_fun(char c) { return Mtlb_nsp_host::comment_char_dict_fun(c); }
std::string postfix_op_dict_fun(const std::string& s) { return Mtlb_nsp_host::postfix_op_dict_fun(s); }

// ScicosLab strings take a backslash as it is.
std::string sq_char_dict_fun(char c) { return c == '\\' ? std::string(1, c) : Mtlb_nsp_host::sq_char_dict_fun(c); }

std::pair<std::string, std::string> text_delimiters(const Mtlb_host::quoted_text& t) {
  return Mtlb_nsp_host::text_delimiters(t);
}

// Goes through this file's sq_char_dict_fun rather than Nsp's, so a backslash inside text is also
// kept as it is.
std::string text_char_dict_fun(char c) { return text_char(c, "';'", sq_char_dict_fun); }

// Built once, on the first call, from a copy of Nsp's dictionary: the persistent keyword, the
// declaration separator and three of the functions are replaced, and every other field stays
// Nsp's. Each later call returns the same object.
const Mtlb_host::host_dictionary& dictionary() {
  static const Mtlb_host::host_dictionary d = [] {
    Mtlb_host::host_dictionary h = Mtlb_nsp_host::dictionary();
    h.persistent_keyword = "global";
    h.declaration_separator = " ";
    h.dict_fun = dict_fun;
    h.sq_char_dict_fun = sq_char_dict_fun;
    h.text_char_dict_fun = text_char_dict_fun;
    return h;
  }();
  return d;
}

}  // namespace quillon::Mtlb_scicoslab_host
