// Mtlb_matlab_host: the MATLAB host dictionary.
#include "matlab/translating/mtlb_matlab_host.hpp"

namespace quillon::Mtlb_matlab_host {

using namespace Mtlb_host::detail;

// These four return their argument as it is, so extraction delimiters, imaginary literals and
// names reach the output unchanged.
std::string extract_delim_start(const std::string& s) { return s; }
std::string extract_delim_end(const std::string& s) { return s; }
std::string imag(const std::string& s) { return s; }
// The view returned is the caller's own, so it stays valid only as long as the text behind s does.
std::string_view dict_fun(std::string_view s) { return s; }

// Only "endswitch" is rewritten here, to "end"; any other closer goes through
// close_blocks_with_end.
std::string close_block_dict_fun(const std::string& s) {
  return s == "endswitch" ? "end" : close_blocks_with_end(s);
}

std::string close_fun_dict_fun(const std::string& s) { return close_function_with_end(s); }

// Only '%' and '#' are accepted, and each comes out as " %", so a '#' comment is written with '%'.
std::string comment_char_dict_fun(char c) {
  if (c != '%' && c != '#') unexpected_comment_char(c);
  return " %";
}

std::string postfix_op_dict_fun(const std::string& s) { return s; }

// A quote is doubled ("it's" becomes "it''s"), a carriage return is dropped and a line feed goes
// to invalid_line_feed; any other character is copied alone.
std::string sq_char_dict_fun(char c) {
  switch (c) {
    case '\'': return "''";
    case '\r': return "";
    case '\n': invalid_line_feed();
    default: return std::string(1, c);
  }
}

std::pair<std::string, std::string> text_delimiters(const Mtlb_host::quoted_text& t) {
  return single_quote_delimiters(t);
}

// The splice text handed to text_char ends the quoted literal, calls char(10) and reopens the
// literal.
std::string text_char_dict_fun(char c) { return text_char(c, "',char(10),'", sq_char_dict_fun); }

// MATLAB rejects "!" as negation.
const Mtlb_host::host_dictionary& dictionary() {
  // Built once on the first call and shared by reference. The fields are positional, so they must
  // follow host_dictionary's member order. Octave's dictionary starts from a copy of this one.
  static const Mtlb_host::host_dictionary d{
      "", true, "", "persistent", "", "switch", "", "", "", "", "otherwise", "end", " ",
      extract_delim_start, extract_delim_end, imag, dict_fun, close_block_dict_fun, close_fun_dict_fun,
      comment_char_dict_fun, postfix_op_dict_fun, sq_char_dict_fun, text_delimiters, text_char_dict_fun,
      '\'', "~", "~=", false, true, {" ...\n", "\n"}};
  return d;
}

}  // namespace quillon::Mtlb_matlab_host
