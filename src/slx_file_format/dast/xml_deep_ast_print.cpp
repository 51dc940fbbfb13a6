// Xml_deep_ast_print: the printers of the deep XML tree, compiled once.
#include "slx_file_format/dast/xml_deep_ast_print.hpp"

#include "basics/ident_print.hpp"

namespace quillon::Xml_deep_ast_print {
// Each line gives the printer of one deep-tree type from the header, the first argument naming it
// and the second the type it prints. Together they cover the types from a bare text up to the
// whole model.
QUILLON_PRINTERS_DEFINE(text, Xml_deep_ast::text)
QUILLON_PRINTERS_DEFINE(deep_attribute, Xml_deep_ast::deep_attribute)
QUILLON_PRINTERS_DEFINE(deep_attributes, Xml_deep_ast::deep_attributes)
QUILLON_PRINTERS_DEFINE(deep_child, Xml_deep_ast::deep_child)
QUILLON_PRINTERS_DEFINE(deep_children, Xml_deep_ast::deep_children)
QUILLON_PRINTERS_DEFINE(deep_element, Xml_deep_ast::deep_element)
QUILLON_PRINTERS_DEFINE(deep_document, Xml_deep_ast::deep_document)
QUILLON_PRINTERS_DEFINE(deep_annex_name, Xml_deep_ast::deep_annex_name)
QUILLON_PRINTERS_DEFINE(deep_annex, Xml_deep_ast::deep_annex)
QUILLON_PRINTERS_DEFINE(deep_annexes, Xml_deep_ast::deep_annexes)
QUILLON_PRINTERS_DEFINE(xml_deep_model, Xml_deep_ast::xml_deep_model)
}  // namespace quillon::Xml_deep_ast_print
