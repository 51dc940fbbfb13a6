// Explicit SLX tree, diagram layer: systems, blocks and their items, ports, lines, branches,
// annotations, connectors and the per-block-type parameter defaults.
#pragma once
#include <optional>
#include <variant>
#include <vector>

#include "mdl_file_format/parsing/mdl_ast.hpp"
#include "mdl_file_format/parsing/mdl_block_types.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_values.hpp"

// Block types, SIDs, line types and connection types are parsed by the classifier; every other
// parameter stays a raw binding. A nested system is the payload of the block that holds it, and
// a branch may hold branches: those constructors hold their payload through a Box.
namespace quillon::Xml_explicit_ast {

using sid = Mdl_ast::block_sid;

// A "Port" element of a block; here the array alternative comes first.
struct Explicit_port_array { explicit_array array; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_port_array, (array))
struct Explicit_port_binding { explicit_binding binding; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_port_binding, (binding))
using explicit_port_item = std::variant<Explicit_port_array, Explicit_port_binding>;
using explicit_port_items = std::vector<explicit_port_item>;
using explicit_port = explicit_port_items;

struct Explicit_block_binding { explicit_binding binding; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_block_binding, (binding))
struct Explicit_block_object { explicit_object object; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_block_object, (object))
struct Explicit_block_system;
struct Explicit_block_list { explicit_list list; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_block_list, (list))
struct Explicit_block_port { explicit_port port; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_block_port, (port))
struct Explicit_block_array { explicit_array array; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_block_array, (array))
struct Explicit_block_instance_data { explicit_bindings bindings; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_block_instance_data, (bindings))
using explicit_block_item =
    std::variant<Explicit_block_binding, Explicit_block_object, Box<Explicit_block_system>, Explicit_block_list,
                 Explicit_block_port, Explicit_block_array, Explicit_block_instance_data>;
using explicit_block_items = std::vector<explicit_block_item>;

struct explicit_block {
  Mdl_block_types::block_type explicit_block_type;
  Ast_types::mdl_name explicit_block_name;  // as written
  Xml_explicit_ast::sid explicit_block_sid;
  Xml_explicit_ast::explicit_block_items explicit_block_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_block,
               (explicit_block_type, explicit_block_name, explicit_block_sid, explicit_block_items))
using explicit_blocks = std::vector<explicit_block>;

struct explicit_branch;
struct Explicit_branch_binding { explicit_binding binding; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_branch_binding, (binding))
struct Explicit_branch_branch;
using explicit_branch_item = std::variant<Explicit_branch_binding, Box<Explicit_branch_branch>>;
using explicit_branch_items = std::vector<explicit_branch_item>;

struct explicit_branch {
  std::optional<Mdl_ast::connection_type> explicit_branch_connection_type;
  Xml_explicit_ast::explicit_branch_items explicit_branch_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_branch, (explicit_branch_connection_type, explicit_branch_items))
struct Explicit_branch_branch { explicit_branch branch; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_branch_branch, (branch))

struct Explicit_line_binding { explicit_binding binding; };  // "Src", "Dst", "Points" ...
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_line_binding, (binding))
struct Explicit_line_branch { explicit_branch branch; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_line_branch, (branch))
using explicit_line_item = std::variant<Explicit_line_binding, Explicit_line_branch>;
using explicit_line_items = std::vector<explicit_line_item>;

struct explicit_line {
  std::optional<Mdl_ast::line_type> explicit_line_type;
  Xml_explicit_ast::explicit_line_items explicit_line_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_line, (explicit_line_type, explicit_line_items))
using explicit_lines = std::vector<explicit_line>;

struct explicit_annotation {
  Mdl_ast::block_sid explicit_annotation_sid;
  explicit_bindings explicit_annotation_bindings;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_annotation, (explicit_annotation_sid, explicit_annotation_bindings))
using explicit_annotations = std::vector<explicit_annotation>;

// A "Connector" element has no attributes, only parameters.
using explicit_connector = explicit_bindings;
using explicit_connectors = std::vector<explicit_connector>;

struct explicit_block_parameter_default {
  Mdl_block_types::block_type explicit_block_parameter_default_type;
  explicit_bindings explicit_block_parameter_default_bindings;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_block_parameter_default,
               (explicit_block_parameter_default_type, explicit_block_parameter_default_bindings))
using explicit_block_parameter_defaults = std::vector<explicit_block_parameter_default>;

// A system has no name of its own: the block or the section that holds it names it.
struct explicit_system {
  explicit_position explicit_system_position;  // the "Location" text, unparsed
  explicit_bindings explicit_system_bindings;
  explicit_blocks explicit_system_blocks;
  explicit_lines explicit_system_connections;
  explicit_annotations explicit_system_annotations;
  explicit_connectors explicit_system_connectors;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_system,
               (explicit_system_position, explicit_system_bindings, explicit_system_blocks,
                explicit_system_connections, explicit_system_annotations, explicit_system_connectors))
struct Explicit_block_system { explicit_system system; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_block_system, (system))

}  // namespace quillon::Xml_explicit_ast
