// Mtlb_nsp_host: the Nsp host dictionary.
#include "matlab/translating/mtlb_nsp_host.hpp"

namespace quillon::Mtlb_nsp_host {

using namespace Mtlb_host::detail;

std::string extract_delim_start(const std::string& s) { return s; }
std::string extract_delim_end(const std::string& s) { return s; }
// The imaginary unit is handed to replace_imaginary_unit with "*%i" as its replacement.
std::string imag(const std::string& s) { return replace_imaginary_unit(s, "*%i"); }

// map_or_same looks s up in this table. For example, "pi" maps to "%pi", "end" to "$" and "~" to
// "_v".
std::string_view dict_fun(std::string_view s) {
  static const mapping table[] = {{"NaN", "%nan"}, {"disp", "print"}, {"do", "_do"}, {"end", "$"},
                                  {"inf", "%inf"}, {"load", "loadmatfile"}, {"pi", "%pi"}, {"~", "_v"}};
  return map_or_same(table, s);
}

std::string close_block_dict_fun(const std::string& s) { return close_blocks_with_end(s); }

// Function closers pass through unchanged, unlike MATLAB's, which go through
// close_function_with_end.
std::string close_fun_dict_fun(const std::string& s) { return s; }

std::string comment_char_dict_fun(char c) { return slash_comment(c); }

std::string postfix_op_dict_fun(const std::string& s) { return s; }

// The quote, the double quote and the backslash are each doubled, so one backslash becomes two. A
// carriage return is dropped, and a line feed goes to invalid_line_feed.
std::string sq_char_dict_fun(char c) {
  switch (c) {
    case '\'': return "''";
    case '"': return "\"\"";
    case '\\': return "\\\\";
    case '\r': return "";
    case '\n': invalid_line_feed();
    default: return std::string(1, c);
  }
}

std::pair<std::string, std::string> text_delimiters(const Mtlb_host::quoted_text& t) {
  return single_quote_delimiters(t);
}

// Here the splice text for text_char is "';'", where MATLAB's is "',char(10),'".
std::string text_char_dict_fun(char c) { return text_char(c, "';'", sq_char_dict_fun); }

const Mtlb_host::host_dictionary& dictionary() {
  // Same values as MATLAB's dictionary, except "select" for "switch", "else" for "otherwise", ","
  // for " " and this namespace's functions.
  static const Mtlb_host::host_dictionary d{
      "", true, "", "persistent", "", "select", "", "", "", "", "else", "end", ",",
      extract_delim_start, extract_delim_end, imag, dict_fun, close_block_dict_fun, close_fun_dict_fun,
      comment_char_dict_fun, postfix_op_dict_fun, sq_char_dict_fun, text_delimiters, text_char_dict_fun,
      '\'', "~", "~=", false, true, {" ...\n", "\n"}};
  return d;
}

}  // namespace quillon::Mtlb_nsp_host
