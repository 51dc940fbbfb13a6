// Stateflow tree building: flat objects in, checked and assembled Stateflow trees out, and every refusal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "configuration/say.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast_to_mdl_ast.hpp"

namespace {
using namespace quillon;
namespace P = Mdl_parsing_ast;
namespace A = Mdl_ast;
namespace T = Mdl_parsing_ast_to_mdl_ast;

// ---- Flat objects ------------------------------------------------------------------------------

P::mdl_stateflow_item id(std::int64_t n) { return P::Mdl_stateflow_id{n}; }
P::mdl_stateflow_item machine(std::int64_t n) { return P::Mdl_stateflow_machine_ref{n}; }
P::mdl_stateflow_item chart(std::int64_t n) { return P::Mdl_stateflow_chart_ref{n}; }
P::mdl_stateflow_item first_data(std::int64_t n) { return P::Mdl_stateflow_first_data{n}; }
P::mdl_stateflow_item first_event(std::int64_t n) { return P::Mdl_stateflow_first_event{n}; }
P::mdl_stateflow_item first_junction(std::int64_t n) { return P::Mdl_stateflow_first_junction{n}; }
P::mdl_stateflow_item first_transition(std::int64_t n) { return P::Mdl_stateflow_first_transition{n}; }
P::mdl_stateflow_item first_target(std::int64_t n) { return P::Mdl_stateflow_first_target{n}; }
// linkNode [parent prev next]
P::mdl_stateflow_item link(std::int64_t parent, std::int64_t next) {
  return P::Mdl_stateflow_link_node{P::stateflow_link_node{parent, 0, next}};
}
// treeNode [parent firstChild prev next]
P::mdl_stateflow_item tree(std::int64_t parent, std::int64_t first_child, std::int64_t next) {
  return P::Mdl_stateflow_tree_node{P::stateflow_tree_node{parent, first_child, 0, next}};
}
P::mdl_stateflow_item name(const std::string& s) { return P::Mdl_stateflow_name{Ast_types::Mdl_name{s}}; }
P::mdl_stateflow_item label(const std::string& s) { return P::Mdl_stateflow_label_string{Ast_types::Mdl_text{s}}; }
P::mdl_stateflow_item order(std::int64_t n) { return P::Mdl_stateflow_execution_order{n}; }

using items = P::mdl_stateflow_items;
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
  if constexpr (requires { c.index(); }) {
    return std::visit([](const auto& alternative) -> const auto& { return payload_of(alternative); }, c);
  } else {
    const auto& [p] = c;
    return p;
  }
}

// ---- Expected trees ----------------------------------------------------------------------------

A::stateflow_state state_of(A::stateflow_id i, A::stateflow_states sub = {}, A::stateflow_items rest = {}) {
  return A::stateflow_state{i, {}, {}, {}, std::move(sub), {}, std::move(rest)};
}

class StateflowTree : public test::ConfigurationTest {
 protected:
  // The message of the Say::Error that building the section raises, or "no error".
  static std::string error_of(const objects& section) {
    try {
      T::tree_section_items(section);
    } catch (const Say::Error& e) {
      return e.message();
    }
    return "no error";
  }
};

// ---- First phase: classify, check, register ----------------------------------------------------

TEST_F(StateflowTree, EmptySectionGivesEmptyTree) {
  EXPECT_EQ(T::tree_section_items({}), A::stateflow_section(A::Stateflow_section{{}}));
  EXPECT_EQ(err, "");
}

