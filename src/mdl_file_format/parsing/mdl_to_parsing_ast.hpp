// The first step of reading an .mdl file (Mdl_to_parsing_ast): lexer and grammar give the parsing
// tree; and the messages with which the program ends a run on a lexical or a parse error.
#pragma once
#include <istream>

#include "basics/path.hpp"
#include "mdl_file_format/parsing/mdl_lexer.hpp"
#include "mdl_file_format/parsing/mdl_parse_error.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Mdl_to_parsing_ast {

// The contents of the text read from the channel to its end; every position names `file_name`.
// Mdl_lexer::Error and Mdl_parse_error::Error pass to the caller; in debug mode the contents
// are traced.
Mdl_parsing_ast::simulink_file_contents pass_ic(std::istream& ic, const Path::file_name& file_name);

// The file read in binary mode under its name as given ("-" is standard input), paired with
// that name; Mdl_lexer::Error and Mdl_parse_error::Error pass to the caller.
Mdl_parsing_ast::simulink_file read(const Path::file_name& file_name);

// As `read`, but a lexical or parse error is reported on the error formatter and ends the run
// with status 4 or 5 (an End_of_run request). Every other failure passes unchanged.
Mdl_parsing_ast::simulink_file pass(const Path::file_name& file_name);

// The statuses `pass` ends the run with, after printing the message on the error formatter:
// a lexical error with report_lexical_error (status 4), a parse error with report_parse_error (status 5).
inline constexpr int lexical_error_status = 4;
inline constexpr int parse_error_status = 5;
// "Lexical error: file %s, %a, %a@."
void report_lexical_error(Format::formatter& ppf, const Mdl_lexer::Error& e);
// "@[Parse error: file %s, %a, %a@]@." then
// "@[Perhaps unsupported MDL version: only versions >= 6.0 supported@]@."
void report_parse_error(Format::formatter& ppf, const Mdl_parse_error::Error& e);

}  // namespace quillon::Mdl_to_parsing_ast
