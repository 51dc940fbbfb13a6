// The XML lexer's inner rules: what follows a tag's name, attribute values, character data with
// its references, and the bodies of comments, processing instructions, CDATA sections and
// ignored sections. The document-level rules call them right after a construct's opening.
#pragma once
#include "xml/parsing/xml_basics_ast.hpp"
#include "xml/parsing/xml_lexer_buffer.hpp"
#include "xml/parsing/xml_lexer_tokens.hpp"
#include "xml/parsing/xml_lexer_types.hpp"
#include "xml/parsing/xml_parser_token.hpp"

namespace quillon::Xml_lexer {

// After a tag's name: its attributes (appended to `attributes`, in document order) and how it
// ends. Stops at the ">" that ends the tag (after the "/" of an empty-element tag), unread.
// Failure "Unterminated tag" at the end of the input.
scanned_tag tag_attributes(Xml_basics_ast::xml_name name, Xml_lexer_types::attributes attributes, lexbuf& buf);
// The same, the attributes made in their place in `attributes`; true for an empty-element tag.
bool read_tag_attributes(Xml_lexer_types::attributes& attributes, lexbuf& buf);
// At an attribute's name. Failure "Unterminated tag attribute" at the end of the input.
Xml_lexer_types::att tag_attribute(lexbuf& buf);
// Just after an attribute's name: "=", the quoted value. Records the value's opening in att_value_start.
Xml_lexer_types::att tag_attribute_after_name(Xml_basics_ast::xml_name name, lexbuf& buf);
// Just after the opening quote: the value's pieces appended to `pieces`; the closing quote is read.
Xml_basics_ast::att_value in_att_value(char quote, Xml_basics_ast::att_value pieces, lexbuf& buf);

// Character data and references, appended to `acc` (built backwards, as Intercal builds); the
// token holds them in reading order. With eof_terminated the whole input must be character data;
// otherwise the data ends, unread, at "<" or at an "&" that begins no reference.
Xml_parser::token in_char_data_or_references(bool eof_terminated, Xml_lexer_types::char_data_intercal acc,
                                             lexbuf& buf);

// The bodies below go to their construct's text buffer; errors carry the positions of the
// construct's opening record. Comments, PIs and CDATA stop at their closing ">", unread; an
// ignored section reads its closing "]]>" whole.
void in_comment(lexbuf& buf);
void in_comment_after_dashes(lexbuf& buf);
void in_pi(lexbuf& buf);
void in_pi_after_space(lexbuf& buf);
void in_pi_after_question(lexbuf& buf);
void in_cdata(lexbuf& buf);
void in_cdata_after_brackets(lexbuf& buf);
void in_ignore(lexbuf& buf);
void in_ignore_after_lt_bang(lexbuf& buf);
void in_ignore_after_right_brackets(lexbuf& buf);

}  // namespace quillon::Xml_lexer
