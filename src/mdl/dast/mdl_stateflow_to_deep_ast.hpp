// Mdl_stateflow_to_deep_ast: the Stateflow section of a model tree to the deep model's Stateflow
// section, item by item, checking which keys each item kind must have, may have and must not have.
//
// Errors are Say::Error "Mdl_stateflow_to_deep_ast: <message>"; warnings are
// "Mdl_stateflow_to_deep_ast: in Simulink file <source>, <message>". A binding that cannot be
// converted fails as Mdl_deep_basics::deep_binding fails.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/dast/mdl_stateflow_deep_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_stateflow_to_deep_ast {

[[noreturn]] void fatal_error(const std::string& message);
void warning(const std::string& message);

// The working record of one item: one slot per keyed entry kind, and its own binding table.
struct classified_stateflow_section_items {
  std::optional<Ast_types::mdl_name> name;
  std::optional<Ident::ident> trigger;
  std::optional<std::int64_t> chart_file_number;
  std::optional<Ident::ident> type;
  std::optional<Mdl_ast::stateflow_eml_items> eml;
  std::optional<std::int64_t> execution_order;
  std::optional<Ast_types::mdl_text> label_string;
  std::optional<Ident::ident> scope;
  std::optional<Mdl_ast::stateflow_props_items> props;
  std::optional<std::int64_t> ssid_number;
  std::optional<Mdl_ast::stateflow_src_dst_items> src;
  std::optional<Mdl_ast::stateflow_src_dst_items> dst;
  Mdl_basics_deep_ast::deep_binding_table bindings;
};
classified_stateflow_section_items classify_stateflow_items(const Mdl_ast::stateflow_items& items);

// Required: an empty slot is refused.
[[noreturn]] void field_not_found(const std::string& key, const std::string& item_name);
template <class T>
const T& find_field(const std::string& key, const std::string& item_name, const std::optional<T>& slot) {
  if (!slot) field_not_found(key, item_name);
  return *slot;
}
// Optional: an empty slot gives nothing, and a debug trace.
void trace_missing_field(const std::string& key, const std::string& item_name);
template <class T>
std::optional<T> find_field_option(const std::string& key, const std::string& item_name, const std::optional<T>& slot) {
  if (!slot) trace_missing_field(key, item_name);
  return slot;
}
// Must be absent: a filled slot is refused.
[[noreturn]] void field_should_be_empty(const std::string& key, const std::string& item_name);
template <class T>
void check_field_empty(const std::string& key, const std::string& item_name, const std::optional<T>& slot) {
  if (slot) field_should_be_empty(key, item_name);
}

Mdl_stateflow_deep_ast::deep_stateflow_state_type deep_stateflow_state_type(const Ident::ident& type);
Mdl_stateflow_deep_ast::deep_stateflow_junction_type deep_stateflow_junction_type(const Ident::ident& type);
Mdl_stateflow_deep_ast::deep_stateflow_transition_type deep_stateflow_transition_type(const Ident::ident& type);
Mdl_stateflow_deep_ast::deep_stateflow_data_scope deep_stateflow_data_scope(const Ident::ident& scope);
Mdl_stateflow_deep_ast::deep_stateflow_data_scope find_scope_field(const std::string& item_name,
                                                                   const std::optional<Ident::ident>& slot);
// An unknown trigger is kept, with a warning.
Mdl_stateflow_deep_ast::deep_stateflow_event_trigger deep_stateflow_event_trigger(const Ident::ident& trigger);
Mdl_stateflow_deep_ast::deep_stateflow_event_trigger find_trigger_field(const std::string& item_name,
                                                                        const std::optional<Ident::ident>& slot);

// The two slots of one transition end.
struct classified_stateflow_src_dst_items {
  std::optional<std::int64_t> ref;
  std::optional<Mdl_ast::stateflow_numbers> intersection;
};
classified_stateflow_src_dst_items classify_stateflow_src_dst_items(const std::string& key,
                                                                    const Mdl_ast::stateflow_src_dst_items& items);
