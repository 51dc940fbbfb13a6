// Xml_deep_ast: the deep tree of an XML part: elements with their name, attributes as name and
// text, and children that are text or elements; the only tree the classification reads.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "basics/box.hpp"
#include "basics/describe.hpp"
#include "basics/ident.hpp"
#include "xml/parsing/intercal.hpp"

// Immutable data. Texts are the bytes of the expanded document, neither decoded nor trimmed. An
// element child holds its element through a Box, the one way a variant can hold its own record.
namespace quillon::Xml_deep_ast {

using text = std::string;
using encoding = std::string;
using attribute_name = std::string;
using element_name = std::string;
using char_data = std::string;
using attribute_value = std::string;

struct deep_attribute {
  attribute_name da_name;
  attribute_value da_value;
};
QUILLON_RECORD(Xml_deep_ast, deep_attribute, (da_name, da_value))

using deep_attributes = std::vector<deep_attribute>;

struct deep_element;
// In_left: a text child; In_right: an element child.
using deep_child = Intercal::sum<char_data, Box<deep_element>>;
using deep_children = std::vector<deep_child>;

struct deep_element {
  element_name de_name;
  deep_attributes de_attributes;
  deep_children de_children;
};
QUILLON_RECORD(Xml_deep_ast, deep_element, (de_name, de_attributes, de_children))

struct deep_document {
  std::optional<encoding> deep_prolog;
  Xml_deep_ast::deep_element deep_element;
};
QUILLON_RECORD(Xml_deep_ast, deep_document, (deep_prolog, deep_element))

struct Deep_config_set_info {};
QUILLON_CONSTRUCTOR(Xml_deep_ast, Deep_config_set_info, ())
struct Deep_graphical_interface {};
QUILLON_CONSTRUCTOR(Xml_deep_ast, Deep_graphical_interface, ())
struct Deep_stateflow {};
QUILLON_CONSTRUCTOR(Xml_deep_ast, Deep_stateflow, ())
// The part's path: "simulink", the directory separator and the base name.
struct Deep_annex_file_name {
  text path;
};
QUILLON_CONSTRUCTOR(Xml_deep_ast, Deep_annex_file_name, (path))
using deep_annex_name = std::variant<Deep_config_set_info, Deep_graphical_interface, Deep_stateflow, Deep_annex_file_name>;

using deep_annex = std::pair<deep_annex_name, deep_document>;
using deep_annexes = std::vector<deep_annex>;

struct xml_deep_model {
  Ident::ident deep_model_ident;
  Xml_deep_ast::deep_document deep_blockdiagram;
  Xml_deep_ast::deep_annexes deep_annexes;
};
QUILLON_RECORD(Xml_deep_ast, xml_deep_model, (deep_model_ident, deep_blockdiagram, deep_annexes))

}  // namespace quillon::Xml_deep_ast
