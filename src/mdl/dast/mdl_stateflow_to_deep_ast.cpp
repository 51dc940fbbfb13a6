// Mdl_stateflow_to_deep_ast: the item converters, driven by one table of the keys each item kind needs.
#include "mdl/dast/mdl_stateflow_to_deep_ast.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "basics/assoc.hpp"
#include "basics/format.hpp"
#include "basics/overloaded.hpp"
#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_basics_deep_ast_print.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"

namespace quillon::Mdl_stateflow_to_deep_ast {

namespace A = Mdl_ast;
namespace B = Mdl_basics_deep_ast;
namespace S = Mdl_stateflow_deep_ast;

namespace {
// Prefixes every error and warning message produced in this file.
constexpr const char* module_name = "Mdl_stateflow_to_deep_ast";
}

// Always throws Say::Error with the module name in front of the message, for example
// "Mdl_stateflow_to_deep_ast: multiply defined item 'name' in stateflow". Every caller depends on
// it never returning.
void fatal_error(const std::string& message) { throw Say::Error(Format::sprintf("%s: %s", module_name, message)); }

// Unlike fatal_error, this lets the conversion go on. The message names the source file returned
// by Configuration::get_source_file.
void warning(const std::string& message) {
  Configuration::warning(
      Format::sprintf("%s: in Simulink file %s, %s", module_name, Configuration::get_source_file(), message));
}

namespace {

// Marked noreturn because fatal_error always throws. fill relies on this so that an occupied slot
// is never overwritten.
[[noreturn]] void multiply_defined(const std::string& label) {
  fatal_error(Format::sprintf("multiply defined item '%s' in stateflow", label));
}

// Stores a value in an empty slot. A second value for the same slot stops the conversion with a
// message naming label, which is why every keyed entry can occur at most once per item.
template <class T>
void fill(std::optional<T>& slot, const std::string& label, const T& value) {
  if (slot) multiply_defined(label);
  slot = value;
}

// Converts one binding with Mdl_deep_basics and adds it under its bound identifier. Every
// classification that collects leftover entries uses this.
void add_binding(B::deep_binding_table& table, const A::binding& b) {
  B::deep_binding converted = Mdl_deep_basics::deep_binding(b);
  table.add(b.bound_ident, std::move(converted));
}

// Keeps an absent number absent and converts a present one with Unatural::of_int.
std::optional<Ast_types::natural> natural_option(const std::optional<std::int64_t>& n) {
  if (!n) return std::nullopt;
  return Unatural::of_int(*n);
}

// ---- The key table ----------------------------------------------------------------------------

// The keyed entries, in the order of the slots; sub_items stands for the item's sub-item lists.
enum class field {
  // The first twelve values index the keys array in key_of, so their order must match it.
  // sub_items has no key and has to stay last, at position 12.
  name,
  trigger,
  chart_file_number,
  type,
  eml,
  execution_order,
  label_string,
  scope,
  props,
  ssid_number,
  src,
  dst,
  sub_items
};
// Required, optional, must be absent; Sub converts the sub-items at that point.
enum class need { R, O, E, Sub };
// One check in a row: which key it concerns, and what the item kind requires of that key.
struct step {
  field f;
  need n;
};

// The key each message names.
std::string_view key_of(field f) {
  // Indexed by the field's position. For example, field::execution_order is 5 and gives
  // "executionOrder". sub_items would be index 12, outside the array, so run_steps never passes it
  // here.
  static constexpr std::array<std::string_view, 12> keys{
      "name",        "trigger", "chartFileNumber", "type",       "eml", "executionOrder",
      "labelString", "scope",   "props",           "ssIdNumber", "src", "dst"};
  return keys[static_cast<std::size_t>(f)];
}

using F = field;
using N = need;
// One row per item kind: its checks in the order they are made (after the classification of its
// entries, which comes first in every kind). A failing step stops the conversion.
// clang-format off
// First the keys it reads (and where its sub-items are converted), then the keys it refuses.
constexpr step machine_steps[] = {
    {F::name, N::O}, {F::sub_items, N::Sub},
    {F::eml, N::E}, {F::execution_order, N::E}, {F::label_string, N::E}, {F::chart_file_number, N::E},
    {F::scope, N::E}, {F::props, N::E}, {F::ssid_number, N::E}, {F::trigger, N::E}, {F::type, N::E},
    {F::src, N::E}, {F::dst, N::E}};
// A target is like a machine without sub-items: its only readable key is an optional name.
constexpr step target_steps[] = {
    {F::name, N::O},
    {F::eml, N::E}, {F::execution_order, N::E}, {F::label_string, N::E}, {F::chart_file_number, N::E},
    {F::scope, N::E}, {F::props, N::E}, {F::ssid_number, N::E}, {F::trigger, N::E}, {F::type, N::E},
    {F::src, N::E}, {F::dst, N::E}};
// A chart's sub-items come last, so every refused key of the chart itself is reported before any
// of its data, events, junctions, states or transitions are converted. A machine, by contrast,
// converts its charts right after its name, so errors inside them come before the machine's own
// refused keys.
constexpr step chart_steps[] = {
    {F::name, N::R}, {F::eml, N::O}, {F::chart_file_number, N::R}, {F::type, N::O},
    {F::execution_order, N::E}, {F::label_string, N::E}, {F::scope, N::E}, {F::props, N::E},
    {F::ssid_number, N::E}, {F::trigger, N::E}, {F::src, N::E}, {F::dst, N::E},
    {F::sub_items, N::Sub}};
// The order here is also the order of assignment: ssid, type, label, execution order, eml, then
// the data, events and junctions.
constexpr step state_steps[] = {
    {F::ssid_number, N::O}, {F::type, N::R}, {F::label_string, N::R}, {F::execution_order, N::O}, {F::eml, N::O},
    {F::chart_file_number, N::E}, {F::name, N::E}, {F::scope, N::E}, {F::props, N::E}, {F::trigger, N::E},
    {F::src, N::E}, {F::dst, N::E},
    {F::sub_items, N::Sub}};
constexpr step junction_steps[] = {
    {F::ssid_number, N::O}, {F::type, N::R}, {F::label_string, N::O},
    {F::eml, N::E}, {F::execution_order, N::E}, {F::chart_file_number, N::E}, {F::name, N::E}, {F::scope, N::E},
    {F::props, N::E}, {F::trigger, N::E}, {F::src, N::E}, {F::dst, N::E}};
// src and dst come after the label, so a missing src is reported before an unexpected eml or name.
constexpr step transition_steps[] = {
    {F::ssid_number, N::O}, {F::type, N::O}, {F::label_string, N::O}, {F::src, N::R}, {F::dst, N::R},
    {F::execution_order, N::O},
    {F::eml, N::E}, {F::chart_file_number, N::E}, {F::name, N::E}, {F::scope, N::E}, {F::props, N::E},
    {F::trigger, N::E}};
// name, scope and props are required, and props is the last key to be converted.
constexpr step data_steps[] = {
    {F::name, N::R}, {F::ssid_number, N::O}, {F::scope, N::R}, {F::props, N::R},
    {F::eml, N::E}, {F::execution_order, N::E}, {F::label_string, N::E}, {F::chart_file_number, N::E},
    {F::trigger, N::E}, {F::type, N::E}, {F::src, N::E}, {F::dst, N::E}};
// The three required keys are also the only keys an event reads.
constexpr step event_steps[] = {
    {F::name, N::R}, {F::scope, N::R}, {F::trigger, N::R},
    {F::eml, N::E}, {F::execution_order, N::E}, {F::label_string, N::E}, {F::chart_file_number, N::E},
    {F::props, N::E}, {F::ssid_number, N::E}, {F::type, N::E}, {F::src, N::E}, {F::dst, N::E}};
// clang-format on

// Every row names each of the twelve keys once, so that no entry is ever ignored silently.
template <std::size_t K>
constexpr bool names_every_key_once(const step (&steps)[K]) {
  // Counts how often each of the twelve keys occurs in the row, skipping the sub_items step, which
  // has no key.
  std::array<int, 12> seen{};
  for (const step& s : steps)
    if (s.f != F::sub_items) ++seen[static_cast<std::size_t>(s.f)];
  // Any count other than one fails the row: 0 means a key is missing and 2 means it is repeated.
  for (int n : seen)
    if (n != 1) return false;
  return true;
}
// Checked at compile time. Adding a field without listing it in every row, or listing a key twice,
// fails the build instead of leaving an entry unchecked.
static_assert(names_every_key_once(machine_steps) && names_every_key_once(target_steps) &&
              names_every_key_once(chart_steps) && names_every_key_once(state_steps) &&
              names_every_key_once(junction_steps) && names_every_key_once(transition_steps) &&
              names_every_key_once(data_steps) && names_every_key_once(event_steps));

// f(slot) on the slot of a keyed field.
template <class G>
void with_slot(const classified_stateflow_section_items& c, field f, G&& g) {
  // Each case passes g a slot of a different optional type, so g must be a generic callable.
  // sub_items has no slot, so g is not called for it.
  switch (f) {
    case F::name:
      return g(c.name);
    case F::trigger:
      return g(c.trigger);
    case F::chart_file_number:
      return g(c.chart_file_number);
    case F::type:
      return g(c.type);
    case F::eml:
      return g(c.eml);
    case F::execution_order:
      return g(c.execution_order);
    case F::label_string:
      return g(c.label_string);
    case F::scope:
      return g(c.scope);
    case F::props:
      return g(c.props);
    case F::ssid_number:
      return g(c.ssid_number);
    case F::src:
      return g(c.src);
    case F::dst:
      return g(c.dst);
    case F::sub_items:
      return;
  }
}

// Runs the checks of one kind; convert(f) reads the slot of each required or optional key once
// it is checked, and converts the sub-items at their step.
template <class Convert>
void run_steps(std::span<const step> steps, const classified_stateflow_section_items& c, const std::string& item,
               Convert&& convert) {
  // Steps run strictly in row order, so the error reported is always that of the first failing
  // step.
  for (const step& s : steps) {
    // The sub_items step has no key of its own. Substituting the name key only keeps key_of inside
    // its array; the string is not used for that step.
    const std::string key(key_of(s.f == F::sub_items ? F::name : s.f));
    switch (s.n) {
      case N::R:
        // The slot goes to find_field and its result is discarded here. convert reads the slot
        // itself afterwards.
        with_slot(c, s.f, [&](const auto& slot) { find_field(key, item, slot); });
        break;
      case N::O:
        // An item without embedded MATLAB says nothing about it.
        if (s.f != F::eml) with_slot(c, s.f, [&](const auto& slot) { find_field_option(key, item, slot); });
        break;
      case N::E:
        // A refused key is only checked. continue skips convert, so nothing is read from that
        // slot.
        with_slot(c, s.f, [&](const auto& slot) { check_field_empty(key, item, slot); });
        continue;
      // Sub-items have no check, only the conversion below.
      case N::Sub:
        break;
    }
    // Reached only for R, O and Sub steps. For example, a transition's optional type step calls
    // find_field_option and then convert(field::type), which assigns the type only when the slot
    // is set.
    convert(s.f);
  }
}

// Converts each element with g, keeping the input order and size.
template <class Out, class In, class G>
std::vector<Out> map(const std::vector<In>& l, G&& g) {
  std::vector<Out> r;
  r.reserve(l.size());
  for (const In& x : l) r.push_back(g(x));
  return r;
}

// For example, numbered_name("chart", 7) gives "chart 7", the name that messages use for charts
// and states.
std::string numbered_name(const char* kind, std::int64_t id) { return Format::sprintf("%s %d", kind, id); }

}  // namespace

// Stops the conversion for a required key with no entry, naming both the key and the item.
void field_not_found(const std::string& key, const std::string& item_name) {
  fatal_error(Format::sprintf("cannot find field '%s' for stateflow item '%s'", key, item_name));
}

// Only writes a debug trace; the conversion goes on.
void trace_missing_field(const std::string& key, const std::string& item_name) {
  Configuration::fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "@[<v 0>stateflow_to_deep_ast:@ cannot find field '%s' for stateflow item '%s'@]", key,
                    item_name);
  });
}

