// Stateflow tree building: flat objects in, checked and assembled Stateflow trees out, and every refusal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "configuration/say.hpp"
#include "mdl_file_format/parsing/mdl_ast_print.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast_to_mdl_ast.hpp"

namespace quillon::test::stateflow_tree_test {
namespace {
namespace P = Mdl_parsing_ast;
namespace A = Mdl_ast;
namespace T = Mdl_parsing_ast_to_mdl_ast;

// ---- Flat objects ------------------------------------------------------------------------------

P::mdl_stateflow_item id(std::int64_t n) { return P::Mdl_stateflow_id{n}; }
// Tests how Mdl_parsing_ast_to_mdl_ast turns a flat Stateflow section, where objects refer to each
// other by id number, into a nested Mdl_ast tree, and every way that conversion refuses its input.
// Small builders make one flat item per key and one object per kind; expected trees are written
// out directly or with state_of. The StateflowTree fixture inherits ConfigurationTest, whose err
// string collects warnings, and error_of turns a thrown Say::Error into its message so that tables
// of refusal cases run in one loop. The cases follow the two phases shown by the messages: first
// each object's keys are checked and the object is registered by id, then lists and state trees
// are assembled from first references and next links. Whole-file cases show that each stateflow
// section is converted on its own.
P::mdl_stateflow_item machine(std::int64_t n) { return P::Mdl_stateflow_machine_ref{n}; }
P::mdl_stateflow_item chart(std::int64_t n) { return P::Mdl_stateflow_chart_ref{n}; }
P::mdl_stateflow_item first_data(std::int64_t n) { return P::Mdl_stateflow_first_data{n}; }
P::mdl_stateflow_item first_event(std::int64_t n) { return P::Mdl_stateflow_first_event{n}; }
P::mdl_stateflow_item first_junction(std::int64_t n) { return P::Mdl_stateflow_first_junction{n}; }
P::mdl_stateflow_item first_transition(std::int64_t n) { return P::Mdl_stateflow_first_transition{n}; }
P::mdl_stateflow_item first_target(std::int64_t n) { return P::Mdl_stateflow_first_target{n}; }
// linkNode [parent prev next]
P::mdl_stateflow_item link(std::int64_t parent, std::int64_t next) {
  // Only parent and next are set and prev is always 0, so link(1, 12) gives parent 1, prev 0, next
  // 12.
  return P::Mdl_stateflow_link_node{P::stateflow_link_node{parent, 0, next}};
}
// treeNode [parent firstChild prev next]
P::mdl_stateflow_item tree(std::int64_t parent, std::int64_t first_child, std::int64_t next) {
  // Prev is always 0; tree(2, 5, 4) means parent 2, first child 5, next sibling 4, and a 0 child
  // or next ends that chain.
  return P::Mdl_stateflow_tree_node{P::stateflow_tree_node{parent, first_child, 0, next}};
}
P::mdl_stateflow_item name(const std::string& s) { return P::Mdl_stateflow_name{Ast_types::Mdl_name{s}}; }
P::mdl_stateflow_item label(const std::string& s) { return P::Mdl_stateflow_label_string{Ast_types::Mdl_text{s}}; }
P::mdl_stateflow_item order(std::int64_t n) { return P::Mdl_stateflow_execution_order{n}; }

using items = P::mdl_stateflow_items;
// Each o_ builder tags an item list as one object kind and keeps the items in the given order,
// which the key-order cases below rely on.
P::mdl_stateflow_section_item o_machine(items i) { return P::Mdl_stateflow_machine{std::move(i)}; }
P::mdl_stateflow_section_item o_instance(items i) { return P::Mdl_stateflow_instance{std::move(i)}; }
P::mdl_stateflow_section_item o_chart(items i) { return P::Mdl_stateflow_chart{std::move(i)}; }
P::mdl_stateflow_section_item o_data(items i) { return P::Mdl_stateflow_data{std::move(i)}; }
P::mdl_stateflow_section_item o_event(items i) { return P::Mdl_stateflow_event{std::move(i)}; }
P::mdl_stateflow_section_item o_state(items i) { return P::Mdl_stateflow_state{std::move(i)}; }
P::mdl_stateflow_section_item o_junction(items i) { return P::Mdl_stateflow_junction{std::move(i)}; }
P::mdl_stateflow_section_item o_transition(items i) { return P::Mdl_stateflow_transition{std::move(i)}; }
P::mdl_stateflow_section_item o_target(items i) { return P::Mdl_stateflow_target{std::move(i)}; }

using objects = P::mdl_stateflow_section_items;

// The single payload of a constructor.
template <class C>
const auto& payload_of(const C& c) {
  // Anything with index() is treated as a std::variant: the held alternative is visited and
  // unwrapped in turn, so a section value yields the vector of its section items.
  if constexpr (requires { c.index(); }) {
    return std::visit(
        [](const auto& alternative) -> const auto& { return payload_of(alternative); }, c);
  } else {
    // Non-variant types are unpacked by a one-name structured binding, which compiles only when
    // the type has exactly one member.
    const auto& [p] = c;
    return p;
  }
}

// ---- Expected trees ----------------------------------------------------------------------------

A::stateflow_state state_of(A::stateflow_id i, A::stateflow_states sub = {}, A::stateflow_items rest = {}) {
  // Uses the same field layout as sf_state: id first, sub-states fifth, items last, and empty
  // lists elsewhere.
  return A::stateflow_state{i, {}, {}, {}, std::move(sub), {}, std::move(rest)};
}

// A section that building refuses, with the message of its Say::Error.
struct refusal {
  // Label printed with a failing expectation, so the table entry that failed can be found.
  const char* what;
  objects section;
  // Compared with the whole text that Say::Error::message returns.
  std::string message;
};

class StateflowTree : public test::ConfigurationTest {
 protected:
  // Every case runs on its own, so one mismatch does not hide the cases after it.
  static void expect_refusals(const std::vector<refusal>& cases) {
    for (const refusal& c : cases) EXPECT_EQ(error_of(c.section), c.message) << c.what;
  }

