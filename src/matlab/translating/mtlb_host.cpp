// Mtlb_host: quoting a text with a host dictionary, and the helpers of the host modules.
#include "matlab/translating/mtlb_host.hpp"

#include "basics/errors.hpp"
#include "configuration/say.hpp"

namespace quillon::Mtlb_host {

// Delimiters are chosen once from the whole text, then each character is mapped on its own. With
// CalVex, a'b becomes "a\'b". The reserve covers only the unescaped size.
std::string quote(const host_dictionary& h, const quoted_text& t) {
  const auto [open, close] = h.text_delimiters(t);
  std::string out;
  out.reserve(t.text.size() + open.size() + close.size());
  out += open;
  for (char c : t.text) out += h.text_char_dict_fun(c);
  out += close;
  return out;
}

namespace detail {

std::string same(const std::string& s) { return s; }

// An empty input yields just the suffix, and "2j" with suffix "i" gives "2i".
std::string replace_imaginary_unit(const std::string& s, const char* suffix) {
  return (s.empty() ? s : s.substr(0, s.size() - 1)) + suffix;
}

// A single line feed anywhere in the text switches the whole literal to the bracketed pair.
std::pair<std::string, std::string> single_quote_delimiters(const quoted_text& t) {
  if (t.text.find('\n') != std::string::npos) return {"['", "']"};
  return {"'", "'"};
}

std::string close_blocks_with_end(const std::string& s) {
  static const mapping table[] = {{"end_try_catch", "end"}, {"endfor", "end"}, {"endif", "end"}, {"endwhile", "end"}};
  return std::string(map_or_same(table, s));
}

std::string close_function_with_end(const std::string& s) { return s == "endfunction" ? "end" : s; }

// Both '%' and '#' give " //" with its leading blank. Any other character throws Invalid_argument.
std::string slash_comment(char c) {
  if (c != '%' && c != '#') unexpected_comment_char(c);
  return " //";
}

void invalid_line_feed() { throw Say::Error("Invalid character \\n in Matlab string."); }
void invalid_octave_string() { throw Say::Error("Invalid character string in Matlab AST."); }
void unexpected_comment_char(char c) {
  throw Invalid_argument(std::string("comment_char_dict_fun: not a comment character: ") + c);
}

}  // namespace detail
}  // namespace quillon::Mtlb_host