// Stops the conversion when a key that the item kind refuses has an entry.
void field_should_be_empty(const std::string& key, const std::string& item_name) {
  fatal_error(Format::sprintf("field '%s' should be empty for stateflow item '%s'", key, item_name));
}

// Sorts one item's entries into their slots. Each non-binding kind may occur once, and a repeat
// stops the conversion right here. Bindings accumulate in file order. Nothing is checked for
// presence at this stage; that is left to the item's row of steps.
classified_stateflow_section_items classify_stateflow_items(const A::stateflow_items& items) {
  classified_stateflow_section_items c;
  for (const A::stateflow_item& item : items) {
    std::visit(
        overloaded{
            [&](const A::Stateflow_binding& b) { add_binding(c.bindings, b.binding); },
            [&](const A::Stateflow_eml& e) { fill(c.eml, "eml", e.items); },
            [&](const A::Stateflow_execution_order& e) { fill(c.execution_order, "executionOrder", e.order); },
            [&](const A::Stateflow_label_string& l) { fill(c.label_string, "labelString", l.label); },
            [&](const A::Stateflow_chart_file_number& n) { fill(c.chart_file_number, "chart file number", n.number); },
            [&](const A::Stateflow_name& n) { fill(c.name, "name", n.name); },
            [&](const A::Stateflow_scope& s) { fill(c.scope, "scope", s.scope); },
            [&](const A::Stateflow_props& p) { fill(c.props, "props", p.items); },
            [&](const A::Stateflow_ssid_number& n) { fill(c.ssid_number, "ssIdNumber", n.number); },
            [&](const A::Stateflow_trigger& t) { fill(c.trigger, "trigger", t.trigger); },
            [&](const A::Stateflow_type& t) { fill(c.type, "type", t.type); },
            [&](const A::Stateflow_src& s) { fill(c.src, "src", s.items); },
            [&](const A::Stateflow_dst& d) { fill(c.dst, "dst", d.items); },
        },
        item);
  }
  return c;
}

