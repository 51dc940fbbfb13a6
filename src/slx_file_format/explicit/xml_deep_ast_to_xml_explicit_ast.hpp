// Xml_deep_ast_to_xml_explicit_ast: the classification of the deep XML tree into the explicit SLX
// tree, strict against a fixed vocabulary; the readers of every element kind and the model root.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "configuration/configuration.hpp"
#include "slx_file_format/dast/xml_deep_ast.hpp"
#include "slx_file_format/explicit/xml_explicit_ast.hpp"

// Every reader takes its element by value and moves its texts out: the deep tree is consumed.
// The part name (the XML part being read) becomes the first half of each object identity.
namespace quillon::Xml_deep_ast_to_xml_explicit_ast {

namespace XD = Xml_deep_ast;
namespace XE = Xml_explicit_ast;
using part_name = std::string;

// ---- Messages: every one behind "xml deep ast to xml explicit ast: " -----------------------------

std::string here(const std::string& text);
[[noreturn]] void fatal_error(const std::string& text);
void warning(const std::string& text);
// The printer runs only in debug mode.
void fdebug(const Configuration::message_printer& printer);
[[noreturn]] void unknown_attribute_list_for_tag(const std::string& tag);
[[noreturn]] void unknown_attribute_list_for_element(const std::string& name);
// "``%s'' tag inside ``%s'' tag: not supported", the child's tag first.
[[noreturn]] void tag_not_supported(const std::string& child, std::string_view parent);
// "%S tag with an unknown attributes list".
[[noreturn]] void unknown_attributes_list(const std::string& tag);

// ---- Element and attribute checks ---------------------------------------------------------------

std::pair<XD::deep_attributes, XD::deep_children> check_deep_element(std::string_view tag, XD::deep_element e);
void check_no_attributes(std::string_view name, const XD::deep_attributes& attributes);
// The attribute's value, when its name is the expected one.
std::string check_deep_attribute(std::string_view tag, std::string_view expected, XD::deep_attribute a);
bool is_whitespaces(std::string_view text);
// The element children; blank text is dropped and any other text refused, all before the caller
// sees the first element.
std::vector<XD::deep_element> with_elements(XD::deep_children children);
// The text of an element without element children: empty, or its one text child unchanged.
std::string string_of_children(std::string_view tag, XD::deep_children children);

// ---- Classifier lists -----------------------------------------------------------------------------

// One accepted child tag and how it becomes the parent's item. `context` is what a P reader
// prints in its debug line. Env is what the readers pass down: the part name, except at the model
// root, whose sections also need the annexes.
template <class Item, class Env = part_name>
struct classifier {
  std::string_view name;
  Item (*read)(std::string_view context, const Env& env, XD::deep_element e);
  std::string_view context;
};

// The first classifier of the child's tag reads it; none is "``%s'' tag inside ``%s'' tag: not
// supported".
template <class Item, class Env = part_name>
Item classify_element(std::string_view parent, XD::deep_element e, const std::type_identity_t<Env>& env,
                      std::type_identity_t<std::span<const classifier<Item, Env>>> list) {
  for (const auto& c : list)
    if (c.name == e.de_name) return c.read(c.context, env, std::move(e));
  tag_not_supported(e.de_name, parent);
}

// Each element child, in document order, through the list.
template <class Item, class Env = part_name>
std::vector<Item> classify_children(std::string_view parent, XD::deep_children children,
                                    const std::type_identity_t<Env>& env, std::type_identity_t<std::span<const classifier<Item, Env>>> list) {
  std::vector<XD::deep_element> elements = with_elements(std::move(children));
  std::vector<Item> items;
  items.reserve(elements.size());
  for (auto& e : elements) items.push_back(classify_element<Item, Env>(parent, std::move(e), env, list));
  return items;
}

namespace detail {
template <class Item, class Wrap, class R>
Item wrap(R&& r) {
  return Item{Wrap{std::forward<R>(r)}};
}
template <auto Reader>
decltype(auto) call_reader(const part_name& part, XD::deep_element e) {
  if constexpr (std::is_invocable_v<decltype(Reader), const part_name&, XD::deep_element>)
    return Reader(part, std::move(e));
  else
    return Reader(std::move(e));
}
}  // namespace detail

// The classifier of `name` whose item is Wrap of what Reader gives (Reader takes the part name
// first when its kind passes it down).
template <class Item, class Wrap, auto Reader>
constexpr classifier<Item> explicit_classifier(std::string_view name) {
  return {name,
          [](std::string_view, const part_name& part, XD::deep_element e) -> Item {
            return detail::wrap<Item, Wrap>(detail::call_reader<Reader>(part, std::move(e)));
          },
          {}};
}

// ---- P elements and bindings --------------------------------------------------------------------

// The debug context is `prefix` then `context`, put together only in debug mode.
XE::explicit_binding binding_of_element(std::string_view prefix, std::string_view context, XD::deep_element e);
XE::explicit_binding explicit_binding_of_element(std::string_view context, XD::deep_element e);
// Every child element must be a P element.
XE::explicit_bindings explicit_bindings(std::string_view context, XD::deep_children children);

// The classifier of "P", read with the context "binding_classifier: " and `context`.
template <class Item, class Wrap>
constexpr classifier<Item> binding_classifier(std::string_view context) {
  return {"P",
          [](std::string_view ctx, const part_name&, XD::deep_element e) -> Item {
            return detail::wrap<Item, Wrap>(binding_of_element("binding_classifier: ", ctx, std::move(e)));
          },
          context};
}

// The P element with the single attribute Name n and the single text child v.
XD::deep_element deep_element_of_attribute(XD::deep_attribute a);
XD::deep_child child_of_attribute(XD::deep_attribute a);

template <class T>
std::vector<T> list_of_options(std::vector<std::optional<T>> options) {
  std::vector<T> values;
  for (auto& o : options)
    if (o) values.push_back(std::move(*o));
  return values;
}

// ---- Value readers ------------------------------------------------------------------------------

// An integer literal read as the platform reads integers, but with no "+" and no negative value:
// "%S is not a natural".
std::int64_t unatural_of_string(const std::string& text);
std::int64_t ssid_value(const std::string& text);
// Rows and columns: two integers of at least 0 joined by "*", blanks allowed around each and nothing
// else; any other text is refused as an invalid dimension naming it.
XE::explicit_dimension dimension_of_string(const std::string& text);
Mdl_ast::block_sid block_sid_value(const std::string& text);

// ---- Objects, arrays, cells, fields, structures, custom properties ------------------------------

XE::explicit_object explicit_object(const part_name& part, XD::deep_element e);
XE::explicit_array explicit_array(const part_name& part, XD::deep_element e);
XE::explicit_matstruct_items explicit_matstruct_items(const part_name& part, XD::deep_element e);
XE::explicit_cell explicit_cell(XD::deep_element e);
XE::explicit_binding explicit_field(XD::deep_element e);
XE::explicit_custom_property explicit_custom_property(XD::deep_element e);

template <class Item, class Wrap>
constexpr classifier<Item> object_classifier() {
  return explicit_classifier<Item, Wrap, explicit_object>("Object");
}
template <class Item, class Wrap>
constexpr classifier<Item> array_classifier() {
  return explicit_classifier<Item, Wrap, explicit_array>("Array");
}

// ---- Systems, blocks, lines ---------------------------------------------------------------------

XE::explicit_system explicit_system(const part_name& part, XD::deep_element e);
XE::explicit_block explicit_block(const part_name& part, XD::deep_element e);
XE::explicit_list explicit_block_list(XD::deep_element e);
XE::explicit_port explicit_block_port(const part_name& part, XD::deep_element e);
XE::explicit_bindings explicit_instance_data(const part_name& part, XD::deep_element e);
XE::explicit_block_parameter_default explicit_block_parameter_default(XD::deep_element e);
XE::explicit_line explicit_system_line(XD::deep_element e);
XE::explicit_branch explicit_branch(XD::deep_element e);
XE::explicit_annotation explicit_system_annotation(XD::deep_element e);
XE::explicit_connector explicit_connector(XD::deep_element e);

// ---- Stateflow ----------------------------------------------------------------------------------

XE::explicit_stateflow_section explicit_stateflow_section(const part_name& part, XD::deep_element e);
// A model-root Comment: dropped with the warning "dropping comment".
void explicit_comment(XD::deep_element e);

// ---- Configuration sets and annexes -------------------------------------------------------------

// The configuration-set arrays and the active configuration set.
using configuration = std::pair<std::vector<XE::explicit_array>, std::optional<XE::explicit_object>>;
configuration explicit_configuration_set(std::vector<XD::deep_element> elements);
configuration get_explicit_configuration_of_annexes(const XD::deep_annexes& annexes);
std::string get_part_name_active(const XD::deep_annexes& annexes);
bool is_corresponding_annex_name(const XD::deep_annex_name& annex, const std::string& part);
XD::deep_children insert_object_id(XD::deep_children children);
std::string file_name_of_deep_annex_name(const XD::deep_annex_name& annex);

// ---- Model root ---------------------------------------------------------------------------------

XE::explicit_encoding explicit_encoding(const std::optional<std::string>& name);
XE::explicit_section explicit_section(const XD::deep_annexes& annexes, std::string_view tag, XD::deep_element e);
// The Stateflow annex is read out of `annexes`.
XE::explicit_blockdiagram explicit_blockdiagram(XD::deep_annexes& annexes, XD::deep_document d);
XE::explicit_xml_model xml_deep_ast_to_xml_explicit_ast(XD::xml_deep_model m);

}  // namespace quillon::Xml_deep_ast_to_xml_explicit_ast
