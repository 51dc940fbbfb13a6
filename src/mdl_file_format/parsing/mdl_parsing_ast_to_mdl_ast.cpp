// Stateflow tree building: each section's objects are checked, registered by id, then assembled into a tree.
#include "mdl_file_format/parsing/mdl_parsing_ast_to_mdl_ast.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <variant>

#include "basics/format.hpp"
#include "configuration/say.hpp"

namespace quillon::Mdl_parsing_ast_to_mdl_ast {

namespace P = Mdl_parsing_ast;
namespace A = Mdl_ast;

namespace {

// ---- Messages --------------------------------------------------------------------------------

void print_number(Format::formatter& f, const std::int64_t& n) { Format::pp_print_int(f, n); }

// Every failure of tree building goes through here. It never returns, which later code depends on
// when it reads a key right after the check that fails on its absence.
[[noreturn]] void fail(const std::string& message) { Say::fatal_error(message); }

// Prefixes the message so the failing phase can be read from it.
[[noreturn]] void fail_building(const std::string& message) {
  fail(Format::sprintf("stateflow tree building: %s", message));
}

// ---- Object kinds and structural keys --------------------------------------------------------

enum class kind { machine, instance, chart, data, event, state, junction, transition, target };

// The order here indexes key_names and key_record::present, and it sets which forbidden key is
// named first when an object holds several.
enum class key {
  id,
  machine,
  chart,
  link_node,
  tree_node,
  first_data,
  first_event,
  first_junction,
  first_transition,
  first_target
};
// Must equal the number of enumerators of key; a new key needs this count, its name and its
// presence slot to grow together.
constexpr std::size_t key_count = 10;

// The keys as they are spelled in the file, used only in messages.
constexpr std::array<const char*, key_count> key_names = {
    "id",        "machine",    "chart",         "linkNode",        "treeNode",
    "firstData", "firstEvent", "firstJunction", "firstTransition", "firstTarget",
};

const char* name_of(key k) { return key_names[static_cast<std::size_t>(k)]; }

// Keys of neither list are forbidden for the kind. Every rule lists id first, so a missing id is
// the first failure reported.
struct kind_rule {
  const char* name;
  std::vector<key> mandatory;  // tested in this order
  std::vector<key> optional;
};

// The rules are indexed by the enum value, so their order must stay machine, instance, chart,
// data, event, state, junction, transition, target, as in enum kind.
const kind_rule& rule_of(kind k) {
  using enum key;
  static const std::array<kind_rule, 9> rules = {{
      {"machine", {id}, {first_data, first_event, first_target}},
      {"instance", {id, machine, chart}, {}},
      {"chart", {id, machine}, {tree_node, first_data, first_event, first_junction, first_transition}},
      {"data", {id, machine, link_node}, {}},
      {"event", {id, machine, link_node}, {}},
      {"state", {id, chart, tree_node}, {first_data, first_event, first_junction, first_transition}},
      {"junction", {id, chart, link_node}, {}},
      {"transition", {id, chart, link_node}, {}},
      {"target", {id, machine, link_node}, {}},
  }};
  return rules[static_cast<std::size_t>(k)];
}

// One optional value per structural key, all absent at the start.
struct key_record {
  // Values are kept apart from presence: has reads present, not the optionals.
  std::optional<std::int64_t> id, machine, chart;
  std::optional<P::stateflow_link_node> link_node;
  std::optional<P::stateflow_tree_node> tree_node;
  std::optional<std::int64_t> first_data, first_event, first_junction, first_transition, first_target;

  // Value-initialised, so every key starts absent.
  std::array<bool, key_count> present{};

  bool has(key k) const { return present[static_cast<std::size_t>(k)]; }
};

// The single payload of a constructor, whatever its member is called.
template <class C>
const auto& payload(const C& c) {
  // A structured binding of one name: compiles only for a type with exactly one public member.
  const auto& [p] = c;
  return p;
}

// ---- Classify --------------------------------------------------------------------------------

// Takes the items from the last to the first: a key met twice names the latest item that a
// later one repeats. The other items keep their file order.
struct classifier {
  const char* kind_name;
  key_record keys;
  A::stateflow_items rest;