// Looks up the identifier's name in the table with assoc. For example, "OR_STATE" gives
// Deep_state_type_or, while a name absent from the table falls through to the text alternative
// below.
S::deep_stateflow_state_type deep_stateflow_state_type(const Ident::ident& type) {
  static const std::array<std::pair<std::string_view, S::deep_stateflow_state_type>, 7> table{{
      {"AND_STATE", S::Deep_state_type_and{}},
      {"EML_CHART", S::Deep_state_type_eml_chart{}},
      {"FUNC_STATE", S::Deep_state_type_func{}},
      {"GROUP_STATE", S::Deep_state_type_group{}},
      {"OR_STATE", S::Deep_state_type_or{}},
      {"SUB", S::Deep_state_type_sub{}},
      {"SUPER", S::Deep_state_type_super{}},
  }};
  if (auto t = assoc(table, type.name)) return *t;
  return S::Deep_state_type_string{Ast_types::Mdl_text{type.name}};
}

// Uses the same lookup scheme as state types, with two keyword names.
S::deep_stateflow_junction_type deep_stateflow_junction_type(const Ident::ident& type) {
  static const std::array<std::pair<std::string_view, S::deep_stateflow_junction_type>, 2> table{{
      {"CONNECTIVE_JUNCTION", S::Deep_junction_type_connective_junction{}},
      {"HISTORY_JUNCTION", S::Deep_junction_type_history_junction{}},
  }};
  if (auto t = assoc(table, type.name)) return *t;
  return S::Deep_junction_type_string{Ast_types::Mdl_text{type.name}};
}

