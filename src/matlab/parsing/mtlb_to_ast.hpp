// Mtlb_to_ast: reading a MATLAB program from a file, a channel, a buffer or a text into its tree.
#pragma once
#include <functional>
#include <istream>
#include <string>

#include "matlab/parsing/mtlb_ast.hpp"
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

}  // namespace quillon::Mtlb_to_ast
