// The Stateflow part of the deep model (Mdl_stateflow_deep_ast): machines, charts, states,
// transitions, junctions, data, events, targets and chart instances.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "basics/box.hpp"
#include "basics/describe.hpp"
#include "basics/ident.hpp"
#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

// Identifier numbers and references are those of the file; nothing checks that a reference
// names an item. Containers keep the model tree's order of their sub-items. A state holds its
// sub-states through Box.
namespace quillon::Mdl_stateflow_deep_ast {

using ident = quillon::Ident::ident;
using natural = Ast_types::natural;
using deep_text = Ast_types::mdl_text;
using deep_name = Ast_types::mdl_name;
using deep_code = Ast_types::mdl_code;
using matlab_code = Ast_types::mdl_code;
using deep_binding_table = Mdl_basics_deep_ast::deep_binding_table;
using deep_stateflow_id = std::int64_t;
using deep_stateflow_name = Ast_types::mdl_name;
using deep_stateflow_reference = std::int64_t;
using deep_stateflow_number = Mdl_ast::stateflow_number;
using deep_chart_file_number = std::int64_t;
using deep_stateflow_chart_file_number = deep_chart_file_number;
using deep_stateflow_name_option = std::optional<deep_stateflow_name>;
using deep_stateflow_reference_option = std::optional<deep_stateflow_reference>;
using deep_stateflow_execution_order_option = std::optional<natural>;
using deep_stateflow_label_string_option = std::optional<deep_text>;
using deep_stateflow_id_option = std::optional<deep_stateflow_id>;
using deep_stateflow_ssid_number_option = std::optional<natural>;
using deep_stateflow_props_type = deep_binding_table;  // the bindings of a type description

// ---- Enumerations: keyword constants first, then any other text ----------------------------

struct Deep_state_type_and {};
// The seven empty alternatives come from the names AND_STATE, OR_STATE, FUNC_STATE, GROUP_STATE,
// SUB, SUPER and EML_CHART, matched by deep_stateflow_state_type against the identifier's name.
// The same variant is reused as a chart's type, so a chart may carry any of these alternatives.
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_state_type_and, ())
struct Deep_state_type_or {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_state_type_or, ())
struct Deep_state_type_func {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_state_type_func, ())
struct Deep_state_type_group {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_state_type_group, ())
struct Deep_state_type_sub {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_state_type_sub, ())
struct Deep_state_type_super {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_state_type_super, ())
struct Deep_state_type_eml_chart {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_state_type_eml_chart, ())
struct Deep_state_type_string { deep_text text; };
// Any other type name lands here as text, and no warning or error is raised. For example, a state
// whose type is "FOO" becomes Deep_state_type_string with text "FOO".
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_state_type_string, (text))
using deep_stateflow_state_type =
    std::variant<Deep_state_type_and, Deep_state_type_or, Deep_state_type_func, Deep_state_type_group,
                 Deep_state_type_sub, Deep_state_type_super, Deep_state_type_eml_chart, Deep_state_type_string>;
using deep_stateflow_chart_type = deep_stateflow_state_type;

// CONNECTIVE_JUNCTION and HISTORY_JUNCTION map to the two empty alternatives. Every other junction
// type name is kept as text in Deep_junction_type_string.
struct Deep_junction_type_connective_junction {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_junction_type_connective_junction, ())
struct Deep_junction_type_history_junction {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_junction_type_history_junction, ())
struct Deep_junction_type_string { deep_text text; };
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_junction_type_string, (text))
using deep_stateflow_junction_type = std::variant<Deep_junction_type_connective_junction,
                                                  Deep_junction_type_history_junction, Deep_junction_type_string>;

// Only the name SUB gets its own alternative. Any other transition type name, whatever it is,
// becomes Deep_transition_type_string.
struct Deep_transition_type_sub {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_transition_type_sub, ())
struct Deep_transition_type_string { deep_text text; };
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_transition_type_string, (text))
using deep_stateflow_transition_type = std::variant<Deep_transition_type_sub, Deep_transition_type_string>;
using deep_stateflow_transition_type_option = std::optional<deep_stateflow_transition_type>;

