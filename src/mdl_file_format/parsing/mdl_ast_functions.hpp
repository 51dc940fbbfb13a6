// Ready-made model-tree values shared by the readers and the later passes (Mdl_ast_functions):
// the preset identifiers of the parameter names they look up, and small constructors.
#pragma once
#include <string>
#include <utility>

#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_ast_functions {

// A binding of any value type.
template <class V>
Binding::ident_binding<V> make_binding(Ident::ident id, V value) {
  return Binding::ident_binding<V>{std::move(id), std::move(value)};
}
// An identifier of the text as it stands, unchecked: for texts that are identifiers by
// construction (Ast_types::ident_from_string checks its text).
Ident::ident make_ident(std::string text);
// The one-component dotted name of the text, unchecked.
Mdl_ast::configuration_longident make_configuration_longident(std::string text);
// A line of a BlockInterfaceParameters section: the parameter's name and its type name.
Mdl_ast::interface_block_parameter make_interface_block_parameter(Ident::ident name,
                                                                  Mdl_ast::interface_block_parameter_type type);
// The name of a vendor: "Simulink", "Scicos", "RTW", or the identifier's text.
Ast_types::mdl_name mdl_name_of_vendor(const Mdl_ast::vendor_ident& vendor);

// Preset identifiers: each made once, on first use, and shared read-only; each equals any
// identifier read from a file with the same text (case matters).
// Parameter names of the model.
const Ident::ident& ident_data_type();                   // "DataType"
const Ident::ident& ident_dimension();                   // "Dimension"
const Ident::ident& ident_location();                    // "Location"
const Ident::ident& ident_port();                        // "Port"
const Ident::ident& ident_port_dimensions();             // "PortDimensions"
const Ident::ident& ident_port_number();                 // "PortNumber"
const Ident::ident& ident_string();                      // "String"
const Ident::ident& ident_saved_character_encoding();    // "SavedCharacterEncoding"
const Ident::ident& ident_side();                        // "Side"
const Ident::ident& ident_system();                      // "System"
const Ident::ident& ident_tag();                         // "Tag"
const Ident::ident& ident_treat_as_atomic_unit();        // "TreatAsAtomicUnit"
const Ident::ident& ident_sf_block_type();               // "SFBlockType"
const Ident::ident& ident_system_sample_time();          // "SystemSampleTime"
const Ident::ident& ident_zoom_factor();                 // "ZoomFactor"
const Ident::ident& ident_action_type();                 // "ActionType"
const Ident::ident& ident_array();                       // "Array"
const Ident::ident& ident_trigger_type();                // "TriggerType"
const Ident::ident& ident_value();                       // "Value"
const Ident::ident& ident_interface_name();              // "InterfaceName"
const Ident::ident& ident_text();                        // "Text"
const Ident::ident& ident_type();                        // "Type"
const Ident::ident& ident_version();                     // "Version"
const Ident::ident& ident_param_index_for_init_from_workspace();  // "paramIndexForInitFromWorkspace"
// The lower-case keys of the Stateflow section.
const Ident::ident& ident_sf_chart();                     // "chart"
const Ident::ident& ident_sf_data();                      // "data"
const Ident::ident& ident_sf_dst();                       // "dst"
const Ident::ident& ident_sf_eml();                       // "eml"
const Ident::ident& ident_sf_enable();                    // "enable"
const Ident::ident& ident_sf_event();                     // "event"
const Ident::ident& ident_sf_execution_order();           // "executionOrder"
const Ident::ident& ident_sf_first_data();                // "firstData"
const Ident::ident& ident_sf_first_event();               // "firstEvent"
const Ident::ident& ident_sf_first_index();               // "firstIndex"
const Ident::ident& ident_sf_first_junction();            // "firstJunction"
const Ident::ident& ident_sf_first_transition();          // "firstTransition"
const Ident::ident& ident_sf_first_target();              // "firstTarget"
const Ident::ident& ident_sf_id();                        // "id"
const Ident::ident& ident_sf_instance();                  // "instance"
const Ident::ident& ident_sf_intersection();              // "intersection"
const Ident::ident& ident_sf_junction();                  // "junction"
const Ident::ident& ident_sf_label_string();              // "labelString"
const Ident::ident& ident_sf_link_node();                 // "linkNode"
const Ident::ident& ident_sf_machine();                   // "machine"
const Ident::ident& ident_sf_chart_file_number();         // "chartFileNumber"
const Ident::ident& ident_sf_name();                      // "name"
const Ident::ident& ident_sf_props();                     // "props"
const Ident::ident& ident_sf_scope();                     // "scope"
const Ident::ident& ident_sf_size();                      // "size"
const Ident::ident& ident_sf_src();                       // "src"
const Ident::ident& ident_sf_ss_id_number();              // "ssIdNumber"
const Ident::ident& ident_sf_target();                    // "target"
const Ident::ident& ident_sf_transition();                // "transition"
const Ident::ident& ident_sf_tree_node();                 // "treeNode"
const Ident::ident& ident_sf_trigger();                   // "trigger"
const Ident::ident& ident_sf_type();                      // "type"
const Ident::ident& ident_sf_script();                    // "script"

// The vendor class name ConfigSet, which the lexer reads as a keyword.
const Mdl_ast::configuration_longident& longident_config_set();

// Bindings of the keyword entries that the grammar stores under a preset identifier.
template <class V>
Binding::ident_binding<V> make_dimension_binding(V value) { return make_binding(ident_dimension(), std::move(value)); }
template <class V>
Binding::ident_binding<V> make_port_binding(V value) { return make_binding(ident_port(), std::move(value)); }
template <class V>
Binding::ident_binding<V> make_port_number_binding(V value) {
  return make_binding(ident_port_number(), std::move(value));
}
template <class V>
Binding::ident_binding<V> make_system_binding(V value) { return make_binding(ident_system(), std::move(value)); }
template <class V>
Binding::ident_binding<V> make_treat_as_atomic_unit_binding(V value) {
  return make_binding(ident_treat_as_atomic_unit(), std::move(value));
}
template <class V>
Binding::ident_binding<V> make_sf_block_type_binding(V value) {
  return make_binding(ident_sf_block_type(), std::move(value));
}

}  // namespace quillon::Mdl_ast_functions