// Only the exact name "SUB" is recognised; any other name is kept as text.
S::deep_stateflow_transition_type deep_stateflow_transition_type(const Ident::ident& type) {
  if (type.name == "SUB") return S::Deep_transition_type_sub{};
  return S::Deep_transition_type_string{Ast_types::Mdl_text{type.name}};
}

// Thirteen scope names map one to one onto the empty alternatives. An unmatched name keeps its
// plain string.
S::deep_stateflow_data_scope deep_stateflow_data_scope(const Ident::ident& scope) {
  static const std::array<std::pair<std::string_view, S::deep_stateflow_data_scope>, 13> table{{
      {"CONSTANT_DATA", S::Deep_scope_constant_data{}},
      {"DATA_STORE_MEMORY_DATA", S::Deep_scope_data_store_memory_data{}},
      {"EXPORTED_DATA", S::Deep_scope_exported_data{}},
      {"FUNCTION_INPUT_DATA", S::Deep_scope_function_input_data{}},
      {"FUNCTION_OUTPUT_DATA", S::Deep_scope_function_output_data{}},
      {"INPUT_DATA", S::Deep_scope_input_data{}},
      {"INPUT_EVENT", S::Deep_scope_input_event{}},
      {"LOCAL_DATA", S::Deep_scope_local_data{}},
      {"LOCAL_EVENT", S::Deep_scope_local_event{}},
      {"OUTPUT_DATA", S::Deep_scope_output_data{}},
      {"OUTPUT_EVENT", S::Deep_scope_output_event{}},
      {"PARAMETER_DATA", S::Deep_scope_parameter_data{}},
      {"TEMPORARY_DATA", S::Deep_scope_temporary_data{}},
  }};
  if (auto s = assoc(table, scope.name)) return *s;
  return S::Deep_scope_data_string{scope.name};
}

// Passes the fixed key "scope" to find_field before mapping the identifier. item_name only appears
// in messages.
S::deep_stateflow_data_scope find_scope_field(const std::string& item_name, const std::optional<Ident::ident>& slot) {
  return deep_stateflow_data_scope(find_field("scope", item_name, slot));
}

// Unlike the other enumerations, an unknown trigger warns. The conversion then goes on with the
// identifier kept.
S::deep_stateflow_event_trigger deep_stateflow_event_trigger(const Ident::ident& trigger) {
  static const std::array<std::pair<std::string_view, S::deep_stateflow_event_trigger>, 4> table{{
      {"EITHER_EDGE_EVENT", S::Deep_event_trigger_either_edge_event{}},
      {"FALLING_EDGE_EVENT", S::Deep_event_trigger_falling_edge_event{}},
      {"FUNCTION_CALL_EVENT", S::Deep_event_trigger_function_call_event{}},
      {"RISING_EDGE_EVENT", S::Deep_event_trigger_rising_edge_event{}},
  }};
  if (auto t = assoc(table, trigger.name)) return *t;
  warning(Format::sprintf("unknown stateflow event trigger field '%s'", trigger.name));
  return S::Deep_event_trigger_ident{trigger};
}

// Passes the fixed key "trigger" to find_field, then maps the identifier as above.
S::deep_stateflow_event_trigger find_trigger_field(const std::string& item_name,
                                                   const std::optional<Ident::ident>& slot) {
  return deep_stateflow_event_trigger(find_field("trigger", item_name, slot));
}

// ---- Transition ends --------------------------------------------------------------------------

classified_stateflow_src_dst_items classify_stateflow_src_dst_items(const std::string& key,
                                                                    const A::stateflow_src_dst_items& items) {
  // Separates the reference from the intersection. Either one appearing twice stops the
  // conversion, with a message naming key, which is "src" or "dst".
  classified_stateflow_src_dst_items c;
  for (const A::stateflow_src_dst_item& item : items) {
    std::visit(overloaded{
                   [&](const A::Stateflow_src_dst_ref& r) {
                     if (c.ref)
                       fatal_error(
                           Format::sprintf("Duplicated reference %s in src/dst %s", Format::sprintf("%d", r.ref), key));
                     c.ref = r.ref;
                   },
                   [&](const A::Stateflow_intersection& i) {
                     if (c.intersection)
                       fatal_error(Format::sprintf("Duplicated intersection in src/dst in field %s", key));
                     c.intersection = i.numbers;
                   },
               },
               item);
  }
  return c;
}