  // The slot is filled once. A second occurrence fails. For items id 1, name, id 2 the walk sets
  // id 2 first, then stops with "id was set twice in" the kind's name.
  template <class V>
  void set(key k, std::optional<V>& slot, const V& value) {
    if (keys.has(k)) fail_building(Format::sprintf("%s was set twice in %s", name_of(k), kind_name));
    keys.present[static_cast<std::size_t>(k)] = true;
    slot = value;
  }

  // Structural keys go into the record, to be consumed by registration and chain walking.
  void operator()(const P::Mdl_stateflow_id& x) { set(key::id, keys.id, payload(x)); }
  void operator()(const P::Mdl_stateflow_machine_ref& x) { set(key::machine, keys.machine, payload(x)); }
  void operator()(const P::Mdl_stateflow_chart_ref& x) { set(key::chart, keys.chart, payload(x)); }
  void operator()(const P::Mdl_stateflow_link_node& x) { set(key::link_node, keys.link_node, payload(x)); }
  void operator()(const P::Mdl_stateflow_tree_node& x) { set(key::tree_node, keys.tree_node, payload(x)); }
  void operator()(const P::Mdl_stateflow_first_data& x) { set(key::first_data, keys.first_data, payload(x)); }
  void operator()(const P::Mdl_stateflow_first_event& x) { set(key::first_event, keys.first_event, payload(x)); }
  void operator()(const P::Mdl_stateflow_first_junction& x) {
    set(key::first_junction, keys.first_junction, payload(x));
  }
  void operator()(const P::Mdl_stateflow_first_transition& x) {
    set(key::first_transition, keys.first_transition, payload(x));
  }
  void operator()(const P::Mdl_stateflow_first_target& x) { set(key::first_target, keys.first_target, payload(x)); }

