// The Stateflow converter: the key table per item kind, keywords, transition ends, embedded
// MATLAB, data properties, the section order, and a deep state tree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "deep_pass1_fixture.hpp"
#include "mdl/dast/mdl_stateflow_to_deep_ast.hpp"

namespace quillon::test::deep_pass1_stateflow_test {
namespace {

namespace A = Mdl_ast;
namespace B = Mdl_basics_deep_ast;
namespace S = Mdl_stateflow_deep_ast;
namespace C = Mdl_stateflow_to_deep_ast;
using namespace mdl;

using DeepStateflow = DeepPassTest;

// The message of a Stateflow converter error, without its module prefix.
template <class F>
std::string sf_error(F&& f) {
  // Converter errors carry this module prefix, and framed_error_text runs f and returns only the
  // text after it, so the expectations below hold the bare wording.
  return framed_error_text("Mdl_stateflow_to_deep_ast: ", std::forward<F>(f));
}

// Builds a src end from the optional reference and the eight numbers of sf_eight. With no
// reference the chart test shows the converted src_id is nullopt.
A::stateflow_item sf_src(std::optional<std::int64_t> ref = std::nullopt) {
  return A::Stateflow_src{sf_end(ref, sf_eight())};
}
// Same as sf_src for the dst end. The chart test passes 5 here so the converted dst_id points at
// junction 5.
A::stateflow_item sf_dst(std::optional<std::int64_t> ref = std::nullopt) {
  return A::Stateflow_dst{sf_end(ref, sf_eight())};
}

// ---- The key table ------------------------------------------------------------------------------

struct kind_row {
  // Also names each instantiated test through the generator in INSTANTIATE_TEST_SUITE_P, so every
  // row needs a distinct value that is valid as a test name.
  std::string kind;
  // Calls the converter for this kind with a fixed item id. The expected messages depend on that
  // id, for example "chart 2" and "state 4".
  std::function<void(const A::stateflow_items&)> convert;
  // A key list the converter must accept without throwing. It is also the base that the forbidden
  // key is appended to.
  A::stateflow_items valid;
  A::stateflow_items missing_required;  // empty message below: the kind requires nothing
  // Expected error for missing_required. The machine and target rows leave it empty, so the test
  // skips that check for them.
  std::string missing_message;
  // A key this kind refuses. The test also repeats it twice on its own to trigger the
  // duplicate-key error.
  A::stateflow_item forbidden;
  std::string forbidden_message;
};

// One row per item kind. Only chart and state messages carry the item id; the other kinds are
// named by kind alone, even though they are also built with ids.
std::vector<kind_row> kind_rows() {
  return {
      {"machine",
       [](const A::stateflow_items& i) { C::deep_stateflow_machine(sf_machine(1, i)); },
       {},
       {},
       "",
       sf_label("l"),
       "field 'labelString' should be empty for stateflow item 'machine'"},
      {"target",
       [](const A::stateflow_items& i) {
         // A target is built straight from id 1 and its items, without an sf_ helper.
         C::deep_stateflow_target({1, i});
       },
       {sf_name("t")},
       {},
       "",
       sf_type("T"),
       "field 'type' should be empty for stateflow item 'target'"},
      {"chart",
       [](const A::stateflow_items& i) { C::deep_stateflow_chart(sf_chart(2, i)); },
       {sf_name("c"), sf_chart_file_number(1)},
       {sf_name("c")},
       "cannot find field 'chartFileNumber' for stateflow item 'chart 2'",
       sf_label("l"),
       "field 'labelString' should be empty for stateflow item 'chart 2'"},
      {"state",
       [](const A::stateflow_items& i) { C::deep_stateflow_state(sf_state(4, i)); },
       {sf_type("AND_STATE"), sf_label("s")},
       {sf_type("AND_STATE")},
       "cannot find field 'labelString' for stateflow item 'state 4'",
       sf_name("n"),
       "field 'name' should be empty for stateflow item 'state 4'"},
      {"junction",
       [](const A::stateflow_items& i) {
         // Junction 5 from its id and items. Its one required key is type, so a label alone counts
         // as missing it.
         C::deep_stateflow_junction({5, i});
       },
       {sf_type("CONNECTIVE_JUNCTION")},
       {sf_label("l")},
       "cannot find field 'type' for stateflow item 'junction'",
       sf_name("n"),
       "field 'name' should be empty for stateflow item 'junction'"},
      {"transition",
       [](const A::stateflow_items& i) {
         // A transition needs both ends. Dropping dst from the valid list gives the missing-field
         // message.
         C::deep_stateflow_transition({6, i});
       },
       {sf_src(), sf_dst()},
       {sf_src()},
       "cannot find field 'dst' for stateflow item 'transition'",
       sf_scope("X"),
       "field 'scope' should be empty for stateflow item 'transition'"},
      {"data",
       [](const A::stateflow_items& i) {
         // For data, props is required even when empty: sf_props({}) is enough to satisfy it.
         C::deep_stateflow_data({7, i});
       },
       {sf_name("d"), sf_scope("LOCAL_DATA"), sf_props({})},
       {sf_name("d"), sf_scope("LOCAL_DATA")},
       "cannot find field 'props' for stateflow item 'data'",
       sf_trigger("T"),
       "field 'trigger' should be empty for stateflow item 'data'"},
      {"event",
       [](const A::stateflow_items& i) {
         // An event requires name, scope and trigger. The row's forbidden key is an ssIdNumber.
         C::deep_stateflow_event({8, i});
       },
       {sf_name("e"), sf_scope("INPUT_EVENT"), sf_trigger("RISING_EDGE_EVENT")},
       {sf_name("e"), sf_scope("INPUT_EVENT")},
       "cannot find field 'trigger' for stateflow item 'event'",
       A::Stateflow_ssid_number{3},
       "field 'ssIdNumber' should be empty for stateflow item 'event'"},
  };
}

// Runs each row with the DeepPassTest setup, which provides the err capture and the configuration
// that the expected messages assume.
class StateflowKinds : public DeepPassTest, public ::testing::WithParamInterface<kind_row> {};

TEST_P(StateflowKinds, RequiredOptionalAndAbsentKeys) {
  const kind_row& r = GetParam();
  // The valid keys must convert cleanly. Otherwise the failures checked next could come from them
  // instead of from the key under test.
  EXPECT_NO_THROW(r.convert(r.valid));
  // Skipped for the machine and target rows, which have no required key.
  if (!r.missing_message.empty()) {
    EXPECT_EQ(sf_error([&] { r.convert(r.missing_required); }), r.missing_message);
  }
  // Because the valid keys pass on their own, the error here can only come from the appended
  // forbidden key.
  A::stateflow_items with_forbidden = r.valid;
  with_forbidden.push_back(r.forbidden);
  EXPECT_EQ(sf_error([&] { r.convert(with_forbidden); }), r.forbidden_message);
  // A repeated key is refused when the entries are classified, before any other check.
  A::stateflow_items repeated = {r.forbidden, r.forbidden};
  // rfind with position 0 tests only the message's prefix. The wording after it depends on which
  // key was repeated.
  EXPECT_EQ(sf_error([&] { r.convert(repeated); }).rfind("multiply defined item '", 0), 0U);
}

// The generator lambda names each instance by its row's kind, such as machine or chart.
INSTANTIATE_TEST_SUITE_P(OneRowPerKind, StateflowKinds, ::testing::ValuesIn(kind_rows()),
                         [](const ::testing::TestParamInfo<kind_row>& i) { return i.param.kind; });

// This chart lacks name but has chartFileNumber twice. The duplicate is reported, so classifying
// entries comes before the required-key check.
TEST_F(DeepStateflow, OrderOfChecks) {
  EXPECT_EQ(sf_error([] {
              C::deep_stateflow_chart(sf_chart(2, {sf_chart_file_number(1), sf_chart_file_number(2)}));
            }),
            "multiply defined item 'chart file number' in stateflow");
  // A machine converts its charts before examining its own keys ...
  EXPECT_EQ(sf_error([] {
              // The machine has a forbidden labelString and its chart lacks name. The chart's
              // error is the one reported.
              C::deep_stateflow_machine(sf_machine(1, {sf_label("l")}, {sf_chart(2, {sf_chart_file_number(1)})}));
            }),
            "cannot find field 'name' for stateflow item 'chart 2'");
  // ... a chart examines its own keys before its states.
  EXPECT_EQ(sf_error([] {
              // Chart 3 has a forbidden labelString, and its state both lacks labelString and has
              // a forbidden name. Only the chart's own error is reported.
              C::deep_stateflow_chart(
                  sf_chart(3, {sf_name("c"), sf_chart_file_number(1), sf_label("l")}, {sf_state(4, {sf_name("n")})}));
            }),
            "field 'labelString' should be empty for stateflow item 'chart 3'");
}

// Checks a full chart: its keys, both bindings of x, one state, one junction and one transition.
TEST_F(DeepStateflow, AChartAndItsValues) {
  // x is bound twice. The table keeps both entries (length 2), but find returns the later value,
  // 2.
  A::stateflow_chart chart =
      sf_chart(3,
               {sf_name("c"), sf_chart_file_number(7), sf_type("EML_CHART"), sf_binding("x", int_value("1")),
                sf_binding("x", int_value("2"))},
               {sf_state(4, {sf_type("and_state"), sf_label("s"), A::Stateflow_execution_order{2}})});
  // Junctions and transitions are set on the built chart directly. HISTORY_JUNCTION maps to its
  // own variant, and ssid 9 is kept.
  chart.stateflow_chart_junctions = {{5, {sf_type("HISTORY_JUNCTION"), A::Stateflow_ssid_number{9}}}};
  // Transition 6 has a src with no reference, a dst pointing at junction 5, and type "SUB", which
  // maps to Deep_transition_type_sub.
  chart.stateflow_chart_transitions = {{6, {sf_src(), sf_dst(5), sf_type("SUB")}}};
  const S::deep_stateflow_chart d = C::deep_stateflow_chart(chart);
  EXPECT_EQ(d.deep_chart_name, name("c"));
  EXPECT_EQ(d.deep_chart_file_number, 7);
  // EML_CHART picks the eml chart type even though no sf_eml item is given, so
  // deep_stateflow_chart_eml stays empty.
  EXPECT_EQ(d.deep_chart_type, S::deep_stateflow_chart_type{S::Deep_state_type_eml_chart{}});
  EXPECT_FALSE(d.deep_stateflow_chart_eml.has_value());
  EXPECT_EQ(d.deep_chart_binding_table.length(), 2U);
  EXPECT_EQ(d.deep_chart_binding_table.find(id("x")).bound_value, B::deep_value{B::Deep_int{"2"}});
  ASSERT_EQ(d.deep_stateflow_chart_states.size(), 1U);
  const S::deep_stateflow_state& s = *d.deep_stateflow_chart_states[0];
  // The lowercase "and_state" is not matched as a keyword. It is kept as text in the string
  // variant.
  EXPECT_EQ(s.deep_state_type, S::deep_stateflow_state_type{S::Deep_state_type_string{text("and_state")}});
  EXPECT_EQ(s.deep_state_execution_order->to_int(), 2);
  EXPECT_EQ(d.deep_stateflow_chart_junctions.at(0).deep_junction_type,
            S::deep_stateflow_junction_type{S::Deep_junction_type_history_junction{}});
  EXPECT_EQ(d.deep_stateflow_chart_junctions.at(0).deep_junction_ssid_number->to_int(), 9);
  const S::deep_stateflow_transition& t = d.deep_stateflow_chart_transitions.at(0);
  EXPECT_EQ(t.deep_transition_type, S::deep_stateflow_transition_type{S::Deep_transition_type_sub{}});
  EXPECT_EQ(t.deep_transition_src.src_id, std::nullopt);
  EXPECT_EQ(t.deep_transition_dst.dst_id, 5);
  // The fourth of sf_eight's numbers is kept exactly as written, as the float text "10.5".
  EXPECT_EQ(t.deep_transition_dst.dst_intersection.i4, A::stateflow_number{A::Stateflow_float{"10.5"}});
  // A valid chart produces no warning text.
  EXPECT_EQ(err, "");
}

// ---- Keywords -----------------------------------------------------------------------------------

TEST_F(DeepStateflow, ScopesAndTriggers) {
  // A known scope maps to its variant. An unknown one falls back to the string variant without a
  // warning, as the empty err at the later check shows.
  EXPECT_EQ(C::deep_stateflow_data_scope(id("OUTPUT_DATA")), S::deep_stateflow_data_scope{S::Deep_scope_output_data{}});
  EXPECT_EQ(C::deep_stateflow_data_scope(id("SOMETHING_ELSE")),
            S::deep_stateflow_data_scope{S::Deep_scope_data_string{"SOMETHING_ELSE"}});
  EXPECT_EQ(C::deep_stateflow_event_trigger(id("RISING_EDGE_EVENT")),
            S::deep_stateflow_event_trigger{S::Deep_event_trigger_rising_edge_event{}});
  EXPECT_EQ(err, "");
  // CHANGE is not a known trigger. It is kept as an identifier, and a warning naming the Simulink
  // file is written.
  const A::stateflow_event change{8, {sf_name("e"), sf_scope("LOCAL_EVENT"), sf_trigger("CHANGE")}};
  EXPECT_EQ(C::deep_stateflow_event(change).deep_event_trigger,
            S::deep_stateflow_event_trigger{S::Deep_event_trigger_ident{id("CHANGE")}});
  EXPECT_EQ(err,
            "quillon warning:\n  Mdl_stateflow_to_deep_ast: in Simulink file m.mdl, unknown stateflow event trigger "
            "field 'CHANGE'\n");
  // err is cleared first so the next check sees only output from the second call. set_no_warnings
  // silences the warning but gives the same result.
  err.clear();
  Configuration::set_no_warnings();
  EXPECT_EQ(C::deep_stateflow_event(change).deep_event_trigger,
            S::deep_stateflow_event_trigger{S::Deep_event_trigger_ident{id("CHANGE")}});
  EXPECT_EQ(err, "");
}

// ---- Transition ends ----------------------------------------------------------------------------

TEST_F(DeepStateflow, TransitionEnds) {
  // One src end's items with the error they must raise.
  struct row {
    A::stateflow_src_dst_items items;
    std::string message;
  };
  // An intersection needs exactly eight numbers. The message echoes the numbers as written, with
  // "[  ]" when empty and "1.50" kept as is. With two references, the message names the later one,
  // 7.
  const std::vector<row> rows = {
      {{A::Stateflow_intersection{sf_numbers({"1", "2", "3", "4", "5", "6", "7"})}},
       "intersection [ 1 2 3 4 5 6 7 ] must have 8 numbers"},
      {{A::Stateflow_intersection{{}}}, "intersection [  ] must have 8 numbers"},
      {{A::Stateflow_intersection{sf_numbers({"1.50"})}}, "intersection [ 1.50 ] must have 8 numbers"},
      {{A::Stateflow_src_dst_ref{3}, A::Stateflow_src_dst_ref{7}}, "Duplicated reference 7 in src/dst src"},
      {{A::Stateflow_intersection{{}}, A::Stateflow_intersection{{}}},
       "Duplicated intersection in src/dst in field src"},
      {{A::Stateflow_src_dst_ref{3}}, "cannot find field 'intersection' of src/dst sub-item 'src'"},
  };
  // The first argument labels the end, and that label appears in every message.
  for (const row& r : rows) EXPECT_EQ(sf_error([&] { C::deep_stateflow_src("src", r.items); }), r.message);
  // A dst with reference 4 and eight numbers. Its second number is the int -1.
  const S::deep_transition_dst d = C::deep_stateflow_dst("dst", sf_end(4, sf_eight()));
  EXPECT_EQ(d.dst_id, 4);
  EXPECT_EQ(d.dst_intersection.i2, A::stateflow_number{A::Stateflow_int{"-1"}});
}

// ---- Embedded MATLAB and data properties --------------------------------------------------------

A::stateflow_eml_item eml_name(const std::string& s) { return A::Stateflow_eml_name{name(s)}; }
// Wraps the text as Mdl_code for the script item.
A::stateflow_eml_item eml_script(const std::string& s) { return A::Stateflow_eml_script{Ast_types::Mdl_code{text(s)}}; }
// Binds the given name to the int 1.
A::stateflow_eml_item eml_binding(const std::string& n) { return A::Stateflow_eml_binding{binding(n, int_value("1"))}; }

TEST_F(DeepStateflow, EmbeddedMatlab) {
  // An eml item with no entries still produces an eml value, with no script and an empty binding
  // table.
  const S::deep_stateflow_state st =
      C::deep_stateflow_state(sf_state(5, {sf_type("OR_STATE"), sf_label("s"), sf_eml({})}));
  ASSERT_TRUE(st.deep_stateflow_state_eml.has_value());
  EXPECT_FALSE(st.deep_stateflow_state_eml->state_eml_script.has_value());
  EXPECT_EQ(st.deep_stateflow_state_eml->state_eml_binding_table.length(), 0U);
  // Two scripts are refused, and the message names the state that owns them.
  EXPECT_EQ(sf_error([] {
              C::deep_stateflow_state(
                  sf_state(5, {sf_type("OR_STATE"), sf_label("s"), sf_eml({eml_script("a"), eml_script("b")})}));
            }),
            "multiply defined item 'eml script in state 5' in stateflow");
  // An eml name inside a state counts as that state's name key, so the state's forbidden-name
  // message is reported.
  EXPECT_EQ(sf_error([] {
              C::deep_stateflow_state(sf_state(5, {sf_type("OR_STATE"), sf_label("s"), sf_eml({eml_name("n")})}));
            }),
            "field 'name' should be empty for stateflow item 'state 5'");

  // A chart's eml needs a name. A binding in it is accepted but warned about as spurious.
  const S::deep_stateflow_chart ch = C::deep_stateflow_chart(
      sf_chart(3, {sf_name("c"), sf_chart_file_number(1), sf_eml({eml_name("f"), eml_binding("b")})}));
  ASSERT_TRUE(ch.deep_stateflow_chart_eml.has_value());
  EXPECT_EQ(ch.deep_stateflow_chart_eml->chart_eml_name, name("f"));
  EXPECT_TRUE(ch.deep_stateflow_chart_eml->chart_eml_binding_table.mem(id("b")));
  EXPECT_EQ(err,
            "quillon warning:\n  Mdl_stateflow_to_deep_ast: in Simulink file m.mdl, spurious bindings for stateflow "
            "item 'eml' of 'chart 3'\n");
  // Both an empty eml and a binding-only eml lack the name. Each is reported as the chart missing
  // field 'name'.
  for (const A::stateflow_eml_items& items : {A::stateflow_eml_items{}, A::stateflow_eml_items{eml_binding("b")}})
    EXPECT_EQ(sf_error([&] {
                C::deep_stateflow_chart(sf_chart(3, {sf_name("c"), sf_chart_file_number(1), sf_eml(items)}));
              }),
              "cannot find field 'name' for stateflow item 'chart 3'");
  // A script in a chart's eml is refused under the chart's own forbidden-field message.
  EXPECT_EQ(sf_error([] {
              C::deep_stateflow_chart(
                  sf_chart(3, {sf_name("c"), sf_chart_file_number(1), sf_eml({eml_name("f"), eml_script("s")})}));
            }),
            "field 'script' should be empty for stateflow item 'chart 3'");
}

TEST_F(DeepStateflow, DataProperties) {
  using PA = A::Stateflow_props_array;
  // The array has a first index and a binding but no size. The size comes out as the text "-1".
  const S::deep_stateflow_data_props p =
      C::deep_stateflow_data_props({PA{{A::Stateflow_props_array_item_first_index{text("0")},
                                        A::Stateflow_props_array_item_binding{binding("a", int_value("1"))}}},
                                    A::Stateflow_props_type{{binding("method", string_value("inherited"))}},
                                    A::Stateflow_props_binding{binding("range", string_value("r"))}});
  ASSERT_TRUE(p.deep_props_array.has_value());
  EXPECT_EQ(p.deep_props_array->deep_props_array_item_size, text("-1"));
  EXPECT_EQ(p.deep_props_array->deep_props_array_item_first_index, text("0"));
  EXPECT_TRUE(p.deep_props_array->deep_props_array_item_binding_table.mem(id("a")));
  ASSERT_TRUE(p.deep_props_type.has_value());
  EXPECT_TRUE(p.deep_props_type->mem(id("method")));
  EXPECT_TRUE(p.deep_props_binding_table.mem(id("range")));
  // With no array item the array stays absent rather than empty.
  EXPECT_FALSE(C::deep_stateflow_data_props({}).deep_props_array.has_value());

  struct row {
    A::stateflow_props_items items;
    std::string message;
  };
  // Duplicate arrays and duplicate types are refused, as are duplicate size or firstIndex entries
  // inside one array. Each message names the item.
  const std::vector<row> rows = {
      {{PA{{}}, PA{{}}}, "multiply defined item 'props array' in stateflow"},
      {{A::Stateflow_props_type{{}}, A::Stateflow_props_type{{}}}, "multiply defined item 'props type' in stateflow"},
      {{PA{{A::Stateflow_props_array_item_size{text("2")}, A::Stateflow_props_array_item_size{text("3")}}}},
       "multiply defined item 'size props array' in stateflow"},
      {{PA{{A::Stateflow_props_array_item_first_index{text("0")},
            A::Stateflow_props_array_item_first_index{text("1")}}}},
       "multiply defined item 'firstIndex props array' in stateflow"},
  };
  // Each row converts its items alone. Only the duplicate error is expected, so nothing else in
  // these lists may fail first.
  for (const row& r : rows) EXPECT_EQ(sf_error([&] { C::deep_stateflow_data_props(r.items); }), r.message);
}

// ---- Traces, the section and deep trees ---------------------------------------------------------

TEST_F(DeepStateflow, AMissingOptionalKeyIsTracedInDebugModeOnly) {
  // A machine without a name still converts, leaving the name absent. No message is written
  // outside debug mode.
  EXPECT_FALSE(C::deep_stateflow_machine(sf_machine(1, {})).deep_machine_name.has_value());
  EXPECT_EQ(err, "");
  // In debug mode the same missing key is traced under a different frame, with no Simulink file in
  // it.
  Configuration::set_debug();
  C::deep_stateflow_machine(sf_machine(1, {}));
  EXPECT_EQ(err, "quillon debug:\n  stateflow_to_deep_ast:\n  cannot find field 'name' for stateflow item 'machine'\n");
}

TEST_F(DeepStateflow, AChartsEmbeddedMatlabIsTracedInDebugMode) {
  Configuration::set_debug();
  C::deep_stateflow_chart(sf_chart(3, {sf_name("c"), sf_chart_file_number(1), sf_eml({eml_name("f")})}));
  // Only the trace's prefix is compared, so the rest of it may vary. The full trace is printed on
  // failure.
  EXPECT_EQ(err.rfind("quillon debug: container chart 3: ", 0), 0U) << err;
}

TEST_F(DeepStateflow, ABindingThatCannotBeConvertedFailsUnframed) {
  // The bool_value("yes") binding fails in value conversion. That failure is raised as a Failure
  // without the module frame.
  EXPECT_EQ(error_text<Failure>([] { C::deep_stateflow_machine(sf_machine(1, {sf_binding("b", bool_value("yes"))})); }),
            "``yes'' is not a valid boolean");
}

TEST_F(DeepStateflow, TheSectionComesInReverse) {
  // The machine comes first in the input and the instance second.
  const S::deep_stateflow_section s =
      C::deep_stateflow_section(A::Stateflow_section{{A::Stateflow_section_machine{sf_machine(1, {sf_name("m")})},
                                                      A::Stateflow_section_instance{sf_instance(9, "i", 1, 2)}}});
  ASSERT_EQ(s.items.size(), 2U);
  // The output lists the instance first, reversing the input. Its fields 9, i, 1 and 2 pass
  // through unchanged.
  EXPECT_EQ(s.items[0], (S::deep_stateflow_section_item{S::Deep_stateflow_section_instance{{9, name("i"), 1, 2}}}));
  ASSERT_TRUE(std::holds_alternative<S::Deep_stateflow_section_machine>(s.items[1]));
  EXPECT_EQ(std::get<S::Deep_stateflow_section_machine>(s.items[1]).machine.deep_machine_name, name("m"));
}

// States 1 to 999 around the given state 1000, each holding the next (moved, not copied).
A::stateflow_state nest(A::stateflow_state innermost, const A::stateflow_items& items) {
  // Counting down wraps each new state around the previous one. The outermost state ends with id
  // 1, and ids grow with depth up to 1000.
  for (std::int64_t n = 999; n >= 1; --n) {
    A::stateflow_states inner;
    inner.push_back(std::move(innermost));
    innermost = sf_state(n, items, std::move(inner));
  }
  return innermost;
}

TEST_F(DeepStateflow, AThousandNestedStates) {
  const A::stateflow_items items = {sf_type("OR_STATE"), sf_label("s")};
  // Both the innermost state and its 999 wrappers use the same valid items.
  const A::stateflow_state tree = nest(sf_state(1000, items), items);
  const S::deep_stateflow_state d = C::deep_stateflow_state(tree);
  const S::deep_stateflow_state* s = &d;
  // Starts at 1 for the outermost state. The loop then adds one for each level reached through
  // first children.
  std::int64_t depth = 1;
  while (!s->deep_stateflow_state_states.empty()) {
    s = &*s->deep_stateflow_state_states[0];
    ++depth;
  }
  // All 1000 levels survive conversion, and the deepest one is still state 1000.
  EXPECT_EQ(depth, 1000);
  EXPECT_EQ(s->deep_state_id, 1000);
  // The error of the innermost state names it.
  const A::stateflow_state bad = nest(sf_state(1000, {sf_type("OR_STATE")}), items);
  EXPECT_EQ(sf_error([&] { C::deep_stateflow_state(bad); }),
            "cannot find field 'labelString' for stateflow item 'state 1000'");
}

}  // namespace
}  // namespace quillon::test::deep_pass1_stateflow_test