// For data and for events.
struct Deep_scope_constant_data {};
// Each of the thirteen empty alternatives matches one scope name of deep_stateflow_data_scope, for
// example INPUT_EVENT to Deep_scope_input_event. Data and events share this variant and neither
// converter checks which alternative it gets, so an event may hold a data scope and a data item an
// event scope.
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_constant_data, ())
struct Deep_scope_data_store_memory_data {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_data_store_memory_data, ())
struct Deep_scope_exported_data {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_exported_data, ())
struct Deep_scope_function_input_data {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_function_input_data, ())
struct Deep_scope_function_output_data {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_function_output_data, ())
struct Deep_scope_input_data {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_input_data, ())
struct Deep_scope_input_event {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_input_event, ())
struct Deep_scope_local_data {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_local_data, ())
struct Deep_scope_local_event {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_local_event, ())
struct Deep_scope_output_data {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_output_data, ())
struct Deep_scope_output_event {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_output_event, ())
struct Deep_scope_parameter_data {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_parameter_data, ())
struct Deep_scope_temporary_data {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_temporary_data, ())
struct Deep_scope_data_string { std::string text; };  // a plain text, not an Ast_types.mdl_text
// An unmatched scope name is stored here exactly as the identifier's name.
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_scope_data_string, (text))
using deep_stateflow_data_scope =
    std::variant<Deep_scope_constant_data, Deep_scope_data_store_memory_data, Deep_scope_exported_data,
                 Deep_scope_function_input_data, Deep_scope_function_output_data, Deep_scope_input_data,
                 Deep_scope_input_event, Deep_scope_local_data, Deep_scope_local_event, Deep_scope_output_data,
                 Deep_scope_output_event, Deep_scope_parameter_data, Deep_scope_temporary_data,
                 Deep_scope_data_string>;

struct Deep_data_reference_chart { deep_stateflow_reference reference; };
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_data_reference_chart, (reference))
struct Deep_data_reference_machine { deep_stateflow_reference reference; };
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_data_reference_machine, (reference))
using deep_data_reference = std::variant<Deep_data_reference_chart, Deep_data_reference_machine>;

// EITHER_EDGE_EVENT, FALLING_EDGE_EVENT, FUNCTION_CALL_EVENT and RISING_EDGE_EVENT map to these
// four alternatives.
struct Deep_event_trigger_either_edge_event {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_event_trigger_either_edge_event, ())
struct Deep_event_trigger_falling_edge_event {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_event_trigger_falling_edge_event, ())
struct Deep_event_trigger_function_call_event {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_event_trigger_function_call_event, ())
struct Deep_event_trigger_rising_edge_event {};
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_event_trigger_rising_edge_event, ())
struct Deep_event_trigger_ident { quillon::Ident::ident ident; };
// An unknown trigger keeps the whole identifier rather than only its text. Its conversion also
// emits a warning, which makes it the only enumeration here that warns.
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_event_trigger_ident, (ident))
using deep_stateflow_event_trigger =
    std::variant<Deep_event_trigger_either_edge_event, Deep_event_trigger_falling_edge_event,
                 Deep_event_trigger_function_call_event, Deep_event_trigger_rising_edge_event,
                 Deep_event_trigger_ident>;

// ---- Records --------------------------------------------------------------------------------

// The size text is "-1" when the file gives none.
struct deep_stateflow_props_array {
  // Filled from the array's size entry. A second size entry in the same array stops the conversion
  // as multiply defined.
  deep_text deep_props_array_item_size;
  // Absent when the array has no firstIndex entry. Like the size, it may appear at most once.
  std::optional<deep_text> deep_props_array_item_first_index;
  // Every other entry of the array, added in the order the file gives them.
  deep_binding_table deep_props_array_item_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_props_array,
               (deep_props_array_item_size, deep_props_array_item_first_index, deep_props_array_item_binding_table))

struct deep_stateflow_data_props {
  // Present only when the props hold an array entry. A second array entry stops the conversion.
  std::optional<deep_stateflow_props_array> deep_props_array;
  // Present only when the props hold a type entry, which is likewise allowed once per props.
  std::optional<deep_stateflow_props_type> deep_props_type;
  // The props entries that are neither an array nor a type.
  deep_binding_table deep_props_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_data_props,
               (deep_props_array, deep_props_type, deep_props_binding_table))

// Kept as the file gives them; nothing reads them.
struct deep_intersection {
  // The converter accepts exactly eight numbers and stops on any other count, so the eight fields
  // always come from one complete list, taken in its order.
  deep_stateflow_number i0;
  deep_stateflow_number i1;
  deep_stateflow_number i2;
  deep_stateflow_number i3;
  deep_stateflow_number i4;
  deep_stateflow_number i5;
  deep_stateflow_number i6;
  deep_stateflow_number i7;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_intersection, (i0, i1, i2, i3, i4, i5, i6, i7))

struct deep_transition_src {
  // Absent when the src entry holds no reference. Its intersection, by contrast, must be present.
  std::optional<deep_stateflow_id> src_id;
  deep_intersection src_intersection;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_transition_src, (src_id, src_intersection))
struct deep_transition_dst {
  // Follows the same rule as the source end: the reference is optional and the intersection is
  // required, and each may appear at most once.
  std::optional<deep_stateflow_id> dst_id;
  deep_intersection dst_intersection;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_transition_dst, (dst_id, dst_intersection))