  // Every other item becomes the model tree's constructor of the same name and is kept in rest.
  void operator()(const P::Mdl_stateflow_binding& x) { rest.push_back(A::Stateflow_binding{payload(x)}); }
  void operator()(const P::Mdl_stateflow_eml& x) { rest.push_back(A::Stateflow_eml{payload(x)}); }
  void operator()(const P::Mdl_stateflow_execution_order& x) {
    rest.push_back(A::Stateflow_execution_order{payload(x)});
  }
  void operator()(const P::Mdl_stateflow_label_string& x) { rest.push_back(A::Stateflow_label_string{payload(x)}); }
  void operator()(const P::Mdl_stateflow_chart_file_number& x) {
    rest.push_back(A::Stateflow_chart_file_number{payload(x)});
  }
  void operator()(const P::Mdl_stateflow_name& x) { rest.push_back(A::Stateflow_name{payload(x)}); }
  void operator()(const P::Mdl_stateflow_scope& x) { rest.push_back(A::Stateflow_scope{payload(x)}); }
  void operator()(const P::Mdl_stateflow_props& x) { rest.push_back(A::Stateflow_props{payload(x)}); }
  void operator()(const P::Mdl_stateflow_ssid_number& x) { rest.push_back(A::Stateflow_ssid_number{payload(x)}); }
  void operator()(const P::Mdl_stateflow_trigger& x) { rest.push_back(A::Stateflow_trigger{payload(x)}); }
  void operator()(const P::Mdl_stateflow_type& x) { rest.push_back(A::Stateflow_type{payload(x)}); }
  void operator()(const P::Mdl_stateflow_src& x) { rest.push_back(A::Stateflow_src{payload(x)}); }
  void operator()(const P::Mdl_stateflow_dst& x) { rest.push_back(A::Stateflow_dst{payload(x)}); }
};

// Classifies the object's items, then tests its mandatory and forbidden keys.
std::pair<key_record, A::stateflow_items> classify_and_check(kind k, const P::mdl_stateflow_items& items) {
  const kind_rule& rule = rule_of(k);
  classifier c{rule.name, {}, {}};
  // The item count bounds how many items can land in rest.
  c.rest.reserve(items.size());
  for (auto it = items.rbegin(); it != items.rend(); ++it) std::visit(c, *it);
  // Undoes the backward walk: items name, id, scope are visited as scope, id, name, leave rest as
  // scope, name, and are reversed back to name, scope.
  std::reverse(c.rest.begin(), c.rest.end());

  // The first missing mandatory key in the rule's order is the one named.
  for (key m : rule.mandatory)
    if (!c.keys.has(m)) fail_building(Format::sprintf("key %s not found in %s", name_of(m), rule.name));
  // Several forbidden keys: the first in the order of the key table is named.
  for (std::size_t i = 0; i < key_count; ++i) {
    const key f = static_cast<key>(i);
    // A key is allowed when it is mandatory or optional for the kind.
    const bool allowed = std::find(rule.mandatory.begin(), rule.mandatory.end(), f) != rule.mandatory.end() ||
                         std::find(rule.optional.begin(), rule.optional.end(), f) != rule.optional.end();
    if (!allowed && c.keys.has(f))
      fail_building(
          Format::sprintf("spurious key %s in %s (id: %s)", name_of(f), rule.name, std::to_string(*c.keys.id)));
  }
  return {std::move(c.keys), std::move(c.rest)};
}

// ---- Register --------------------------------------------------------------------------------

[[noreturn]] void fail_declared_twice(kind k, stateflow_id id) {
  // The number goes through print_number as the %a argument.
  fail_building(Format::sprintf("%s with id %a is declared twice in stateflow", rule_of(k).name, print_number, id));
}

// Registration is by id within one kind's table, so a duplicate fails only against the same kind;
// a chart and a state may share a number.
template <class R>
void register_record(Hash_table::t<stateflow_id, R>& table, kind k, R record) {
  const stateflow_id id = record.id;
  if (table.mem(id)) fail_declared_twice(k, id);
  table.add(id, std::move(record));
}

// Only the four lists a chart or state may hold; first_target is allowed for machines alone, which
// read it themselves.
first_refs firsts_of(const key_record& keys) {
  return first_refs{keys.first_data, keys.first_event, keys.first_junction, keys.first_transition};
}

// Every key dereferenced below is mandatory for its kind and so present after the check; optional
// keys such as a chart's tree_node stay optional.
void add_object(stateflow_tables& tables, kind k, const P::mdl_stateflow_items& items) {
  auto [keys, rest] = classify_and_check(k, items);
  const stateflow_id id = *keys.id;
  switch (k) {
    case kind::machine:
      register_record(tables.machines, k,
                      machine_record{id, keys.first_data, keys.first_event, keys.first_target, std::move(rest)});
      return;
    case kind::instance:
      register_record(tables.instances, k, instance_record{id, *keys.machine, *keys.chart, std::move(rest)});
      return;
    case kind::chart:
      // Charts are grouped by machine, so a duplicate id is refused only within one machine; two
      // machines may each have a chart with the same id.
      if (!tables.charts.add(chart_record{id, *keys.machine, keys.tree_node, firsts_of(keys), std::move(rest)}))
        fail_declared_twice(k, id);
      return;
    case kind::state:
      register_record(tables.states, k,
                      state_record{id, *keys.chart, *keys.tree_node, firsts_of(keys), std::move(rest)});
      return;
    case kind::data:
      register_record(tables.datas, k, linked_record{id, *keys.machine, *keys.link_node, std::move(rest)});
      return;
    case kind::event:
      register_record(tables.events, k, linked_record{id, *keys.machine, *keys.link_node, std::move(rest)});
      return;
    case kind::target:
      register_record(tables.targets, k, linked_record{id, *keys.machine, *keys.link_node, std::move(rest)});
      return;
    case kind::junction:
      register_record(tables.junctions, k, linked_record{id, *keys.chart, *keys.link_node, std::move(rest)});
      return;
    case kind::transition:
      register_record(tables.transitions, k, linked_record{id, *keys.chart, *keys.link_node, std::move(rest)});
      return;
  }
}

// Maps each object constructor to the kind whose rule checks it.
struct object_kinds {
  kind operator()(const P::Mdl_stateflow_chart&) const { return kind::chart; }
  kind operator()(const P::Mdl_stateflow_data&) const { return kind::data; }
  kind operator()(const P::Mdl_stateflow_event&) const { return kind::event; }
  kind operator()(const P::Mdl_stateflow_instance&) const { return kind::instance; }
  kind operator()(const P::Mdl_stateflow_junction&) const { return kind::junction; }
  kind operator()(const P::Mdl_stateflow_machine&) const { return kind::machine; }
  kind operator()(const P::Mdl_stateflow_state&) const { return kind::state; }
  kind operator()(const P::Mdl_stateflow_target&) const { return kind::target; }
  kind operator()(const P::Mdl_stateflow_transition&) const { return kind::transition; }
};

// The records of a table in the order they were registered (file order), without copying them.
template <class R>
std::vector<const R*> in_order(const Hash_table::t<stateflow_id, R>& table) {
  // The result holds pointers into the table, valid only while the table is not changed.
  std::vector<const R*> records;
  records.reserve(table.length());
  table.iter([&](const stateflow_id&, const R& r) { records.push_back(&r); });
  std::reverse(records.begin(), records.end());
  return records;
}

// ---- Chains ----------------------------------------------------------------------------------

// Real models nest states a few levels deep; this bound keeps malformed input off the stack's end.
constexpr std::int64_t max_state_depth = 1000;

// The tables of one section and the objects already placed in its tree. In a sound section every
// object has one owner; one reached again (a chain that closes on itself, a state below itself,
// two owners sharing a list) is refused, so that no walk is endless and the tree never outgrows
// its input.
struct assembly {
  // The tables are only read. One reached-set per kind, because ids of different kinds may
  // coincide. Charts and machines are not tracked; they are listed from their tables, not reached
  // through chains.
  const stateflow_tables& tables;
  std::unordered_set<std::int64_t> datas{}, events{}, targets{}, junctions{}, transitions{}, states{};
};

// The objects of a chain from `first` through `next`, in chain order.
template <class R, class Next>
std::vector<const R*> walk_chain(const Hash_table::t<stateflow_id, R>& table, const char* list,
                                 std::optional<std::int64_t> first, Next next, std::unordered_set<std::int64_t>& seen) {
  // An absent first gives an empty list. A first not in the table is only warned about and also
  // gives an empty list.
  std::vector<const R*> chain;
  if (!first) return chain;
  if (!table.mem(*first)) {
    Say::warning(Format::sprintf("Dandling reference %s to %s node", std::to_string(*first), list));
    return chain;
  }
  std::int64_t number = *first;
  do {
    const R* object = table.find_ptr(number);
    // A number reached through next that is not in the table is fatal, unlike a missing first.
    if (object == nullptr)
      fail(Format::sprintf("Key was not found in table: %s",
                           Format::sprintf("%s reference %s", list, std::to_string(number))));
    // The set is shared by every walk of the assembly: in a data chain 4, 7, 4 the second 4 fails;
    // so does a 4 already reached from another owner's list.
    if (!seen.insert(number).second)
      fail_building(Format::sprintf("%s reference %a is reached twice", list, print_number, number));
    chain.push_back(object);
    number = next(*object);
  } while (number != 0);
  return chain;
}

// Converts the objects from the last of the chain to the first; the list is in chain order.
template <class T, class R, class Convert>
std::vector<T> convert_chain(const std::vector<const R*>& chain, Convert convert) {
  std::vector<T> converted;
  converted.reserve(chain.size());
  // Conversion goes from the last object back to the first, then the list is reversed into chain
  // order. The back-to-front order decides which failure is met first when several objects of a
  // chain fail.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) converted.push_back(convert(**it));
  std::reverse(converted.begin(), converted.end());
  return converted;
}

// A chain of data, events, targets, junctions or transitions, each object tested against its
// owner; `incompatible(owner, id)` is the message of an object that belongs to another owner.
template <class T, class Message>
std::vector<T> linked(const Hash_table::t<stateflow_id, linked_record>& table, std::unordered_set<std::int64_t>& seen,
                      const char* list, std::int64_t owner, std::optional<std::int64_t> first, Message incompatible) {
  const auto chain = walk_chain(
      table, list, first, [](const linked_record& r) { return r.link_node.link_node_next_ref; }, seen);
  // Owners are tested while converting, after the whole chain is walked, so a cycle is reported
  // before a wrong owner.
  return convert_chain<T>(chain, [&](const linked_record& r) {
    if (r.owner != owner) fail(incompatible(owner, r.id));
    return T{r.id, r.items};
  });
}

// Data are owned by a machine even when listed by a chart or state, which pass their machine here.
A::stateflow_datas datas(assembly& a, std::int64_t machine, std::optional<std::int64_t> first) {
  return linked<A::stateflow_data>(a.tables.datas, a.datas, "data list", machine, first,
                                   [](std::int64_t owner, std::int64_t id) {
                                     return Format::sprintf("incompatible reference between machine %a and data %a",
                                                            print_number, owner, print_number, id);
                                   });
}

A::stateflow_events events(assembly& a, std::int64_t machine, std::optional<std::int64_t> first) {
  return linked<A::stateflow_event>(a.tables.events, a.events, "event list", machine, first,
                                    [](std::int64_t owner, std::int64_t id) {
                                      return Format::sprintf("incompatible reference between machine %a and event %a",
                                                             print_number, owner, print_number, id);
                                    });
}

A::stateflow_targets targets(assembly& a, std::int64_t machine, std::optional<std::int64_t> first) {
  return linked<A::stateflow_target>(a.tables.targets, a.targets, "target list", machine, first,
                                     [](std::int64_t owner, std::int64_t id) {
                                       return Format::sprintf("incompatible reference between machine %a and target %a",
                                                              print_number, owner, print_number, id);
                                     });
}

// Junctions, like transitions, are owned by a chart, tested against the chart's id.
A::stateflow_junctions junctions(assembly& a, std::int64_t chart, std::optional<std::int64_t> first) {
  return linked<A::stateflow_junction>(
      a.tables.junctions, a.junctions, "junction list", chart, first, [](std::int64_t owner, std::int64_t id) {
        return Format::sprintf("incompatible reference between chart %a and junction %a", print_number, owner,
                               print_number, id);
      });
}

A::stateflow_transitions transitions(assembly& a, std::int64_t chart, std::optional<std::int64_t> first) {
  return linked<A::stateflow_transition>(
      a.tables.transitions, a.transitions, "transition list", chart, first, [](std::int64_t owner, std::int64_t id) {
        return Format::sprintf("incompatible reference between chart %a and transition %a", print_number, owner,
                               print_number, id);
      });
}

// Declared ahead because state and states call each other.
A::stateflow_state state(assembly& a, std::int64_t machine, std::int64_t chart, const state_record& r,
                         std::int64_t depth);

// The states of a chart or state from a first-child number; `depth` is their nesting level.
A::stateflow_states states(assembly& a, std::int64_t machine, std::int64_t chart, std::int64_t first_child,
                           std::int64_t depth) {
  // A first child of 0 means the chart or state has no states.
  if (first_child == 0) return {};
  // A chart's states are level 1 and each state's children one level deeper, so with the bound of
  // 1000 a state at level 1001 fails before its chain is walked.
  if (depth > max_state_depth)
    fail_building(Format::sprintf("state tree of chart %a nested deeper than %a levels", print_number, chart,
                                  print_number, max_state_depth));
  // Siblings are linked through tree_node_next_ref; all state chains share one reached-set, so a
  // state placed below itself fails.
  const auto chain = walk_chain(
      a.tables.states, "state tree", std::optional<std::int64_t>(first_child),
      [](const state_record& r) { return r.tree_node.tree_node_next_ref; }, a.states);
  return convert_chain<A::stateflow_state>(chain,
                                           [&](const state_record& r) { return state(a, machine, chart, r, depth); });
}

A::stateflow_state state(assembly& a, std::int64_t machine, std::int64_t chart, const state_record& r,
                         std::int64_t depth) {
  // A state met in another chart's tree is refused.
  if (r.chart != chart)
    fail(Format::sprintf("incompatible reference between chart %a and state %a", print_number, chart, print_number,
                         r.id));
  A::stateflow_state s;
  s.stateflow_state_id = r.id;
  // The state's data and events are tested against the machine passed down from its chart.
  s.stateflow_state_datas = datas(a, machine, r.firsts.first_data);
  s.stateflow_state_events = events(a, machine, r.firsts.first_event);
  s.stateflow_state_junctions = junctions(a, chart, r.firsts.first_junction);
  s.stateflow_state_states = states(a, machine, chart, r.tree_node.tree_node_first_child_ref, depth + 1);
  s.stateflow_state_transitions = transitions(a, chart, r.firsts.first_transition);
  s.stateflow_state_items = r.items;
  return s;
}

// Junctions and transitions use the chart's own id as owner; data and events use its machine.
A::stateflow_chart chart(assembly& a, const chart_record& r) {
  A::stateflow_chart c;
  c.stateflow_chart_id = r.id;
  c.stateflow_chart_datas = datas(a, r.machine, r.firsts.first_data);
  c.stateflow_chart_events = events(a, r.machine, r.firsts.first_event);
  c.stateflow_chart_junctions = junctions(a, r.id, r.firsts.first_junction);
  // A chart without a treeNode has no states; its first child starts level 1.
  if (r.tree_node) c.stateflow_chart_states = states(a, r.machine, r.id, r.tree_node->tree_node_first_child_ref, 1);
  c.stateflow_chart_transitions = transitions(a, r.id, r.firsts.first_transition);
  c.stateflow_chart_items = r.items;
  return c;
}

A::stateflow_charts charts(assembly& a, std::int64_t machine) {
  A::stateflow_charts result;
  // A machine with no registered chart has none in its result.
  const auto* registered = a.tables.charts.of_machine(machine);
  if (registered == nullptr) return result;
  for (const chart_record* r : in_order(*registered)) result.push_back(chart(a, *r));
  return result;
}

// Charts are built before the machine's own lists, and both share the assembly's reached-sets, so
// a data reached from a chart and again from the machine fails.
A::stateflow_machine machine(assembly& a, const machine_record& r) {
  A::stateflow_machine m;
  m.stateflow_machine_id = r.id;
  m.stateflow_machine_charts = charts(a, r.id);
  m.stateflow_machine_datas = datas(a, r.id, r.first_data);
  m.stateflow_machine_events = events(a, r.id, r.first_event);
  m.stateflow_machine_targets = targets(a, r.id, r.first_target);
  m.stateflow_machine_items = r.items;
  return m;
}

}  // namespace

// ---- Chart table -----------------------------------------------------------------------------

bool chart_table::add(chart_record chart) {
  // machines_ maps a machine to an index into inner_, where its charts live in a table of their
  // own.
  const std::size_t* position = machines_.find_ptr(chart.machine);
  if (position == nullptr) {
    machines_.add(chart.machine, inner_.size());
    inner_.emplace_back(7);
    // Looked up again after the add, so that position points into machines_.
    position = machines_.find_ptr(chart.machine);
  }
  auto& charts = inner_[*position];
  // Refused only within this machine's table; the caller turns false into a duplicate failure.
  if (charts.mem(chart.id)) return false;
  const stateflow_id id = chart.id;
  charts.add(id, std::move(chart));
  return true;
}

// Null when no chart names this machine.
const Hash_table::t<stateflow_id, chart_record>* chart_table::of_machine(std::int64_t machine) const {
  const std::size_t* position = machines_.find_ptr(machine);
  return position == nullptr ? nullptr : &inner_[*position];
}

// ---- First phase -----------------------------------------------------------------------------

stateflow_tables make_stateflow_tables(const P::mdl_stateflow_section_items& objects) {
  // First phase: every object is checked and registered before any tree is built, so a malformed
  // object fails whatever its position in the section.
  stateflow_tables tables;
  for (const auto& object : objects) {
    // Two visits: one picks the kind, the other takes the constructor's items.
    const kind k = std::visit(object_kinds{}, object);
    std::visit([&](const auto& o) { add_object(tables, k, payload(o)); }, object);
  }
  return tables;
}

// ---- Second phase ----------------------------------------------------------------------------

// Each entry point below assembles on its own: objects count as reached within its result only.
namespace {
// A new assembly for each call. Objects reached by an earlier call are not counted: asking twice
// for the same data list succeeds both times, while reaching it twice inside build_stateflow_tree
// fails.
template <class F, class... X>
auto on_its_own(const stateflow_tables& tables, F f, const X&... x) {
  assembly a{tables};
  return f(a, x...);
}
}  // namespace

A::stateflow_charts find_stateflow_charts(const stateflow_tables& tables, std::int64_t machine) {
  return on_its_own(tables, charts, machine);
}

A::stateflow_datas find_stateflow_datas(const stateflow_tables& tables, std::int64_t machine,
                                        std::optional<std::int64_t> first) {
  return on_its_own(tables, datas, machine, first);
}

A::stateflow_events find_stateflow_events(const stateflow_tables& tables, std::int64_t machine,
                                          std::optional<std::int64_t> first) {
  return on_its_own(tables, events, machine, first);
}

A::stateflow_targets find_stateflow_targets(const stateflow_tables& tables, std::int64_t machine,
                                            std::optional<std::int64_t> first) {
  return on_its_own(tables, targets, machine, first);
}

A::stateflow_junctions find_stateflow_junctions(const stateflow_tables& tables, std::int64_t chart,
                                                std::optional<std::int64_t> first) {
  return on_its_own(tables, junctions, chart, first);
}

A::stateflow_transitions find_stateflow_transitions(const stateflow_tables& tables, std::int64_t chart,
                                                    std::optional<std::int64_t> first) {
  return on_its_own(tables, transitions, chart, first);
}

A::stateflow_states find_stateflow_states(const stateflow_tables& tables, std::int64_t machine, std::int64_t chart,
                                          std::int64_t first_child) {
  // These states start at nesting level 1, like a chart's.
  return on_its_own(tables, states, machine, chart, first_child, 1);
}

A::stateflow_machine stateflow_machine(const stateflow_tables& tables, const machine_record& r) {
  return on_its_own(tables, machine, r);
}

A::stateflow_instance stateflow_instance(const stateflow_tables& tables, const instance_record& r) {
  // The instance's machine must be registered, must own at least one chart, and must own the chart
  // the instance names.
  if (!tables.machines.mem(r.machine))
    fail_building(
        Format::sprintf("unkown machine %a referenced by instance %a", print_number, r.machine, print_number, r.id));
  const auto* charts = tables.charts.of_machine(r.machine);
  if (charts == nullptr)
    fail_building(Format::sprintf("missing chart referencing machine %a in instance %a", print_number, r.machine,
                                  print_number, r.id));
  if (!charts->mem(r.chart))
    fail_building(
        Format::sprintf("unkown chart %a referenced by instance %a", print_number, r.chart, print_number, r.id));
  const Ast_types::mdl_name* name = nullptr;
  // The name comes from the instance's other items; it must appear exactly once, and a second or a
  // missing one fails.
  for (const A::stateflow_item& item : r.items) {
    const auto* n = std::get_if<A::Stateflow_name>(&item);
    if (n == nullptr) continue;
    if (name != nullptr) fail_building("find_single_item: duplicate item");
    name = &payload(*n);
  }
  if (name == nullptr) fail_building(Format::sprintf("missing name for %s %a", "instance", print_number, r.id));
  return A::stateflow_instance{r.id, *name, r.machine, r.chart};
}

// Machines come first, then instances, each in registration order. One assembly serves every
// machine, so an object reached from two machines fails; instances only look their references up.
A::stateflow_section build_stateflow_tree(const stateflow_tables& tables) {
  A::stateflow_section_items items;
  // Exactly one section item per machine and per instance.
  items.reserve(tables.machines.length() + tables.instances.length());
  assembly a{tables};
  for (const machine_record* r : in_order(tables.machines))
    items.push_back(A::Stateflow_section_machine{machine(a, *r)});
  for (const instance_record* r : in_order(tables.instances))
    items.push_back(A::Stateflow_section_instance{stateflow_instance(tables, *r)});
  return A::Stateflow_section{std::move(items)};
}

// ---- Sections --------------------------------------------------------------------------------

A::stateflow_section tree_section_items(const P::mdl_stateflow_section_items& objects) {
  // Registration finishes before assembly starts, so every reference in the section can be
  // resolved.
  const stateflow_tables tables = make_stateflow_tables(objects);
  return build_stateflow_tree(tables);
}

// The section's payload is its list of objects.
A::stateflow_section tree_stateflow_section(const P::mdl_stateflow_section& section) {
  return tree_section_items(payload(section));
}

A::poly_implementation_section_item<A::stateflow_section> tree_implementation_section_item(
    A::poly_implementation_section_item<P::mdl_stateflow_section> section) {
  using result = A::poly_implementation_section_item<A::stateflow_section>;
  // Only Stateflow sections are converted; every other section item is moved through unchanged.
  return std::visit(
      [](auto&& s) -> result {
        using S = std::decay_t<decltype(s)>;
        if constexpr (std::is_same_v<S, A::Implementation_stateflow<P::mdl_stateflow_section>>)
          return A::Implementation_stateflow<A::stateflow_section>{tree_stateflow_section(s.section)};
        else
          return std::move(s);
      },
      std::move(section));
}

A::poly_implementation<A::stateflow_section> tree_implementation_section(
    A::poly_implementation<P::mdl_stateflow_section> sections) {
  A::poly_implementation<A::stateflow_section> converted;
  converted.reserve(sections.size());
  for (auto& section : sections) converted.push_back(tree_implementation_section_item(std::move(section)));
  return converted;
}

A::simulink_file_contents tree_simulink_file_contents(P::simulink_file_contents contents) {
  // An interface file has no Stateflow sections and passes unchanged; an implementation's sections
  // are converted one by one.
  return std::visit(
      [](auto&& c) -> A::simulink_file_contents {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, A::Interface>)
          return std::move(c);
        else
          return A::Implementation<A::stateflow_section>{tree_implementation_section(std::move(c.sections))};
      },
      std::move(contents));
}

A::simulink_file parsing_simulink_file_to_ast_simulink_file(P::simulink_file file) {
  // The first part of the file is kept as it is; only the contents are converted.
  return A::simulink_file{std::move(file.first), tree_simulink_file_contents(std::move(file.second))};
}

}  // namespace quillon::Mdl_parsing_ast_to_mdl_ast
