// The classification of Object, Array, MATStruct, Cell, Field and CustomProperty elements.
#include <array>
#include <optional>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

namespace quillon::Xml_deep_ast_to_xml_explicit_ast {
namespace {

using Object_item = XE::explicit_object_item;
// An Object may contain bindings, nested arrays, nested objects and CustomProperty elements.
constexpr std::array<classifier<Object_item>, 4> object_children{{
    binding_classifier<Object_item, XE::Explicit_object_binding>("explicit_object_item"),
    array_classifier<Object_item, XE::Explicit_object_array>(),
    object_classifier<Object_item, XE::Explicit_object_object>(),
    explicit_classifier<Object_item, XE::Explicit_object_custom_property, explicit_custom_property>("CustomProperty"),
}};

using AI = XE::explicit_array_item;
// Array items may be objects, Cells, MATStruct groups or nested arrays.
constexpr std::array<classifier<AI>, 4> array_children{{
    object_classifier<AI, XE::Explicit_array_item_object>(),
    explicit_classifier<AI, XE::Explicit_array_item_cell, explicit_cell>("Cell"),
    explicit_classifier<AI, XE::Explicit_array_matstruct, explicit_matstruct_items>("MATStruct"),
    array_classifier<AI, XE::Explicit_array_array>(),
}};

using Matstruct_item = XE::explicit_matstruct_item;
// A MATStruct holds Field elements and arrays.
constexpr std::array<classifier<Matstruct_item>, 2> matstruct_children{{
    explicit_classifier<Matstruct_item, XE::Explicit_matstruct_field, explicit_field>("Field"),
    array_classifier<Matstruct_item, XE::Explicit_matstruct_array>(),
}};

// The object's attributes, each set at most once, in any order.
struct object_attributes {
  // The one attribute explicit_object requires; all the others may stay empty.
  std::optional<XE::explicit_object_id> id;
  std::optional<Mdl_ast::class_name> class_name;
  std::optional<Mdl_ast::prop_name> prop_name;
  std::optional<Mdl_ast::backup_class_name> backup_class;
  std::optional<XE::explicit_version> version;
  std::optional<XE::explicit_reference> reference;
};

// The value is read only once the attribute is known not to be set twice.
template <class T, class F>
void set_once(std::optional<T>& slot, const std::string& name, F&& value) {
  // The value lambda runs only after this check. So a duplicated ObjectID with bad text is
  // reported as "set twice", not as "not a natural".
  if (slot) fatal_error(Format::sprintf("attribute %S of %S tag set twice", name, std::string("Object")));
  slot = value();
}

// Dispatches on the attribute name. ObjectID is read as a natural and paired with the part.
// ClassName and BackupClass become names, and PropName becomes an identifier. Version and
// Reference keep their raw text. Any other name is fatal.
void classify_attribute(const part_name& part, object_attributes& r, XD::deep_attribute a) {
  const std::string& n = a.da_name;
  std::string& v = a.da_value;
  if (n == "ObjectID")
    set_once(r.id, n, [&] { return XE::explicit_object_id{part, unatural_of_string(v)}; });
  else if (n == "ClassName")
    set_once(r.class_name, n, [&] { return Ast_types::mdl_name{std::move(v)}; });
  else if (n == "PropName")
    set_once(r.prop_name, n, [&] { return Ast_types::ident_from_string(v); });
  else if (n == "BackupClass")
    set_once(r.backup_class, n, [&] { return Ast_types::mdl_name{std::move(v)}; });
  else if (n == "Version")
    set_once(r.version, n, [&] { return std::move(v); });
  else if (n == "Reference")
    set_once(r.reference, n, [&] { return std::move(v); });
  else
    fatal_error(Format::sprintf("unknown %S attribute of %S tag", n, std::string("Object")));
}

XE::parameter_class class_of(const std::string& text) { return Mdl_entry_parsers::parameter_class_of_string(text); }

}  // namespace

// Attributes may come in any order, each at most once, and ObjectID is required. Children are
// classified with the same part, so nested object ids belong to that part as well.
XE::explicit_object explicit_object(const part_name& part, XD::deep_element e) {
  auto [attributes, children] = check_deep_element("Object", std::move(e));
  object_attributes r;
  for (auto& a : attributes) classify_attribute(part, r, std::move(a));
  if (!r.id) fatal_error("object without id detected");
  return {std::move(*r.id),         std::move(r.class_name), std::move(r.prop_name), std::move(r.backup_class),
          std::move(r.version),     std::move(r.reference),
          classify_children<Object_item>("Object", std::move(children), part, object_children)};
}

// Exactly three attributes, in the fixed order PropName, Type, Dimension.
XE::explicit_array explicit_array(const part_name& part, XD::deep_element e) {
  auto [attributes, children] = check_deep_element("Array", std::move(e));
  if (attributes.size() != 3) unknown_attribute_list_for_tag("Array");
  // The attributes are read from last to first, so a misnamed Dimension is reported before a
  // misnamed Type.
  std::string dimension = check_deep_attribute("Array", "Dimension", std::move(attributes[2]));
  std::string type = check_deep_attribute("Array", "Type", std::move(attributes[1]));
  std::string prop_name = check_deep_attribute("Array", "PropName", std::move(attributes[0]));
  Mdl_ast::array_type array_type = Mdl_entry_parsers::array_type_parser(Format::sprintf("%S", type));
  const XE::explicit_dimension d = dimension_of_string(dimension);
  // The number of items is not compared with the dimension here.
  XE::explicit_array_items items = classify_children<AI>("Array", std::move(children), part, array_children);
  return {std::move(array_type), d, Ast_types::ident_from_string(prop_name), std::move(items)};
}

XE::explicit_matstruct_items explicit_matstruct_items(const part_name& part, XD::deep_element e) {
  auto [attributes, children] = check_deep_element("MATStruct", std::move(e));
  // A MATStruct takes no attributes; its content is only Field and array children.
  if (!attributes.empty()) unknown_attribute_list_for_tag("MATStruct");
  return classify_children<Matstruct_item>("MATStruct", std::move(children), part, matstruct_children);
}

// Class is optional and must be the single attribute when present. The content must be text only,
// as string_of_children demands.
XE::explicit_cell explicit_cell(XD::deep_element e) {
  auto [attributes, children] = check_deep_element("Cell", std::move(e));
  std::optional<XE::parameter_class> c;
  if (attributes.size() == 1) c = class_of(check_deep_attribute("Cell", "Class", std::move(attributes[0])));
  else if (!attributes.empty()) unknown_attribute_list_for_tag("Cell");
  return {c, string_of_children("Cell", std::move(children))};
}

// Needs exactly Name then Class. The result is a classified binding, the same shape a P element
// with Class gives.
XE::explicit_binding explicit_field(XD::deep_element e) {
  auto [attributes, children] = check_deep_element("Field", std::move(e));
  if (attributes.size() != 2) unknown_attribute_list_for_tag("Field");
  std::string name = check_deep_attribute("Field", "Name", std::move(attributes[0]));
  const XE::parameter_class c = class_of(check_deep_attribute("Field", "Class", std::move(attributes[1])));
  std::string text = string_of_children("Field", std::move(children));
  return {Ast_types::ident_from_string(name), XE::Ddv_classified{c, std::move(text)}};
}

// Needs exactly Name then DataType. Every child must be a P binding.
XE::explicit_custom_property explicit_custom_property(XD::deep_element e) {
  auto [attributes, children] = check_deep_element("CustomProperty", std::move(e));
  if (attributes.size() != 2) unknown_attribute_list_for_tag("CustomProperty");
  Ident::ident name = Ast_types::ident_from_string(check_deep_attribute("CustomProperty", "Name", std::move(attributes[0])));
  Mdl_ast::custom_property_type type = Mdl_entry_parsers::custom_property_type_parser(
      check_deep_attribute("CustomProperty", "DataType", std::move(attributes[1])));
  return {std::move(name), std::move(type), explicit_bindings("explicit_custom_property", std::move(children))};
}

}  // namespace quillon::Xml_deep_ast_to_xml_explicit_ast
