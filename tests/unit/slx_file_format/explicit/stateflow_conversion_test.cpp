// Tests of the Stateflow conversion: nesting and the kinds refused in each place, item order,
// dropped items, the natural, intersection and instance readings and their messages.
#include "slx_file_format/explicit/xml_stateflow_to_mdl_stateflow.hpp"

#include <gtest/gtest.h>

#include "../../configuration/configuration_fixture.hpp"
#include "translating_test_support.hpp"

namespace quillon::test::stateflow_conversion_test {
namespace {

namespace S = Xml_stateflow_to_mdl_stateflow;
namespace A = Mdl_ast;
namespace XA = Xml_explicit_ast;
using test::ddv;
using test::raised;

class StateflowConversion : public test::ConfigurationTest {};

// Errors raised by the conversion itself carry this prefix. Errors from parsers or integer
// conversion have their own prefix and are compared whole.
const std::string prefix = "Say.Error: Xml_stateflow_to_mdl_stateflow: ";

XA::explicit_stateflow_section section_of(std::vector<XA::explicit_stateflow_section_item> items) {
  return XA::Explicit_stateflow_section{std::move(items)};
}
XA::explicit_stateflow_section machine_with(XA::explicit_machine_items items) {
  // The machine id is fixed at 1, which the messages naming "machine 1" depend on.
  return section_of({XA::Explicit_stateflow_section_machine{{1, std::move(items)}}});
}
XA::explicit_child chart_child(std::int64_t id, XA::explicit_chart_items items) {
  // Charts and states are boxed because their item lists can hold further children.
  return Box<XA::Explicit_child_chart>(XA::Explicit_child_chart{{id, std::move(items)}});
}
XA::explicit_child state_child(std::int64_t id, XA::explicit_state_items items = {}) {
  return Box<XA::Explicit_child_state>(XA::Explicit_child_state{{id, std::move(items)}});
}
// A machine holding one chart 2 with these items.
XA::explicit_stateflow_section chart_with(XA::explicit_chart_items items) {
  return machine_with({XA::Explicit_machine_children{{chart_child(2, std::move(items))}}});
}

// Takes the first section item as the machine. at throws on an empty section, and std::get throws
// if that item is another kind.
A::stateflow_machine machine_of(const A::stateflow_section& s) {
  return std::get<A::Stateflow_section_machine>(s.items.at(0)).machine;
}
A::stateflow_chart only_chart(const A::stateflow_section& s) { return machine_of(s).stateflow_machine_charts.at(0); }

// The converted items of a transition 9 with these items, inside chart 2.
A::stateflow_items transition_items(XA::explicit_transition_items items) {
  // Transition 9 is wrapped in a full section with chart 2, so its items are converted in the same
  // context as real input.
  const auto s = S::stateflow_section_of_explicit_stateflow_section(
      chart_with({XA::Explicit_chart_item_children{{XA::Explicit_child_transition{{9, std::move(items)}}}}}));
  return only_chart(s).stateflow_chart_transitions.at(0).stateflow_transition_items;
}

A::stateflow_items machine_items(XA::explicit_bindings bs) {
  XA::explicit_machine_items items;
  // Each binding becomes a plain machine binding item, so the converted items reflect only how
  // bindings are translated.
  for (auto& b : bs) items.push_back(XA::Explicit_machine_binding{std::move(b)});
  return machine_of(S::stateflow_section_of_explicit_stateflow_section(machine_with(std::move(items))))
      .stateflow_machine_items;
}

TEST_F(StateflowConversion, EmptySectionAndMachine) {
  EXPECT_EQ(S::stateflow_section_of_explicit_stateflow_section(section_of({})), A::stateflow_section{});
  // An empty machine keeps its id 1, and its five lists come out empty.
  EXPECT_EQ(machine_of(S::stateflow_section_of_explicit_stateflow_section(machine_with({}))),
            (A::stateflow_machine{1, {}, {}, {}, {}, {}}));
}

TEST_F(StateflowConversion, KindsOutOfTheirPlace) {
  const XA::explicit_child target = XA::Explicit_child_target{{5, std::nullopt, {}}};
  const XA::explicit_child junction = XA::Explicit_child_junction{{6, {}}};
  const XA::explicit_child transition = XA::Explicit_child_transition{{7, {}}};
  // Each kind placed outside its container is refused, with a message that names the container and
  // its id. The last case puts a transition before state 4 at machine level and still expects the
  // state to be named.
  const std::pair<XA::explicit_stateflow_section, std::string> cases[] = {
      {machine_with({XA::Explicit_machine_children{{chart_child(3, {XA::Explicit_chart_item_children{{target}}})}}}),
       "encountering target items in chart 3"},
      {chart_with({XA::Explicit_chart_item_children{
           {state_child(4, {XA::Explicit_state_item_children{{chart_child(8, {})}}})}}}),
       "encountering chart items in state 4"},
      {machine_with({XA::Explicit_machine_children{{junction}}}), "encountering junction items in machine 1"},
      {machine_with({XA::Explicit_machine_children{{transition, state_child(4)}}}), "encountering state items in machine 1"},
  };
  for (const auto& [section, message] : cases)
    EXPECT_EQ(raised([&, &section = section] { S::stateflow_section_of_explicit_stateflow_section(section); }), prefix + message);
}

TEST_F(StateflowConversion, TransitionItemsComeInReverseOrder) {
  // The input order is label, then src, then dst.
  const A::stateflow_items items = transition_items({
      XA::Explicit_transition_item_binding{ddv("labelString", "a [b]")},
      XA::Explicit_transition_item_src{{ddv("SSID", "12")}},
      XA::Explicit_transition_item_dst{{ddv("SSID", "13"), ddv("intersection", "[1 0.5]")}},
  });
  // The converted order is the reverse: dst, src, label. The intersection "[1 0.5]" becomes an Int
  // 1 followed by a Float 0.5.
  const A::stateflow_items expected{
      A::Stateflow_dst{{A::Stateflow_src_dst_ref{13},
                        A::Stateflow_intersection{{A::Stateflow_int{"1"}, A::Stateflow_float{"0.5"}}}}},
      A::Stateflow_src{{A::Stateflow_src_dst_ref{12}}},
      A::Stateflow_label_string{{"a [b]"}},
  };
  EXPECT_EQ(items, expected);
}

TEST_F(StateflowConversion, SourcesAndDestinations) {
  // A src accepts SSID and intersection. Any other name is called spurious, and an SSID must be a
  // natural.
  EXPECT_EQ(raised([] { transition_items({XA::Explicit_transition_item_src{{ddv("Foo", "1")}}}); }),
            prefix + "spurious binding for Foo in src");
  EXPECT_EQ(raised([] { transition_items({XA::Explicit_transition_item_dst{{ddv("SSID", "x")}}}); }),
            prefix + "\"x\" is not a natural");
  // The malformed intersection fails in the intersection parser, so the expected text has no
  // conversion prefix.
  EXPECT_EQ(raised([] { transition_items({XA::Explicit_transition_item_src{{ddv("intersection", "[1")}}}); }),
            "Say.Error: parser \"intersection\" called with input \"[1\" failed");
}

TEST_F(StateflowConversion, DroppedItemsWarnOnce) {
  // An autogen item sits between bindings a and b. It is dropped, and the two bindings keep their
  // order.
  const auto s = S::stateflow_section_of_explicit_stateflow_section(chart_with({XA::Explicit_chart_item_children{
      {XA::Explicit_child_junction{{6,
                                    {XA::Explicit_junction_item_binding{ddv("a", "1")}, XA::Explicit_junction_item_autogen{{}},
                                     XA::Explicit_junction_item_binding{ddv("b", "2")}}}}}}}));
  const A::stateflow_items items = only_chart(s).stateflow_chart_junctions.at(0).stateflow_junction_items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(std::get<A::Stateflow_binding>(items[0]).binding.bound_ident.name, "a");
  EXPECT_EQ(std::get<A::Stateflow_binding>(items[1]).binding.bound_ident.name, "b");
  // Exactly one warning line is expected for the dropped item.
  EXPECT_EQ(test::one_line(err), "quillon warning: Xml_stateflow_to_mdl_stateflow: Dropping Stateflow autogen item\n");
  err.clear();
  // With warnings off, an autogen inside a transition is dropped without any output.
  Configuration::set_no_warnings();
  transition_items({XA::Explicit_transition_item_autogen{{}}});
  EXPECT_EQ(err, "");
}

TEST_F(StateflowConversion, Naturals) {
  // The refused texts are a signed value, a word, an empty text, an explicit plus sign and a long
  // hexadecimal text. %S puts the text in quotes, as in "\"x\" is not a natural".
  for (const std::string text : {"-1", "two", "", "+1", "0x4000000000000000"})
    EXPECT_EQ(raised([&] { machine_items({ddv("executionOrder", text)}); }),
              prefix + Format::sprintf("%S is not a natural", text));
  // Accepted forms: decimal 0, hexadecimal 0x10 read as 16, and 1_000 with an underscore read as
  // 1000.
  const std::pair<std::string, std::int64_t> cases[] = {{"0", 0}, {"0x10", 16}, {"1_000", 1000}};
  for (const auto& [text, n] : cases)
    EXPECT_EQ(machine_items({ddv("executionOrder", text)}), (A::stateflow_items{A::Stateflow_execution_order{n}}));
}

TEST_F(StateflowConversion, DefaultTranslators) {
  // name, scope and a classified type each map to their own item. The unknown name "other" becomes
  // a generic string binding. The output keeps the input order.
  const A::stateflow_items items = machine_items({ddv("name", "m"), ddv("scope", "LOCAL"), ddv("other", "2"),
                                                  test::classified("type", XA::parameter_class::Char, "INT")});
  EXPECT_EQ(items, (A::stateflow_items{
                       A::Stateflow_name{{"m"}},
                       A::Stateflow_scope{Ast_types::ident_from_string("LOCAL")},
                       A::Stateflow_binding{{Ast_types::ident_from_string("other"), A::Value_simple{A::String{"2"}}}},
                       A::Stateflow_type{Ast_types::ident_from_string("INT")},
                   }));
}

XA::explicit_stateflow_section instance_with(XA::explicit_bindings bs) {
  return section_of({XA::Explicit_stateflow_section_instance{{7, std::move(bs)}}});
}

TEST_F(StateflowConversion, Instances) {
  const auto s = S::stateflow_section_of_explicit_stateflow_section(
      instance_with({ddv("name", "a"), ddv("machine", "1"), ddv("chart", "2"), ddv("name", "b")}));
  // name appears twice and the last value "b" is kept. machine 1 and chart 2 are read as numbers.
  EXPECT_EQ(std::get<A::Stateflow_section_instance>(s.items.at(0)).instance, (A::stateflow_instance{7, {"b"}, 1, 2}));
  // A missing chart makes the instance incomplete. An unknown name is refused. Failures of number
  // conversion surface with their own texts and no conversion prefix.
  const std::pair<XA::explicit_bindings, std::string> errors[] = {
      {{ddv("name", "a"), ddv("machine", "1")}, prefix + "instance 7 is incomplete"},
      {{ddv("other", "1")}, prefix + "unknown binding other for instance 7"},
      {{ddv("machine", "0x4000000000000000")}, "Failure: int_of_string"},
      {{ddv("chart", "-1")}, "Failure: Unatural.of_int: negative argument"},
  };
  for (const auto& [bs, message] : errors)
    EXPECT_EQ(raised([&, &bs = bs] { S::stateflow_section_of_explicit_stateflow_section(instance_with(bs)); }), message);
}

TEST_F(StateflowConversion, DataAndChildrenOrder) {
  const XA::explicit_child data = XA::Explicit_child_data{{XA::Explicit_data_id{11}, "d", {}}};
  // Two children groups surround one binding. States 1 and 2 end up in order in the state list,
  // data 11 goes to the datas with its name as an item, and only the binding stays among the state
  // items.
  const XA::explicit_state_items outer{
      XA::Explicit_state_item_children{{state_child(1), data}},
      XA::Explicit_state_item_binding{ddv("x", "1")},
      XA::Explicit_state_item_children{{state_child(2)}},
  };
  const auto s = S::stateflow_section_of_explicit_stateflow_section(
      chart_with({XA::Explicit_chart_item_children{{state_child(4, outer)}}}));
  const A::stateflow_state state = only_chart(s).stateflow_chart_states.at(0);
  ASSERT_EQ(state.stateflow_state_states.size(), 2u);
  EXPECT_EQ(state.stateflow_state_states[0].stateflow_state_id, 1);
  EXPECT_EQ(state.stateflow_state_states[1].stateflow_state_id, 2);
  EXPECT_EQ(state.stateflow_state_datas, (A::stateflow_datas{{11, {A::Stateflow_name{{"d"}}}}}));
  EXPECT_EQ(state.stateflow_state_items.size(), 1u);
}

TEST_F(StateflowConversion, EmlPropsAndGroupedBindings) {
  const XA::explicit_props props{
      XA::Explicit_props_type{{XA::Explicit_type_item_fixpt{{ddv("bias", "0")}}}},
      XA::Explicit_props_stateflow_array{{ddv("size", "3"), ddv("firstIndex", "1"), ddv("x", "y")}},
      XA::Explicit_props_range{{ddv("minimum", "0")}},
  };
  // The eml names name and script get items of their own, and other stays a generic eml binding.
  // The sub_view_s group becomes a binding named subviewS.
  const auto s = S::stateflow_section_of_explicit_stateflow_section(chart_with({
      XA::Explicit_chart_item_eml{{ddv("name", "f"), ddv("script", "y = 1;"), ddv("other", "z")}},
      XA::Explicit_chart_item_sub_view_s{{ddv("zoom", "1")}},
      XA::Explicit_chart_item_children{{XA::Explicit_child_data{{XA::Explicit_data_id{3}, "d", {XA::Explicit_data_props{props}}}}}},
  }));
  const A::stateflow_chart chart = only_chart(s);
  const auto named = [](const std::string& n) { return Ast_types::ident_from_string(n); };
  // Builds a binding whose value is a one-entry group, matching how the subviewS, fixpt and range
  // groups are converted.
  const auto grouped = [&](const std::string& n, const std::string& inner, const std::string& text) {
    return A::binding{named(n), Box<A::Value_bindings>(A::Value_bindings{{{named(inner), A::Value_simple{A::String{text}}}}})};
  };
  EXPECT_EQ(chart.stateflow_chart_items,
            (A::stateflow_items{
                A::Stateflow_eml{{A::Stateflow_eml_name{{"f"}}, A::Stateflow_eml_script{{{"y = 1;"}}},
                                  A::Stateflow_eml_binding{{named("other"), A::Value_simple{A::String{"z"}}}}}},
                A::Stateflow_binding{grouped("subviewS", "zoom", "1")},
            }));
  // Inside props, size and firstIndex of the stateflow array get items of their own, while x stays
  // a generic binding.
  EXPECT_EQ(chart.stateflow_chart_datas.at(0).stateflow_data_items,
            (A::stateflow_items{
                A::Stateflow_name{{"d"}},
                A::Stateflow_props{{
                    A::Stateflow_props_type{{grouped("fixpt", "bias", "0")}},
                    A::Stateflow_props_array{{A::Stateflow_props_array_item_size{{"3"}},
                                              A::Stateflow_props_array_item_first_index{{"1"}},
                                              A::Stateflow_props_array_item_binding{{named("x"), A::Value_simple{A::String{"y"}}}}}},
                    A::Stateflow_props_binding{grouped("range", "minimum", "0")},
                }},
            }));
}

}  // namespace
}  // namespace quillon::test::stateflow_conversion_test
