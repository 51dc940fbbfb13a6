// The conversion of an explicit Stateflow section: translator tables keyed by binding name,
// working records per element, one conversion per kind.
#include "slx_file_format/explicit/xml_stateflow_to_mdl_stateflow.hpp"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "basics/conversions.hpp"
#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"
#include "slx_file_format/explicit/xml_translating_basics.hpp"
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

namespace quillon::Xml_stateflow_to_mdl_stateflow {
namespace {

namespace X = Xml_explicit_ast;
namespace M = Mdl_ast;
namespace B = Xml_translating_basics;
namespace F = Mdl_ast_functions;

// Converts an explicit Stateflow section, made of machines and instances, into the model tree's
// Stateflow section by recursing through machines, charts, states and their children. Plain
// name/text bindings go through static translator tables keyed by binding name: each table gives
// typed items for known names and a generic binding for the rest, except the source/destination
// table, which has no fallback. Charts, states and machines sort their converted children into
// per-kind vectors of a working record, then build the result from those vectors in document
// order. Elements the model tree cannot hold are dropped with a warning. Misplaced child kinds,
// malformed numbers and incomplete instances end the run through fatal, which throws.
constexpr const char* module_name = "Xml_stateflow_to_mdl_stateflow";

// Never returns, because B::fatal_error throws Say::Error with the module name as context, so
// callers can use it where a value is required.
[[noreturn]] void fatal(const std::string& message) { B::fatal_error(module_name, message); }
// Prints only when warnings are enabled in the configuration, prefixed with the module name.
void warn(const std::string& message) { B::warning(module_name, message); }

// Takes the text from either alternative of the bound value, so a classified value loses its class
// here and translators see only text.
const std::string& txt_value_of_explicit_bound_value(const X::explicit_document_value& v) {
  if (const auto* d = std::get_if<X::Ddv>(&v)) return d->text;
  return std::get<X::Ddv_classified>(v).text;
}

const std::string& ident_name_of_binding(const X::explicit_binding& b) { return b.bound_ident.name; }

// Only a leading "-" is allowed, not the "+" the integer conversion also takes.
std::int64_t unatural_of_string(const std::string& text) {
  // n stays empty when the text starts with '+' or when the conversion throws Failure, and both
  // cases reach the same fatal message; for example "12" gives 12, while "+12" and "-3" are fatal.
  std::optional<std::int64_t> n;
  if (text.empty() || text.front() != '+') {
    try {
      n = int_of_string(text);
    } catch (const Failure&) {
    }
  }
  if (!n || *n < 0) fatal(Format::sprintf("%S is not a natural", text));
  return *n;
}

// Instance references: the integer conversion and the natural check, their own failures.
std::int64_t reference_of_string(const std::string& text) { return Unatural_types::to_natural(int_of_string(text)).to_int(); }

// Used where a table has no fallback; for a binding named foo in a source group the message reads
// "spurious binding for foo in src".
[[noreturn]] void fatal_error_of_explicit_binding(const std::string& context, const X::explicit_binding& b) {
  fatal(Format::sprintf("spurious binding for %s in %s", ident_name_of_binding(b), context));
}

// An empty list returns silently; otherwise the owner word and id name the element, as in
// "encountering chart items in state 5", and the call throws.
template <class L>
void check_empty(const char* kind, const char* owner, std::int64_t id, const L& list) {
  if (list.empty()) return;
  const std::string k = kind, o = owner;
  fatal(Format::sprintf("encountering %s items in %s %s", k, o, std::to_string(id)));
}

// Wraps a value under an identifier as the generic item kind used for unlisted or grouped
// bindings.
M::stateflow_item make_stateflow_binding(const Ident::ident& id, M::model_value v) {
  return M::Stateflow_binding{M::binding{id, std::move(v)}};
}

// Converts a group of bindings in property mode and boxes them as one nested value, so a group
// such as a slide or range becomes a single binding whose value is a list.
M::model_value model_value_of_explicit_bindings(const X::explicit_bindings& bs) {
  return Box<M::Value_bindings>(M::Value_bindings{B::bindings(true, bs)});
}

M::binding binding_of_explicit_bindings(const Ident::ident& id, const X::explicit_bindings& bs) {
  return {id, model_value_of_explicit_bindings(bs)};
}

M::stateflow_item stateflow_binding_of_explicit_bindings(const Ident::ident& id, const X::explicit_bindings& bs) {
  return make_stateflow_binding(id, model_value_of_explicit_bindings(bs));
}

M::stateflow_item stateflow_item_of_name(const std::string& text) { return M::Stateflow_name{Ast_types::Mdl_name{text}}; }

// The module's own identifiers, made on first use.
const Ident::ident& ident_ssid() { static const Ident::ident i = Ast_types::ident_from_string("SSID"); return i; }
const Ident::ident& ident_sub_view_s() { static const Ident::ident i = Ast_types::ident_from_string("subviewS"); return i; }
const Ident::ident& ident_range() { static const Ident::ident i = Ast_types::ident_from_string("range"); return i; }
const Ident::ident& ident_active_state_output() {
  static const Ident::ident i = Ast_types::ident_from_string("activeStateOutput");
  return i;
}
const Ident::ident& ident_slide() { static const Ident::ident i = Ast_types::ident_from_string("slide"); return i; }
const Ident::ident& ident_fixpt() { static const Ident::ident i = Ast_types::ident_from_string("fixpt"); return i; }
const Ident::ident& ident_simulink() { static const Ident::ident i = Ast_types::ident_from_string("simulink"); return i; }

// A table from binding names to translators of the binding's text; other names go to a fallback.
template <class T>
struct translator_table {
  // Keyed by the binding's identifier name; each translator receives only the bound text.
  std::unordered_map<std::string, std::function<T(const std::string&)>> translators;
  // Receives the whole binding, so it can keep the identifier and any value class.
  std::function<T(const X::explicit_binding&)> fallback;
};

// Example: with the default table, a binding named by ident_sf_execution_order with text "3"
// becomes Stateflow_execution_order{3}, while a name missing from the map goes to the fallback.
template <class T>
T explicit_binding_converter(const translator_table<T>& table, const X::explicit_binding& b) {
  const auto it = table.translators.find(ident_name_of_binding(b));
  if (it == table.translators.end()) return table.fallback(b);
  return it->second(txt_value_of_explicit_bound_value(b.bound_value));
}

// The result has the same length and order as the input bindings.
template <class T>
std::vector<T> convert_all(const translator_table<T>& table, const X::explicit_bindings& bs) {
  std::vector<T> result;
  result.reserve(bs.size());
  for (const auto& b : bs) result.push_back(explicit_binding_converter(table, b));
  return result;
}

M::stateflow_item identifier_item_scope(const std::string& t) { return M::Stateflow_scope{Ast_types::ident_from_string(t)}; }
M::stateflow_item identifier_item_trigger(const std::string& t) { return M::Stateflow_trigger{Ast_types::ident_from_string(t)}; }
M::stateflow_item identifier_item_type(const std::string& t) { return M::Stateflow_type{Ast_types::ident_from_string(t)}; }

// Built once on first call as a function-local static. Numeric fields go through
// unatural_of_string, so a malformed or negative number is fatal, and names outside the map become
// property-mode bindings.
const translator_table<M::stateflow_item>& default_translators() {
  static const translator_table<M::stateflow_item> table{
      {
          {F::ident_sf_execution_order().name, [](const std::string& t) -> M::stateflow_item { return M::Stateflow_execution_order{unatural_of_string(t)}; }},
          {F::ident_sf_label_string().name, [](const std::string& t) -> M::stateflow_item { return M::Stateflow_label_string{Ast_types::Mdl_text{t}}; }},
          {F::ident_sf_chart_file_number().name, [](const std::string& t) -> M::stateflow_item { return M::Stateflow_chart_file_number{unatural_of_string(t)}; }},
          {F::ident_sf_name().name, stateflow_item_of_name},
          {F::ident_sf_scope().name, identifier_item_scope},
          {F::ident_sf_ss_id_number().name, [](const std::string& t) -> M::stateflow_item { return M::Stateflow_ssid_number{unatural_of_string(t)}; }},
          {F::ident_sf_trigger().name, identifier_item_trigger},
          {F::ident_sf_type().name, identifier_item_type},
      },
      [](const X::explicit_binding& b) -> M::stateflow_item { return M::Stateflow_binding{B::binding(true, b)}; },
  };
  return table;
}

// For the items of an eml element, script and name become typed items, and every other binding
// becomes a property-mode binding.
const translator_table<M::stateflow_eml_item>& eml_translators() {
  static const translator_table<M::stateflow_eml_item> table{
      {
          {F::ident_sf_script().name, [](const std::string& t) -> M::stateflow_eml_item { return M::Stateflow_eml_script{Ast_types::Mdl_code{Ast_types::Mdl_text{t}}}; }},
          {F::ident_sf_name().name, [](const std::string& t) -> M::stateflow_eml_item { return M::Stateflow_eml_name{Ast_types::Mdl_name{t}}; }},
      },
      [](const X::explicit_binding& b) -> M::stateflow_eml_item { return M::Stateflow_eml_binding{B::binding(true, b)}; },
  };
  return table;
}

// Size and first index keep their text unparsed as Mdl_text; other bindings fall back to
// property-mode bindings.
const translator_table<M::stateflow_props_array_item>& props_array_translators() {
  static const translator_table<M::stateflow_props_array_item> table{
      {
          {F::ident_sf_size().name, [](const std::string& t) -> M::stateflow_props_array_item { return M::Stateflow_props_array_item_size{Ast_types::Mdl_text{t}}; }},
          {F::ident_sf_first_index().name, [](const std::string& t) -> M::stateflow_props_array_item { return M::Stateflow_props_array_item_first_index{Ast_types::Mdl_text{t}}; }},
      },
      [](const X::explicit_binding& b) -> M::stateflow_props_array_item { return M::Stateflow_props_array_item_binding{B::binding(true, b)}; },
  };
  return table;
}

// No fallback: the context word ("src" or "dst") names the place of a spurious binding.
M::stateflow_src_dst_item stateflow_src_dst_item_of_explicit_binding(const std::string& context,
                                                                      const X::explicit_binding& b) {
  using T = std::function<M::stateflow_src_dst_item(const std::string&)>;
  // SSID is a natural reference read by unatural_of_string; an intersection's text goes to the
  // entry parser.
  static const std::unordered_map<std::string, T> src_dst_translators{
      {ident_ssid().name, [](const std::string& t) -> M::stateflow_src_dst_item { return M::Stateflow_src_dst_ref{unatural_of_string(t)}; }},
      {F::ident_sf_intersection().name, [](const std::string& t) -> M::stateflow_src_dst_item { return M::Stateflow_intersection{Mdl_entry_parsers::intersection_parser(t)}; }},
  };
  const auto it = src_dst_translators.find(ident_name_of_binding(b));
  // fatal throws, so the dereference below runs only for a found entry.
  if (it == src_dst_translators.end()) fatal_error_of_explicit_binding(context, b);
  return it->second(txt_value_of_explicit_bound_value(b.bound_value));
}

// The context word is passed down only for the error message of an unknown binding.
M::stateflow_src_dst_items src_dst_items(const std::string& context, const X::explicit_bindings& bs) {
  M::stateflow_src_dst_items result;
  for (const auto& b : bs) result.push_back(stateflow_src_dst_item_of_explicit_binding(context, b));
  return result;
}

// Working records: each list gathers the converted parts of one element in document order (a
// vector grows at its back, which is the front of the reversed list, so no reversal is needed).
template <class T>
void gather(std::vector<T>& list, T x) { list.push_back(std::move(x)); }

// Working record shared by charts and states: child kinds in their own lists, plain items in
// items; the finished chart or state takes all six lists as they stand.
struct chart_parts {
  M::stateflow_datas datas;
  M::stateflow_events events;
  M::stateflow_junctions junctions;
  M::stateflow_states states;
  M::stateflow_transitions transitions;
  M::stateflow_items items;
};

// Working record of a machine; unlike a chart it holds charts and targets but no states,
// transitions or junctions.
struct machine_parts {
  M::stateflow_charts charts;
  M::stateflow_datas datas;
  M::stateflow_events events;
  M::stateflow_targets targets;
  M::stateflow_items items;
};

// Holds every kind a children element can yield, filled by classify_child; the owner then checks
// which kinds it may hold and appends the rest.
struct children_parts {
  M::stateflow_targets targets;
  M::stateflow_charts charts;
  M::stateflow_states states;
  M::stateflow_transitions transitions;
  M::stateflow_datas datas;
  M::stateflow_junctions junctions;
  M::stateflow_events events;
  M::stateflow_items items;  // never filled
};

// Each field stays empty until its binding is seen, and a repeated binding overwrites the earlier
// value; all three must be set when the instance is built.
struct instance_parts {
  std::optional<Ast_types::mdl_name> name;
  std::optional<std::int64_t> machine_ref;
  std::optional<std::int64_t> chart_ref;
};

// Works on chart_parts and machine_parts alike, since both have an items list.
template <class R>
void add_stateflow_item_to_classifier(R& parts, M::stateflow_item item) { gather(parts.items, std::move(item)); }

// A children element's parts join the owner's behind the ones gathered before.
template <class T>
void append(std::vector<T>& to, std::vector<T>& from) {
  // Moves each element out of from, keeping their order; callers do not read from afterwards.
  for (auto& x : from) gather(to, std::move(x));
}

// Declared ahead because children may contain charts and states, so classify_child and these two
// converters call each other recursively.
M::stateflow_chart stateflow_chart_of_explicit_chart(const X::explicit_chart& chart);
M::stateflow_state stateflow_state_of_explicit_state(const X::explicit_state& state);

M::stateflow_target stateflow_target_of_explicit_target(const X::explicit_target& t) {
  M::stateflow_items items;
  // The optional name becomes the first item, ahead of the converted bindings.
  if (t.explicit_target_name) items.push_back(stateflow_item_of_name(*t.explicit_target_name));
  for (auto& item : convert_all(default_translators(), t.explicit_target_items)) items.push_back(std::move(item));
  return {t.explicit_target_id, std::move(items)};
}

// Plain bindings go through the default translators, src and dst groups through the table without
// fallback, and a slide group becomes one nested binding. The final std::get throws
// std::bad_variant_access for any other alternative, and the caller skips autogen items before
// calling.
M::stateflow_item stateflow_item_of_explicit_transition_item(const X::explicit_transition_item& item) {
  if (const auto* b = std::get_if<X::Explicit_transition_item_binding>(&item)) {
    B::fdebug(module_name, [&](Format::formatter& f) {
      Format::fprintf(f, "@[<v>while splitting a transition stateflow item@,encountering binding for %S@]",
                      ident_name_of_binding(b->binding));
    });
    return explicit_binding_converter(default_translators(), b->binding);
  }
  if (const auto* s = std::get_if<X::Explicit_transition_item_src>(&item)) return M::Stateflow_src{src_dst_items("src", s->src)};
  if (const auto* d = std::get_if<X::Explicit_transition_item_dst>(&item)) return M::Stateflow_dst{src_dst_items("dst", d->dst)};
  return stateflow_binding_of_explicit_bindings(ident_slide(), std::get<X::Explicit_transition_item_slide>(item).slide);
}

// The items stay in the reverse of their explicit order.
M::stateflow_transition stateflow_transition_of_explicit_transition(const X::explicit_transition& t) {
  // Example: items [a, autogen, b] give [b', a'], because the autogen item is skipped with a
  // warning and each converted item is inserted at the front.
  M::stateflow_items items;
  for (const auto& item : t.explicit_transition_items) {
    if (std::holds_alternative<X::Explicit_transition_item_autogen>(item)) {
      warn("Dropping Stateflow autogen item");
      continue;
    }
    M::stateflow_item converted = stateflow_item_of_explicit_transition_item(item);
    items.insert(items.begin(), std::move(converted));
  }
  return {t.explicit_transition_id, std::move(items)};
}

M::stateflow_props_type_item stateflow_props_type_item_of_explicit_type_item(const X::explicit_type_item& item) {
  if (const auto* b = std::get_if<X::Explicit_type_item_binding>(&item)) return B::binding(true, b->binding);
  // A fixpt group becomes one binding named fixpt whose value holds the group's bindings.
  return binding_of_explicit_bindings(ident_fixpt(), std::get<X::Explicit_type_item_fixpt>(item).fixpt);
}

M::stateflow_props_item stateflow_props_item_of_explicit_props_item(const X::explicit_props_item& item) {
  // A type element's items are converted one by one into a props type; an array goes through the
  // props array table.
  if (const auto* t = std::get_if<X::Explicit_props_type>(&item)) {
    M::stateflow_props_type_items types;
    for (const auto& ti : t->type) types.push_back(stateflow_props_type_item_of_explicit_type_item(ti));
    return M::Stateflow_props_type{std::move(types)};
  }
  if (const auto* b = std::get_if<X::Explicit_props_binding>(&item)) return M::Stateflow_props_binding{B::binding(true, b->binding)};
  if (const auto* a = std::get_if<X::Explicit_props_stateflow_array>(&item))
    return M::Stateflow_props_array{convert_all(props_array_translators(), a->array)};
  // A range group gets no kind of its own in the result and becomes a props binding named range.
  return M::Stateflow_props_binding{binding_of_explicit_bindings(ident_range(), std::get<X::Explicit_props_range>(item).range)};
}

M::stateflow_props_items stateflow_props_items_of_explicit_props(const X::explicit_props& props) {
  M::stateflow_props_items result;
  for (const auto& item : props) result.push_back(stateflow_props_item_of_explicit_props_item(item));
  return result;
}

M::stateflow_item stateflow_item_of_data_item(const X::explicit_data_item& item) {
  // Bindings use the default translators; any other item is read as a props element and becomes
  // Stateflow_props.
  if (const auto* b = std::get_if<X::Explicit_data_binding>(&item)) {
    B::fdebug(module_name, [&](Format::formatter& f) {
      Format::fprintf(f, "Found a binding for data item with ident %s", ident_name_of_binding(b->binding));
    });
    return explicit_binding_converter(default_translators(), b->binding);
  }
  return M::Stateflow_props{stateflow_props_items_of_explicit_props(std::get<X::Explicit_data_props>(item).props)};
}

M::stateflow_data stateflow_data_of_explicit_data(const X::explicit_data& d) {
  // The data's name is always the first item, ahead of its converted items.
  M::stateflow_items items{stateflow_item_of_name(d.explicit_data_name)};
  for (const auto& item : d.explicit_data_items) items.push_back(stateflow_item_of_data_item(item));
  return {d.explicit_data_id.id, std::move(items)};
}

std::optional<M::stateflow_item> stateflow_item_of_explicit_junction_item(const X::explicit_junction_item& item) {
  // Returns empty for every non-binding item, with a warning that calls it autogen.
  if (const auto* b = std::get_if<X::Explicit_junction_item_binding>(&item))
    return explicit_binding_converter(default_translators(), b->binding);
  warn("Dropping Stateflow autogen item");
  return std::nullopt;
}

M::stateflow_junction stateflow_junction_of_explicit_junction(const X::explicit_junction& j) {
  M::stateflow_items items;
  // Dropped items leave no gap, and the rest keep their order.
  for (const auto& item : j.explicit_junction_items) {
    std::optional<M::stateflow_item> converted = stateflow_item_of_explicit_junction_item(item);
    if (converted) items.push_back(std::move(*converted));
  }
  return {j.explicit_junction_id, std::move(items)};
}

M::stateflow_event stateflow_event_of_explicit_event(const X::explicit_event& e) {
  // Every event item is a binding, so the whole list goes through the default table.
  return {e.explicit_event_id, convert_all(default_translators(), e.explicit_event_items)};
}

// The eml element becomes one chart or state item that holds its converted bindings.
M::stateflow_item stateflow_item_of_explicit_eml(const X::explicit_eml& eml) {
  return M::Stateflow_eml{convert_all(eml_translators(), eml)};
}

// Converts one child and files it under its kind, in document order within each kind; charts and
// states recurse into the full conversion. Tables, state cells and the remaining alternative are
// dropped with a warning and add nothing.
void classify_child(children_parts& parts, const X::explicit_child& child) {
  if (const auto* t = std::get_if<X::Explicit_child_target>(&child)) {
    gather(parts.targets, stateflow_target_of_explicit_target(t->target));
  } else if (const auto* c = std::get_if<Box<X::Explicit_child_chart>>(&child)) {
    gather(parts.charts, stateflow_chart_of_explicit_chart((*c)->chart));
  } else if (const auto* s = std::get_if<Box<X::Explicit_child_state>>(&child)) {
    gather(parts.states, stateflow_state_of_explicit_state((*s)->state));
  } else if (const auto* tr = std::get_if<X::Explicit_child_transition>(&child)) {
    gather(parts.transitions, stateflow_transition_of_explicit_transition(tr->transition));
  } else if (const auto* d = std::get_if<X::Explicit_child_data>(&child)) {
    gather(parts.datas, stateflow_data_of_explicit_data(d->data));
  } else if (const auto* j = std::get_if<X::Explicit_child_junction>(&child)) {
    gather(parts.junctions, stateflow_junction_of_explicit_junction(j->junction));
  } else if (const auto* e = std::get_if<X::Explicit_child_event>(&child)) {
    gather(parts.events, stateflow_event_of_explicit_event(e->event));
  } else if (std::holds_alternative<Box<X::Explicit_child_table>>(child)) {
    warn("Dropping Stateflow table: please report");
  } else if (std::holds_alternative<X::Explicit_child_state_cell>(child)) {
    warn("Dropping Stateflow state_cell: please report");
  } else {
    warn("Dropping Stateflow transition_cell: please report");
  }
}

// Collects every kind into one record; kinds the owner may not hold are detected afterwards by the
// owner.
children_parts classify_children(const X::explicit_children& children) {
  children_parts parts;
  for (const auto& child : children) classify_child(parts, child);
  return parts;
}

// The children of a chart or a state: targets and charts have no place there.
void add_chart_children(chart_parts& parts, const char* owner, std::int64_t id, const X::explicit_children& children) {
  // Targets or charts among the children are fatal, and check_empty throws before anything is
  // appended; the record's items list is not appended.
  children_parts c = classify_children(children);
  check_empty("target", owner, id, c.targets);
  check_empty("chart", owner, id, c.charts);
  // Each kind is appended behind the kinds from earlier children elements, so several children
  // elements of one owner merge in document order.
  append(parts.datas, c.datas);
  append(parts.events, c.events);
  append(parts.junctions, c.junctions);
  append(parts.states, c.states);
  append(parts.transitions, c.transitions);
}

// The id only feeds error messages about misplaced children. Bindings and the subviewS, eml and
// active state output groups go to items in document order, while children are spread over the
// kind lists.
void classify_chart_item(chart_parts& parts, std::int64_t id, const X::explicit_chart_item& item) {
  if (const auto* b = std::get_if<X::Explicit_chart_item_binding>(&item))
    add_stateflow_item_to_classifier(parts, explicit_binding_converter(default_translators(), b->binding));
  else if (const auto* c = std::get_if<X::Explicit_chart_item_children>(&item))
    add_chart_children(parts, "chart", id, c->children);
  else if (const auto* s = std::get_if<X::Explicit_chart_item_sub_view_s>(&item))
    add_stateflow_item_to_classifier(parts, stateflow_binding_of_explicit_bindings(ident_sub_view_s(), s->sub_view_s));
  else if (const auto* e = std::get_if<X::Explicit_chart_item_eml>(&item))
    add_stateflow_item_to_classifier(parts, stateflow_item_of_explicit_eml(e->eml));
  else
    add_stateflow_item_to_classifier(parts, stateflow_binding_of_explicit_bindings(
        ident_active_state_output(), std::get<X::Explicit_chart_item_active_state_output>(item).output));
}

M::stateflow_chart stateflow_chart_of_explicit_chart(const X::explicit_chart& chart) {
  chart_parts p;
  // Items are classified in order into one working record whose lists become the chart's fields.
  for (const auto& item : chart.explicit_chart_items) classify_chart_item(p, chart.explicit_chart_id, item);
  return {chart.explicit_chart_id, std::move(p.datas), std::move(p.events), std::move(p.junctions),
          std::move(p.states), std::move(p.transitions), std::move(p.items)};
}

// Handles the same cases as a chart item plus a simulink group; autogen and the remaining
// alternative are dropped with a warning.
void classify_state_item(chart_parts& parts, std::int64_t id, const X::explicit_state_item& item) {
  if (const auto* b = std::get_if<X::Explicit_state_item_binding>(&item))
    add_stateflow_item_to_classifier(parts, explicit_binding_converter(default_translators(), b->binding));
  else if (const auto* c = std::get_if<X::Explicit_state_item_children>(&item))
    add_chart_children(parts, "state", id, c->children);
  else if (const auto* a = std::get_if<X::Explicit_state_item_active_state_output>(&item))
    add_stateflow_item_to_classifier(parts, stateflow_binding_of_explicit_bindings(ident_active_state_output(), a->output));
  else if (const auto* s = std::get_if<X::Explicit_state_item_sub_view_s>(&item))
    add_stateflow_item_to_classifier(parts, stateflow_binding_of_explicit_bindings(ident_sub_view_s(), s->sub_view_s));
  else if (const auto* e = std::get_if<X::Explicit_state_item_eml>(&item))
    add_stateflow_item_to_classifier(parts, stateflow_item_of_explicit_eml(e->eml));
  else if (const auto* sl = std::get_if<X::Explicit_state_item_simulink>(&item))
    add_stateflow_item_to_classifier(parts, stateflow_binding_of_explicit_bindings(ident_simulink(), sl->simulink));
  else if (std::holds_alternative<X::Explicit_state_item_autogen>(item))
    warn("Dropping Stateflow autogen");
  else
    warn("Dropping Stateflow truth_table");
}

M::stateflow_state stateflow_state_of_explicit_state(const X::explicit_state& state) {
  // Uses the same working record layout as a chart, so a state holds the same nested kinds.
  chart_parts p;
  for (const auto& item : state.explicit_state_items) classify_state_item(p, state.explicit_state_id, item);
  return {state.explicit_state_id, std::move(p.datas), std::move(p.events), std::move(p.junctions),
          std::move(p.states), std::move(p.transitions), std::move(p.items)};
}

// Machine children may hold charts, datas, events and targets; states, transitions or junctions
// directly under a machine are fatal, and these checks run before anything is appended.
void classify_machine_item(machine_parts& parts, std::int64_t id, const X::explicit_machine_item& item) {
  if (const auto* b = std::get_if<X::Explicit_machine_binding>(&item)) {
    add_stateflow_item_to_classifier(parts, explicit_binding_converter(default_translators(), b->binding));
  } else if (std::holds_alternative<X::Explicit_machine_debug>(item)) {
    warn("Dropping Stateflow debug");
  } else {
    children_parts c = classify_children(std::get<X::Explicit_machine_children>(item).children);
    check_empty("state", "machine", id, c.states);
    check_empty("transition", "machine", id, c.transitions);
    check_empty("junction", "machine", id, c.junctions);
    append(parts.charts, c.charts);
    append(parts.datas, c.datas);
    append(parts.events, c.events);
    append(parts.targets, c.targets);
  }
}

M::stateflow_machine stateflow_machine_of_explicit_machine(const X::explicit_machine& machine) {
  machine_parts p;
  // The machine id is passed to each item only for error messages.
  for (const auto& item : machine.explicit_machine_items) classify_machine_item(p, machine.explicit_machine_id, item);
  return {machine.explicit_machine_id, std::move(p.charts), std::move(p.datas), std::move(p.events),
          std::move(p.targets), std::move(p.items)};
}

// Matches the binding name against name, machine and chart, and any other name is fatal; the
// machine and chart texts go through reference_of_string's conversions.
void classify_instance_item(instance_parts& parts, std::int64_t id, const X::explicit_binding& b) {
  const std::string& name = ident_name_of_binding(b);
  const std::string& t = txt_value_of_explicit_bound_value(b.bound_value);
  if (name == F::ident_sf_name().name)
    parts.name = Ast_types::Mdl_name{t};
  else if (name == F::ident_sf_machine().name)
    parts.machine_ref = reference_of_string(t);
  else if (name == F::ident_sf_chart().name)
    parts.chart_ref = reference_of_string(t);
  else
    fatal(Format::sprintf("unknown binding %s for instance %s", name, std::to_string(id)));
}

M::stateflow_instance stateflow_instance_of_explicit_instance(const X::explicit_instance& instance) {
  instance_parts p;
  for (const auto& b : instance.explicit_instance_items) classify_instance_item(p, instance.explicit_instance_id, b);
  // A missing name, machine or chart reference is fatal; for example an instance 4 with only name
  // and machine bindings ends with "instance 4 is incomplete".
  if (!p.name || !p.machine_ref || !p.chart_ref)
    fatal(Format::sprintf("instance %s is incomplete", std::to_string(instance.explicit_instance_id)));
  return {instance.explicit_instance_id, std::move(*p.name), *p.machine_ref, *p.chart_ref};
}

M::stateflow_section_item stateflow_section_item_of_explicit_stateflow_section_item(
    const X::explicit_stateflow_section_item& item) {
  // Any item that is not a machine is read as an instance.
  if (const auto* m = std::get_if<X::Explicit_stateflow_section_machine>(&item))
    return M::Stateflow_section_machine{stateflow_machine_of_explicit_machine(m->machine)};
  return M::Stateflow_section_instance{
      stateflow_instance_of_explicit_instance(std::get<X::Explicit_stateflow_section_instance>(item).instance)};
}

}  // namespace

Mdl_ast::stateflow_section stateflow_section_of_explicit_stateflow_section(
    const Xml_explicit_ast::explicit_stateflow_section& section) {
  // Converts each section item in order; the first fatal error throws out of the whole conversion
  // and nothing is returned.
  M::stateflow_section_items items;
  for (const auto& item : section.items) items.push_back(stateflow_section_item_of_explicit_stateflow_section_item(item));
  return M::Stateflow_section{std::move(items)};
}

}  // namespace quillon::Xml_stateflow_to_mdl_stateflow