struct deep_stateflow_state_eml {
  // Optional for a state. A state's eml entry must not contain a name entry.
  std::optional<deep_code> state_eml_script;
  deep_binding_table state_eml_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_state_eml, (state_eml_script, state_eml_binding_table))

struct deep_stateflow_chart_eml {
  // Required for a chart's eml, which must not contain a script entry.
  deep_name chart_eml_name;
  // These bindings are kept, but the conversion warns whenever the table is not empty.
  deep_binding_table chart_eml_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_chart_eml, (chart_eml_name, chart_eml_binding_table))

struct deep_stateflow_junction {
  // Taken from the junction record of the model tree, not from a keyed entry.
  deep_stateflow_id deep_junction_id;
  std::optional<natural> deep_junction_ssid_number;
  // Required: a junction without a type entry stops the conversion.
  deep_stateflow_junction_type deep_junction_type;
  // Optional, and copied as it is.
  std::optional<deep_text> deep_junction_label_string;
  deep_binding_table deep_junction_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_junction,
               (deep_junction_id, deep_junction_ssid_number, deep_junction_type, deep_junction_label_string,
                deep_junction_binding_table))
using deep_stateflow_junctions = std::vector<deep_stateflow_junction>;

// A transition requires src and dst entries. Its ssIdNumber, type, labelString and executionOrder
// entries are optional. Entries for eml, chartFileNumber, name, scope, props and trigger must be
// absent.
struct deep_stateflow_transition {
  deep_stateflow_id deep_transition_id;
  std::optional<natural> deep_transition_ssid_number;
  // Stays empty when the transition has no type entry. The conversion never fills in a default.
  std::optional<deep_stateflow_transition_type> deep_transition_type;
  std::optional<deep_text> deep_transition_label_string;
  Mdl_stateflow_deep_ast::deep_transition_src deep_transition_src;
  Mdl_stateflow_deep_ast::deep_transition_dst deep_transition_dst;
  // Converted to a natural only when an executionOrder entry is present.
  std::optional<natural> deep_transition_execution_order;
  deep_binding_table deep_transition_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_transition,
               (deep_transition_id, deep_transition_ssid_number, deep_transition_type, deep_transition_label_string,
                deep_transition_src, deep_transition_dst, deep_transition_execution_order,
                deep_transition_binding_table))
using deep_stateflow_transitions = std::vector<deep_stateflow_transition>;

// An event requires name, scope and trigger entries and refuses every other keyed entry.
struct deep_stateflow_event {
  deep_stateflow_id deep_event_id;
  deep_stateflow_name deep_event_name;
  deep_stateflow_data_scope deep_event_scope;
  deep_stateflow_event_trigger deep_event_trigger;
  deep_binding_table deep_event_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_event,
               (deep_event_id, deep_event_name, deep_event_scope, deep_event_trigger, deep_event_binding_table))
using deep_stateflow_events = std::vector<deep_stateflow_event>;

// A data item requires name, scope and props entries. Its ssIdNumber entry is optional, and the
// other keys must be absent.
struct deep_stateflow_data {
  deep_stateflow_id deep_data_id;
  deep_stateflow_name deep_data_name;
  std::optional<natural> deep_data_ssid_number;
  deep_stateflow_data_scope deep_data_scope;
  // Always set, because props is required. Any of its three parts may still be empty.
  deep_stateflow_data_props deep_data_props;
  deep_binding_table deep_data_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_data,
               (deep_data_id, deep_data_name, deep_data_ssid_number, deep_data_scope, deep_data_props,
                deep_data_binding_table))
using deep_stateflow_datas = std::vector<deep_stateflow_data>;

// The forward declaration lets a state hold a vector of boxed states of its own type.
struct deep_stateflow_state;
using deep_stateflow_states = std::vector<Box<deep_stateflow_state>>;
// A state requires type and labelString entries. Its ssIdNumber, executionOrder and eml entries
// are optional. Entries for chartFileNumber, name, scope, props, trigger, src and dst must be
// absent.
struct deep_stateflow_state {
  deep_stateflow_id deep_state_id;
  std::optional<natural> deep_state_ssid_number;
  deep_stateflow_state_type deep_state_type;
  deep_text deep_state_label_string;
  std::optional<natural> deep_state_execution_order;
  std::optional<Mdl_stateflow_deep_ast::deep_stateflow_state_eml> deep_stateflow_state_eml;
  // Data, events and junctions are filled when the state's sub-item step runs. Its sub-states and
  // transitions are filled later by the tree walk.
  deep_stateflow_datas deep_stateflow_state_datas;
  deep_stateflow_events deep_stateflow_state_events;
  deep_stateflow_junctions deep_stateflow_state_junctions;
  // Appended in the model tree's order as each sub-state is finished.
  deep_stateflow_states deep_stateflow_state_states;
  // Converted only after every sub-state of this state is complete.
  deep_stateflow_transitions deep_stateflow_state_transitions;
  deep_binding_table deep_state_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_state,
               (deep_state_id, deep_state_ssid_number, deep_state_type, deep_state_label_string,
                deep_state_execution_order, deep_stateflow_state_eml, deep_stateflow_state_datas,
                deep_stateflow_state_events, deep_stateflow_state_junctions, deep_stateflow_state_states,
                deep_stateflow_state_transitions, deep_state_binding_table))

