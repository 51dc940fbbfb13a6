// Xml_lexer_types: what the XML lexer hands over besides plain texts: the first pass's answer,
// attributes and tags, and character data mixed with references.
#pragma once
#include <utility>
#include <vector>

#include "basics/describe.hpp"
#include "xml/parsing/intercal.hpp"
#include "xml/parsing/xml_basics_ast.hpp"

namespace quillon::Xml_lexer_types {

enum class start_document { Start_prolog, Start_element };
QUILLON_ENUM(Xml_lexer_types, start_document, Start_prolog, Start_element)

using att = std::pair<Xml_basics_ast::xml_name, Xml_basics_ast::att_value>;
using attributes = std::vector<att>;
using token_tag = std::pair<Xml_basics_ast::xml_name, attributes>;
using char_data_intercal = Intercal::t<Xml_basics_ast::char_data_text, Xml_basics_ast::reference>;

}  // namespace quillon::Xml_lexer_types
