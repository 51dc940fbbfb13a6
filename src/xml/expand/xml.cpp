// The XML reader's entry: reading, expansion and printing of a whole document.
#include "xml/expand/xml.hpp"

#include "xml/parsing/xml_ast_print.hpp"
#include "xml/parsing/xml_to_ast.hpp"

namespace quillon::Xml {

Xml_ast::raw_document parse(const std::string& file_name) {
  return Xml_expand::to_document(Xml_to_ast::read_xml_file(file_name));
}

Xml_ast::raw_document parse_text(const std::string& contents, const std::string& file_name, Xml_expand::budget& spent) {
  return Xml_expand::to_document(Xml_to_ast::read_xml_text(contents, file_name), spent);
}

void print_document(Format::formatter& ppf, const Xml_ast::raw_document& doc) {
  Xml_ast_print::print_raw_document(ppf, doc);
}

}  // namespace quillon::Xml
