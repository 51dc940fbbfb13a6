// Mtlb_to_ast: reading a MATLAB program from a file, a channel, a buffer or a text into its tree.
#pragma once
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

}  // namespace quillon::Mtlb_to_ast
