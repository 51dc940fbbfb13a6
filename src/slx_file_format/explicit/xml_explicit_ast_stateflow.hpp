// Explicit SLX tree, Stateflow layer: machines, instances, charts, states, transitions, junctions,
// events, data, targets, truth tables and tables of a Stateflow annex.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "slx_file_format/explicit/xml_explicit_ast_values.hpp"

// Each object carries the integer of its "id" or "SSID" attribute and a list of items, each a
// "P" binding or a typed child. "Children" elements nest through charts, states and tables:
// those constructors hold their payload through a Box.
namespace quillon::Xml_explicit_ast {

using explicit_id = std::int64_t;
using explicit_ssid_number = std::int64_t;

// A "data" element's "SSID" or, failing that, its "id".
struct Explicit_data_id { std::int64_t id; };
// A struct rather than a plain alias like explicit_id, so a data id is its own type, with no
// implicit conversion to or from the integer.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_data_id, (id))
using explicit_data_id = Explicit_data_id;

// Elements that carry nothing but parameters.
using explicit_debug = explicit_bindings;
using explicit_target_items = explicit_bindings;
using explicit_active_state_output = explicit_bindings;
using explicit_src = explicit_bindings;
using explicit_dst = explicit_bindings;
using explicit_slide = explicit_bindings;
using explicit_sub_view_s = explicit_bindings;
using explicit_fixpt = explicit_bindings;
using explicit_stateflow_array = explicit_bindings;
using explicit_range = explicit_bindings;
using explicit_eml = explicit_bindings;
using explicit_simulink = explicit_bindings;
using explicit_layout_info = explicit_bindings;
using explicit_table_ui_prefs = explicit_bindings;
using explicit_transition_cell_items = explicit_bindings;
using explicit_instance_items = explicit_bindings;

using explicit_event_item = explicit_binding;
using explicit_event_items = std::vector<explicit_event_item>;

// "type" of a data's properties.
struct Explicit_type_item_binding { explicit_binding binding; };
// A data's type holds bindings and fixpt children, and fixpt is itself bindings only, so both
// alternatives end in plain parameters.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_type_item_binding, (binding))
struct Explicit_type_item_fixpt { explicit_fixpt fixpt; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_type_item_fixpt, (fixpt))
using explicit_type_item = std::variant<Explicit_type_item_binding, Explicit_type_item_fixpt>;
using explicit_type_items = std::vector<explicit_type_item>;
using explicit_type = explicit_type_items;

// "props" of a data; here the type alternative comes first.
struct Explicit_props_type { explicit_type type; };
// As the first alternative, Explicit_props_type is what a default-constructed explicit_props_item
// holds.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_props_type, (type))
struct Explicit_props_binding { explicit_binding binding; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_props_binding, (binding))
struct Explicit_props_stateflow_array { explicit_stateflow_array array; };
// Stateflow array and range are both bindings-only, told apart by their alternative, not by their
// content.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_props_stateflow_array, (array))
struct Explicit_props_range { explicit_range range; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_props_range, (range))
using explicit_props_item =
    std::variant<Explicit_props_type, Explicit_props_binding, Explicit_props_stateflow_array, Explicit_props_range>;
using explicit_props_items = std::vector<explicit_props_item>;
using explicit_props = explicit_props_items;

// Data items are bindings and props, the latter gathering the data's type, array and range.
struct Explicit_data_binding { explicit_binding binding; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_data_binding, (binding))
struct Explicit_data_props { explicit_props props; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_data_props, (props))
using explicit_data_item = std::variant<Explicit_data_binding, Explicit_data_props>;
using explicit_data_items = std::vector<explicit_data_item>;

// Unlike the other Stateflow objects, a data carries a name besides its id and items, and here the
// name is a required string, while a target's name is optional.
struct explicit_data {
  Xml_explicit_ast::explicit_data_id explicit_data_id;
  std::string explicit_data_name;
  Xml_explicit_ast::explicit_data_items explicit_data_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_data, (explicit_data_id, explicit_data_name, explicit_data_items))

struct Explicit_autogen_item_binding { explicit_binding binding; };
// Autogen mixes bindings with arrays; transitions, junctions and states each take it as one of
// their items.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_autogen_item_binding, (binding))
struct Explicit_autogen_item_array { explicit_array array; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_autogen_item_array, (array))
using explicit_autogen_item = std::variant<Explicit_autogen_item_binding, Explicit_autogen_item_array>;
using explicit_autogen_items = std::vector<explicit_autogen_item>;
using explicit_autogen = explicit_autogen_items;

struct Explicit_truth_table_item_binding { explicit_binding binding; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_truth_table_item_binding, (binding))
struct Explicit_truth_table_item_array { explicit_array array; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_truth_table_item_array, (array))
using explicit_truth_table_item = std::variant<Explicit_truth_table_item_binding, Explicit_truth_table_item_array>;
using explicit_truth_table_items = std::vector<explicit_truth_table_item>;
using explicit_truth_table = explicit_truth_table_items;

// Transition items: the src, dst and slide children are bindings-only, and autogen adds arrays.
struct Explicit_transition_item_binding { explicit_binding binding; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_transition_item_binding, (binding))
struct Explicit_transition_item_src { explicit_src src; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_transition_item_src, (src))
struct Explicit_transition_item_dst { explicit_dst dst; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_transition_item_dst, (dst))
struct Explicit_transition_item_slide { explicit_slide slide; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_transition_item_slide, (slide))
struct Explicit_transition_item_autogen { explicit_autogen autogen; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_transition_item_autogen, (autogen))
using explicit_transition_item =
    std::variant<Explicit_transition_item_binding, Explicit_transition_item_src, Explicit_transition_item_dst,
                 Explicit_transition_item_slide, Explicit_transition_item_autogen>;
using explicit_transition_items = std::vector<explicit_transition_item>;

struct explicit_transition {
  // Transitions, junctions, events and states use explicit_ssid_number, while charts, tables,
  // machines, instances, targets and cells use explicit_id; both are std::int64_t, so the compiler
  // does not catch one used in place of the other.
  explicit_ssid_number explicit_transition_id;
  Xml_explicit_ast::explicit_transition_items explicit_transition_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_transition, (explicit_transition_id, explicit_transition_items))

struct Explicit_junction_item_binding { explicit_binding binding; };
// A junction holds only bindings and autogen.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_junction_item_binding, (binding))
struct Explicit_junction_item_autogen { explicit_autogen autogen; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_junction_item_autogen, (autogen))
using explicit_junction_item = std::variant<Explicit_junction_item_binding, Explicit_junction_item_autogen>;
using explicit_junction_items = std::vector<explicit_junction_item>;

struct explicit_junction {
  explicit_ssid_number explicit_junction_id;
  Xml_explicit_ast::explicit_junction_items explicit_junction_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_junction, (explicit_junction_id, explicit_junction_items))

struct explicit_event {
  // An event's items are bare bindings with no variant wrapper, since events take no typed
  // children.
  explicit_ssid_number explicit_event_id;
  Xml_explicit_ast::explicit_event_items explicit_event_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_event, (explicit_event_id, explicit_event_items))

struct explicit_target {
  explicit_id explicit_target_id;
  // std::nullopt marks a target without a name.
  std::optional<std::string> explicit_target_name;
  Xml_explicit_ast::explicit_target_items explicit_target_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_target, (explicit_target_id, explicit_target_name, explicit_target_items))

struct explicit_state_cell {
  // State cells and transition cells have the same shape: an id and bindings, the latter spelled
  // explicit_transition_cell_items in the other record, which is the same type.
  explicit_id explicit_state_cell_id;
  explicit_bindings explicit_state_cell_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_state_cell, (explicit_state_cell_id, explicit_state_cell_items))

struct explicit_transition_cell {
  explicit_id explicit_transition_cell_id;
  Xml_explicit_ast::explicit_transition_cell_items explicit_transition_cell_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_transition_cell,
               (explicit_transition_cell_id, explicit_transition_cell_items))

struct explicit_chart;
struct explicit_state;
struct explicit_table;

// The children of one "Children" element.
struct Explicit_child_target { explicit_target target; };
// Chart, state and table are only declared at this point and enter explicit_child through Box,
// because std::variant needs complete alternative types, and those three contain
// explicit_children, which contains explicit_child again.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_child_target, (target))
struct Explicit_child_chart;
struct Explicit_child_state;
// Transitions, data, junctions and events hold no explicit_children, so they sit in explicit_child
// by value.
struct Explicit_child_transition { explicit_transition transition; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_child_transition, (transition))
struct Explicit_child_data { explicit_data data; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_child_data, (data))
struct Explicit_child_junction { explicit_junction junction; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_child_junction, (junction))
struct Explicit_child_event { explicit_event event; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_child_event, (event))
struct Explicit_child_table;
struct Explicit_child_state_cell { explicit_state_cell cell; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_child_state_cell, (cell))
struct Explicit_child_transition_cell { explicit_transition_cell cell; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_child_transition_cell, (cell))
using explicit_child =
    std::variant<Explicit_child_target, Box<Explicit_child_chart>, Box<Explicit_child_state>,
                 Explicit_child_transition, Explicit_child_data, Explicit_child_junction, Explicit_child_event,
                 Box<Explicit_child_table>, Explicit_child_state_cell, Explicit_child_transition_cell>;
using explicit_children = std::vector<explicit_child>;

// A chart may hold Children, which makes it recursive through explicit_child.
struct Explicit_chart_item_binding { explicit_binding binding; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_chart_item_binding, (binding))
struct Explicit_chart_item_children { explicit_children children; };
// Holds a whole explicit_children vector, so one Children element may list any mix of the ten
// explicit_child alternatives.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_chart_item_children, (children))
struct Explicit_chart_item_sub_view_s { explicit_sub_view_s sub_view_s; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_chart_item_sub_view_s, (sub_view_s))
struct Explicit_chart_item_eml { explicit_eml eml; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_chart_item_eml, (eml))
struct Explicit_chart_item_active_state_output { explicit_active_state_output output; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_chart_item_active_state_output, (output))
using explicit_chart_item =
    std::variant<Explicit_chart_item_binding, Explicit_chart_item_children, Explicit_chart_item_sub_view_s,
                 Explicit_chart_item_eml, Explicit_chart_item_active_state_output>;
using explicit_chart_items = std::vector<explicit_chart_item>;

// This is the complete type that Explicit_child_chart wraps further down; that wrapper cannot be
// defined above this point, where explicit_chart is still incomplete.
struct explicit_chart {
  explicit_id explicit_chart_id;
  Xml_explicit_ast::explicit_chart_items explicit_chart_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_chart, (explicit_chart_id, explicit_chart_items))

struct Explicit_state_item_binding { explicit_binding binding; };
// State items have eight alternatives; besides nested Children, a state can carry Simulink,
// autogen and truth table parts.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_state_item_binding, (binding))
struct Explicit_state_item_children { explicit_children children; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_state_item_children, (children))
struct Explicit_state_item_active_state_output { explicit_active_state_output output; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_state_item_active_state_output, (output))
struct Explicit_state_item_sub_view_s { explicit_sub_view_s sub_view_s; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_state_item_sub_view_s, (sub_view_s))
struct Explicit_state_item_eml { explicit_eml eml; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_state_item_eml, (eml))
struct Explicit_state_item_simulink { explicit_simulink simulink; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_state_item_simulink, (simulink))
struct Explicit_state_item_autogen { explicit_autogen autogen; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_state_item_autogen, (autogen))
struct Explicit_state_item_truth_table { explicit_truth_table truth_table; };
// A truth table is bindings and arrays and contains no explicit_children, so it is held inline.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_state_item_truth_table, (truth_table))
using explicit_state_item =
    std::variant<Explicit_state_item_binding, Explicit_state_item_children, Explicit_state_item_active_state_output,
                 Explicit_state_item_sub_view_s, Explicit_state_item_eml, Explicit_state_item_simulink,
                 Explicit_state_item_autogen, Explicit_state_item_truth_table>;
using explicit_state_items = std::vector<explicit_state_item>;

// Completed here so that Explicit_child_state can hold it by value further down.
struct explicit_state {
  explicit_ssid_number explicit_state_id;
  Xml_explicit_ast::explicit_state_items explicit_state_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_state, (explicit_state_id, explicit_state_items))

struct Explicit_table_item_binding { explicit_binding binding; };
// Like charts and states, a table may nest Children and so is boxed in explicit_child.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_table_item_binding, (binding))
struct Explicit_table_item_layout_info { explicit_layout_info layout_info; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_table_item_layout_info, (layout_info))
struct Explicit_table_item_array { explicit_array array; };
// Among chart, state and table, only a table takes an explicit_array item directly.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_table_item_array, (array))
struct Explicit_table_item_table_ui_prefs { explicit_table_ui_prefs prefs; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_table_item_table_ui_prefs, (prefs))
struct Explicit_table_item_children { explicit_children children; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_table_item_children, (children))
using explicit_table_item =
    std::variant<Explicit_table_item_binding, Explicit_table_item_layout_info, Explicit_table_item_array,
                 Explicit_table_item_table_ui_prefs, Explicit_table_item_children>;
using explicit_table_items = std::vector<explicit_table_item>;

// The last of the three records that Box defers is completed here.
struct explicit_table {
  explicit_id explicit_table_id;
  Xml_explicit_ast::explicit_table_items explicit_table_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_table, (explicit_table_id, explicit_table_items))

struct Explicit_child_chart { explicit_chart chart; };
// Completes the three boxed alternatives; only from here on can code that needs the chart, state
// or table payload of an explicit_child compile.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_child_chart, (chart))
struct Explicit_child_state { explicit_state state; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_child_state, (state))
struct Explicit_child_table { explicit_table table; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_child_table, (table))

struct Explicit_machine_binding { explicit_binding binding; };
// Machine items are bindings, a bindings-only debug element, and Children, under which charts,
// states and the other objects hang.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_machine_binding, (binding))
struct Explicit_machine_debug { explicit_debug debug; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_machine_debug, (debug))
struct Explicit_machine_children { explicit_children children; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_machine_children, (children))
using explicit_machine_item = std::variant<Explicit_machine_binding, Explicit_machine_debug, Explicit_machine_children>;
using explicit_machine_items = std::vector<explicit_machine_item>;

struct explicit_machine {
  explicit_id explicit_machine_id;
  Xml_explicit_ast::explicit_machine_items explicit_machine_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_machine, (explicit_machine_id, explicit_machine_items))

struct explicit_instance {
  // Besides its id, an instance holds only bindings.
  explicit_id explicit_instance_id;
  Xml_explicit_ast::explicit_instance_items explicit_instance_items;
};
QUILLON_RECORD(Xml_explicit_ast, explicit_instance, (explicit_instance_id, explicit_instance_items))

// The children of the "Stateflow" element.
struct Explicit_stateflow_section_machine { explicit_machine machine; };
// The children of the Stateflow element are only machines and instances.
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_stateflow_section_machine, (machine))
struct Explicit_stateflow_section_instance { explicit_instance instance; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_stateflow_section_instance, (instance))
using explicit_stateflow_section_item =
    std::variant<Explicit_stateflow_section_machine, Explicit_stateflow_section_instance>;
using explicit_stateflow_section_items = std::vector<explicit_stateflow_section_item>;

// Explicit_implementation_stateflow in the model layer holds this as its section.
struct Explicit_stateflow_section { explicit_stateflow_section_items items; };
QUILLON_CONSTRUCTOR(Xml_explicit_ast, Explicit_stateflow_section, (items))
using explicit_stateflow_section = Explicit_stateflow_section;

}  // namespace quillon::Xml_explicit_ast
