// Xml_ast_to_xml_deep_ast: expanded XML documents reduced to the deep tree; comments dropped,
// CDATA sections and processing instructions refused. Each document is consumed: its texts move
// into the deep tree.
#pragma once
#include <string>

#include "slx_file_format/dast/xml_deep_ast.hpp"
#include "slx_file_format/parsing/slx_to_xml_ast.hpp"
#include "xml/parsing/xml_ast.hpp"

namespace quillon::Xml_ast_to_xml_deep_ast {

// Say::Error "to xml deep ast " followed by the message.
[[noreturn]] void to_xml_deep_ast_error(const std::string& message);

Xml_deep_ast::attribute_value deep_attribute_value(Xml_basics_ast::att_value&& v);
Xml_deep_ast::deep_attribute deep_attribute(Xml_ast::tag_attribute&& a);
Xml_deep_ast::deep_attributes deep_attributes(decltype(Xml_ast::tag::tag_attributes)&& as);
Xml_deep_ast::char_data deep_char_data(Xml_ast::char_data&& cd);
// One level of recursion per level of nesting (the reader caps it at 1,000).
Xml_deep_ast::deep_element deep_element(Xml_ast::element&& e);
Xml_deep_ast::deep_children deep_children(Xml_ast::element_content&& content);
// The prolog checks, then the root element.
Xml_deep_ast::deep_document deep_document(Xml_ast::raw_document&& d);
Xml_deep_ast::deep_annex_name deep_annex_name(const Slx_to_xml_ast::annex_name& n);
Xml_deep_ast::deep_annexes deep_annexes(Slx_to_xml_ast::annexes&& as);
// The block diagram first, then the annexes in order.
Xml_deep_ast::xml_deep_model xml_ast_to_xml_deep_ast(Slx_to_xml_ast::read_result&& r);

}  // namespace quillon::Xml_ast_to_xml_deep_ast