// For example, a list of three numbers with texts 1, 2 and 3 stops with "intersection [ 1 2 3 ]
// must have 8 numbers".
S::deep_intersection deep_intersection(const A::stateflow_numbers& numbers) {
  if (numbers.size() != 8) {
    std::string texts;
    for (const A::stateflow_number& n : numbers) {
      if (!texts.empty()) texts += ' ';
      // Every number alternative carries a text member, so the generic lambda reads it whichever
      // alternative is held.
      texts += std::visit([](const auto& x) -> const std::string& { return x.text; }, n);
    }
    fatal_error(Format::sprintf("intersection [ %s ] must have 8 numbers", texts));
  }
  // Positions are kept: the first number goes to i0 and so on up to i7.
  return S::deep_intersection{numbers[0], numbers[1], numbers[2], numbers[3],
                              numbers[4], numbers[5], numbers[6], numbers[7]};
}

namespace {
// Shared by src and dst. The intersection is required while the reference stays optional, so an
// end holding only an intersection gives an empty id.
std::pair<std::optional<std::int64_t>, S::deep_intersection> deep_stateflow_end(
    const std::string& key, const A::stateflow_src_dst_items& items) {
  classified_stateflow_src_dst_items c = classify_stateflow_src_dst_items(key, items);
  if (!c.intersection)
    fatal_error(Format::sprintf("cannot find field '%s' of src/dst sub-item '%s'", "intersection", key));
  return {c.ref, deep_intersection(*c.intersection)};
}
}  // namespace

// key is only used in messages, so a failure names which end was wrong.
S::deep_transition_src deep_stateflow_src(const std::string& key, const A::stateflow_src_dst_items& items) {
  auto [ref, intersection] = deep_stateflow_end(key, items);
  return S::deep_transition_src{ref, std::move(intersection)};
}

S::deep_transition_dst deep_stateflow_dst(const std::string& key, const A::stateflow_src_dst_items& items) {
  auto [ref, intersection] = deep_stateflow_end(key, items);
  return S::deep_transition_dst{ref, std::move(intersection)};
}

// ---- Embedded MATLAB --------------------------------------------------------------------------

classified_stateflow_eml_items classify_stateflow_eml_items(const std::string& item_name,
                                                            const A::stateflow_eml_items& items) {
  // A name and a script may each appear once, and the labels name the containing item so that a
  // repeat points at it. Every other entry is a binding.
  classified_stateflow_eml_items c;
  for (const A::stateflow_eml_item& item : items) {
    std::visit(
        overloaded{
            [&](const A::Stateflow_eml_name& n) { fill(c.name, Format::sprintf("eml name in %s", item_name), n.name); },
            [&](const A::Stateflow_eml_script& s) {
              fill(c.script, Format::sprintf("eml script in %s", item_name), s.script);
            },
            [&](const A::Stateflow_eml_binding& b) { add_binding(c.bindings, b.binding); },
        },
        item);
  }
  return c;
}

// Returns nothing when the state has no eml entry at all. Otherwise the script is optional, a name
// must be absent, and the bindings are kept.
std::optional<S::deep_stateflow_state_eml> deep_stateflow_state_eml_opt(
    const std::string& item_name, const std::optional<A::stateflow_eml_items>& slot) {
  if (!slot) return std::nullopt;
  classified_stateflow_eml_items c = classify_stateflow_eml_items(item_name, *slot);
  std::optional<Ast_types::mdl_code> script = find_field_option("script", item_name, c.script);
  check_field_empty("name", item_name, c.name);
  return S::deep_stateflow_state_eml{std::move(script), std::move(c.bindings)};
}

// Returns nothing without an eml entry. Otherwise a name is required, a script is refused, and the
// bindings are kept but warned about.
std::optional<S::deep_stateflow_chart_eml> deep_stateflow_chart_eml_opt(
    const std::string& item_name, const std::optional<A::stateflow_eml_items>& slot) {
  if (!slot) return std::nullopt;
  classified_stateflow_eml_items c = classify_stateflow_eml_items(item_name, *slot);
  // The bindings are printed to the debug output before any check, so they appear even when the
  // name check then stops the conversion.
  Configuration::fdebug([&](Format::formatter& ppf) {
    Format::fprintf(ppf, "container %s: %a", item_name, Mdl_basics_deep_ast_print::print_deep_binding_table,
                    c.bindings);
  });
  Ast_types::mdl_name name = find_field("name", item_name, c.name);
  check_field_empty("script", item_name, c.script);
  if (c.bindings.length() > 0)
    warning(Format::sprintf("spurious bindings for stateflow item 'eml' of '%s'", item_name));
  return S::deep_stateflow_chart_eml{std::move(name), std::move(c.bindings)};
}

// ---- Data properties --------------------------------------------------------------------------

classified_stateflow_props_items classify_stateflow_props_items(const A::stateflow_props_items& items) {
  // An array and a type may each appear once and are converted as soon as they are met. A repeat
  // stops the conversion at that entry.
  classified_stateflow_props_items c;
  for (const A::stateflow_props_item& item : items) {
    std::visit(overloaded{
                   [&](const A::Stateflow_props_array& a) {
                     if (c.array) multiply_defined("props array");
                     c.array = deep_stateflow_props_array(a.items);
                   },
                   [&](const A::Stateflow_props_type& t) {
                     if (c.type) multiply_defined("props type");
                     c.type = deep_stateflow_props_type(t.items);
                   },
                   [&](const A::Stateflow_props_binding& b) { add_binding(c.bindings, b.binding); },
               },
               item);
  }
  return c;
}

