// Mtlb_host: the host dictionary, everything in which the seven target languages of the MATLAB
// printers differ, and the pieces the host modules share.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "basics/describe.hpp"

namespace quillon::Mtlb_host {

// A text handed to or returned by the translator services.
struct quoted_text {
  std::string text;
};
QUILLON_RECORD(Mtlb_host, quoted_text, (text))

using text_map = std::string (*)(const std::string&);
using char_map = std::string (*)(char);
// An identifier's host name: a text of the host's table, or a view of the name itself.
using name_map = std::string_view (*)(std::string_view);

// What a line break writes inside an "m" tag (a continuation) and inside an "n" tag.
using tag_newline_pair = std::pair<std::string, std::string>;

struct host_dictionary {
  std::string then_keyword;
  bool outputs_in_header;
  std::string do_keyword;
  std::string persistent_keyword;
  std::string case_break_keyword;
  std::string switch_keyword;
  std::string switch_body_open;
  std::string switch_paren_open;
  std::string switch_paren_close;
  std::string case_value_suffix;
  std::string default_keyword;
  std::string switch_end_keyword;
  std::string declaration_separator;
  text_map extract_delim_start;
  text_map extract_delim_end;
  text_map imag;
  name_map dict_fun;
  text_map close_block_dict_fun;
  text_map close_fun_dict_fun;
  char_map comment_char_dict_fun;
  text_map postfix_op_dict_fun;
  char_map sq_char_dict_fun;
  std::pair<std::string, std::string> (*text_delimiters)(const quoted_text&);
  char_map text_char_dict_fun;
  char quote_char;
  std::string not_operator;
  std::string not_equal_operator;
  bool bracketed_ranges;
  bool bracketed_multiple_assignment;
  tag_newline_pair tag_newlines;
};

// The host string literal of a text: the delimiters chosen for the whole text around each
// character as the host writes it in a quoted text.
std::string quote(const host_dictionary& h, const quoted_text& t);

namespace detail {
struct mapping {
  std::string_view from;
  std::string_view to;
};
// The image of s in the table, or s itself.
template <std::size_t N>
std::string_view map_or_same(const mapping (&table)[N], std::string_view s) {
  for (const auto& m : table)
    if (s == m.from) return m.to;
  return s;
}
std::string same(const std::string& s);
// The text without its last character (the i or j of an imaginary literal), then suffix.
std::string replace_imaginary_unit(const std::string& s, const char* suffix);
// ' or the bracketed pair [' '] when the text holds a line feed.
std::pair<std::string, std::string> single_quote_delimiters(const quoted_text& t);
// "endif", "endwhile", "endfor" and "end_try_catch" closed by a bare "end".
std::string close_blocks_with_end(const std::string& s);
// "endfunction" closed by a bare "end".
std::string close_function_with_end(const std::string& s);
// The comment introducer of a host whose comments start with "//", for "%" and "#" alike.
std::string slash_comment(char c);
// A character of a quoted text: the line feed as given, any other as in a single-quoted string.
inline std::string text_char(char c, const char* line_feed, char_map sq_char) {
  return c == '\n' ? line_feed : sq_char(c);
}
// The fatal errors of a line feed inside a single-quoted string.
[[noreturn]] void invalid_line_feed();
[[noreturn]] void invalid_octave_string();
[[noreturn]] void unexpected_comment_char(char c);
}  // namespace detail

}  // namespace quillon::Mtlb_host

// The functions every host module defines.
#define QUILLON_MTLB_HOST_FUNCTIONS                                         \
  const Mtlb_host::host_dictionary& dictionary();                           \
  std::string extract_delim_start(const std::string& s);                    \
  std::string extract_delim_end(const std::string& s);                      \
  std::string imag(const std::string& s);                                   \
  std::string_view dict_fun(std::string_view s);                            \
  std::string close_block_dict_fun(const std::string& s);                   \
  std::string close_fun_dict_fun(const std::string& s);                     \
  std::string comment_char_dict_fun(char c);                                \
  std::string postfix_op_dict_fun(const std::string& s);                    \
  std::string sq_char_dict_fun(char c);                                     \
  std::pair<std::string, std::string> text_delimiters(const Mtlb_host::quoted_text& t); \
  std::string text_char_dict_fun(char c);
