// The parsing tree (Mdl_parsing_ast) that the grammar returns: the model tree with each Stateflow
// section kept as the flat, number-linked objects of the file.
#pragma once
#include <cstdint>
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_parsing_ast {

// The id of an object of the kind named, as written.
using stateflow_machine_ref = std::int64_t;
using stateflow_chart_ref = std::int64_t;
using stateflow_data_ref = std::int64_t;
using stateflow_event_ref = std::int64_t;
using stateflow_junction_ref = std::int64_t;
using stateflow_transition_ref = std::int64_t;
using stateflow_target_ref = std::int64_t;
using stateflow_chart_file_number_ref = std::int64_t;

// The three numbers of a linkNode vector; 0 stands for no object.
struct stateflow_link_node {
  std::int64_t link_node_parent_ref;
  std::int64_t link_node_prev_ref;
  std::int64_t link_node_next_ref;
};
QUILLON_RECORD(Mdl_parsing_ast, stateflow_link_node, (link_node_parent_ref, link_node_prev_ref, link_node_next_ref))

// The four numbers of a treeNode vector; 0 stands for no object.
struct stateflow_tree_node {
  std::int64_t tree_node_parent_ref;
  std::int64_t tree_node_first_child_ref;
  std::int64_t tree_node_prev_ref;
  std::int64_t tree_node_next_ref;
};
QUILLON_RECORD(Mdl_parsing_ast, stateflow_tree_node,
               (tree_node_parent_ref, tree_node_first_child_ref, tree_node_prev_ref, tree_node_next_ref))

// One entry of a Stateflow object (23 constructors, numbered in this order). The reference
// entries are the structural keys that tree building consumes; the others become the model
// tree's items of the same name without "Mdl_".
struct Mdl_stateflow_binding { Mdl_ast::binding binding; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_binding, (binding))
struct Mdl_stateflow_chart_ref { std::int64_t ref; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_chart_ref, (ref))
struct Mdl_stateflow_eml { Mdl_ast::stateflow_eml_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_eml, (items))
struct Mdl_stateflow_execution_order { std::int64_t order; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_execution_order, (order))
struct Mdl_stateflow_first_data { std::int64_t ref; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_first_data, (ref))
struct Mdl_stateflow_first_event { std::int64_t ref; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_first_event, (ref))
struct Mdl_stateflow_first_junction { std::int64_t ref; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_first_junction, (ref))
struct Mdl_stateflow_first_transition { std::int64_t ref; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_first_transition, (ref))
struct Mdl_stateflow_first_target { std::int64_t ref; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_first_target, (ref))
struct Mdl_stateflow_id { std::int64_t id; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_id, (id))
struct Mdl_stateflow_label_string { Ast_types::mdl_text label; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_label_string, (label))
struct Mdl_stateflow_link_node { stateflow_link_node node; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_link_node, (node))
struct Mdl_stateflow_tree_node { stateflow_tree_node node; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_tree_node, (node))
struct Mdl_stateflow_machine_ref { std::int64_t ref; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_machine_ref, (ref))
struct Mdl_stateflow_chart_file_number { std::int64_t number; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_chart_file_number, (number))
struct Mdl_stateflow_name { Ast_types::mdl_name name; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_name, (name))
struct Mdl_stateflow_scope { Ident::ident scope; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_scope, (scope))
struct Mdl_stateflow_props { Mdl_ast::stateflow_props_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_props, (items))
struct Mdl_stateflow_ssid_number { std::int64_t number; };  // no keyword of the .mdl format yields it
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_ssid_number, (number))
struct Mdl_stateflow_trigger { Ident::ident trigger; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_trigger, (trigger))
struct Mdl_stateflow_type { Ident::ident type; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_type, (type))
struct Mdl_stateflow_src { Mdl_ast::stateflow_src_dst_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_src, (items))
struct Mdl_stateflow_dst { Mdl_ast::stateflow_src_dst_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_dst, (items))
using mdl_stateflow_item =
    std::variant<Mdl_stateflow_binding, Mdl_stateflow_chart_ref, Mdl_stateflow_eml, Mdl_stateflow_execution_order,
                 Mdl_stateflow_first_data, Mdl_stateflow_first_event, Mdl_stateflow_first_junction,
                 Mdl_stateflow_first_transition, Mdl_stateflow_first_target, Mdl_stateflow_id,
                 Mdl_stateflow_label_string, Mdl_stateflow_link_node, Mdl_stateflow_tree_node,
                 Mdl_stateflow_machine_ref, Mdl_stateflow_chart_file_number, Mdl_stateflow_name, Mdl_stateflow_scope,
                 Mdl_stateflow_props, Mdl_stateflow_ssid_number, Mdl_stateflow_trigger, Mdl_stateflow_type,
                 Mdl_stateflow_src, Mdl_stateflow_dst>;
// In file order; an object may hold one key twice (tree building refuses it).
using mdl_stateflow_items = std::vector<mdl_stateflow_item>;

// One object of a Stateflow section (9 constructors, numbered in this order).
struct Mdl_stateflow_chart { mdl_stateflow_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_chart, (items))
struct Mdl_stateflow_data { mdl_stateflow_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_data, (items))
struct Mdl_stateflow_event { mdl_stateflow_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_event, (items))
struct Mdl_stateflow_instance { mdl_stateflow_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_instance, (items))
struct Mdl_stateflow_junction { mdl_stateflow_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_junction, (items))
struct Mdl_stateflow_machine { mdl_stateflow_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_machine, (items))
struct Mdl_stateflow_state { mdl_stateflow_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_state, (items))
struct Mdl_stateflow_target { mdl_stateflow_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_target, (items))
struct Mdl_stateflow_transition { mdl_stateflow_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_transition, (items))
using mdl_stateflow_section_item =
    std::variant<Mdl_stateflow_chart, Mdl_stateflow_data, Mdl_stateflow_event, Mdl_stateflow_instance,
                 Mdl_stateflow_junction, Mdl_stateflow_machine, Mdl_stateflow_state, Mdl_stateflow_target,
                 Mdl_stateflow_transition>;
using mdl_stateflow_section_items = std::vector<mdl_stateflow_section_item>;

// One Stateflow section as read.
struct Mdl_stateflow_section { mdl_stateflow_section_items items; };
QUILLON_CONSTRUCTOR(Mdl_parsing_ast, Mdl_stateflow_section, (items))
using mdl_stateflow_section = Mdl_stateflow_section;

// The model tree's file types over the flat Stateflow section.
using simulink_file_contents = Mdl_ast::poly_simulink_file_contents<mdl_stateflow_section>;
using simulink_file = Mdl_ast::poly_simulink_file<mdl_stateflow_section>;

}  // namespace quillon::Mdl_parsing_ast
