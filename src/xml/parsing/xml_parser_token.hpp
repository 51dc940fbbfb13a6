// Xml_parser::token: the tokens the XML lexer gives the XML grammar, one constructor per piece of
// a document; the 24 without a value first, then the 30 with one, each group in its numbering order.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "basics/describe.hpp"
#include "xml/parsing/xml_basics_ast.hpp"
#include "xml/parsing/xml_lexer_types.hpp"

namespace quillon::Xml_parser {

// A token kind with no payload: an empty struct, handed to QUILLON_CONSTRUCTOR under Xml_parser
// with an empty field list.
#define QUILLON_XML_CONSTANT_TOKEN(C) \
  struct C {};                        \
  QUILLON_CONSTRUCTOR(Xml_parser, C, ())
// A token kind whose one field is always named value, whatever its type T; the field list handed
// to QUILLON_CONSTRUCTOR names that field, and make_token below relies on that name to fill any of
// these kinds the same way.
#define QUILLON_XML_VALUE_TOKEN(C, T) \
  struct C {                          \
    T value;                          \
  };                                  \
  QUILLON_CONSTRUCTOR(Xml_parser, C, (value))

// The token variant lists these kinds in this same order, so each one's index in it follows this
// listing: Eof is 0 and INCLUDE is 23. Because Eof comes first, it is also what a
// default-constructed token holds.
QUILLON_XML_CONSTANT_TOKEN(Eof)
QUILLON_XML_CONSTANT_TOKEN(OpenConditionalSect)
QUILLON_XML_CONSTANT_TOKEN(CloseConditionalSect)
QUILLON_XML_CONSTANT_TOKEN(OpenBracket)
QUILLON_XML_CONSTANT_TOKEN(CloseBracket)
QUILLON_XML_CONSTANT_TOKEN(OpenParen)
QUILLON_XML_CONSTANT_TOKEN(CloseParen)
QUILLON_XML_CONSTANT_TOKEN(CloseParenQuestion)
QUILLON_XML_CONSTANT_TOKEN(CloseParenStar)
QUILLON_XML_CONSTANT_TOKEN(CloseParenPlus)
QUILLON_XML_CONSTANT_TOKEN(GT)
QUILLON_XML_CONSTANT_TOKEN(Question)
QUILLON_XML_CONSTANT_TOKEN(Star)
QUILLON_XML_CONSTANT_TOKEN(Plus)
QUILLON_XML_CONSTANT_TOKEN(Eq)
QUILLON_XML_CONSTANT_TOKEN(Comma)
QUILLON_XML_CONSTANT_TOKEN(Bar)
QUILLON_XML_CONSTANT_TOKEN(XmlDeclStart)
QUILLON_XML_CONSTANT_TOKEN(XmlDeclEnd)
QUILLON_XML_CONSTANT_TOKEN(PCDATA)
QUILLON_XML_CONSTANT_TOKEN(REQUIRED)
QUILLON_XML_CONSTANT_TOKEN(IMPLIED)
QUILLON_XML_CONSTANT_TOKEN(FIXED)
QUILLON_XML_CONSTANT_TOKEN(INCLUDE)

using text_pair = std::pair<std::string, std::string>;
using pi_value = std::pair<Xml_basics_ast::pi_target, std::string>;

// These continue the variant's indexes from 24 (ExternalIDSystem) to 53 (PI). Payloads differ by
// kind: SDDecl holds a bool, CharRef a 32-bit integer, ExternalIDPublic two strings, PI a target
// with its text, and the name kinds an xml_name.
QUILLON_XML_VALUE_TOKEN(ExternalIDSystem, std::string)
QUILLON_XML_VALUE_TOKEN(ExternalIDPublic, text_pair)
QUILLON_XML_VALUE_TOKEN(PublicID, std::string)
QUILLON_XML_VALUE_TOKEN(Ignore, std::string)
QUILLON_XML_VALUE_TOKEN(VersionInfo, std::string)
QUILLON_XML_VALUE_TOKEN(EncodingDecl, std::string)
QUILLON_XML_VALUE_TOKEN(SDDecl, bool)
QUILLON_XML_VALUE_TOKEN(NDataDecl, Xml_basics_ast::xml_name)
QUILLON_XML_VALUE_TOKEN(AttlistName, Xml_basics_ast::xml_name)
QUILLON_XML_VALUE_TOKEN(NotationTypeName, Xml_basics_ast::xml_name)
QUILLON_XML_VALUE_TOKEN(Space, std::string)
QUILLON_XML_VALUE_TOKEN(Comment, std::string)
QUILLON_XML_VALUE_TOKEN(NotationName, Xml_basics_ast::xml_name)
QUILLON_XML_VALUE_TOKEN(GEDeclName, Xml_basics_ast::xml_name)
QUILLON_XML_VALUE_TOKEN(PEDeclName, Xml_basics_ast::xml_name)
QUILLON_XML_VALUE_TOKEN(AttValue, Xml_basics_ast::att_value)
QUILLON_XML_VALUE_TOKEN(PEReference, Xml_basics_ast::xml_name)
QUILLON_XML_VALUE_TOKEN(CharRef, std::int32_t)
QUILLON_XML_VALUE_TOKEN(EntityRef, Xml_basics_ast::xml_name)
QUILLON_XML_VALUE_TOKEN(CData, std::string)
QUILLON_XML_VALUE_TOKEN(CharDataIntercal, Xml_lexer_types::char_data_intercal)
QUILLON_XML_VALUE_TOKEN(FirstSTag, Xml_lexer_types::token_tag)
QUILLON_XML_VALUE_TOKEN(FirstEmptyElemTag, Xml_lexer_types::token_tag)
QUILLON_XML_VALUE_TOKEN(STag, Xml_lexer_types::token_tag)
QUILLON_XML_VALUE_TOKEN(EmptyElemTag, Xml_lexer_types::token_tag)
QUILLON_XML_VALUE_TOKEN(ETag, Xml_basics_ast::xml_name)
QUILLON_XML_VALUE_TOKEN(Nmtoken, std::string)
QUILLON_XML_VALUE_TOKEN(DocTypeName, Xml_basics_ast::xml_name)
QUILLON_XML_VALUE_TOKEN(ElementName, Xml_basics_ast::xml_name)
QUILLON_XML_VALUE_TOKEN(PI, pi_value)

#undef QUILLON_XML_CONSTANT_TOKEN
#undef QUILLON_XML_VALUE_TOKEN

using token = std::variant<Eof, OpenConditionalSect, CloseConditionalSect, OpenBracket, CloseBracket, OpenParen,
                           CloseParen, CloseParenQuestion, CloseParenStar, CloseParenPlus, GT, Question, Star, Plus,
                           Eq, Comma, Bar, XmlDeclStart, XmlDeclEnd, PCDATA, REQUIRED, IMPLIED, FIXED, INCLUDE,
                           ExternalIDSystem, ExternalIDPublic, PublicID, Ignore, VersionInfo, EncodingDecl, SDDecl,
                           NDataDecl, AttlistName, NotationTypeName, Space, Comment, NotationName, GEDeclName,
                           PEDeclName, AttValue, PEReference, CharRef, EntityRef, CData, CharDataIntercal, FirstSTag,
                           FirstEmptyElemTag, STag, EmptyElemTag, ETag, Nmtoken, DocTypeName, ElementName, PI>;

// A token of kind Token holding `value`, made empty where it is returned to and then given the
// value: the value is moved once (the kinds are aggregates, which no constructor builds in place).
template <class Token, class V>
token make_token(V&& value) {
  // With no arguments, in_place_type value-initializes the Token alternative, so its value field
  // starts default-constructed (an empty string, zero or false) before the assignment replaces it.
  token t(std::in_place_type<Token>);
  // std::get cannot throw here, because t was just built holding Token; forward moves an rvalue
  // argument into the field and copies an lvalue one, and V must be assignable to the field's
  // type.
  std::get<Token>(t).value = std::forward<V>(value);
  return t;
}

}  // namespace quillon::Xml_parser
