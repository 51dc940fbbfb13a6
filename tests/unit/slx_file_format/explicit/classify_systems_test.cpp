// The classification of systems, blocks, lists, ports, instance data, block parameter defaults,
// lines, branches, annotations and connectors.
#include <gtest/gtest.h>

#include <functional>

#include "../../configuration/configuration_fixture.hpp"
#include "deep_tree_support.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"

namespace quillon::test::classify_systems_test {
namespace {

namespace K = Xml_deep_ast_to_xml_explicit_ast;
namespace XA = Xml_explicit_ast;
using test::ddv;
using test::deep;
using test::refusal;

// Adds nothing of its own; each TEST_F below runs under the setup of test::ConfigurationTest.
class ClassifySystems : public test::ConfigurationTest {};

// Pairs a reading that is expected to throw with the message refusal() should leave once the stage
// prefix is stripped. The reading is a std::function so that lambdas of different closure types
// fit in one array.
struct refused_case {
  std::function<void()> read;
  std::string message;
};

// A System that lacks this property is refused, so system_of callers and the deep-tree test splice
// it into every System they expect to be accepted.
constexpr const char* location = R"(<P Name="Location">[0 0 1 1]</P>)";

// The System tag gets no attributes, so each refusal case below differs from an accepted System by
// one fault only.
std::string system_of(const std::string& children) { return std::string("<System>") + children + "</System>"; }

TEST_F(ClassifySystems, ASystemKeepsItsLocationApartAndItsKindsInOrder) {
  // The input mixes an unknown attribute, two blocks separated by a Line, and two Zoom P children
  // placed on either side of Location. This checks that kinds are sorted apart and that order is
  // kept within each kind.
  const auto s = K::explicit_system(
      "p", deep(std::string(R"(<System Foo="x"><Block BlockType="Gain" Name="a" SID="1"/><P Name="Zoom">2</P>)") +
                location + R"(<Line/><Block BlockType="Sum" Name="b" SID="2"/><Annotation SID="3"/>)"
                           R"(<Connector><P Name="c">1</P></Connector><P Name="Zoom">3</P></System>)"));
  // Location goes to the position as its raw text and never into the bindings list.
  EXPECT_EQ(s.explicit_system_position, "[0 0 1 1]");
  // An ordinary P name may repeat, unlike Location; both Zoom values are kept in document order, 2
  // then 3.
  EXPECT_EQ(s.explicit_system_bindings, (XA::explicit_bindings{ddv("Zoom", "2"), ddv("Zoom", "3")}));
  ASSERT_EQ(s.explicit_system_blocks.size(), 2u);
  EXPECT_EQ(s.explicit_system_blocks[0].explicit_block_name, Ast_types::mdl_name{"a"});
  EXPECT_EQ(s.explicit_system_blocks[1].explicit_block_name, Ast_types::mdl_name{"b"});
  // The Line child lands in the connections list. Blocks keep their relative order, a then b, even
  // though this Line sits between them.
  EXPECT_EQ(s.explicit_system_connections.size(), 1u);
  EXPECT_EQ(s.explicit_system_annotations.size(), 1u);
  // The connector's P children form one bindings list, which is the single entry of the connectors
  // list.
  EXPECT_EQ(s.explicit_system_connectors, (XA::explicit_connectors{{ddv("c", "1")}}));

  // The cases cover a Location given twice, a Location carrying a Class attribute, unknown tags at
  // System and Block level, and a Branch outside a Line. Each case must give exactly its message.
  const refused_case refused[] = {
      {[] { K::explicit_system("p", deep(system_of(std::string(location) + location))); },
       "\"Location\" binding for \"System\" tag is defined twice"},
      {[] { K::explicit_system("p", deep(system_of(R"(<P Name="Location" Class="double">1</P>)"))); }, "classified location"},
      // A missing Location is reported once every child was read.
      {[] { K::explicit_system("p", deep(system_of(R"(<P Name="a">1</P>)"))); }, "\"System\" tag with no Location"},
      {[] { K::explicit_system("p", deep(system_of(R"(<P Name="a">1</P><Foo/>)"))); },
       "``Foo'' tag inside ``System'' tag: not supported"},
      {[] { K::explicit_system("p", deep(system_of(R"(<Block BlockType="Gain" Name="a" SID="1"><Foo/></Block>)"))); },
       "``Foo'' tag inside ``Block'' tag: not supported"},
      {[] { K::explicit_system("p", deep(system_of("<Branch/>"))); }, "``Branch'' tag inside ``System'' tag: not supported"},
  };
  // Each case gets its own EXPECT_EQ, so every mismatching message is reported rather than only
  // the first.
  for (const auto& c : refused) EXPECT_EQ(refusal(c.read), c.message);
}

TEST_F(ClassifySystems, BlockAttributesAreTakenFromTheLast) {
  // The attribute order must be exactly BlockType, Name, SID. The name "g 1" is kept verbatim with
  // its space. Each of the six children, whatever its kind, becomes one block item in document
  // order, which puts the Object at index 1.
  const auto b = K::explicit_block("p", deep(R"(<Block BlockType="Gain" Name="g 1" SID="4"><P Name="Gain">2</P>)"
                                             R"(<Object ObjectID="1"/><List ListType="l"/><Port/>)"
                                             R"(<Array PropName="a" Type="Cell" Dimension="0*0"/><InstanceData/></Block>)"));
  EXPECT_EQ(b.explicit_block_type, Mdl_block_types::block_type::Gain);
  EXPECT_EQ(b.explicit_block_name, Ast_types::mdl_name{"g 1"});
  // The SID is compared through K::block_sid_value, so the test does not depend on how the SID is
  // represented.
  EXPECT_EQ(b.explicit_block_sid, K::block_sid_value("4"));
  ASSERT_EQ(b.explicit_block_items.size(), 6u);
  // The object id pairs the path argument "p" given to explicit_block with the ObjectID attribute
  // 1.
  EXPECT_EQ(std::get<XA::Explicit_block_object>(b.explicit_block_items[1]).object.explicit_object_id,
            (XA::explicit_object_id{"p", 1}));

  // An attribute out of place names the first mismatch. A missing SID and an extra X attribute
  // both give the generic list message. An unknown BlockType fails inside the block_type parser,
  // whose message has its own prefix, so refusal returns it whole.
  const refused_case refused[] = {
      {[] { K::explicit_block("p", deep(R"(<Block Name="g" BlockType="Gain" SID="1"/>)")); },
       "\"BlockType\" attribute read, but \"Name\" attribute was expected for tag \"Block\""},
      {[] { K::explicit_block("p", deep(R"(<Block BlockType="Gain" Name="g" Sid="x y"/>)")); },
       "\"Sid\" attribute read, but \"SID\" attribute was expected for tag \"Block\""},
      {[] { K::explicit_block("p", deep(R"(<Block BlockType="Gain" Name="g"/>)")); },
       "\"Block\" tag with an unknown attributes list"},
      {[] { K::explicit_block("p", deep(R"(<Block BlockType="Gain" Name="g" SID="1" X="1"/>)")); },
       "\"Block\" tag with an unknown attributes list"},
      {[] { K::explicit_block("p", deep(R"(<Block BlockType="Foo" Name="g" SID="1"/>)")); },
       "Say.Error: parser \"block_type\" called with input \"Foo\" failed"},
      {[] { K::explicit_block("p", deep(R"(<Block BlockType="Gain" Name="g" SID="1"><Mask/></Block>)")); },
       "``Mask'' tag inside ``Block'' tag: not supported"},
  };
  for (const auto& c : refused) EXPECT_EQ(refusal(c.read), c.message);
}

TEST_F(ClassifySystems, ListsPortsAndInstanceData) {
  // The extra attributes come before the P children.
  EXPECT_EQ(K::explicit_block_list(deep(R"(<List ListType="ports" a="1"><P Name="b">2</P></List>)")),
            (XA::explicit_list{"ports", {ddv("a", "1"), ddv("b", "2")}}));
  EXPECT_EQ(K::explicit_block_list(deep(R"(<List ListType="ports"/>)")), (XA::explicit_list{"ports", {}}));
  // The Port's attributes are not checked (Any="thing" passes), and each P child becomes one port
  // binding.
  EXPECT_EQ(K::explicit_block_port("p", deep(R"(<Port Any="thing"><P Name="PortNumber">1</P></Port>)")),
            (XA::explicit_port{XA::Explicit_port_binding{ddv("PortNumber", "1")}}));
  EXPECT_EQ(K::explicit_instance_data("p", deep(R"(<InstanceData><P Name="a">1</P></InstanceData>)")),
            (XA::explicit_bindings{ddv("a", "1")}));
  // A parameter-default block carries BlockType only; its P children become its bindings.
  const auto d = K::explicit_block_parameter_default(deep(R"(<Block BlockType="Gain"><P Name="Gain">1</P></Block>)"));
  EXPECT_EQ(d.explicit_block_parameter_default_bindings, (XA::explicit_bindings{ddv("Gain", "1")}));

  // List requires ListType as its first attribute, InstanceData takes no attributes and only P
  // children, and a parameter default must be a Block tag carrying BlockType alone.
  const refused_case refused[] = {
      {[] { K::explicit_block_list(deep("<List/>")); }, "unknown attribute list for tag \"List\""},
      {[] { K::explicit_block_list(deep(R"(<List a="1" ListType="l"/>)")); },
       "\"a\" attribute read, but \"ListType\" attribute was expected for tag \"List\""},
      {[] { K::explicit_block_port("p", deep("<Port><Block/></Port>")); }, "``Block'' tag inside ``Port'' tag: not supported"},
      {[] { K::explicit_instance_data("p", deep(R"(<InstanceData a="1"/>)")); },
       "unknown attribute list for element name \"InstanceData\""},
      {[] { K::explicit_instance_data("p", deep("<InstanceData><Q/></InstanceData>")); },
       "\"Q\" tag read, but \"P\" tag was expected"},
      {[] { K::explicit_block_parameter_default(deep(R"(<Default BlockType="Gain"/>)")); },
       "\"Default\" tag read, but \"Block\" tag was expected"},
      {[] { K::explicit_block_parameter_default(deep(R"(<Block BlockType="Gain" Name="g"/>)")); },
       "\"Block\" tag inside \"BlockParameterDefaults\" block do not have a correct attributes list"},
      {[] { K::explicit_block_parameter_default(deep(R"(<Block Type="Gain"/>)")); },
       "\"Type\" attribute read, but \"BlockType\" attribute was expected for tag \"Block\""},
  };
  for (const auto& c : refused) EXPECT_EQ(refusal(c.read), c.message);
}

TEST_F(ClassifySystems, LinesBranchesAnnotationsConnectors) {
  // The Line holds a Src binding and an outer Branch that wraps an inner Branch carrying the Dst
  // binding.
  const auto line = K::explicit_system_line(deep(R"(<Line LineType="Connection"><P Name="Src">1#out:1</P>)"
                                                 R"(<Branch><Branch><P Name="Dst">2#in:1</P></Branch></Branch></Line>)"));
  EXPECT_EQ(line.explicit_line_type, Mdl_ast::line_type::Connection);
  // The two items are the Src binding and the outer Branch, in that order.
  ASSERT_EQ(line.explicit_line_items.size(), 2u);
  const auto& branch = std::get<XA::Explicit_line_branch>(line.explicit_line_items[1]).branch;
  // The outer Branch has no ConnectType, so its connection type is an empty optional.
  EXPECT_FALSE(branch.explicit_branch_connection_type);
  // A branch inside a branch is boxed because the branch type contains itself.
  const auto& inner = std::get<Box<XA::Explicit_branch_branch>>(branch.explicit_branch_items[0])->branch;
  EXPECT_EQ(inner.explicit_branch_items, (XA::explicit_branch_items{XA::Explicit_branch_binding{ddv("Dst", "2#in:1")}}));
  // A bare Line gives no line type and no items, so LineType is optional.
  EXPECT_EQ(K::explicit_system_line(deep("<Line/>")), (XA::explicit_line{std::nullopt, {}}));

  // Line takes at most LineType, Branch at most ConnectType, and Annotation needs SID. Connector
  // takes no attributes, and its children must all be P tags.
  const refused_case refused[] = {
      {[] { K::explicit_system_line(deep(R"(<Line LineType="Connection" X="1"/>)")); }, "\"Line\" tag with an unknown attributes list"},
      {[] { K::explicit_system_line(deep(R"(<Line Type="Connection"/>)")); },
       "\"Type\" attribute read, but \"LineType\" attribute was expected for tag \"Line\""},
      {[] { K::explicit_branch(deep(R"(<Branch ConnectType="a" X="1"/>)")); }, "unknown attribute list for tag \"Branch\""},
      {[] { K::explicit_system_line(deep("<Line><Block/></Line>")); }, "``Block'' tag inside ``Line'' tag: not supported"},
      {[] { K::explicit_system_annotation(deep("<Annotation/>")); }, "\"Annotation\" tag with an unknown attributes list"},
      {[] { K::explicit_system_annotation(deep(R"(<Annotation Name="n"/>)")); },
       "\"Name\" attribute read, but \"SID\" attribute was expected for tag \"Annotation\""},
      {[] { K::explicit_connector(deep(R"(<Connector X="1"/>)")); }, "unknown attribute list for tag \"Connector\""},
      {[] { K::explicit_connector(deep("<Connector><Branch/></Connector>")); }, "\"Branch\" tag read, but \"P\" tag was expected"},
  };
  for (const auto& c : refused) EXPECT_EQ(refusal(c.read), c.message);
}

// One element nested `levels` deep inside `open` ... `close`, around `core`.
std::string nested(int levels, const std::string& open, const std::string& core, const std::string& close) {
  std::string text;
  // For example, levels 2, open "<a>", core "x" and close "</a>" give "<a><a>x</a></a>".
  for (int i = 0; i < levels; ++i) text += open;
  text += core;
  for (int i = 0; i < levels; ++i) text += close;
  return text;
}

// The XML reader stops at 1,000 levels; every reader recurses once per level, so a tree of that
// depth is read without exhausting the stack.
TEST_F(ClassifySystems, TreesAsDeepAsTheXmlReaderAccepts) {
  // Each of the 499 steps opens a System and a Block, making 998 levels. The core System is level
  // 999, and its Location P is level 1000.
  const std::string block_open = R"(<Block BlockType="SubSystem" Name="s" SID="1">)";
  const auto s = K::explicit_system(
      "p", deep(nested(499, std::string("<System>") + location + block_open, std::string("<System>") + location + "</System>",
                       "</Block></System>")));
  // Only the outermost System's single Block is counted; every deeper one lives inside that
  // block's items.
  EXPECT_EQ(s.explicit_system_blocks.size(), 1u);
  // The Line plus 999 Branches give 1000 element levels.
  const auto line = K::explicit_system_line(deep("<Line>" + nested(999, "<Branch>", "", "</Branch>") + "</Line>"));
  EXPECT_EQ(line.explicit_line_items.size(), 1u);
  // Each step opens an Object and an Array, and the Array's Dimension of 1*1 allows one element.
  // After 998 levels, the core Object sits at level 999.
  const std::string array_open = R"(<Array PropName="a" Type="Cell" Dimension="1*1">)";
  const auto o = K::explicit_object(
      "p", deep(nested(499, std::string(R"(<Object ObjectID="1">)") + array_open, R"(<Object ObjectID="1"/>)", "</Array></Object>")));
  // The outermost Object's one item is the Array that holds the whole chain.
  EXPECT_EQ(o.explicit_object_items.size(), 1u);
}

}  // namespace
}  // namespace quillon::test::classify_systems_test
