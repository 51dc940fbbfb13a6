// The XML lexer's token constructors: the matched text checked, converted and wrapped in its
// token, a failure raised at the token's positions; and the four literal checks.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "basics/describe.hpp"
#include "basics/lexing.hpp"
#include "xml/parsing/xml_basics_ast.hpp"
#include "xml/parsing/xml_lexer_buffer.hpp"
#include "xml/parsing/xml_lexer_types.hpp"
#include "xml/parsing/xml_parser_token.hpp"

namespace quillon::Xml_lexer {

// A tag's name and attributes once read: an empty-element tag (the attributes ended at "/") or a start tag.
struct Scanned_empty_element_tag {
  Xml_basics_ast::xml_name name;
  Xml_lexer_types::attributes attributes;
};
QUILLON_CONSTRUCTOR(Xml_lexer, Scanned_empty_element_tag, (name, attributes))
struct Scanned_start_tag {
  Xml_basics_ast::xml_name name;
  Xml_lexer_types::attributes attributes;
};
QUILLON_CONSTRUCTOR(Xml_lexer, Scanned_start_tag, (name, attributes))
using scanned_tag = std::variant<Scanned_empty_element_tag, Scanned_start_tag>;

// ---- Names: Invalid_xml_name of the text at the token's positions -----------------------------

Xml_basics_ast::xml_name make_xml_name(const lexbuf& buf, std::string_view text);
Xml_parser::token token_of_pe_reference(const lexbuf& buf, std::string_view text);
Xml_parser::token token_of_pe_decl_name(const lexbuf& buf, std::string_view text);
Xml_parser::token token_of_ge_decl_name(const lexbuf& buf, std::string_view text);
Xml_parser::token token_of_doctype_name(const lexbuf& buf, std::string_view text);
Xml_parser::token token_of_element_name(const lexbuf& buf, std::string_view text);
Xml_parser::token token_of_notation_name(const lexbuf& buf, std::string_view text);
Xml_parser::token token_of_etag_name(const lexbuf& buf, std::string_view text);
Xml_parser::token token_of_attlist_name(const lexbuf& buf, std::string_view text);
Xml_parser::token token_of_notation_type_name(const lexbuf& buf, std::string_view text);
Xml_parser::token token_of_ndatadecl(const lexbuf& buf, std::string_view text);
Xml_parser::token token_of_entityref(const lexbuf& buf, std::string_view text);

// ---- Texts, unchecked -------------------------------------------------------------------------

Xml_parser::token token_of_nm_token(const lexbuf& buf, std::string text);
Xml_parser::token token_of_comment(std::string text);
Xml_parser::token token_of_ignore(std::string text);
Xml_parser::token token_of_cdata(std::string text);

// ---- Others -----------------------------------------------------------------------------------

// "yes" or "no" (the only words the rule passes).
Xml_parser::token token_of_sdd_decl(const std::string& text);
// Decimal digits up to 2147483647, or "0x" and hexadecimal digits up to FFFFFFFF (80000000 and
// above give the negative number of the same 32 bits); leading zeros are free. Otherwise
// Invalid_int32 of the text at start, end.
std::int32_t int32_of_string(const Lexing::position& start, const Lexing::position& end, const std::string& text);
Xml_parser::token token_of_dec_char_ref(const lexbuf& buf, const std::string& digits);
Xml_parser::token token_of_hex_char_ref(const lexbuf& buf, const std::string& digits);
// A name, then a target; either failure is Invalid_pi_target of the text.
Xml_basics_ast::pi_target make_pi_target(const lexbuf& buf, std::string text);
Xml_parser::token token_of_pi(const lexbuf& buf, std::string target, std::string instructions);
Xml_parser::token token_of_first_start_tag(scanned_tag tag);
Xml_parser::token token_of_start_tag(scanned_tag tag);
// The token of a tag read whole: the first of the document or not, an empty-element tag or not.
Xml_parser::token token_of_tag(bool first, bool empty, Xml_lexer_types::token_tag&& tag);
// The text without its quotes (the same quote, single or double, at both ends).
std::string unquote_token(const std::string& text);

// ---- Literal checks: the text stands at the buffer's cursor; errors carry start, end ----------

void enc_name_literal_checker(const Lexing::position& start, const Lexing::position& end, lexbuf& buf);
void pubid_literal_checker(const Lexing::position& start, const Lexing::position& end, lexbuf& buf);
void att_value_literal_checker(const Lexing::position& start, const Lexing::position& end, lexbuf& buf);
Xml_basics_ast::xml_name name_of_nmtoken_checker(const Lexing::position& start, const Lexing::position& end,
                                                 lexbuf& buf);
void check_enc_name_literal(const Lexing::position& start, const Lexing::position& end, const std::string& text);
std::string make_enc_name(const Lexing::position& start, const Lexing::position& end, std::string text);
void check_pubid_literal(const Lexing::position& start, const Lexing::position& end, const std::string& text);
std::string make_pubid_literal(const Lexing::position& start, const Lexing::position& end, std::string text);
void check_att_value_literal(const Lexing::position& start, const Lexing::position& end, const std::string& text);

}  // namespace quillon::Xml_lexer