Mdl_stateflow_deep_ast::deep_intersection deep_intersection(const Mdl_ast::stateflow_numbers& numbers);
Mdl_stateflow_deep_ast::deep_transition_src deep_stateflow_src(const std::string& key,
                                                               const Mdl_ast::stateflow_src_dst_items& items);
Mdl_stateflow_deep_ast::deep_transition_dst deep_stateflow_dst(const std::string& key,
                                                               const Mdl_ast::stateflow_src_dst_items& items);

struct classified_stateflow_eml_items {
  std::optional<Ast_types::mdl_name> name;
  std::optional<Ast_types::mdl_code> script;
  Mdl_basics_deep_ast::deep_binding_table bindings;
};
classified_stateflow_eml_items classify_stateflow_eml_items(const std::string& item_name,
                                                            const Mdl_ast::stateflow_eml_items& items);
std::optional<Mdl_stateflow_deep_ast::deep_stateflow_state_eml> deep_stateflow_state_eml_opt(
    const std::string& item_name, const std::optional<Mdl_ast::stateflow_eml_items>& slot);
std::optional<Mdl_stateflow_deep_ast::deep_stateflow_chart_eml> deep_stateflow_chart_eml_opt(
    const std::string& item_name, const std::optional<Mdl_ast::stateflow_eml_items>& slot);

struct classified_stateflow_props_items {
  std::optional<Mdl_stateflow_deep_ast::deep_stateflow_props_array> array;
  std::optional<Mdl_stateflow_deep_ast::deep_stateflow_props_type> type;
  Mdl_basics_deep_ast::deep_binding_table bindings;
};
classified_stateflow_props_items classify_stateflow_props_items(const Mdl_ast::stateflow_props_items& items);
Mdl_stateflow_deep_ast::deep_stateflow_props_array deep_stateflow_props_array(
    const Mdl_ast::stateflow_props_array_items& items);
Mdl_stateflow_deep_ast::deep_stateflow_props_type deep_stateflow_props_type(
    const Mdl_ast::stateflow_props_type_items& items);
Mdl_stateflow_deep_ast::deep_stateflow_data_props deep_stateflow_data_props(
    const Mdl_ast::stateflow_props_items& items);

Mdl_stateflow_deep_ast::deep_stateflow_machine deep_stateflow_machine(const Mdl_ast::stateflow_machine& machine);
Mdl_stateflow_deep_ast::deep_stateflow_target deep_stateflow_target(const Mdl_ast::stateflow_target& target);
Mdl_stateflow_deep_ast::deep_stateflow_chart deep_stateflow_chart(const Mdl_ast::stateflow_chart& chart);
// States nest as deep as the reader accepts without using the stack for each level.
Mdl_stateflow_deep_ast::deep_stateflow_state deep_stateflow_state(const Mdl_ast::stateflow_state& state);
Mdl_stateflow_deep_ast::deep_stateflow_junction deep_stateflow_junction(const Mdl_ast::stateflow_junction& junction);
Mdl_stateflow_deep_ast::deep_stateflow_transition deep_stateflow_transition(
    const Mdl_ast::stateflow_transition& transition);
Mdl_stateflow_deep_ast::deep_stateflow_data deep_stateflow_data(const Mdl_ast::stateflow_data& data);
Mdl_stateflow_deep_ast::deep_stateflow_event deep_stateflow_event(const Mdl_ast::stateflow_event& event);

Mdl_stateflow_deep_ast::deep_stateflow_instance deep_stateflow_section_instance(
    const Mdl_ast::stateflow_instance& instance);
Mdl_stateflow_deep_ast::deep_stateflow_section_item deep_stateflow_section_item(
    const Mdl_ast::stateflow_section_item& item);
// The items in reverse order: the first of the model tree comes last.
Mdl_stateflow_deep_ast::deep_stateflow_section deep_stateflow_section(const Mdl_ast::stateflow_section& section);

}  // namespace quillon::Mdl_stateflow_to_deep_ast
