// Model tree: lines and annotations of a system, with positions, block SIDs and system connectors.
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "mdl_file_format/parsing/mdl_ast_defaults.hpp"
#include "mdl_file_format/parsing/mdl_ast_values.hpp"

// A line or annotation is the list of its entries in file order; the tree does not check
// which entries there are, nor whether one is repeated.
namespace quillon::Mdl_ast {

// The numbers of a Position or Location vector, as many as written.
using position = std::vector<std::int64_t>;

// A SID written as numbers separated by colons nests to the right: 1:2::3 is
// Sid_ref (1, Sid_child (2, Sid_natural 3)).
struct Sid_natural { std::int64_t number; };
QUILLON_CONSTRUCTOR(Mdl_ast, Sid_natural, (number))
struct Sid_ref;    // a number, one colon, the rest
struct Sid_child;  // a number, two colons, the rest
using block_sid_compound = std::variant<Sid_natural, Box<Sid_ref>, Box<Sid_child>>;
struct Sid_ref {
  std::int64_t number;
  block_sid_compound rest;
};
QUILLON_CONSTRUCTOR(Mdl_ast, Sid_ref, (number, rest))
struct Sid_child {
  std::int64_t number;
  block_sid_compound rest;
};
QUILLON_CONSTRUCTOR(Mdl_ast, Sid_child, (number, rest))

struct Sid_compound { block_sid_compound sid; };
QUILLON_CONSTRUCTOR(Mdl_ast, Sid_compound, (sid))
struct Sid_string { std::string sid; };
QUILLON_CONSTRUCTOR(Mdl_ast, Sid_string, (sid))
using block_sid = std::variant<Sid_compound, Sid_string>;

using points = integer_matrix;
using labels = integer_matrix;

// A port of a block: the trigger, enable, state and if-action ports, a numbered port, or a
// left or right physical connection port (LConn2, RConn1).
struct Port_trigger {};
QUILLON_CONSTRUCTOR(Mdl_ast, Port_trigger, ())
struct Port_enable {};
QUILLON_CONSTRUCTOR(Mdl_ast, Port_enable, ())
struct Port_state {};
QUILLON_CONSTRUCTOR(Mdl_ast, Port_state, ())
struct Port_ifaction {};
QUILLON_CONSTRUCTOR(Mdl_ast, Port_ifaction, ())
struct Port_number { Mdl_ast::port_number number; };
QUILLON_CONSTRUCTOR(Mdl_ast, Port_number, (number))
struct Port_lconn { Ast_types::mdl_port_number number; };
QUILLON_CONSTRUCTOR(Mdl_ast, Port_lconn, (number))
struct Port_rconn { Ast_types::mdl_port_number number; };
QUILLON_CONSTRUCTOR(Mdl_ast, Port_rconn, (number))
using port_value =
    std::variant<Port_trigger, Port_enable, Port_state, Port_ifaction, Port_number, Port_lconn, Port_rconn>;

// One end of a line.
struct line_connector {
  Ast_types::mdl_name line_connector_block;
  port_value line_connector_port;
};
QUILLON_RECORD(Mdl_ast, line_connector, (line_connector_block, line_connector_port))

struct Line_source_connector { line_connector connector; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_source_connector, (connector))
using line_source = Line_source_connector;

// A destination, or a Branch section whose entries may hold further branches.
struct Line_target_connector { line_connector connector; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_target_connector, (connector))
struct Line_target_branch;
using line_target = std::variant<Line_target_connector, Box<Line_target_branch>>;

struct Line_target_branch_connection_type { Mdl_ast::connection_type connection_type; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_target_branch_connection_type, (connection_type))
struct Line_target_branch_labels { Mdl_ast::labels labels; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_target_branch_labels, (labels))
struct Line_target_branch_points { Mdl_ast::points points; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_target_branch_points, (points))
struct Line_target_branch_source { Mdl_ast::line_source source; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_target_branch_source, (source))
struct Line_target_branch_target { Mdl_ast::line_target target; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_target_branch_target, (target))
struct Line_target_branch_zorder { Mdl_ast::zorder zorder; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_target_branch_zorder, (zorder))
using line_target_branch_item =
    std::variant<Line_target_branch_connection_type, Line_target_branch_labels, Line_target_branch_points,
                 Line_target_branch_source, Line_target_branch_target, Line_target_branch_zorder>;
using line_target_branch_items = std::vector<line_target_branch_item>;  // may be empty

struct Line_target_branch { line_target_branch_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_target_branch, (items))

struct Line_name { Mdl_ast::line_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_name, (name))
struct Line_source { Mdl_ast::line_source source; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_source, (source))
struct Line_target { Mdl_ast::line_target target; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_target, (target))
struct Line_type { Mdl_ast::line_type type; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_type, (type))
struct Line_labels { Mdl_ast::labels labels; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_labels, (labels))
struct Line_points { Mdl_ast::points points; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_points, (points))
struct Line_graphical_default { Mdl_ast::line_graphical_default item; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line_graphical_default, (item))
using line_item =
    std::variant<Line_name, Line_source, Line_target, Line_type, Line_labels, Line_points, Line_graphical_default>;
using line_items = std::vector<line_item>;

struct Line { line_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Line, (items))
using line = Line;
using lines = std::vector<line>;

struct Annotation_name { Mdl_ast::annotation_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Annotation_name, (name))
struct Annotation_sid { block_sid sid; };
QUILLON_CONSTRUCTOR(Mdl_ast, Annotation_sid, (sid))
struct Annotation_position { Mdl_ast::position position; };
QUILLON_CONSTRUCTOR(Mdl_ast, Annotation_position, (position))
struct Annotation_auto_size { Ast_types::mdl_bool flag; };
QUILLON_CONSTRUCTOR(Mdl_ast, Annotation_auto_size, (flag))
struct Annotation_word_wrap { Ast_types::mdl_bool flag; };
QUILLON_CONSTRUCTOR(Mdl_ast, Annotation_word_wrap, (flag))
struct Annotation_zorder { Mdl_ast::zorder zorder; };
QUILLON_CONSTRUCTOR(Mdl_ast, Annotation_zorder, (zorder))
struct Annotation_graphical_default { Mdl_ast::annotation_graphical_default item; };
QUILLON_CONSTRUCTOR(Mdl_ast, Annotation_graphical_default, (item))
struct Annotation_binding { Mdl_ast::binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Annotation_binding, (binding))
using annotation_item =
    std::variant<Annotation_name, Annotation_sid, Annotation_position, Annotation_auto_size, Annotation_word_wrap,
                 Annotation_zorder, Annotation_graphical_default, Annotation_binding>;
using annotation_items = std::vector<annotation_item>;  // may be empty

struct Annotation { annotation_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Annotation, (items))
using annotation = Annotation;
using annotations = std::vector<annotation>;

// One connector of a system is the list of its entries; only the SLX reader makes them.
using system_connector = bindings;
using system_connectors = std::vector<system_connector>;

}  // namespace quillon::Mdl_ast
