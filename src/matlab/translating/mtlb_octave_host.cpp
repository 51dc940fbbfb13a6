// Mtlb_octave_host: the Octave host dictionary: MATLAB's but for the closers, the comment
// introducers, the negations and the message for a line end in a string.
#include "matlab/translating/mtlb_octave_host.hpp"

#include "matlab/translating/mtlb_matlab_host.hpp"

namespace quillon::Mtlb_octave_host {

using namespace Mtlb_host::detail;

std::string extract_delim_start(const std::string& s) { return Mtlb_matlab_host::extract_delim_start(s); }
std::string extract_delim_end(const std::string& s) { return Mtlb_matlab_host::extract_delim_end(s); }
std::string imag(const std::string& s) { return Mtlb_matlab_host::imag(s); }
std::string_view dict_fun(std::string_view s) { return s == "do" ? "_do" : s; }
std::string close_block_dict_fun(const std::string& s) { return s; }
std::string close_fun_dict_fun(const std::string& s) { return s; }

std::string comment_char_dict_fun(char c) {
  if (c == '%') return " %";
  if (c == '#') return " #";
  unexpected_comment_char(c);
}

std::string postfix_op_dict_fun(const std::string& s) { return Mtlb_matlab_host::postfix_op_dict_fun(s); }

// As Octave reads a single-quoted string: only the quote is doubled, no backslash escapes.
std::string sq_char_dict_fun(char c) {
  if (c == '\n') invalid_octave_string();
  return Mtlb_matlab_host::sq_char_dict_fun(c);
}

std::pair<std::string, std::string> text_delimiters(const Mtlb_host::quoted_text& t) {
  return Mtlb_matlab_host::text_delimiters(t);
}

std::string text_char_dict_fun(char c) { return text_char(c, "',char(10),'", sq_char_dict_fun); }

const Mtlb_host::host_dictionary& dictionary() {
  static const Mtlb_host::host_dictionary d = [] {
    Mtlb_host::host_dictionary h = Mtlb_matlab_host::dictionary();
    h.switch_end_keyword = "endswitch";
    h.dict_fun = dict_fun;
    h.close_block_dict_fun = close_block_dict_fun;
    h.close_fun_dict_fun = close_fun_dict_fun;
    h.comment_char_dict_fun = comment_char_dict_fun;
    h.sq_char_dict_fun = sq_char_dict_fun;
    h.text_char_dict_fun = text_char_dict_fun;
    h.not_operator = "!";
    h.not_equal_operator = "!=";
    return h;
  }();
  return d;
}

}  // namespace quillon::Mtlb_octave_host
