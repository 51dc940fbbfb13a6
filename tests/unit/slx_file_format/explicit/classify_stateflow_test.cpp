// The classification of a Stateflow section against its vocabulary.
#include <gtest/gtest.h>

#include "../../configuration/configuration_fixture.hpp"
#include "deep_tree_support.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"

namespace quillon::test::classify_stateflow_test {
namespace {

namespace K = Xml_deep_ast_to_xml_explicit_ast;
namespace XA = Xml_explicit_ast;
using test::ddv;
using test::deep;
using test::refusal;

// Adds nothing to the configuration fixture. Its err buffer holds the warnings checked below.
class ClassifyStateflow : public test::ConfigurationTest {};

// Wraps the text in a Stateflow element and reads it with the part name sf.
XA::explicit_stateflow_section section(const std::string& inside) {
  return K::explicit_stateflow_section("sf", deep("<Stateflow>" + inside + "</Stateflow>"));
}
// The children of the one machine of a section.
XA::explicit_children children(const std::string& inside) {
  // std::get or at throws if the machine's first item is not its Children.
  const auto s = section(R"(<machine id="1"><Children>)" + inside + "</Children></machine>");
  const auto& m = std::get<XA::Explicit_stateflow_section_machine>(s.items.at(0)).machine;
  return std::get<XA::Explicit_machine_children>(m.explicit_machine_items.at(0)).children;
}

// An empty section, or empty Children, has no items. Ids may be written in hex, so 0x1F reads as
// 31. Machine items keep their order, with debug blocks and bindings interleaved.
TEST_F(ClassifyStateflow, EmptyKindsAndRepeatedChildren) {
  EXPECT_TRUE(section("").items.empty());
  EXPECT_TRUE(children("").empty());
  const auto s = section(R"(<machine id="0x1F"/><instance id="2"><P Name="a">1</P></instance>)");
  ASSERT_EQ(s.items.size(), 2u);
  EXPECT_EQ(std::get<XA::Explicit_stateflow_section_machine>(s.items[0]).machine, (XA::explicit_machine{31, {}}));
  EXPECT_EQ(std::get<XA::Explicit_stateflow_section_instance>(s.items[1]).instance,
            (XA::explicit_instance{2, {ddv("a", "1")}}));
  const auto m = std::get<XA::Explicit_stateflow_section_machine>(
      section(R"(<machine id="1"><debug/><P Name="a">1</P><debug><P Name="b">2</P></debug></machine>)").items[0]);
  EXPECT_EQ(m.machine.explicit_machine_items,
            (XA::explicit_machine_items{XA::Explicit_machine_debug{{}}, XA::Explicit_machine_binding{ddv("a", "1")},
                                        XA::Explicit_machine_debug{{ddv("b", "2")}}}));
}

// A target's name is optional. Data may carry its identifier as SSID or as id, with the same
// result.
TEST_F(ClassifyStateflow, TargetsAndData) {
  EXPECT_EQ(std::get<XA::Explicit_child_target>(children(R"(<target id="3"/>)").at(0)).target,
            (XA::explicit_target{3, std::nullopt, {}}));
  EXPECT_EQ(std::get<XA::Explicit_child_target>(children(R"(<target id="3" name="sfun"><P Name="a">1</P></target>)").at(0)).target,
            (XA::explicit_target{3, "sfun", {ddv("a", "1")}}));
  const auto by_ssid = std::get<XA::Explicit_child_data>(children(R"(<data SSID="5" name="x"/>)").at(0)).data;
  const auto by_id = std::get<XA::Explicit_child_data>(children(R"(<data id="5" name="x"/>)").at(0)).data;
  EXPECT_EQ(by_ssid, by_id);
  EXPECT_EQ(by_ssid, (XA::explicit_data{XA::Explicit_data_id{5}, "x", {}}));
}

// A unit inside props is dropped with a warning, whatever its attributes and children, while the
// binding and range are kept. set_no_warnings silences the warning but not the drop.
TEST_F(ClassifyStateflow, PropsDropTheirUnitWithAWarning) {
  const std::string data = R"(<data SSID="1" name="x"><props><P Name="a">1</P><unit X="1"><Anything/></unit>)"
                           R"(<range><P Name="min">0</P></range></props></data>)";
  const XA::explicit_data_items expected{XA::Explicit_data_props{
      {XA::Explicit_props_binding{ddv("a", "1")}, XA::Explicit_props_range{{ddv("min", "0")}}}}};
  EXPECT_EQ(std::get<XA::Explicit_child_data>(children(data).at(0)).data.explicit_data_items, expected);
  EXPECT_EQ(test::one_line(err), "quillon warning: xml deep ast to xml explicit ast: dropping unit\n");
  // err is cleared so that only the output of the second read is checked.
  err.clear();
  Configuration::set_no_warnings();
  EXPECT_EQ(std::get<XA::Explicit_child_data>(children(data).at(0)).data.explicit_data_items, expected);
  EXPECT_EQ(err, "");
}

TEST_F(ClassifyStateflow, Refusals) {
  // state requires SSID and chart requires id. Identifiers must be naturals, with no sign or
  // leading space, and an overly large value is refused. Target takes id then name, checked from
  // the last. Data takes SSID or id, then name. Each tag accepts only its own child tags.
  const struct {
    std::string inside;  // in the Children of a machine
    std::string message;
  } refused[] = {
      {R"(<state id="1"/>)", "\"id\" attribute read, but \"SSID\" attribute was expected for tag \"state\""},
      {R"(<chart SSID="1"/>)", "\"SSID\" attribute read, but \"id\" attribute was expected for tag \"chart\""},
      {R"(<state SSID="1" id="2"/>)", "unknown attribute list for element name \"state\""},
      {R"(<state SSID="-1"/>)", "\"-1\" is not a natural"},
      {R"(<state SSID=" 1"/>)", "\" 1\" is not a natural"},
      {R"(<state SSID="4611686018427387904"/>)", "\"4611686018427387904\" is not a natural"},
      {R"(<target name="t" id="1"/>)", "\"id\" attribute read, but \"name\" attribute was expected for tag \"target\""},
      // Both wrong: the second is named.
      {R"(<target a="t" b="1"/>)", "\"b\" attribute read, but \"name\" attribute was expected for tag \"target\""},
      {R"(<target id="1" name="t" x="2"/>)", "unknown attribute list for element name \"target\""},
      {R"(<target/>)", "unknown attribute list for element name \"target\""},
      {R"(<target id="1"><src/></target>)", "\"src\" tag read, but \"P\" tag was expected"},
      {R"(<data SSID="1"/>)", "unknown attribute list for element name \"data\""},
      {R"(<data ssid="1" name="x"/>)",
       "\"ssid\" attribute read, but \"SSID\" or \"id\" attribute was expected for tag \"data\""},
      // The identifier is read before the second name is looked at.
      {R"(<data SSID="x" nom="x"/>)", "\"x\" is not a natural"},
      {R"(<data SSID="1" name="x"><unit/></data>)", "``unit'' tag inside ``data'' tag: not supported"},
      {R"(<state SSID="1"><Comment/></state>)", "``Comment'' tag inside ``state'' tag: not supported"},
      {R"(<data SSID="1" name="x"><props><Array/></props></data>)", "``Array'' tag inside ``props'' tag: not supported"},
      {R"(<table id="1"><array/></table>)", "``array'' tag inside ``table'' tag: not supported"},
      {R"(<transition SSID="1"><src><Q/></src></transition>)", "\"Q\" tag read, but \"P\" tag was expected"},
      {R"(<data SSID="1" name="x"><props><range><Q/></range></props></data>)", "``Q'' tag inside ``range'' tag: not supported"},
      // The text is found before the unknown child that stands before it.
      {R"(<chart id="1"><Foo/>abc</chart>)", "non whitespaces char_data"},
      {R"(<chart id="1"><Foo/></chart>)", "``Foo'' tag inside ``chart'' tag: not supported"},
      {R"(<state SSID="1"><debug/></state>)", "``debug'' tag inside ``state'' tag: not supported"},
  };
  // Each case is placed in the Children of one machine and read through the whole section.
  for (const auto& c : refused) EXPECT_EQ(refusal([&] { children(c.inside); }), c.message) << c.inside;
  // The section element accepts no attributes and must be named Stateflow.
  EXPECT_EQ(refusal([] { K::explicit_stateflow_section("sf", deep(R"(<Stateflow a="1"/>)")); }),
            "unknown attribute list for element name \"Stateflow\"");
  EXPECT_EQ(refusal([] { K::explicit_stateflow_section("sf", deep(R"(<machine id="1"/>)")); }),
            "\"machine\" tag read, but \"Stateflow\" tag was expected");
}

TEST_F(ClassifyStateflow, ArraysTakeThePartName) {
  // The part name sf reaches an Object inside an Array nested in a state's autogen, giving the id
  // {"sf", 4}.
  const auto c = children(R"(<state SSID="2"><autogen><Array PropName="a" Type="Cell" Dimension="1*1">)"
                          R"(<Object ObjectID="4"/></Array></autogen></state>)");
  const auto& state = std::get<Box<XA::Explicit_child_state>>(c.at(0))->state;
  const auto& autogen = std::get<XA::Explicit_state_item_autogen>(state.explicit_state_items.at(0)).autogen;
  const auto& array = std::get<XA::Explicit_autogen_item_array>(autogen.at(0)).array;
  EXPECT_EQ(std::get<Box<XA::Explicit_array_item_object>>(array.explicit_array_items.at(0))->object.explicit_object_id,
            (XA::explicit_object_id{"sf", 4}));
}

TEST_F(ClassifyStateflow, StatesNestedAsDeepAsTheXmlReaderAccepts) {
  std::string text;
  // Each loop pass adds a state and a Children element. Counting the Stateflow, machine and
  // Children above, the input is 3 + 2 × 498 = 999 elements deep, and it is read without refusal.
  for (int i = 0; i < 498; ++i) text += R"(<state SSID="1"><Children>)";
  for (int i = 0; i < 498; ++i) text += "</Children></state>";
  const auto c = children(text);
  // Only the outermost state's SSID is checked.
  EXPECT_EQ(std::get<Box<XA::Explicit_child_state>>(c.at(0))->state.explicit_state_id, 1);
}

}  // namespace
}  // namespace quillon::test::classify_stateflow_test
