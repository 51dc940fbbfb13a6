// xml_tokens: prints the XML lexer's tokens of a file, one a line, in the order the grammar would
// ask for them; on an error ("error" for the lexer's own, "failure" for the others), its span and
// message, and status 1. With --reader, the whole reader's verdict instead: "read", or "refused"
// with the error's kind and message and status 1; with --ext-subset, the same verdict of the
// file read as a DTD file on its own. A test tool, never installed.
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "xml/expand/xml.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_lexer_types_print.hpp"
#include "xml/parsing/xml_parser_error.hpp"
#include "xml/parsing/xml_parser_print.hpp"
#include "xml/parsing/xml_to_ast.hpp"
#include "xml/parsing/xml_token_loop.hpp"

namespace {
using namespace quillon;

std::string span(const Lexing::position& start, const Lexing::position& end) {
  return Format::sprintf("%ld:%ld-%ld:%ld", start.pos_lnum, start.pos_cnum - start.pos_bol, end.pos_lnum,
                         end.pos_cnum - end.pos_bol);
}

// A reader's verdict on a file: only its defined errors are refusals; anything else escapes.
template <class Read>
int verdict(const Read& read) {
  Format::formatter& out = Format::std_formatter();
  try {
    read();
  } catch (const Xml_lexer::Error& e) {
    Format::fprintf(out, "refused lexer %s: %a@.", span(e.start, e.end), Xml_lexer::report_error, e.kind);
    return 1;
  } catch (const Xml_parser_error::Error& e) {
    Format::fprintf(out, "refused parser %s: %a@.", span(e.start, e.end), Xml_parser_error::report_error, e.value);
    return 1;
  } catch (const Parsing::Parse_error&) {
    Format::fprintf(out, "refused syntax: Parsing error: bad file format@.");
    return 1;
  } catch (const Xml_lexer::Located_failure& e) {
    Format::fprintf(out, "refused failure: %s@.", e.text);
    return 1;
  } catch (const Failure& e) {
    Format::fprintf(out, "refused failure: %s@.", std::string(e.what()));
    return 1;
  }
  Format::fprintf(out, "read@.");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--reader") return verdict([&] { Xml::parse(argv[2]); });
  if (argc == 3 && std::string(argv[1]) == "--ext-subset")
    return verdict([&] { Xml_to_ast::parse_ext_subset_file(argv[2]); });
  if (argc != 2) {
    std::cerr << "usage: xml_tokens [--reader | --ext-subset] FILE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "xml_tokens: cannot read " << argv[1] << "\n";
    return 2;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  const std::string text = Xml_lexer::text_mode(bytes.str());
  Xml_lexer::token_loop loop(text, argv[1]);
  Format::formatter& out = Format::std_formatter();
  try {
    loop.run([&](Xml_lexer_types::start_document d) { Format::fprintf(out, "%a@.", Xml_lexer_types_print::print_start_document, d); },
             [&](const Xml_parser::token& t, const Xml_lexer::lexbuf&) {
      Format::fprintf(out, "%a@.", Xml_parser_print::print_token, t);
    });
  } catch (const Xml_lexer::Error& e) {
    Format::fprintf(out, "error %s: %a@.", span(e.start, e.end), Xml_lexer::report_error, e.kind);
    return 1;
  } catch (const Xml_lexer::Located_failure& e) {
    Format::fprintf(out, "failure %s: %s@.", span(e.start, e.end), e.text);
    return 1;
  } catch (const Failure& e) {
    const Xml_lexer::lexbuf& buf = loop.current();
    Format::fprintf(out, "failure %s: %s@.", span(buf.lex_start_p, buf.lex_curr_p), std::string(e.what()));
    return 1;
  }
  return 0;
}
