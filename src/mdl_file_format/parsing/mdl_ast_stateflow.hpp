// Model tree: the Stateflow section, a tree of machines, charts and states with their data,
// events, junctions, transitions and targets, and the instances that tie chart blocks to charts.
#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "mdl_file_format/parsing/mdl_ast_values.hpp"

namespace quillon::Mdl_ast {

using stateflow_id = std::int64_t;   // the id of an object
using stateflow_ref = std::int64_t;  // the id of another object, in a transition end

// One number of an intersection vector, as written.
struct Stateflow_int { std::string text; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_int, (text))
struct Stateflow_float { std::string text; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_float, (text))
using stateflow_number = std::variant<Stateflow_int, Stateflow_float>;
using stateflow_numbers = std::vector<stateflow_number>;

// The entries of a src or dst block.
struct Stateflow_src_dst_ref { stateflow_ref ref; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_src_dst_ref, (ref))
struct Stateflow_intersection { stateflow_numbers numbers; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_intersection, (numbers))
using stateflow_src_dst_item = std::variant<Stateflow_src_dst_ref, Stateflow_intersection>;
using stateflow_src_dst_items = std::vector<stateflow_src_dst_item>;

// The entries of an eml block.
struct Stateflow_eml_name { Ast_types::mdl_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_eml_name, (name))
struct Stateflow_eml_script { Ast_types::mdl_code script; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_eml_script, (script))
struct Stateflow_eml_binding { Mdl_ast::binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_eml_binding, (binding))
using stateflow_eml_item = std::variant<Stateflow_eml_name, Stateflow_eml_script, Stateflow_eml_binding>;
using stateflow_eml_items = std::vector<stateflow_eml_item>;

// The entries of an array block inside props.
struct Stateflow_props_array_item_size { Ast_types::mdl_text size; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_props_array_item_size, (size))
struct Stateflow_props_array_item_first_index { Ast_types::mdl_text first_index; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_props_array_item_first_index, (first_index))
struct Stateflow_props_array_item_binding { Mdl_ast::binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_props_array_item_binding, (binding))
using stateflow_props_array_item = std::variant<Stateflow_props_array_item_size,
                                                Stateflow_props_array_item_first_index,
                                                Stateflow_props_array_item_binding>;
using stateflow_props_array_items = std::vector<stateflow_props_array_item>;

// Every entry of a type block inside props is a binding.
using stateflow_props_type_item = binding;
using stateflow_props_type_items = std::vector<stateflow_props_type_item>;

// The entries of a props block.
struct Stateflow_props_array { stateflow_props_array_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_props_array, (items))
struct Stateflow_props_type { stateflow_props_type_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_props_type, (items))
struct Stateflow_props_binding { Mdl_ast::binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_props_binding, (binding))
using stateflow_props_item = std::variant<Stateflow_props_array, Stateflow_props_type, Stateflow_props_binding>;
using stateflow_props_items = std::vector<stateflow_props_item>;

// The entries of an object other than the structural keys that tree building consumes
// (13 constructors, numbered in this order).
struct Stateflow_binding { Mdl_ast::binding binding; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_binding, (binding))
struct Stateflow_eml { stateflow_eml_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_eml, (items))
struct Stateflow_execution_order { std::int64_t order; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_execution_order, (order))
struct Stateflow_label_string { Ast_types::mdl_text label; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_label_string, (label))
struct Stateflow_chart_file_number { std::int64_t number; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_chart_file_number, (number))
struct Stateflow_name { Ast_types::mdl_name name; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_name, (name))
struct Stateflow_scope { quillon::Ident::ident scope; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_scope, (scope))
struct Stateflow_props { stateflow_props_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_props, (items))
struct Stateflow_ssid_number { std::int64_t number; };  // only the SLX reader makes it
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_ssid_number, (number))
struct Stateflow_trigger { quillon::Ident::ident trigger; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_trigger, (trigger))
struct Stateflow_type { quillon::Ident::ident type; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_type, (type))
struct Stateflow_src { stateflow_src_dst_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_src, (items))
struct Stateflow_dst { stateflow_src_dst_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_dst, (items))
using stateflow_item =
    std::variant<Stateflow_binding, Stateflow_eml, Stateflow_execution_order, Stateflow_label_string,
                 Stateflow_chart_file_number, Stateflow_name, Stateflow_scope, Stateflow_props,
                 Stateflow_ssid_number, Stateflow_trigger, Stateflow_type, Stateflow_src, Stateflow_dst>;
using stateflow_items = std::vector<stateflow_item>;