struct deep_stateflow_target {
  // A target may carry only an optional name entry. Every other keyed entry must be absent.
  deep_stateflow_id deep_target_id;
  std::optional<deep_stateflow_name> deep_target_name;
  deep_binding_table deep_target_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_target,
               (deep_target_id, deep_target_name, deep_target_binding_table))
using deep_stateflow_targets = std::vector<deep_stateflow_target>;

// A chart requires name and chartFileNumber entries. Its type and eml entries are optional.
// Entries for executionOrder, labelString, scope, props, ssIdNumber, trigger, src and dst must be
// absent.
struct deep_stateflow_chart {
  deep_stateflow_id deep_chart_id;
  deep_stateflow_name deep_chart_name;
  deep_stateflow_chart_file_number deep_chart_file_number;
  // Uses the state type table, so for example OR_STATE gives Deep_state_type_or here too.
  std::optional<deep_stateflow_chart_type> deep_chart_type;
  std::optional<Mdl_stateflow_deep_ast::deep_stateflow_chart_eml> deep_stateflow_chart_eml;
  deep_stateflow_datas deep_stateflow_chart_datas;
  deep_stateflow_events deep_stateflow_chart_events;
  deep_stateflow_junctions deep_stateflow_chart_junctions;
  // Each element is the root of a fully converted state tree.
  deep_stateflow_states deep_stateflow_chart_states;
  deep_stateflow_transitions deep_stateflow_chart_transitions;
  deep_binding_table deep_chart_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_chart,
               (deep_chart_id, deep_chart_name, deep_chart_file_number, deep_chart_type, deep_stateflow_chart_eml,
                deep_stateflow_chart_datas, deep_stateflow_chart_events, deep_stateflow_chart_junctions,
                deep_stateflow_chart_states, deep_stateflow_chart_transitions, deep_chart_binding_table))
using deep_stateflow_charts = std::vector<deep_stateflow_chart>;

// A machine's only keyed entry is an optional name. Its four lists come from the machine's charts,
// data, events and targets in model-tree order.
struct deep_stateflow_machine {
  deep_stateflow_id deep_machine_id;
  std::optional<deep_stateflow_name> deep_machine_name;
  deep_stateflow_charts deep_stateflow_machine_charts;
  deep_stateflow_datas deep_stateflow_machine_datas;
  deep_stateflow_events deep_stateflow_machine_events;
  deep_stateflow_targets deep_stateflow_machine_targets;
  deep_binding_table deep_machine_binding_table;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_machine,
               (deep_machine_id, deep_machine_name, deep_stateflow_machine_charts, deep_stateflow_machine_datas,
                deep_stateflow_machine_events, deep_stateflow_machine_targets, deep_machine_binding_table))

// An instance of a chart of a machine.
struct deep_stateflow_instance {
  // All four fields are copied straight from the model tree's instance. No keyed entries are read
  // for an instance, so none are checked.
  deep_stateflow_id deep_instance_id;
  deep_stateflow_name deep_instance_name;
  deep_stateflow_reference deep_instance_machine_ref;
  deep_stateflow_reference deep_instance_chart_ref;
};
QUILLON_RECORD(Mdl_stateflow_deep_ast, deep_stateflow_instance,
               (deep_instance_id, deep_instance_name, deep_instance_machine_ref, deep_instance_chart_ref))

// ---- The section ----------------------------------------------------------------------------

struct Deep_stateflow_section_machine { deep_stateflow_machine machine; };
// Wraps a converted machine as one section item.
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_stateflow_section_machine, (machine))
struct Deep_stateflow_section_instance { deep_stateflow_instance instance; };
// Wraps a copied instance as one section item.
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_stateflow_section_instance, (instance))
using deep_stateflow_section_item = std::variant<Deep_stateflow_section_machine, Deep_stateflow_section_instance>;
using deep_stateflow_section_items = std::vector<deep_stateflow_section_item>;

// The items in the reverse order of the model tree.
struct Deep_stateflow_section { deep_stateflow_section_items items; };
// Built by mapping each model-tree item in turn and then reversing the whole vector.
QUILLON_CONSTRUCTOR(Mdl_stateflow_deep_ast, Deep_stateflow_section, (items))
using deep_stateflow_section = Deep_stateflow_section;

}  // namespace quillon::Mdl_stateflow_deep_ast
