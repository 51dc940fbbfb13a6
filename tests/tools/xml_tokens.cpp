// xml_tokens: prints the XML lexer's tokens of a file, one a line, in the order the grammar would
// ask for them; on an error ("error" for the lexer's own, "failure" for the others), its span and
// message, and status 1. A test tool, never installed.
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_lexer_types_print.hpp"
#include "xml/parsing/xml_parser_print.hpp"
#include "xml/parsing/xml_token_loop.hpp"

namespace {
using namespace quillon;

std::string span(const Lexing::position& start, const Lexing::position& end) {
  return Format::sprintf("%ld:%ld-%ld:%ld", start.pos_lnum, start.pos_cnum - start.pos_bol, end.pos_lnum,
                         end.pos_cnum - end.pos_bol);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: xml_tokens FILE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "xml_tokens: cannot read " << argv[1] << "\n";
    return 2;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  Xml_lexer::token_loop loop(Xml_lexer::text_mode(bytes.str()), argv[1]);
  Format::formatter& out = Format::std_formatter();
  try {
    loop.run([&](Xml_lexer_types::start_document d) { Format::fprintf(out, "%a@.", Xml_lexer_types_print::print_start_document, d); },
             [&](const Xml_parser::token& t, const Xml_lexer::lexbuf&) {
      Format::fprintf(out, "%a@.", Xml_parser_print::print_token, t);
    });
  } catch (const Xml_lexer::Error& e) {
    Format::fprintf(out, "error %s: %a@.", span(e.start, e.end), Xml_lexer::report_error, e.kind);
    return 1;
  } catch (const Failure& e) {
    const Xml_lexer::lexbuf& buf = loop.current();
    Format::fprintf(out, "failure %s: %s@.", span(buf.lex_start_p, buf.lex_curr_p), std::string(e.what()));
    return 1;
  }
  return 0;
}
