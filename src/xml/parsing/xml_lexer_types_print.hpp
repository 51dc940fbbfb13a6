// Xml_lexer_types_print: the structural printers of the lexer's types.
#pragma once
#include "basics/og_printer.hpp"
#include "xml/parsing/xml_lexer_types.hpp"

namespace quillon::Xml_lexer_types_print {

// Each line declares the printers of one lexer type under the name given. Every DEFINE line in
// xml_lexer_types_print.cpp must use the same name and type.
QUILLON_PRINTERS_DECLARE(start_document, Xml_lexer_types::start_document)
QUILLON_PRINTERS_DECLARE(att, Xml_lexer_types::att)
QUILLON_PRINTERS_DECLARE(attributes, Xml_lexer_types::attributes)
QUILLON_PRINTERS_DECLARE(token_tag, Xml_lexer_types::token_tag)
QUILLON_PRINTERS_DECLARE(char_data_intercal, Xml_lexer_types::char_data_intercal)

}  // namespace quillon::Xml_lexer_types_print