// size and firstIndex may each appear once, and any other entry becomes a binding. A missing size
// is filled with the default text at the return.
S::deep_stateflow_props_array deep_stateflow_props_array(const A::stateflow_props_array_items& items) {
  std::optional<Ast_types::mdl_text> size;
  std::optional<Ast_types::mdl_text> first_index;
  B::deep_binding_table bindings;
  for (const A::stateflow_props_array_item& item : items) {
    std::visit(overloaded{
                   [&](const A::Stateflow_props_array_item_size& s) { fill(size, "size props array", s.size); },
                   [&](const A::Stateflow_props_array_item_first_index& f) {
                     fill(first_index, "firstIndex props array", f.first_index);
                   },
                   [&](const A::Stateflow_props_array_item_binding& b) { add_binding(bindings, b.binding); },
               },
               item);
  }
  return S::deep_stateflow_props_array{size.value_or(Ast_types::Mdl_text{"-1"}), std::move(first_index),
                                       std::move(bindings)};
}

// The props type is itself a binding table, so its items are added one by one and the table is
// returned directly.
S::deep_stateflow_props_type deep_stateflow_props_type(const A::stateflow_props_type_items& items) {
  B::deep_binding_table bindings;
  for (const A::binding& b : items) add_binding(bindings, b);
  return bindings;
}

// Nothing is required here: an empty props list gives no array, no type and an empty table.
S::deep_stateflow_data_props deep_stateflow_data_props(const A::stateflow_props_items& items) {
  classified_stateflow_props_items c = classify_stateflow_props_items(items);
  return S::deep_stateflow_data_props{std::move(c.array), std::move(c.type), std::move(c.bindings)};
}

// ---- Items ------------------------------------------------------------------------------------

S::deep_stateflow_target deep_stateflow_target(const A::stateflow_target& target) {
  // Classification comes first, so a repeated entry is reported before any key check.
  classified_stateflow_section_items c = classify_stateflow_items(target.stateflow_target_items);
  S::deep_stateflow_target r{target.stateflow_target_id, std::nullopt, {}};
  run_steps(target_steps, c, "target", [&](field f) {
    // The slot is copied as an optional, so a target without a name keeps an empty name.
    if (f == F::name) r.deep_target_name = c.name;
  });
  r.deep_target_binding_table = std::move(c.bindings);
  return r;
}

// A junction is named "junction" in messages, without its id.
S::deep_stateflow_junction deep_stateflow_junction(const A::stateflow_junction& junction) {
  classified_stateflow_section_items c = classify_stateflow_items(junction.stateflow_junction_items);
  S::deep_stateflow_junction r{};
  r.deep_junction_id = junction.stateflow_junction_id;
  run_steps(junction_steps, c, "junction", [&](field f) {
    if (f == F::ssid_number) r.deep_junction_ssid_number = natural_option(c.ssid_number);
    // Safe to dereference because the required type step has already passed this slot to
    // find_field.
    if (f == F::type) r.deep_junction_type = deep_stateflow_junction_type(*c.type);
    if (f == F::label_string) r.deep_junction_label_string = c.label_string;
  });
  r.deep_junction_binding_table = std::move(c.bindings);
  return r;
}

S::deep_stateflow_transition deep_stateflow_transition(const A::stateflow_transition& transition) {
  classified_stateflow_section_items c = classify_stateflow_items(transition.stateflow_transition_items);
  S::deep_stateflow_transition r{};
  r.deep_transition_id = transition.stateflow_transition_id;
  run_steps(transition_steps, c, "transition", [&](field f) {
    if (f == F::ssid_number) r.deep_transition_ssid_number = natural_option(c.ssid_number);
    // The type step is optional, so the guard leaves an absent type as nullopt.
    if (f == F::type && c.type) r.deep_transition_type = deep_stateflow_transition_type(*c.type);
    if (f == F::label_string) r.deep_transition_label_string = c.label_string;
    // The end converters check src and dst again from the inside: a missing intersection or a
    // duplicate reference stops here.
    if (f == F::src) r.deep_transition_src = deep_stateflow_src("src", *c.src);
    if (f == F::dst) r.deep_transition_dst = deep_stateflow_dst("dst", *c.dst);
    if (f == F::execution_order) r.deep_transition_execution_order = natural_option(c.execution_order);
  });
  r.deep_transition_binding_table = std::move(c.bindings);
  return r;
}

