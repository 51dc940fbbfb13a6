// Mtlb_calvex_host: the CalVex host dictionary.
#include "matlab/translating/mtlb_calvex_host.hpp"

namespace quillon::Mtlb_calvex_host {

using namespace Mtlb_host::detail;

// Only a brace becomes a parenthesis, so a cell index x{k} prints as x(k). Every other delimiter
// passes through unchanged.
std::string extract_delim_start(const std::string& s) { return s == "{" ? "(" : s; }
std::string extract_delim_end(const std::string& s) { return s == "}" ? ")" : s; }
// Drops the last character and appends "i", so "3j" becomes "3i".
std::string imag(const std::string& s) { return replace_imaginary_unit(s, "i"); }

// Names in the table get their CalVex name, for example "disp" becomes "print". Any unlisted name
// comes back as the same view.
std::string_view dict_fun(std::string_view s) {
  static const mapping table[] = {{"clear", "//clear"}, {"disp", "print"},           {"do", "_do"},
                                  {"end", "_last_index"}, {"interp1", "LinInterp"}, {"load", "ImportMatFile"},
                                  {"~", "_v"}};
  return map_or_same(table, s);
}

std::string close_block_dict_fun(const std::string& s) { return close_blocks_with_end(s); }

std::string close_fun_dict_fun(const std::string& s) { return close_function_with_end(s); }

std::string comment_char_dict_fun(char c) { return slash_comment(c); }

// A transpose ' becomes ` and .' becomes .`; every other operator is unchanged.
std::string postfix_op_dict_fun(const std::string& s) {
  static const mapping table[] = {{"'", "`"}, {".'", ".`"}};
  return std::string(map_or_same(table, s));
}

// Quote, double quote, backslash and percent get a backslash, so it's becomes it\'s. A carriage
// return is dropped. A line feed throws, and because invalid_line_feed never returns, it cannot
// fall into default.
std::string sq_char_dict_fun(char c) {
  switch (c) {
    case '\'': return "\\'";
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '%': return "\\%";
    case '\r': return "";
    case '\n': invalid_line_feed();
    default: return std::string(1, c);
  }
}

// Double quotes are used for every text, whether or not it holds a line feed.
std::pair<std::string, std::string> text_delimiters(const Mtlb_host::quoted_text&) { return {"\"", "\""}; }

// Unlike sq_char_dict_fun, a line feed here becomes the two characters \n instead of an error.
std::string text_char_dict_fun(char c) { return text_char(c, "\\n", sq_char_dict_fun); }

// Aggregate initialization follows host_dictionary's field order: then_keyword " then",
// outputs_in_header false, do_keyword " do", and so on. Reordering either side silently changes
// meanings.
const Mtlb_host::host_dictionary& dictionary() {
  static const Mtlb_host::host_dictionary d{
      " then", false, " do", "global", "break", "switch", "{", "(", ")", ":", "default:", "}", ",",
      extract_delim_start, extract_delim_end, imag, dict_fun, close_block_dict_fun, close_fun_dict_fun,
      comment_char_dict_fun, postfix_op_dict_fun, sq_char_dict_fun, text_delimiters, text_char_dict_fun,
      '"', "!", "~=", true, false, {"\n", "\n"}};
  return d;
}

}  // namespace quillon::Mtlb_calvex_host
