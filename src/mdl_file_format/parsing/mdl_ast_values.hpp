// Model tree, leaves: names, versions, dotted class names, small enumerations, parameter values and bindings.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "basics/array.hpp"
#include "basics/binding.hpp"
#include "basics/box.hpp"
#include "basics/describe.hpp"
#include "basics/ident.hpp"
#include "infra/ast_types.hpp"

// Every type of the model tree is immutable plain data built once by a reader. Texts, numbers
// included, are kept as written; the later passes decide how to read them. A variant type is a
// std::variant of its constructors in declaration order; a type with a single constructor is
// that constructor (`line` is `Line`). Where a member has the name of a type, the type is
// written qualified (Mdl_ast::...), as C++ requires.
namespace quillon::Mdl_ast {

// Other names of foundation types, with no wrapper of their own.
using model_ident = quillon::Ident::ident;
using configuration_ident = quillon::Ident::ident;
using tag_ident = quillon::Ident::ident;
using prop_name = quillon::Ident::ident;
using interface_block_parameter_type = quillon::Ident::ident;
using class_name = Ast_types::mdl_name;
using backup_class_name = Ast_types::mdl_name;
using system_name = Ast_types::mdl_name;
using block_name = Ast_types::mdl_name;
using block_source_type = Ast_types::mdl_name;
using block_source_path = Ast_types::mdl_path;
using line_name = Ast_types::mdl_name;
using annotation_name = Ast_types::mdl_text;
using port_name = Ast_types::mdl_name;
using port_number = Ast_types::mdl_port_number;
using object_name = Ast_types::mdl_name;
using object_type = Ast_types::mdl_name;
using array_name = Ast_types::mdl_name;
using ui_name = Ast_types::mdl_name;
using matstruct_name = Ast_types::mdl_name;
using matstruct_type = Ast_types::mdl_name;
using zorder = std::string;  // the integer as written
using enum_ = std::int64_t;  // `enum`, a keyword in C++

// Which reader made the tree, with the version text as written.
struct Mdl_model_version { std::string version; };
QUILLON_CONSTRUCTOR(Mdl_ast, Mdl_model_version, (version))
struct Slx_model_version { std::string version; };
QUILLON_CONSTRUCTOR(Mdl_ast, Slx_model_version, (version))
using model_version = std::variant<Mdl_model_version, Slx_model_version>;

// A dotted class name a.b.c nests to the left: Configuration_ldot (Configuration_ldot
// (Configuration_lident a, b), c); the outermost node holds the last component.
struct Configuration_lident { quillon::Ident::ident component; };
QUILLON_CONSTRUCTOR(Mdl_ast, Configuration_lident, (component))
struct Configuration_ldot;
using configuration_longident = std::variant<Configuration_lident, Box<Configuration_ldot>>;
struct Configuration_ldot {
  configuration_longident prefix;
  quillon::Ident::ident last;
};
QUILLON_CONSTRUCTOR(Mdl_ast, Configuration_ldot, (prefix, last))

enum class line_type { Connection };
QUILLON_ENUM(Mdl_ast, line_type, Connection)

// The end pairing of a physical connection: "DEST_SRC", "DEST_DEST", "SRC_DEST", "SRC_SRC".
enum class connection_type { Dest_src, Dest_dest, Src_dest, Src_src };
QUILLON_ENUM(Mdl_ast, connection_type, Dest_src, Dest_dest, Src_dest, Src_src)

// The Type of an Array section: "Struct", "Cell", "Handle", else the text itself.
struct Struct {};
QUILLON_CONSTRUCTOR(Mdl_ast, Struct, ())
struct Cell {};
QUILLON_CONSTRUCTOR(Mdl_ast, Cell, ())
struct Handle {};
QUILLON_CONSTRUCTOR(Mdl_ast, Handle, ())
struct Array_type { std::string name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Array_type, (name))
using array_type = std::variant<Struct, Cell, Handle, Array_type>;

// A block's SFBlockType: "NONE", "MATLAB Function", "Chart".
enum class block_sf_block_type {
  Block_sf_block_type_none,
  Block_sf_block_type_matlab_function,
  Block_sf_block_type_chart,
};
QUILLON_ENUM(Mdl_ast, block_sf_block_type, Block_sf_block_type_none, Block_sf_block_type_matlab_function,
             Block_sf_block_type_chart)

// The DataType of a custom property: the ten named types, else the text as a name.
struct Custom_property_type_uint8 {};
QUILLON_CONSTRUCTOR(Mdl_ast, Custom_property_type_uint8, ())
struct Custom_property_type_uint16 {};
QUILLON_CONSTRUCTOR(Mdl_ast, Custom_property_type_uint16, ())
struct Custom_property_type_uint32 {};
QUILLON_CONSTRUCTOR(Mdl_ast, Custom_property_type_uint32, ())
struct Custom_property_type_uint64 {};
QUILLON_CONSTRUCTOR(Mdl_ast, Custom_property_type_uint64, ())
struct Custom_property_type_int8 {};
QUILLON_CONSTRUCTOR(Mdl_ast, Custom_property_type_int8, ())
struct Custom_property_type_int16 {};
QUILLON_CONSTRUCTOR(Mdl_ast, Custom_property_type_int16, ())
struct Custom_property_type_int32 {};
QUILLON_CONSTRUCTOR(Mdl_ast, Custom_property_type_int32, ())
struct Custom_property_type_int64 {};
QUILLON_CONSTRUCTOR(Mdl_ast, Custom_property_type_int64, ())
struct Custom_property_type_slbool {};
QUILLON_CONSTRUCTOR(Mdl_ast, Custom_property_type_slbool, ())
struct Custom_property_type_string {};
QUILLON_CONSTRUCTOR(Mdl_ast, Custom_property_type_string, ())
struct Custom_property_type_custom { Ast_types::mdl_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Custom_property_type_custom, (name))
using custom_property_type =
    std::variant<Custom_property_type_uint8, Custom_property_type_uint16, Custom_property_type_uint32,
                 Custom_property_type_uint64, Custom_property_type_int8, Custom_property_type_int16,
                 Custom_property_type_int32, Custom_property_type_int64, Custom_property_type_slbool,
                 Custom_property_type_string, Custom_property_type_custom>;

using naturals = std::vector<Ast_types::natural>;
// Rows of integers (the Points and Labels of lines).
using integer_matrix = Array<Array<std::int64_t>>;
// The model part that declares the object, and the object's number (at least 1).
using object_id = std::pair<std::string, std::int64_t>;

// One scalar as written.
struct Bool { std::string text; };  // "on" or "off"
QUILLON_CONSTRUCTOR(Mdl_ast, Bool, (text))
struct Float { std::string text; };
QUILLON_CONSTRUCTOR(Mdl_ast, Float, (text))
struct Int { std::string text; };
QUILLON_CONSTRUCTOR(Mdl_ast, Int, (text))
struct String { std::string text; };  // the contents of a quoted string, as the lexer gives them
QUILLON_CONSTRUCTOR(Mdl_ast, String, (text))
struct Ident { quillon::Ident::ident ident; };
QUILLON_CONSTRUCTOR(Mdl_ast, Ident, (ident))
using simple_value = std::variant<Bool, Float, Int, String, Ident>;
using simple_values = std::vector<simple_value>;

// A parameter value of any shape.
struct Value_simple { simple_value value; };
QUILLON_CONSTRUCTOR(Mdl_ast, Value_simple, (value))
// A bracketed value of one row; an empty bracket pair is an empty vector.
struct Value_vector { simple_values values; };
QUILLON_CONSTRUCTOR(Mdl_ast, Value_vector, (values))
struct Value_matrix;    // two or more rows, each a Value_vector
struct Value_bindings;  // a braced list of bindings, or the bindings of a List item
using model_value = std::variant<Value_simple, Value_vector, Box<Value_matrix>, Box<Value_bindings>>;
using model_values = std::vector<model_value>;

// A binding names a parameter; a list may name one several times, and keeps every occurrence.
using simple_binding = Binding::ident_binding<simple_value>;
using binding = Binding::ident_binding<model_value>;
using bindings = std::vector<binding>;

struct Value_matrix { model_values rows; };
QUILLON_CONSTRUCTOR(Mdl_ast, Value_matrix, (rows))
struct Value_bindings { Mdl_ast::bindings bindings; };
QUILLON_CONSTRUCTOR(Mdl_ast, Value_bindings, (bindings))

}  // namespace quillon::Mdl_ast
