// Reading a whole XML document: the start pass, then the prolog and root element parses; and a
// DTD file on its own.
#include "xml/parsing/xml_to_ast.hpp"

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "xml/parsing/xml_ast_print.hpp"
#include "xml/parsing/xml_lexer_document.hpp"
#include "xml/parsing/xml_lexer_types_print.hpp"
#include "xml/parsing/xml_parser.hpp"
#include "xml/parsing/xml_say.hpp"

namespace quillon::Xml_to_ast {

// The grammar's prolog entry, fed by the lexer's prolog rule, reads from wherever buf stands.
Xml_ast::prolog parse_prolog(Xml_lexer::lexbuf& buf) { return Xml_parser::prolog(Xml_lexer::prolog, buf); }

// A null expand reads the root element with no expansion; parse_text_with also passes null when
// expand refused the prolog.
Xml_ast::element parse_element_after_prolog(Xml_lexer::lexbuf& buf, Xml_parser::expansion* expand) {
  return Xml_parser::element_after_prolog(Xml_lexer::element, buf, expand);
}

Xml_ast::element parse_element(Xml_lexer::lexbuf& buf, Xml_parser::expansion* expand) {
  return Xml_parser::element(Xml_lexer::element, buf, expand);
}

namespace {
Xml_ast::raw_document parse_text_with(const std::string& contents, const std::string& file_name,
                                      Xml_parser::expansion* expand) {
  Xml_lexer_types::start_document first;
  {
    // The start rule reads at most two bytes.
    Xml_lexer::lexbuf buf(contents.substr(0, 2), file_name);
    // The start pass runs on its own buffer over at most the first two bytes, inside a block so
    // that this buffer is gone before the main pass begins.
    first = Xml_lexer::start(buf);
  }
  Xml_say::fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "start token: %a", Xml_lexer_types_print::print_start_document, first);
  });
  // The main buffer borrows contents and starts again at byte 0, so the bytes the start pass
  // looked at are read once more; contents must outlive the parse.
  Xml_lexer::lexbuf buf(Xml_lexer::lexbuf::borrowed{}, contents, file_name);
  if (first == Xml_lexer_types::start_document::Start_prolog) {
    Xml_ast::prolog prolog = parse_prolog(buf);
    // When expand refuses the prolog it is dropped, and the root element is read without
    // expansion.
    if (expand != nullptr && !expand->start(prolog)) expand = nullptr;
    Xml_ast::element element = parse_element_after_prolog(buf, expand);
    return {std::move(prolog), std::move(element), {}};
  }
  // With no prolog in the text, expand is still asked to start, on an empty prolog.
  if (expand != nullptr && !expand->start(Xml_ast::prolog{})) expand = nullptr;
  Xml_ast::element element = parse_element(buf, expand);
  return {Xml_ast::prolog{}, std::move(element), {}};
}
}  // namespace

Xml_ast::raw_document parse_text(const std::string& contents, const std::string& file_name) {
  return parse_text_with(contents, file_name, nullptr);
}

Xml_ast::raw_document parse_text(const std::string& contents, const std::string& file_name,
                                 Xml_parser::expansion& expand) {
  return parse_text_with(contents, file_name, &expand);
}

Xml_ast::raw_document parse_file(const std::string& file_name) {
  const std::string contents = Xml_lexer::read_text_file(file_name);
  return parse_text(contents, file_name);
}

Xml_ast::raw_ext_subset parse_ext_subset(const std::string& contents, const std::string& file_name) {
  Xml_lexer::lexbuf buf(Xml_lexer::lexbuf::borrowed{}, contents, file_name);
  const Xml_parser::lexer until_end = [](Xml_lexer::lexbuf& b) -> Xml_parser::token {
    // While bytes remain, tokens come from the prolog rule; once the cursor reaches the end, the
    // buffer's token start is reset and an Eof is made here, so the grammar sees an end only at
    // the end of the input.
    if (b.cursor() < b.contents().size()) return Xml_lexer::prolog(b);
    b.start_token();
    return Xml_parser::Eof{};
  };
  Xml_ast::raw_ext_subset subset = Xml_parser::ext_subset(until_end, buf);
  // The grammar can accept at the prolog rule's own Eof while bytes are left; those leftover bytes
  // are refused here.
  if (buf.cursor() < contents.size()) throw Parsing::Parse_error();
  return subset;
}

Xml_ast::raw_ext_subset parse_ext_subset_file(const std::string& file_name) {
  const std::string contents = Xml_lexer::read_text_file(file_name);
  return parse_ext_subset(contents, file_name);
}

namespace {
Xml_ast::raw_document with_debug_dump(Xml_ast::raw_document doc) {
  // Both lines go through Xml_say, so with debugging off the tree printer is never run and doc is
  // returned as it came in.
  Xml_say::debug("xml: parsing phase done");
  Xml_say::fdebug([&](Format::formatter& ppf) { Xml_ast_print::print_raw_document(ppf, doc); });
  return doc;
}
}  // namespace

Xml_ast::raw_document read_xml_file(const std::string& file_name) { return with_debug_dump(parse_file(file_name)); }

Xml_ast::raw_document read_xml_text(const std::string& contents, const std::string& file_name) {
  return with_debug_dump(parse_text(contents, file_name));
}

}  // namespace quillon::Xml_to_ast
