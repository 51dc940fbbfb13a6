// Explicit SLX tree, value layer: raw parameter values with their optional class, bindings, and the
// objects, arrays, cells, MATStructs, custom properties and lists built from them.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "basics/binding.hpp"
#include "basics/box.hpp"
#include "basics/describe.hpp"
#include "basics/ident.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

// The classifier builds this tree once and the conversion reads it; nothing changes it in
// between. Parameter texts stay as written: only the attributes that name a structure (types,
// identifiers, dimensions, classes) are parsed here. Where a member has the name of a type, the
// type is written qualified, as C++ requires.
namespace quillon::Xml_explicit_ast {

// Texts kept exactly as the attribute or parameter gives them.
using explicit_version = std::string;
using explicit_model_version = std::string;
using explicit_reference = std::string;
using explicit_list_type = std::string;
using explicit_position = std::string;

// The two numbers of an Array's "Dimension" ("2*3" is (2, 3)).
using explicit_dimension = std::pair<std::int64_t, std::int64_t>;
// The XML part an object was read from and its ObjectID: two parts may reuse a number.
using explicit_object_id = std::pair<std::string, std::int64_t>;

// The encoding the block-diagram part declares; ASCII also when it declares none.
struct ASCII {};
QUILLON_CONSTRUCTOR(Xml_explicit_ast, ASCII, ())
struct Latin1 {};
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Latin1, ())
struct Latin9 {};
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Latin9, ())
struct UTF16 {};
QUILLON_CONSTRUCTOR(Xml_explicit_ast, UTF16, ())
struct UTF8 {};
QUILLON_CONSTRUCTOR(Xml_explicit_ast, UTF8, ())
struct Encoding { std::string name; };  // any other name, lowercased
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Encoding, (name))
using explicit_encoding = std::variant<ASCII, Latin1, Latin9, UTF16, UTF8, Encoding>;

// A "Class" attribute: "char", "double", "int32", "uint32", "logical".
enum class parameter_class { Char, Double, Int32, Uint32, Logical };
QUILLON_ENUM(Xml_explicit_ast, parameter_class, Char, Double, Int32, Uint32, Logical)
using explicit_cell_class = parameter_class;
using explicit_field_class = parameter_class;

// One parameter element's value: its text unparsed, with its class when the element has one.
struct Ddv { std::string text; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Ddv, (text))
struct Ddv_classified {
  parameter_class value_class;
  std::string text;
};
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Ddv_classified, (value_class, text))
using explicit_document_value = std::variant<Ddv, Ddv_classified>;

using explicit_binding = Binding::ident_binding<explicit_document_value>;
using explicit_bindings = std::vector<explicit_binding>;

struct explicit_custom_property {
  quillon::Ident::ident explicit_custom_property_name;
  Mdl_ast::custom_property_type explicit_custom_property_data_type;
  explicit_bindings explicit_custom_property_bindings;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_custom_property,
               (explicit_custom_property_name, explicit_custom_property_data_type, explicit_custom_property_bindings))

struct explicit_cell {
  std::optional<Xml_explicit_ast::explicit_cell_class> explicit_cell_class;
  std::string explicit_cell_value;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_cell, (explicit_cell_class, explicit_cell_value))

// Objects, arrays and MATStructs nest into each other: the constructors that close the cycle
// hold their payload through a Box.
struct explicit_array;
struct explicit_object;

struct Explicit_matstruct_field { explicit_binding field; };  // its value is always Ddv_classified
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_matstruct_field, (field))
struct Explicit_matstruct_array;
using explicit_matstruct_item = std::variant<Explicit_matstruct_field, Box<Explicit_matstruct_array>>;
using explicit_matstruct_items = std::vector<explicit_matstruct_item>;

struct Explicit_array_item_object;
struct Explicit_array_item_cell { explicit_cell cell; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_array_item_cell, (cell))
struct Explicit_array_matstruct { explicit_matstruct_items items; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_array_matstruct, (items))
struct Explicit_array_array;
using explicit_array_item = std::variant<Box<Explicit_array_item_object>, Explicit_array_item_cell,
                                         Explicit_array_matstruct, Box<Explicit_array_array>>;
using explicit_array_items = std::vector<explicit_array_item>;

struct explicit_array {
  Mdl_ast::array_type explicit_array_type;
  Xml_explicit_ast::explicit_dimension explicit_array_dimension;
  quillon::Ident::ident explicit_array_prop_name;
  Xml_explicit_ast::explicit_array_items explicit_array_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_array,
               (explicit_array_type, explicit_array_dimension, explicit_array_prop_name, explicit_array_items))

struct Explicit_object_binding { explicit_binding binding; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_object_binding, (binding))
struct Explicit_object_array;
struct Explicit_object_object;
struct Explicit_object_custom_property { explicit_custom_property property; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_object_custom_property, (property))
using explicit_object_item = std::variant<Explicit_object_binding, Box<Explicit_object_array>,
                                          Box<Explicit_object_object>, Explicit_object_custom_property>;
using explicit_object_items = std::vector<explicit_object_item>;

struct explicit_object {
  Xml_explicit_ast::explicit_object_id explicit_object_id;  // every object has one
  std::optional<Mdl_ast::class_name> explicit_object_class_name;
  std::optional<Mdl_ast::prop_name> explicit_object_prop_name;
  std::optional<Mdl_ast::backup_class_name> explicit_object_backup_class;
  std::optional<explicit_version> explicit_object_version;
  std::optional<explicit_reference> explicit_object_reference;
  Xml_explicit_ast::explicit_object_items explicit_object_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_object,
               (explicit_object_id, explicit_object_class_name, explicit_object_prop_name,
                explicit_object_backup_class, explicit_object_version, explicit_object_reference,
                explicit_object_items))

struct Explicit_matstruct_array { explicit_array array; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_matstruct_array, (array))
struct Explicit_array_item_object { explicit_object object; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_array_item_object, (object))
struct Explicit_array_array { explicit_array array; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_array_array, (array))
struct Explicit_object_array { explicit_array array; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_object_array, (array))
struct Explicit_object_object { explicit_object object; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_object_object, (object))

// A block's "List" element.
struct explicit_list {
  Xml_explicit_ast::explicit_list_type explicit_list_type;
  explicit_bindings explicit_list_bindings;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_list, (explicit_list_type, explicit_list_bindings))

}  // namespace quillon::Xml_explicit_ast