// The name, scope and props slots are all required, so they are dereferenced only after their own
// R step.
S::deep_stateflow_data deep_stateflow_data(const A::stateflow_data& data) {
  classified_stateflow_section_items c = classify_stateflow_items(data.stateflow_data_items);
  S::deep_stateflow_data r{};
  r.deep_data_id = data.stateflow_data_id;
  run_steps(data_steps, c, "data", [&](field f) {
    if (f == F::name) r.deep_data_name = *c.name;
    if (f == F::ssid_number) r.deep_data_ssid_number = natural_option(c.ssid_number);
    if (f == F::scope) r.deep_data_scope = deep_stateflow_data_scope(*c.scope);
    if (f == F::props) r.deep_data_props = deep_stateflow_data_props(*c.props);
  });
  r.deep_data_binding_table = std::move(c.bindings);
  return r;
}

// An event is named "event" in messages, without its id.
S::deep_stateflow_event deep_stateflow_event(const A::stateflow_event& event) {
  classified_stateflow_section_items c = classify_stateflow_items(event.stateflow_event_items);
  S::deep_stateflow_event r{};
  r.deep_event_id = event.stateflow_event_id;
  run_steps(event_steps, c, "event", [&](field f) {
    if (f == F::name) r.deep_event_name = *c.name;
    // find_scope_field and find_trigger_field pass the slot to find_field again before mapping it,
    // after the R step has already done so.
    if (f == F::scope) r.deep_event_scope = find_scope_field("event", c.scope);
    if (f == F::trigger) r.deep_event_trigger = find_trigger_field("event", c.trigger);
  });
  r.deep_event_binding_table = std::move(c.bindings);
  return r;
}

namespace {

// A state's own keys and its data, events and junctions; its states and transitions are left
// to the caller, which walks the state tree without recursion.
S::deep_stateflow_state state_before_sub_states(const A::stateflow_state& state) {
  // Repeated entries are reported here, before any missing or refused key.
  classified_stateflow_section_items c = classify_stateflow_items(state.stateflow_state_items);
  // For example, "state 12". It is used both for key messages and for the eml conversion.
  const std::string item = numbered_name("state", state.stateflow_state_id);
  S::deep_stateflow_state r{};
  r.deep_state_id = state.stateflow_state_id;
  run_steps(state_steps, c, item, [&](field f) {
    switch (f) {
      case F::ssid_number:
        r.deep_state_ssid_number = natural_option(c.ssid_number);
        break;
      case F::type:
        r.deep_state_type = deep_stateflow_state_type(*c.type);
        break;
      case F::label_string:
        r.deep_state_label_string = *c.label_string;
        break;
      case F::execution_order:
        r.deep_state_execution_order = natural_option(c.execution_order);
        break;
      case F::eml:
        r.deep_stateflow_state_eml = deep_stateflow_state_eml_opt(item, c.eml);
        break;
      case F::sub_items:
        // Data, events and junctions are converted in that order, and each keeps the model tree's
        // order.
        r.deep_stateflow_state_datas = map<S::deep_stateflow_data>(state.stateflow_state_datas, deep_stateflow_data);
        r.deep_stateflow_state_events =
            map<S::deep_stateflow_event>(state.stateflow_state_events, deep_stateflow_event);
        r.deep_stateflow_state_junctions =
            map<S::deep_stateflow_junction>(state.stateflow_state_junctions, deep_stateflow_junction);
        break;
      // The other fields have nothing to assign: refused keys never reach convert, and name is
      // refused for a state.
      default:
        break;
    }
  });
  r.deep_state_binding_table = std::move(c.bindings);
  return r;
}

}  // namespace

// Walks the state tree with an explicit stack, so nesting depth costs heap memory rather than call
// depth. For a state A with sub-states B and C, the order is: A's keys, B's keys, B's transitions,
// B appended to A, then C likewise, then A's transitions. Errors surface in that same order.
S::deep_stateflow_state deep_stateflow_state(const A::stateflow_state& state) {
  // Each state in progress: its model-tree state, its deep record so far, its next sub-state.
  struct frame {
    // Points into the const model tree, which is not changed during the walk, so the pointer stays
    // valid while its frame lives.
    const A::stateflow_state* source;
    S::deep_stateflow_state result;
    // The index of the next sub-state of source still to be started.
    std::size_t next = 0;
  };
  std::vector<frame> stack;
  stack.push_back(frame{&state, state_before_sub_states(state)});
  for (;;) {
    // Fetched again on every pass because push_back may move the frames. After each push the loop
    // continues at once instead of using top.
    frame& top = stack.back();
    // Starts the next unvisited sub-state before finishing the current state.
    if (top.next < top.source->stateflow_state_states.size()) {
      const A::stateflow_state& child = top.source->stateflow_state_states[top.next++];
      S::deep_stateflow_state converted = state_before_sub_states(child);
      stack.push_back(frame{&child, std::move(converted)});
      continue;
    }
    // Reached only when every sub-state of this state has been appended, so the transitions come
    // last.
    top.result.deep_stateflow_state_transitions =
        map<S::deep_stateflow_transition>(top.source->stateflow_state_transitions, deep_stateflow_transition);
    S::deep_stateflow_state done = std::move(top.result);
    stack.pop_back();
    // The root's frame is the last to be removed, and its record is the result.
    if (stack.empty()) return done;
    // Appended in the order the sub-states were started, which is the model tree's order.
    stack.back().result.deep_stateflow_state_states.push_back(Box<S::deep_stateflow_state>(std::move(done)));
  }
}

