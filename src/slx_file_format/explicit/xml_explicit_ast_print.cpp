// The structural printers of the explicit SLX tree, compiled once for the whole tree.
#include "slx_file_format/explicit/xml_explicit_ast_print.hpp"

#include "basics/format.hpp"

namespace quillon::Xml_explicit_ast_print {

#define QUILLON_XML_EXPLICIT_AST_DEFINE(name) QUILLON_PRINTERS_DEFINE(name, Xml_explicit_ast::name)
QUILLON_XML_EXPLICIT_AST_TYPES(QUILLON_XML_EXPLICIT_AST_DEFINE)
#undef QUILLON_XML_EXPLICIT_AST_DEFINE

}  // namespace quillon::Xml_explicit_ast_print