// Leaf objects: an id and the object's items.
struct stateflow_data {
  stateflow_id stateflow_data_id;
  stateflow_items stateflow_data_items;
};
QUILLON_RECORD(Mdl_ast, stateflow_data, (stateflow_data_id, stateflow_data_items))
struct stateflow_event {
  stateflow_id stateflow_event_id;
  stateflow_items stateflow_event_items;
};
QUILLON_RECORD(Mdl_ast, stateflow_event, (stateflow_event_id, stateflow_event_items))
struct stateflow_junction {
  stateflow_id stateflow_junction_id;
  stateflow_items stateflow_junction_items;
};
QUILLON_RECORD(Mdl_ast, stateflow_junction, (stateflow_junction_id, stateflow_junction_items))
struct stateflow_transition {
  stateflow_id stateflow_transition_id;
  stateflow_items stateflow_transition_items;
};
QUILLON_RECORD(Mdl_ast, stateflow_transition, (stateflow_transition_id, stateflow_transition_items))
struct stateflow_target {
  stateflow_id stateflow_target_id;
  stateflow_items stateflow_target_items;
};
QUILLON_RECORD(Mdl_ast, stateflow_target, (stateflow_target_id, stateflow_target_items))

using stateflow_datas = std::vector<stateflow_data>;
using stateflow_events = std::vector<stateflow_event>;
using stateflow_junctions = std::vector<stateflow_junction>;
using stateflow_transitions = std::vector<stateflow_transition>;
using stateflow_targets = std::vector<stateflow_target>;

// A state holds its sub-states in a list, which the standard lets a struct hold of itself.
struct stateflow_state;
using stateflow_states = std::vector<stateflow_state>;
struct stateflow_state {
  stateflow_id stateflow_state_id;
  stateflow_datas stateflow_state_datas;
  stateflow_events stateflow_state_events;
  stateflow_junctions stateflow_state_junctions;
  stateflow_states stateflow_state_states;
  stateflow_transitions stateflow_state_transitions;
  stateflow_items stateflow_state_items;
};
QUILLON_RECORD(Mdl_ast, stateflow_state,
               (stateflow_state_id, stateflow_state_datas, stateflow_state_events, stateflow_state_junctions,
                stateflow_state_states, stateflow_state_transitions, stateflow_state_items))

// A chart has the shape of a state; its states are the top-level ones.
struct stateflow_chart {
  stateflow_id stateflow_chart_id;
  stateflow_datas stateflow_chart_datas;
  stateflow_events stateflow_chart_events;
  stateflow_junctions stateflow_chart_junctions;
  stateflow_states stateflow_chart_states;
  stateflow_transitions stateflow_chart_transitions;
  stateflow_items stateflow_chart_items;
};
QUILLON_RECORD(Mdl_ast, stateflow_chart,
               (stateflow_chart_id, stateflow_chart_datas, stateflow_chart_events, stateflow_chart_junctions,
                stateflow_chart_states, stateflow_chart_transitions, stateflow_chart_items))
using stateflow_charts = std::vector<stateflow_chart>;

struct stateflow_machine {
  stateflow_id stateflow_machine_id;
  stateflow_charts stateflow_machine_charts;
  stateflow_datas stateflow_machine_datas;
  stateflow_events stateflow_machine_events;
  stateflow_targets stateflow_machine_targets;
  stateflow_items stateflow_machine_items;
};
QUILLON_RECORD(Mdl_ast, stateflow_machine,
               (stateflow_machine_id, stateflow_machine_charts, stateflow_machine_datas, stateflow_machine_events,
                stateflow_machine_targets, stateflow_machine_items))

// The link from a chart block of the model to a chart of a machine.
struct stateflow_instance {
  stateflow_id stateflow_instance_id;
  Ast_types::mdl_name stateflow_instance_name;
  std::int64_t stateflow_instance_machine_ref;
  std::int64_t stateflow_instance_chart_ref;
};
QUILLON_RECORD(Mdl_ast, stateflow_instance,
               (stateflow_instance_id, stateflow_instance_name, stateflow_instance_machine_ref,
                stateflow_instance_chart_ref))

struct Stateflow_section_machine { stateflow_machine machine; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_section_machine, (machine))
struct Stateflow_section_instance { stateflow_instance instance; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_section_instance, (instance))
using stateflow_section_item = std::variant<Stateflow_section_machine, Stateflow_section_instance>;
using stateflow_section_items = std::vector<stateflow_section_item>;

// One Stateflow section: from an .mdl file, all machines come before all instances.
struct Stateflow_section { stateflow_section_items items; };
QUILLON_CONSTRUCTOR(Mdl_ast, Stateflow_section, (items))
using stateflow_section = Stateflow_section;

}  // namespace quillon::Mdl_ast