// The chart's item name, for example "chart 3", goes into its own messages and into its eml
// conversion.
S::deep_stateflow_chart deep_stateflow_chart(const A::stateflow_chart& chart) {
  classified_stateflow_section_items c = classify_stateflow_items(chart.stateflow_chart_items);
  const std::string item = numbered_name("chart", chart.stateflow_chart_id);
  S::deep_stateflow_chart r{};
  r.deep_chart_id = chart.stateflow_chart_id;
  run_steps(chart_steps, c, item, [&](field f) {
    switch (f) {
      case F::name:
        r.deep_chart_name = *c.name;
        break;
      case F::eml:
        r.deep_stateflow_chart_eml = deep_stateflow_chart_eml_opt(item, c.eml);
        break;
      case F::chart_file_number:
        r.deep_chart_file_number = *c.chart_file_number;
        break;
      case F::type:
        // The type step is optional, so the chart type stays nullopt when no type entry exists.
        if (c.type) r.deep_chart_type = deep_stateflow_state_type(*c.type);
        break;
      case F::sub_items:
        r.deep_stateflow_chart_datas = map<S::deep_stateflow_data>(chart.stateflow_chart_datas, deep_stateflow_data);
        r.deep_stateflow_chart_events =
            map<S::deep_stateflow_event>(chart.stateflow_chart_events, deep_stateflow_event);
        r.deep_stateflow_chart_junctions =
            map<S::deep_stateflow_junction>(chart.stateflow_chart_junctions, deep_stateflow_junction);
        // Each chart state is converted as a whole tree by deep_stateflow_state and then boxed.
        r.deep_stateflow_chart_states = map<Box<S::deep_stateflow_state>>(
            chart.stateflow_chart_states,
            [](const A::stateflow_state& s) { return Box<S::deep_stateflow_state>(deep_stateflow_state(s)); });
        // Chart-level transitions are converted after all chart states are complete.
        r.deep_stateflow_chart_transitions =
            map<S::deep_stateflow_transition>(chart.stateflow_chart_transitions, deep_stateflow_transition);
        break;
      default:
        break;
    }
  });
  r.deep_chart_binding_table = std::move(c.bindings);
  return r;
}

S::deep_stateflow_machine deep_stateflow_machine(const A::stateflow_machine& machine) {
  classified_stateflow_section_items c = classify_stateflow_items(machine.stateflow_machine_items);
  S::deep_stateflow_machine r{};
  r.deep_machine_id = machine.stateflow_machine_id;
  // The machine's sub-items step comes right after its name, so errors in its charts are reported
  // before any refused machine key.
  run_steps(machine_steps, c, "machine", [&](field f) {
    if (f == F::name) r.deep_machine_name = c.name;
    if (f == F::sub_items) {
      // Charts, data, events and targets are converted in that order, each list keeping the model
      // tree's order.
      r.deep_stateflow_machine_charts =
          map<S::deep_stateflow_chart>(machine.stateflow_machine_charts, deep_stateflow_chart);
      r.deep_stateflow_machine_datas =
          map<S::deep_stateflow_data>(machine.stateflow_machine_datas, deep_stateflow_data);
      r.deep_stateflow_machine_events =
          map<S::deep_stateflow_event>(machine.stateflow_machine_events, deep_stateflow_event);
      r.deep_stateflow_machine_targets =
          map<S::deep_stateflow_target>(machine.stateflow_machine_targets, deep_stateflow_target);
    }
  });
  r.deep_machine_binding_table = std::move(c.bindings);
  return r;
}

// A plain copy: no keyed entries are classified or checked for an instance.
S::deep_stateflow_instance deep_stateflow_section_instance(const A::stateflow_instance& instance) {
  return S::deep_stateflow_instance{instance.stateflow_instance_id, instance.stateflow_instance_name,
                                    instance.stateflow_instance_machine_ref, instance.stateflow_instance_chart_ref};
}

// Machines go through the full conversion; instances only go through the copy above.
S::deep_stateflow_section_item deep_stateflow_section_item(const A::stateflow_section_item& item) {
  return std::visit(overloaded{
                        [](const A::Stateflow_section_machine& m) -> S::deep_stateflow_section_item {
                          return S::Deep_stateflow_section_machine{deep_stateflow_machine(m.machine)};
                        },
                        [](const A::Stateflow_section_instance& i) -> S::deep_stateflow_section_item {
                          return S::Deep_stateflow_section_instance{deep_stateflow_section_instance(i.instance)};
                        },
                    },
                    item);
}

S::deep_stateflow_section deep_stateflow_section(const A::stateflow_section& section) {
  S::deep_stateflow_section_items items =
      map<S::deep_stateflow_section_item>(section.items, deep_stateflow_section_item);
  // For example, the items [machine, instance] become [instance, machine].
  std::reverse(items.begin(), items.end());
  return S::Deep_stateflow_section{std::move(items)};
}

}  // namespace quillon::Mdl_stateflow_to_deep_ast