TEST_F(StateflowTree, FirstPhaseRefusals) {
  struct refusal {
    const char* what;
    objects section;
    std::string message;
  };
  const std::vector<refusal> cases = {
      {"data without linkNode", {o_data({id(2), machine(1), name("d")})},
       "stateflow tree building: key linkNode not found in data"},
      {"machine with chart", {o_machine({id(1), chart(3)})},
       "stateflow tree building: spurious key chart in machine (id: 1)"},
      {"event with two ids", {o_event({id(2), machine(1), link(1, 0), id(3)})},
       "stateflow tree building: id was set twice in event"},
      {"two states with id 7",
       {o_state({id(7), chart(1), tree(1, 0, 0)}), o_state({id(7), chart(1), tree(1, 0, 0)})},
       "stateflow tree building: state with id 7 is declared twice in stateflow"},
      {"two charts with id 3 under one machine", {o_chart({id(3), machine(1)}), o_chart({id(3), machine(1)})},
       "stateflow tree building: chart with id 3 is declared twice in stateflow"},
      // Items are taken from the last: the later of two repeated keys is named.
      {"two keys repeated", {o_data({id(1), machine(1), id(2), machine(2), link(1, 0)})},
       "stateflow tree building: machine was set twice in data"},
      {"a repeated key before a missing one", {o_transition({id(1), id(2)})},
       "stateflow tree building: id was set twice in transition"},
      {"missing keys in the order of the rules", {o_instance({name("i"), chart(2)})},
       "stateflow tree building: key id not found in instance"},
      {"missing key after id", {o_instance({id(4), chart(2)})},
       "stateflow tree building: key machine not found in instance"},
      {"a missing key before a forbidden one", {o_junction({id(4), chart(2), first_data(3)})},
       "stateflow tree building: key linkNode not found in junction"},
      {"a forbidden key before a duplicate id",
       {o_target({id(4), machine(2), link(2, 0)}), o_target({id(4), machine(2), link(2, 0), tree(1, 0, 0)})},
       "stateflow tree building: spurious key treeNode in target (id: 4)"},
      {"the first faulty object in file order",
       {o_machine({id(1), first_junction(3)}), o_state({id(2), tree(1, 0, 0)})},
       "stateflow tree building: spurious key firstJunction in machine (id: 1)"},
      {"state without treeNode", {o_state({id(2), chart(1)})},
       "stateflow tree building: key treeNode not found in state"},
      {"chart with linkNode", {o_chart({id(2), machine(1), link(1, 0)})},
       "stateflow tree building: spurious key linkNode in chart (id: 2)"},
  };
  for (const refusal& c : cases) EXPECT_EQ(error_of(c.section), c.message) << c.what;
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
  A::stateflow_chart first{3, {}, {}, {}, {state_of(7)}, {A::stateflow_transition{7, {}}}, {}};
  A::stateflow_chart second{3, {}, {}, {}, {}, {}, {}};
  const A::stateflow_section expected = A::Stateflow_section{{
      A::Stateflow_section_machine{A::stateflow_machine{1, {first}, {}, {}, {}, {}}},
      A::Stateflow_section_machine{A::stateflow_machine{2, {second}, {}, {}, {}, {}}},
  }};
  EXPECT_EQ(T::tree_section_items(section), expected);
  EXPECT_EQ(err, "");
}

// ---- Second phase: assembly --------------------------------------------------------------------

