// Xml_parser_print: the structural printer of the XML grammar's tokens.
#pragma once
#include "basics/og_printer.hpp"
#include "xml/parsing/xml_parser_token.hpp"

namespace quillon::Xml_parser_print {

QUILLON_PRINTERS_DECLARE(token, Xml_parser::token)

}  // namespace quillon::Xml_parser_print
