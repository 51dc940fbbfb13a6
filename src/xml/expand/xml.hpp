// Xml: the XML reader's entry: a document read and expanded in one call, and its printer.
#pragma once
#include <string>

#include "xml/expand/xml_expand.hpp"
#include "xml/parsing/xml_ast.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Xml {

// Xml_to_ast::read_xml_file, then Xml_expand::to_document with a budget of its own.
Xml_ast::raw_document parse(const std::string& file_name);
// The same over bytes as a file in text mode gives them, under `file_name`, with the caller's budget.
Xml_ast::raw_document parse_text(const std::string& contents, const std::string& file_name, Xml_expand::budget& spent);
void print_document(Format::formatter& ppf, const Xml_ast::raw_document& doc);

}  // namespace quillon::Xml
