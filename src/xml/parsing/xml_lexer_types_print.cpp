// Xml_lexer_types_print: the printers of the lexer's types, compiled once.
#include "xml/parsing/xml_lexer_types_print.hpp"

namespace quillon::Xml_lexer_types_print {
QUILLON_PRINTERS_DEFINE(start_document, Xml_lexer_types::start_document)
QUILLON_PRINTERS_DEFINE(att, Xml_lexer_types::att)
QUILLON_PRINTERS_DEFINE(attributes, Xml_lexer_types::attributes)
QUILLON_PRINTERS_DEFINE(token_tag, Xml_lexer_types::token_tag)
QUILLON_PRINTERS_DEFINE(char_data_intercal, Xml_lexer_types::char_data_intercal)
}  // namespace quillon::Xml_lexer_types_print