TEST_F(StateflowTree, AssemblesMachinesChartsStatesAndLists) {
  // Objects in an order unlike the tree's: references may point forward.
  const objects section = {
      o_instance({id(40), name("model/Chart"), machine(1), chart(2), order(3)}),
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
  A::stateflow_state a{3, {}, {}, {A::stateflow_junction{30, {}}}, {state_of(5)}, {}, {A::Stateflow_label_string{Ast_types::Mdl_text{"A"}}}};
  A::stateflow_state b = state_of(4, {}, {A::Stateflow_label_string{Ast_types::Mdl_text{"B"}}});
  A::stateflow_chart c{2,
                       {A::stateflow_data{11, {}}},
                       {},
                       {},
                       {a, b},
                       {A::stateflow_transition{20, {}}, A::stateflow_transition{21, {}}},
                       {A::Stateflow_name{Ast_types::Mdl_name{"Chart"}}}};
  A::stateflow_machine m{1,
                         {c},
                         {A::stateflow_data{10, {A::Stateflow_name{Ast_types::Mdl_name{"a"}}}}, A::stateflow_data{12, {}}},
                         {A::stateflow_event{15, {}}},
                         {A::stateflow_target{50, {A::Stateflow_name{Ast_types::Mdl_name{"sfun"}}}}},
                         {A::Stateflow_name{Ast_types::Mdl_name{"m"}}}};
  const A::stateflow_section expected = A::Stateflow_section{{
      A::Stateflow_section_machine{m},
      A::Stateflow_section_instance{A::stateflow_instance{40, Ast_types::Mdl_name{"model/Chart"}, 1, 2}},
      A::Stateflow_section_instance{A::stateflow_instance{41, Ast_types::Mdl_name{"model/Other"}, 1, 2}},
  }};
  EXPECT_EQ(T::tree_section_items(section), expected);
  EXPECT_EQ(err, "");
}

TEST_F(StateflowTree, ObjectsThatNoChainReachesAreLeftOut) {
  const objects section = {
      o_machine({id(1)}),
      o_chart({id(2), machine(1), tree(0, 0, 0)}),  // first child 0: no states
      o_chart({id(3), machine(9)}),                  // no machine 9
      o_data({id(5), machine(1), link(1, 0)}),
      o_state({id(6), chart(2), tree(2, 0, 0)}),
  };
  const A::stateflow_section expected = A::Stateflow_section{{
      A::Stateflow_section_machine{A::stateflow_machine{1, {A::stateflow_chart{2, {}, {}, {}, {}, {}, {}}}, {}, {}, {}, {}}},
  }};
  EXPECT_EQ(T::tree_section_items(section), expected);
}

TEST_F(StateflowTree, DanglingFirstReferenceWarnsAndGivesAnEmptyList) {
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
  T::tree_section_items({o_machine({id(1), first_event(8)}), o_chart({id(2), machine(1), tree(0, 9, 0)})});
  EXPECT_EQ(err,
            "quillon warning: Dandling reference 9 to state tree node\n"
            "quillon warning: Dandling reference 8 to event list node\n");
  err.clear();
  Configuration::set_no_warnings();
  T::tree_section_items({o_machine({id(1), first_target(3)})});
  EXPECT_EQ(err, "");
}

TEST_F(StateflowTree, SecondPhaseRefusals) {
  struct refusal {
    const char* what;
    objects section;
    std::string message;
  };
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
      {"unknown machine", {o_instance({id(4), machine(9), chart(2), name("i")})},
       "stateflow tree building: unkown machine 9 referenced by instance 4"},
      {"no chart under the machine", {o_machine({id(1)}), o_instance({id(4), machine(1), chart(2), name("i")})},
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
  for (const refusal& c : cases) EXPECT_EQ(error_of(c.section), c.message) << c.what;
}

// ---- Malformed chains: refused, never walked forever -------------------------------------------

TEST_F(StateflowTree, CyclesAreRefused) {
  struct refusal {
    const char* what;
    objects section;
    std::string message;
  };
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
  };
  for (const refusal& c : cases) EXPECT_EQ(error_of(c.section), c.message) << c.what;
}

// A chart whose states nest `depth` levels: state k has the single sub-state k + 1.
objects nested_states(std::int64_t depth) {
  objects section = {o_machine({id(1)}), o_chart({id(2), machine(1), tree(0, 10, 0)})};
  for (std::int64_t k = 10; k < 10 + depth; ++k)
    section.push_back(o_state({id(k), chart(2), tree(k - 1, k + 1 < 10 + depth ? k + 1 : 0, 0)}));
  return section;
}

TEST_F(StateflowTree, StateNestingIsBounded) {
  const A::stateflow_section built = T::tree_section_items(nested_states(1000));
  const auto& section_items = payload_of(built);
  ASSERT_EQ(section_items.size(), 1u);
  const A::stateflow_machine& m = payload_of(std::get<A::Stateflow_section_machine>(section_items.front()));
  const A::stateflow_states* level = &m.stateflow_machine_charts.at(0).stateflow_chart_states;
  std::int64_t depth = 0;
  for (std::int64_t k = 10; !level->empty(); ++k, ++depth) {
    ASSERT_EQ(level->size(), 1u);
    EXPECT_EQ(level->front().stateflow_state_id, k);
    level = &level->front().stateflow_state_states;
  }
  EXPECT_EQ(depth, 1000);
  EXPECT_EQ(error_of(nested_states(1001)),
            "stateflow tree building: state tree of chart 2 nested deeper than 1000 levels");
}

TEST_F(StateflowTree, LongListsAreWalkedWithoutRecursion) {
  constexpr std::int64_t n = 100000;
  objects section = {o_machine({id(1), first_data(1)})};
  for (std::int64_t k = 1; k <= n; ++k) section.push_back(o_data({id(k), machine(1), link(1, k < n ? k + 1 : 0)}));
  const A::stateflow_section built = T::tree_section_items(section);
  A::stateflow_datas expected;
  for (std::int64_t k = 1; k <= n; ++k) expected.push_back(A::stateflow_data{k, {}});
  EXPECT_EQ(built, A::stateflow_section(A::Stateflow_section{
                       {A::Stateflow_section_machine{A::stateflow_machine{1, {}, expected, {}, {}, {}}}}}));
}

}  // namespace
