// The two kinds of deep children as the classification takes them apart.
#pragma once
#include <string>
#include <utility>
#include <variant>

#include "slx_file_format/dast/xml_deep_ast.hpp"

namespace quillon::Xml_deep_ast_to_xml_explicit_ast {

// The text of a text child; null for an element child.
inline std::string* text_of_child(Xml_deep_ast::deep_child& c) {
  auto* t = std::get_if<Intercal::In_left<Xml_deep_ast::char_data>>(&c);
  return t ? &t->value : nullptr;
}
inline const std::string* text_of_child(const Xml_deep_ast::deep_child& c) {
  const auto* t = std::get_if<Intercal::In_left<Xml_deep_ast::char_data>>(&c);
  return t ? &t->value : nullptr;
}

// The element of an element child, moved out when nobody else shares it.
inline Xml_deep_ast::deep_element take_element(Xml_deep_ast::deep_child&& c) {
  auto& box = std::get<Intercal::In_right<Box<Xml_deep_ast::deep_element>>>(c).value;
  if (Xml_deep_ast::deep_element* sole = box.sole_value()) return std::move(*sole);
  return *box;
}

}  // namespace quillon::Xml_deep_ast_to_xml_explicit_ast
