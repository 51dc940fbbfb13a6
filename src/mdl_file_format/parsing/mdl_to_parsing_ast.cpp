// Reading an .mdl text into the parsing tree (Mdl_to_parsing_ast), and the two reader messages.
#include "mdl_file_format/parsing/mdl_to_parsing_ast.hpp"

#include "basics/format.hpp"
#include "basics/lib_strings.hpp"
#include "basics/location.hpp"
#include "configuration/configuration.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast_print.hpp"

namespace quillon::Mdl_to_parsing_ast {

Mdl_parsing_ast::simulink_file_contents pass_ic(std::istream& ic, const Path::file_name& file_name) {
  // The whole channel is read into one string before lexing. Every lexer position then carries
  // file_name, which the error messages print.
  Mdl_lexer::lexbuf buf(Lib_strings::string_of_ic(ic), file_name);
  Mdl_parsing_ast::simulink_file_contents contents = Mdl_parser::mdl_file(buf);
  // The callback is passed to fdebug, so it is left to the debug setting whether the whole tree is
  // printed. The contents are returned either way.
  Configuration::fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "Simulink file contents is: %a", Mdl_parsing_ast_print::print_simulink_file_contents,
                    contents);
  });
  return contents;
}

Mdl_parsing_ast::simulink_file read(const Path::file_name& file_name) {
  Mdl_parsing_ast::simulink_file_contents contents =
      Path::with_explicit_in_file_bin(file_name, [&](std::istream& ic) { return pass_ic(ic, file_name); });
  // The result pairs the name, as given, with the contents.
  return {file_name, std::move(contents)};
}

Mdl_parsing_ast::simulink_file pass(const Path::file_name& file_name) {
  // Only the two reader exceptions are caught. For each, the message goes to the error formatter
  // before End_of_run is thrown with status 4 or 5.
  try {
    return read(file_name);
  } catch (const Mdl_lexer::Error& e) {
    report_lexical_error(Format::err_formatter(), e);
    throw End_of_run{lexical_error_status};
  } catch (const Mdl_parse_error::Error& e) {
    report_parse_error(Format::err_formatter(), e);
    throw End_of_run{parse_error_status};
  }
}

void report_lexical_error(Format::formatter& ppf, const Mdl_lexer::Error& e) {
  // The span runs from the first position to the last of the offending lexeme; the file name is
  // taken from its start position.
  const Location::t loc = Location::mk_loc(e.start, e.end);
  Format::fprintf(ppf, "Lexical error: file %s, %a, %a@.", e.start.pos_fname, Location::print_token_location, loc,
                  Mdl_lexer::report_error, e.kind);
}

void report_parse_error(Format::formatter& ppf, const Mdl_parse_error::Error& e) {
  Format::fprintf(ppf, "@[Parse error: file %s, %a, %a@]@.", e.location.loc_start.pos_fname,
                  Location::print_token_location, e.location, Mdl_parse_error::report_error, e.kind);
  // A second line is always printed after every parse error, whatever its kind.
  Format::fprintf(ppf, "@[Perhaps unsupported MDL version: only versions >= 6.0 supported@]@.");
}

}  // namespace quillon::Mdl_to_parsing_ast
