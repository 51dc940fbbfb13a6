// The XML reader's entry: reading, expansion and printing of a whole document.
#include "xml/expand/xml.hpp"

#include "xml/parsing/xml_ast_print.hpp"
#include "xml/parsing/xml_configuration.hpp"
#include "xml/parsing/xml_lexer_buffer.hpp"
#include "xml/parsing/xml_to_ast.hpp"

namespace quillon::Xml {

// Debugging shows the raw tree between the two stages; otherwise the grammar expands as it reads.
Xml_ast::raw_document parse(const std::string& file_name) {
  if (Xml_configuration::get_debug()) return Xml_expand::to_document(Xml_to_ast::read_xml_file(file_name));
  const std::string contents = Xml_lexer::read_text_file(file_name);
  Xml_expand::budget spent;
  return parse_text(contents, file_name, spent);
}

Xml_ast::raw_document parse_text(const std::string& contents, const std::string& file_name, Xml_expand::budget& spent) {
  if (Xml_configuration::get_debug()) return Xml_expand::to_document(Xml_to_ast::read_xml_text(contents, file_name), spent);
  Xml_expand::while_reading expand(spent);
  return expand.finish(Xml_to_ast::parse_text(contents, file_name, expand));
}

void print_document(Format::formatter& ppf, const Xml_ast::raw_document& doc) {
  Xml_ast_print::print_raw_document(ppf, doc);
}

}  // namespace quillon::Xml
