// The XML lexer's document rules: how a document starts, the prolog up to the root element's "<",
// and element content, one token per call as the grammar asks.
#pragma once
#include "xml/parsing/xml_lexer_buffer.hpp"
#include "xml/parsing/xml_lexer_types.hpp"
#include "xml/parsing/xml_parser_token.hpp"

namespace quillon::Xml_lexer {

// At the first byte: a prolog (white space, "<!", "<?") or the root element ("<" alone is read).
Xml_lexer_types::start_document start(lexbuf& buf);
// Everything before the root element; Eof at any "<" that opens no declaration.
Xml_parser::token prolog(lexbuf& buf);
// Element content: each construct's closing ">" is left for the next call, which reads it with
// the character data after it.
Xml_parser::token element(lexbuf& buf);
// Just after a "<" in element content.
Xml_parser::token in_markup(lexbuf& buf);

}  // namespace quillon::Xml_lexer
