// Xml_parser_print: the token printer, compiled once.
#include "xml/parsing/xml_parser_print.hpp"

namespace quillon::Xml_parser_print {
QUILLON_PRINTERS_DEFINE(token, Xml_parser::token)
}  // namespace quillon::Xml_parser_print