  // The message of the Say::Error that f raises, or "no error".
  static std::string error_of(const std::function<void()>& f) {
    // Only Say::Error is caught; any other exception leaves the test and fails it.
    try {
      f();
    } catch (const Say::Error& e) {
      return e.message();
    }
    // A section that builds without throwing yields this text, so its refusal case fails with a
    // readable difference.
    return "no error";
  }
  static std::string error_of(const objects& section) {
    // The built tree is discarded, because only the thrown message matters here.
    return error_of([&] { T::tree_section_items(section); });
  }
};

// ---- First phase: classify, check, register ----------------------------------------------------

TEST_F(StateflowTree, EmptySectionGivesEmptyTree) {
  // No objects give a section with an empty item list, and no warning is written to err.
  EXPECT_EQ(T::tree_section_items({}), A::stateflow_section(A::Stateflow_section{{}}));
  EXPECT_EQ(err, "");
}

TEST_F(StateflowTree, FirstPhaseRefusals) {
  // The refusals cover a required key that is missing, a key the kind does not allow, a key
  // repeated inside one object, and an id declared twice within one kind. Charts count as declared
  // twice only under the same machine, as IdsAreUniqueWithinOneKindOnly shows.
  const std::vector<refusal> cases = {
      {"data without linkNode",
       {o_data({id(2), machine(1), name("d")})},
       "stateflow tree building: key linkNode not found in data"},
      {"machine with chart",
       {o_machine({id(1), chart(3)})},
       "stateflow tree building: spurious key chart in machine (id: 1)"},
      {"event with two ids",
       {o_event({id(2), machine(1), link(1, 0), id(3)})},
       "stateflow tree building: id was set twice in event"},
      {"two states with id 7",
       {o_state({id(7), chart(1), tree(1, 0, 0)}), o_state({id(7), chart(1), tree(1, 0, 0)})},
       "stateflow tree building: state with id 7 is declared twice in stateflow"},
      {"two charts with id 3 under one machine",
       {o_chart({id(3), machine(1)}), o_chart({id(3), machine(1)})},
       "stateflow tree building: chart with id 3 is declared twice in stateflow"},
      // Items are taken from the last: the later of two repeated keys is named.
      {"two keys repeated",
       {o_data({id(1), machine(1), id(2), machine(2), link(1, 0)})},
       "stateflow tree building: machine was set twice in data"},
      {"a repeated key before a missing one",
       {o_transition({id(1), id(2)})},
       "stateflow tree building: id was set twice in transition"},
      {"missing keys in the order of the rules",
       {o_instance({name("i"), chart(2)})},
       "stateflow tree building: key id not found in instance"},
      {"missing key after id",
       {o_instance({id(4), chart(2)})},
       "stateflow tree building: key machine not found in instance"},
      {"a missing key before a forbidden one",
       {o_junction({id(4), chart(2), first_data(3)})},
       "stateflow tree building: key linkNode not found in junction"},
      {"a forbidden key before a duplicate id",
       {o_target({id(4), machine(2), link(2, 0)}), o_target({id(4), machine(2), link(2, 0), tree(1, 0, 0)})},
       "stateflow tree building: spurious key treeNode in target (id: 4)"},
      {"the first faulty object in file order",
       {o_machine({id(1), first_junction(3)}), o_state({id(2), tree(1, 0, 0)})},
       "stateflow tree building: spurious key firstJunction in machine (id: 1)"},
      {"state without treeNode",
       {o_state({id(2), chart(1)})},
       "stateflow tree building: key treeNode not found in state"},
      {"chart with linkNode",
       {o_chart({id(2), machine(1), link(1, 0)})},
       "stateflow tree building: spurious key linkNode in chart (id: 2)"},
  };
  // The later entries fix which fault is named first. A repeat beats a missing key, missing keys
  // follow the rule order (id before machine), a missing key beats a forbidden one, a forbidden
  // key beats a duplicate id across objects, and objects are checked in file order.
  expect_refusals(cases);
}

TEST_F(StateflowTree, OtherItemsBecomeModelTreeItemsInFileOrder) {
  // A binding whose value is an identifier, reused as both a plain item and the payload of the
  // props item.
  const A::binding binding{Ident::Ident{"decomposition"}, A::Value_simple{A::Ident{Ident::Ident{"CLUSTER_CHART"}}}};
  const A::stateflow_eml_items eml = {A::Stateflow_eml_name{Ast_types::Mdl_name{"f"}},
                                      A::Stateflow_eml_script{Ast_types::Mdl_code{"function y = f(u)"}}};
  const A::stateflow_props_items props = {A::Stateflow_props_binding{binding}};
  const A::stateflow_src_dst_items src = {A::Stateflow_src_dst_ref{3}};
  const A::stateflow_src_dst_items dst = {
      A::Stateflow_intersection{{A::Stateflow_int{"1"}, A::Stateflow_float{"-0.5"}}}};
  // The structural keys, interleaved, are taken out; the rest keep their order and payloads.
  const objects section = {
      o_machine({id(1), first_data(5)}),
      o_data({P::Mdl_stateflow_binding{binding}, id(5), P::Mdl_stateflow_eml{eml}, order(2), machine(1), label("l"),
              P::Mdl_stateflow_chart_file_number{4}, name("n"), link(1, 0),
              P::Mdl_stateflow_scope{Ident::Ident{"LOCAL_DATA"}}, P::Mdl_stateflow_props{props},
              P::Mdl_stateflow_ssid_number{9}, P::Mdl_stateflow_trigger{Ident::Ident{"RISING_EDGE_EVENT"}},
              P::Mdl_stateflow_type{Ident::Ident{"CONNECTIVE_JUNCTION"}}, P::Mdl_stateflow_src{src},
              P::Mdl_stateflow_dst{dst}}),
  };
  // Every item of the data object except id, machine and linkNode, in the order it was written,
  // with each payload unchanged.
  const A::stateflow_items expected = {
      A::Stateflow_binding{binding},
      A::Stateflow_eml{eml},
      A::Stateflow_execution_order{2},
      A::Stateflow_label_string{Ast_types::Mdl_text{"l"}},
      A::Stateflow_chart_file_number{4},
      A::Stateflow_name{Ast_types::Mdl_name{"n"}},
      A::Stateflow_scope{Ident::Ident{"LOCAL_DATA"}},
      A::Stateflow_props{props},
      A::Stateflow_ssid_number{9},
      A::Stateflow_trigger{Ident::Ident{"RISING_EDGE_EVENT"}},
      A::Stateflow_type{Ident::Ident{"CONNECTIVE_JUNCTION"}},
      A::Stateflow_src{src},
      A::Stateflow_dst{dst},
  };
  const A::stateflow_section built = T::tree_section_items(section);
  // The first section item must be the machine; std::get throws std::bad_variant_access if
  // building put anything else first.
  const A::stateflow_machine& m = payload_of(std::get<A::Stateflow_section_machine>(payload_of(built).front()));
  // The data is reached only through the machine's first_data(5), so the machine's data list holds
  // exactly that one object.
  ASSERT_EQ(m.stateflow_machine_datas.size(), 1u);
  EXPECT_EQ(m.stateflow_machine_datas.front().stateflow_data_items, expected);
}

TEST_F(StateflowTree, IdsAreUniqueWithinOneKindOnly) {
  // A state and a transition may share an id; charts may share one across machines.
  const objects section = {
      o_machine({id(1)}),
      o_machine({id(2)}),
      o_chart({id(3), machine(1), tree(0, 7, 0), first_transition(7)}),
      o_chart({id(3), machine(2)}),
      o_state({id(7), chart(3), tree(3, 0, 0)}),
      o_transition({id(7), chart(3), link(3, 0)}),
  };
  // The first chart's treeNode names 7 as its first child and its first_transition is also 7, so
  // the state and the transition both appear. The second chart, also with id 3 but under machine
  // 2, gets nothing.
  A::stateflow_chart first{3, {}, {}, {}, {state_of(7)}, {A::stateflow_transition{7, {}}}, {}};
  A::stateflow_chart second{3, {}, {}, {}, {}, {}, {}};
  const A::stateflow_section expected = A::Stateflow_section{{
      A::Stateflow_section_machine{A::stateflow_machine{1, {first}, {}, {}, {}, {}}},
      A::Stateflow_section_machine{A::stateflow_machine{2, {second}, {}, {}, {}, {}}},
  }};
  // Machines appear in file order, each holding only the chart declared under it.
  EXPECT_EQ(T::tree_section_items(section), expected);
  EXPECT_EQ(err, "");
}

// ---- Second phase: assembly --------------------------------------------------------------------

TEST_F(StateflowTree, AssemblesMachinesChartsStatesAndLists) {
  // Objects in an order unlike the tree's: references may point forward.
  const objects section = {
      o_instance({id(40), name("model/Chart"), machine(1), chart(2), order(3)}),
      o_chart({id(6), machine(1)}),
      o_state({id(4), chart(2), tree(2, 0, 0), label("B")}),
      o_state({id(3), label("A"), chart(2), tree(2, 5, 4), first_junction(30)}),
      o_state({id(5), chart(2), tree(3, 0, 0)}),
      o_chart({id(2), machine(1), tree(0, 3, 0), first_data(11), first_transition(20), name("Chart")}),
      o_machine({id(1), first_data(10), first_event(15), first_target(50), name("m")}),
      o_data({id(10), machine(1), link(1, 12), name("a")}),
      o_data({id(11), machine(1), link(2, 0)}),
      o_data({id(12), machine(1), link(1, 0)}),
      o_event({id(15), machine(1), link(1, 0)}),
      o_transition({id(20), chart(2), link(2, 21)}),
      o_transition({id(21), chart(2), link(2, 0)}),
      o_junction({id(30), chart(2), link(3, 0)}),
      o_target({id(50), machine(1), link(1, 0), name("sfun")}),
      o_instance({id(41), machine(1), chart(2), name("model/Other")}),
  };
  // State 3 has treeNode (2, 5, 4): sub-state 5 comes from the first child, junction 30 comes from
  // first_junction, and the label stays as the state's one item.
  A::stateflow_state a{3,
                       {},
                       {},
                       {A::stateflow_junction{30, {}}},
                       {state_of(5)},
                       {},
                       {A::Stateflow_label_string{Ast_types::Mdl_text{"A"}}}};
  // State 4 follows 3 as its next sibling and has no children, so only its label remains.
  A::stateflow_state b = state_of(4, {}, {A::Stateflow_label_string{Ast_types::Mdl_text{"B"}}});
  // The chart's first child 3 gives states [3, 4], its first_data 11 gives one data, and its first
  // transition 20 links to 21, which ends with next 0.
  A::stateflow_chart c{2,
                       {A::stateflow_data{11, {}}},
                       {},
                       {},
                       {a, b},
                       {A::stateflow_transition{20, {}}, A::stateflow_transition{21, {}}},
                       {A::Stateflow_name{Ast_types::Mdl_name{"Chart"}}}};
  // Charts come in the order they were declared.
  A::stateflow_machine m{
      1,
      {A::stateflow_chart{6, {}, {}, {}, {}, {}, {}}, c},
      {A::stateflow_data{10, {A::Stateflow_name{Ast_types::Mdl_name{"a"}}}}, A::stateflow_data{12, {}}},
      {A::stateflow_event{15, {}}},
      {A::stateflow_target{50, {A::Stateflow_name{Ast_types::Mdl_name{"sfun"}}}}},
      {A::Stateflow_name{Ast_types::Mdl_name{"m"}}}};
  // The machine comes first and the instances follow in file order, though instance 40 was
  // declared first. An instance keeps only its id, name and two refs, so the executionOrder of
  // instance 40 does not appear.
  const A::stateflow_section expected = A::Stateflow_section{{
      A::Stateflow_section_machine{m},
      A::Stateflow_section_instance{A::stateflow_instance{40, Ast_types::Mdl_name{"model/Chart"}, 1, 2}},
      A::Stateflow_section_instance{A::stateflow_instance{41, Ast_types::Mdl_name{"model/Other"}, 1, 2}},
  }};
  EXPECT_EQ(T::tree_section_items(section), expected);
  EXPECT_EQ(err, "");
}

// The machine has no first references, so data 5 hangs from nothing, and chart 2's first child 0
// leaves state 6 unreached. Chart 3 names machine 9, which does not exist, and is left out with no
// refusal.
TEST_F(StateflowTree, ObjectsThatNoChainReachesAreLeftOut) {
  const objects section = {
      o_machine({id(1)}),
      o_chart({id(2), machine(1), tree(0, 0, 0)}),  // first child 0: no states
      o_chart({id(3), machine(9)}),                 // no machine 9
      o_data({id(5), machine(1), link(1, 0)}),
      o_state({id(6), chart(2), tree(2, 0, 0)}),
  };
  const A::stateflow_section expected = A::Stateflow_section{{
      A::Stateflow_section_machine{
          A::stateflow_machine{1, {A::stateflow_chart{2, {}, {}, {}, {}, {}, {}}}, {}, {}, {}, {}}},
  }};
  EXPECT_EQ(T::tree_section_items(section), expected);
}

TEST_F(StateflowTree, DanglingFirstReferenceWarnsAndGivesAnEmptyList) {
  // Both a number that names no data (5) and the end marker 0 give the same warning and an empty
  // list; data 7 exists but nothing points to it.
  for (std::int64_t first : {5, 0}) {
    err.clear();
    const objects section = {o_machine({id(1), first_data(first)}), o_data({id(7), machine(1), link(1, 0)})};
    const A::stateflow_section expected =
        A::Stateflow_section{{A::Stateflow_section_machine{A::stateflow_machine{1, {}, {}, {}, {}, {}}}}};
    EXPECT_EQ(T::tree_section_items(section), expected);
    EXPECT_EQ(err, "quillon warning: Dandling reference " + std::to_string(first) + " to data list node\n");
  }
  // A state tree's first child and the other lists name their own list.
  err.clear();
  // The chart's state-tree warning (9) comes before the machine's event-list warning (8), because
  // charts are built before the machine's own lists.
  T::tree_section_items({o_machine({id(1), first_event(8)}), o_chart({id(2), machine(1), tree(0, 9, 0)})});
  EXPECT_EQ(err,
            "quillon warning: Dandling reference 9 to state tree node\n"
            "quillon warning: Dandling reference 8 to event list node\n");
  err.clear();
  // With warnings turned off, the dangling target reference still gives an empty list, and err
  // stays empty.
  Configuration::set_no_warnings();
  T::tree_section_items({o_machine({id(1), first_target(3)})});
  EXPECT_EQ(err, "");
}

TEST_F(StateflowTree, SecondPhaseRefusals) {
  // A first reference that names no object only warns, but a next link that names no object throws
  // the table's not-found error. Every reached object must name the owner it is reached from; a
  // chart's data is checked against the chart's machine.
  const std::vector<refusal> cases = {
      {"next number names no object",
       {o_machine({id(1), first_data(5)}), o_data({id(5), machine(1), link(1, 6)})},
       "Key was not found in table: data list reference 6"},
      {"next event names no object",
       {o_machine({id(1), first_event(5)}), o_event({id(5), machine(1), link(1, 12)})},
       "Key was not found in table: event list reference 12"},
      {"data of another machine",
       {o_machine({id(1), first_data(5)}), o_data({id(5), machine(2), link(1, 0)})},
       "incompatible reference between machine 1 and data 5"},
      {"event of another machine",
       {o_machine({id(1), first_event(5)}), o_event({id(5), machine(2), link(1, 0)})},
       "incompatible reference between machine 1 and event 5"},
      {"target of another machine",
       {o_machine({id(1), first_target(5)}), o_target({id(5), machine(2), link(1, 0)})},
       "incompatible reference between machine 1 and target 5"},
      {"junction of another chart",
       {o_machine({id(1)}), o_chart({id(2), machine(1), first_junction(5)}), o_junction({id(5), chart(3), link(2, 0)})},
       "incompatible reference between chart 2 and junction 5"},
      {"transition of another chart",
       {o_machine({id(1)}), o_chart({id(2), machine(1), first_transition(5)}),
        o_transition({id(5), chart(3), link(2, 0)})},
       "incompatible reference between chart 2 and transition 5"},
      {"state of another chart",
       {o_machine({id(1)}), o_chart({id(2), machine(1), tree(0, 5, 0)}), o_state({id(5), chart(3), tree(2, 0, 0)})},
       "incompatible reference between chart 2 and state 5"},
      {"data of a chart checked against the chart's machine",
       {o_machine({id(1)}), o_chart({id(2), machine(1), first_data(5)}), o_data({id(5), machine(2), link(2, 0)})},
       "incompatible reference between machine 1 and data 5"},
      {"a chain is converted from its last object",
       {o_machine({id(1), first_data(5)}), o_data({id(5), machine(2), link(1, 6)}),
        o_data({id(6), machine(3), link(1, 0)})},
       "incompatible reference between machine 1 and data 6"},
      {"charts before the machine's own lists",
       {o_machine({id(1), first_data(5)}), o_data({id(5), machine(2), link(1, 0)}),
        o_chart({id(2), machine(1), first_junction(6)}), o_junction({id(6), chart(9), link(2, 0)})},
       "incompatible reference between chart 2 and junction 6"},
      {"machines before instances",
       {o_instance({id(4), machine(9), chart(2), name("i")}), o_machine({id(1), first_data(5)}),
        o_data({id(5), machine(2), link(1, 0)})},
       "incompatible reference between machine 1 and data 5"},
      {"unknown machine",
       {o_instance({id(4), machine(9), chart(2), name("i")})},
       "stateflow tree building: unkown machine 9 referenced by instance 4"},
      {"no chart under the machine",
       {o_machine({id(1)}), o_instance({id(4), machine(1), chart(2), name("i")})},
       "stateflow tree building: missing chart referencing machine 1 in instance 4"},
      {"unknown chart",
       {o_machine({id(1)}), o_chart({id(3), machine(1)}), o_instance({id(4), machine(1), chart(2), name("i")})},
       "stateflow tree building: unkown chart 2 referenced by instance 4"},
      {"instance without name",
       {o_machine({id(1)}), o_chart({id(2), machine(1)}), o_instance({id(4), machine(1), chart(2)})},
       "stateflow tree building: missing name for instance 4"},
      {"instance with two names",
       {o_machine({id(1)}), o_chart({id(2), machine(1)}),
        o_instance({id(4), name("a"), machine(1), chart(2), name("b")})},
       "stateflow tree building: find_single_item: duplicate item"},
  };
  // The later entries fix the order: within a chain the last object is checked first (data 6 is
  // named, not 5), a machine's charts come before its own lists, and machines come before
  // instances. Instances are then checked for a known machine, a chart under it, a known chart,
  // and exactly one name.
  expect_refusals(cases);
}

// ---- Malformed chains: refused, never walked forever -------------------------------------------

// Every object has one owner: one reached again is refused, so no walk is endless and the tree
// never grows beyond its input.
TEST_F(StateflowTree, ObjectsReachedTwiceAreRefused) {
  // Cycles, self-links, and lists or sub-trees shared by two owners all end in the same refusal,
  // naming the list kind and the object met for the second time.
  const std::vector<refusal> cases = {
      {"data chain back to its start",
       {o_machine({id(1), first_data(5)}), o_data({id(5), machine(1), link(1, 6)}),
        o_data({id(6), machine(1), link(1, 5)})},
       "stateflow tree building: data list reference 5 is reached twice"},
      {"transition linked to itself",
       {o_machine({id(1)}), o_chart({id(2), machine(1), first_transition(5)}),
        o_transition({id(5), chart(2), link(2, 5)})},
       "stateflow tree building: transition list reference 5 is reached twice"},
      {"sibling chain back to its start",
       {o_machine({id(1)}), o_chart({id(2), machine(1), tree(0, 3, 0)}), o_state({id(3), chart(2), tree(2, 0, 4)}),
        o_state({id(4), chart(2), tree(2, 0, 3)})},
       "stateflow tree building: state tree reference 3 is reached twice"},
      {"sub-state chain back to an ancestor",
       {o_machine({id(1)}), o_chart({id(2), machine(1), tree(0, 3, 0)}), o_state({id(3), chart(2), tree(2, 4, 0)}),
        o_state({id(4), chart(2), tree(3, 3, 0)})},
       "stateflow tree building: state tree reference 3 is reached twice"},
      {"a state that is its own first child",
       {o_machine({id(1)}), o_chart({id(2), machine(1), tree(0, 3, 0)}), o_state({id(3), chart(2), tree(2, 3, 0)})},
       "stateflow tree building: state tree reference 3 is reached twice"},
      {"a data list shared by a machine and its chart",
       {o_machine({id(1), first_data(5)}), o_chart({id(2), machine(1), first_data(5)}),
        o_data({id(5), machine(1), link(1, 0)})},
       "stateflow tree building: data list reference 5 is reached twice"},
      {"two states sharing their sub-states",
       {o_machine({id(1)}), o_chart({id(2), machine(1), tree(0, 3, 0)}), o_state({id(3), chart(2), tree(2, 5, 4)}),
        o_state({id(4), chart(2), tree(2, 5, 0)}), o_state({id(5), chart(2), tree(3, 0, 0)})},
       "stateflow tree building: state tree reference 5 is reached twice"},
      {"charts of two machines sharing their states",
       {o_machine({id(1)}), o_machine({id(2)}), o_chart({id(3), machine(1), tree(0, 5, 0)}),
        o_chart({id(3), machine(2), tree(0, 5, 0)}), o_state({id(5), chart(3), tree(3, 0, 0)})},
       "stateflow tree building: state tree reference 5 is reached twice"},
  };
  expect_refusals(cases);
}

// A chart whose states nest `depth` levels: state k has the single sub-state k + 1.
objects nested_states(std::int64_t depth) {
  // The chart's tree names 10 as its first child, so the states form one chain going downward.
  objects section = {o_machine({id(1)}), o_chart({id(2), machine(1), tree(0, 10, 0)})};
  for (std::int64_t k = 10; k < 10 + depth; ++k)
    section.push_back(o_state({id(k), chart(2), tree(k - 1, k + 1 < 10 + depth ? k + 1 : 0, 0)}));
  return section;
}

TEST_F(StateflowTree, StateNestingIsBounded) {
  // A depth of exactly 1000 is still accepted.
  const A::stateflow_section built = T::tree_section_items(nested_states(1000));
  const auto& section_items = payload_of(built);
  ASSERT_EQ(section_items.size(), 1u);
  const A::stateflow_machine& m = payload_of(std::get<A::Stateflow_section_machine>(section_items.front()));
  const A::stateflow_states* level = &m.stateflow_machine_charts.at(0).stateflow_chart_states;
  std::int64_t depth = 0;
  // Walks one level per pass, requiring a single state with the next id each time, until a level
  // has no sub-states.
  for (std::int64_t k = 10; !level->empty(); ++k, ++depth) {
    ASSERT_EQ(level->size(), 1u);
    EXPECT_EQ(level->front().stateflow_state_id, k);
    level = &level->front().stateflow_state_states;
  }
  EXPECT_EQ(depth, 1000);
  // One level more than the limit is refused, and the message names the chart.
  EXPECT_EQ(error_of(nested_states(1001)),
            "stateflow tree building: state tree of chart 2 nested deeper than 1000 levels");
}

TEST_F(StateflowTree, LongListsAreWalkedWithoutRecursion) {
  // A hundred thousand data chained 1 → 2 → … → n, with the last next 0; a walk that recursed once
  // per node would risk the stack at this length.
  constexpr std::int64_t n = 100000;
  objects section = {o_machine({id(1), first_data(1)})};
  for (std::int64_t k = 1; k <= n; ++k) section.push_back(o_data({id(k), machine(1), link(1, k < n ? k + 1 : 0)}));
  const A::stateflow_section built = T::tree_section_items(section);
  A::stateflow_datas expected;
  // The expected list keeps the chain order, which here equals the id order.
  for (std::int64_t k = 1; k <= n; ++k) expected.push_back(A::stateflow_data{k, {}});
  EXPECT_EQ(built, A::stateflow_section(A::Stateflow_section{
                       {A::Stateflow_section_machine{A::stateflow_machine{1, {}, expected, {}, {}, {}}}}}));
}

// ---- Whole files ------------------------------------------------------------------------------

TEST_F(StateflowTree, EachStateflowSectionOfAFileIsBuiltOnItsOwn) {
  using P_section = A::Implementation_stateflow<P::mdl_stateflow_section>;
  using A_section = A::Implementation_stateflow<A::stateflow_section>;
  // Both sections use the ids 1 and 2: the tables of one section do not see the other.
  const objects flat = {o_machine({id(1), name("m")}), o_chart({id(2), machine(1)})};
  // One expected tree serves both sections, since each is built from the same flat objects with
  // fresh tables.
  const A::stateflow_section built = A::Stateflow_section{{A::Stateflow_section_machine{A::stateflow_machine{
      1, {A::stateflow_chart{2, {}, {}, {}, {}, {}, {}}}, {}, {}, {}, {A::Stateflow_name{Ast_types::Mdl_name{"m"}}}}}}};
  // A matdata section between the two stateflow sections, expected to come out untouched.
  const A::matdata_section matdata = A::Matdata_section{A::matdata_section_item{0, {}}};
  const P::simulink_file file{"dir/m.mdl", A::Implementation<P::mdl_stateflow_section>{{
                                               A::Implementation_model{A::model_section{}},
                                               P_section{P::Mdl_stateflow_section{flat}},
                                               A::Implementation_matdata{matdata},
                                               P_section{P::Mdl_stateflow_section{flat}},
                                           }}};
  // Same section order as the input; only the stateflow sections are replaced by their built
  // trees.
  const A::simulink_file expected{"dir/m.mdl", A::Implementation<A::stateflow_section>{{
                                                   A::Implementation_model{A::model_section{}},
                                                   A_section{built},
                                                   A::Implementation_matdata{matdata},
                                                   A_section{built},
                                               }}};
  EXPECT_EQ(T::parsing_simulink_file_to_ast_simulink_file(file), expected);

  // A library section passes too, and a fault in a later section fails the whole file.
  const P::simulink_file faulty{"l.mdl", A::Implementation<P::mdl_stateflow_section>{{
                                             A::Implementation_library{A::model_section{}},
                                             P_section{P::Mdl_stateflow_section{flat}},
                                             P_section{P::Mdl_stateflow_section{{o_machine({id(1), chart(2)})}}},
                                         }}};
  // The second stateflow section of the library file is refused, the error leaves the whole file
  // conversion, and no partial file is returned.
  EXPECT_EQ(error_of([&] { T::parsing_simulink_file_to_ast_simulink_file(faulty); }),
            "stateflow tree building: spurious key chart in machine (id: 1)");
}

TEST_F(StateflowTree, InterfaceFilesPassUnchanged) {
  const A::interface interface {
    Ident::Ident{"lib"}, {}
  };
  const P::simulink_file file{"lib.mdli", A::Interface{interface}};
  // An interface file carries no stateflow section and comes back equal to its input.
  EXPECT_EQ(T::parsing_simulink_file_to_ast_simulink_file(file), A::simulink_file("lib.mdli", A::Interface{interface}));
}

TEST_F(StateflowTree, BuiltTreesPrintStructurally) {
  const objects section = {
      o_machine({id(1)}),
      o_chart({id(2), machine(1), first_junction(30)}),
      o_junction({id(30), chart(2), link(2, 0), order(1)}),
      o_instance({id(4), machine(1), chart(2), name("m/C")}),
  };
  // The printer function is passed together with the value for the %a directive.
  const std::string printed =
      Format::asprintf("%a", Mdl_ast_print::print_stateflow_section, T::tree_section_items(section));
  // The machine with its chart and the chart's junction, then the instance; the junction keeps
  // its executionOrder as its one item.
  EXPECT_EQ(printed, R"(Mdl_ast.Stateflow_section [
  Mdl_ast.Stateflow_section_machine {
    Mdl_ast.
    stateflow_machine_id = 1;
    stateflow_machine_charts = [
      {
        Mdl_ast.
        stateflow_chart_id = 2;
        stateflow_chart_datas = [];
        stateflow_chart_events = [];
        stateflow_chart_junctions = [
          {
            Mdl_ast.
            stateflow_junction_id = 30;
            stateflow_junction_items = [
              Mdl_ast.Stateflow_execution_order 1;
            ];
          };
        ];
        stateflow_chart_states = [];
        stateflow_chart_transitions = [];
        stateflow_chart_items = [];
      };
    ];
    stateflow_machine_datas = [];
    stateflow_machine_events = [];
    stateflow_machine_targets = [];
    stateflow_machine_items = [];
  };
  Mdl_ast.Stateflow_section_instance {
    Mdl_ast.
    stateflow_instance_id = 4;
    stateflow_instance_name = Ast_types.Mdl_name "m/C";
    stateflow_instance_machine_ref = 1;
    stateflow_instance_chart_ref = 2;
  };
])");
}

}  // namespace
}  // namespace quillon::test::stateflow_tree_test
