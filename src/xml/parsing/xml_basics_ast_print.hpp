// Xml_basics_ast_print: the structural printers of the XML reader's basic types.
#pragma once
#include "basics/og_printer.hpp"
#include "xml/parsing/xml_basics_ast.hpp"

namespace quillon::Xml_basics_ast_print {

// Each line expands to the printers of one named type. Most of these names alias std::string, so
// their printers take the same C++ type and differ only in name. reference, att_value_elem and
// entity_value_elem are variants, att_value is a vector on the pool allocator and entity_value a
// plain vector.
QUILLON_PRINTERS(text, Xml_basics_ast::text)
QUILLON_PRINTERS(char_data_text, Xml_basics_ast::char_data_text)
QUILLON_PRINTERS(nm_token, Xml_basics_ast::nm_token)
QUILLON_PRINTERS(xml_name, Xml_basics_ast::xml_name)
QUILLON_PRINTERS(pi_target, Xml_basics_ast::pi_target)
QUILLON_PRINTERS(pi_instructions, Xml_basics_ast::pi_instructions)
QUILLON_PRINTERS(tag_name, Xml_basics_ast::tag_name)
QUILLON_PRINTERS(tag_attribute_name, Xml_basics_ast::tag_attribute_name)
QUILLON_PRINTERS(entity_name, Xml_basics_ast::entity_name)
QUILLON_PRINTERS(notation_name, Xml_basics_ast::notation_name)
QUILLON_PRINTERS(att_value_text, Xml_basics_ast::att_value_text)
QUILLON_PRINTERS(entity_value_text, Xml_basics_ast::entity_value_text)
QUILLON_PRINTERS(reference, Xml_basics_ast::reference)
QUILLON_PRINTERS(att_value, Xml_basics_ast::att_value)
QUILLON_PRINTERS(att_value_elem, Xml_basics_ast::att_value_elem)
QUILLON_PRINTERS(entity_value, Xml_basics_ast::entity_value)
QUILLON_PRINTERS(entity_value_elem, Xml_basics_ast::entity_value_elem)

}  // namespace quillon::Xml_basics_ast_print
