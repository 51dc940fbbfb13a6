// Mtlb_to_ast: reading a MATLAB program from a file, a channel, a buffer or a text into its tree.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "matlab/parsing/mtlb_ast.hpp"
#include "matlab/parsing/mtlb_ast_funs.hpp"
#include "matlab/parsing/mtlb_lexbuf.hpp"

namespace quillon::Mtlb_to_ast {

// Each raises a Failure carrying the formatted report of a lexical or syntax error.
Mtlb_ast::mtlb_ast parse(Mtlb_lexer::lexbuf& lexbuf);
Mtlb_ast::mtlb_ast parse_ic(const std::string& fname, std::istream& ic);
// "-" reads standard input.
Mtlb_ast::mtlb_ast parse_file(const std::string& fname);
// Locations name the file "<string: TEXT>".
Mtlb_ast::mtlb_ast parse_string(const std::string& text);

// The same readings, giving the program's top-level statement lists one by one, in order, as the
// tree's root would hold them, most of them while the rest of the input is still unread, so that
// a caller done with a list can drop it. An error is raised as above, possibly after some lists.
using each_list = std::function<void(Mtlb_ast::exprs)>;
void parse_lists(Mtlb_lexer::lexbuf& lexbuf, const each_list& each);
void parse_file_lists(const std::string& fname, const each_list& each);
void parse_string_lists(const std::string& text, const each_list& each);

// The whole text of a source file ("-": standard input), read once.
std::string read_source(const std::string& fname);
// parse_file_lists on a text already read from the file `fname`.
void parse_text_lists(const std::string& fname, const std::string& text, const each_list& each);

// Parts of a file that can be read apart, side by side: each but the first starts at a line that
// begins with "function" at its first column, after a line that cannot run on into it (no
// continuation, no final comment sign that the end of the part would take for the end of the
// input). Reading the parts gives the lists of the whole reading when every part reads without
// error and closes each of its functions by "end"; otherwise the whole must be read.
struct part {
  std::size_t begin;
  std::size_t end;
  std::int64_t line;  // the line number of `begin`, from 1
};
// Parts of at least `min_bytes` (the last may be shorter); one part when no line can start one.
std::vector<part> parts(std::string_view text, std::size_t min_bytes);
// Reads one part, handing its lists on in order as read (no function lifted), with positions
// counted in the whole text; gives the count of its functions closed by the end of the input and
// by "end".
Mtlb_ast_funs::count parse_part_lists(const std::string& fname, std::string_view text, const part& p,
                                      const each_list& each);

}  // namespace quillon::Mtlb_to_ast
