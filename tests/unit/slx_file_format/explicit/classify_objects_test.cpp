// The classification of objects, arrays, cells, fields, structures and custom properties.
#include <gtest/gtest.h>

#include "../../configuration/configuration_fixture.hpp"
#include "deep_tree_support.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"

namespace quillon::test::classify_objects_test {
namespace {

namespace K = Xml_deep_ast_to_xml_explicit_ast;
namespace XA = Xml_explicit_ast;
using test::classified;
using test::ddv;
using test::deep;
using test::bad_ident;
using test::refusal;
using C = XA::parameter_class;

// Adds nothing to the configuration fixture. It only groups these tests, which read warnings and
// messages through the fixture.
class ClassifyObjects : public test::ConfigurationTest {};

// One input that must be refused, paired with the exact message its refusal must carry. The xml is
// also streamed when a case fails, so the failing input is named.
struct refused_case {
  const char* xml;
  std::string message;
};

// All six Object attributes are given in a shuffled order, and each lands in its own field. The
// object id pairs the part name passed in with the numeric ObjectID, so "part" and ObjectID 7 give
// {"part", 7}.
TEST_F(ClassifyObjects, ObjectAttributesComeInAnyOrderOnceEach) {
  const auto o = K::explicit_object("part", deep(R"(<Object PropName="Cfg" ObjectID="7" ClassName="Simulink.ConfigSet" )"
                                                 R"(BackupClass="B" Version="1.2" Reference="r"><P Name="a">1</P></Object>)"));
  EXPECT_EQ(o.explicit_object_id, (XA::explicit_object_id{"part", 7}));
  EXPECT_EQ(o.explicit_object_class_name, Ast_types::mdl_name{"Simulink.ConfigSet"});
  EXPECT_EQ(o.explicit_object_prop_name, Ast_types::ident_from_string("Cfg"));
  EXPECT_EQ(o.explicit_object_backup_class, Ast_types::mdl_name{"B"});
  EXPECT_EQ(o.explicit_object_version, "1.2");
  EXPECT_EQ(o.explicit_object_reference, "r");
  // A P child becomes a binding item, which ddv builds here from its name and text.
  EXPECT_EQ(o.explicit_object_items, (XA::explicit_object_items{XA::Explicit_object_binding{ddv("a", "1")}}));

  // Duplicates are found before values are parsed. An unknown attribute is named. A missing
  // ObjectID is refused even when every other attribute is present. ObjectID must be a natural
  // number. A Cell child or a top-level Array is refused.
  const refused_case refused[] = {
      {R"(<Object ObjectID="1" ObjectID="2"/>)", "attribute \"ObjectID\" of \"Object\" tag set twice"},
      // The value of an attribute set twice is not read.
      {R"(<Object ObjectID="1" ObjectID="x"/>)", "attribute \"ObjectID\" of \"Object\" tag set twice"},
      {R"(<Object Version="1" Version="2" ObjectID="1"/>)", "attribute \"Version\" of \"Object\" tag set twice"},
      {R"(<Object Name="n" ObjectID="1"/>)", "unknown \"Name\" attribute of \"Object\" tag"},
      {R"(<Object ClassName="C" PropName="p" BackupClass="B" Version="1" Reference="r"/>)", "object without id detected"},
      {R"(<Object ObjectID="abc"/>)", "\"abc\" is not a natural"},
      {R"(<Object ObjectID="1"><Cell/></Object>)", "``Cell'' tag inside ``Object'' tag: not supported"},
      {R"(<Array PropName="p" Type="Cell" Dimension="1*1"/>)", "\"Array\" tag read, but \"Object\" tag was expected"},
  };
  // refusal runs the read and returns the message of the failure it raises, and each case is
  // checked against that message.
  for (const auto& c : refused) EXPECT_EQ(refusal([&] { K::explicit_object("part", deep(c.xml)); }), c.message) << c.xml;
}

TEST_F(ClassifyObjects, ObjectsAndArraysNestWithThePartName) {
  // The part name q is handed down through the Array to the inner Object. Its id becomes {"q", 2},
  // although the inner tag says only 2.
  const auto o = K::explicit_object(
      "q", deep(R"(<Object ObjectID="1"><Array PropName="Items" Type="Cell" Dimension="1*2">)"
                R"(<Object ObjectID="2"/><Cell Class="int32">7</Cell></Array>)"
                R"(<CustomProperty Name="c" DataType="string"><P Name="v">x</P></CustomProperty></Object>)"));
  // The Array and the CustomProperty are the two items of the outer object, in document order.
  ASSERT_EQ(o.explicit_object_items.size(), 2u);
  // Arrays sit boxed inside the item variant, so they are reached through the Box and its arrow.
  const auto& array = std::get<Box<XA::Explicit_object_array>>(o.explicit_object_items[0])->array;
  EXPECT_EQ(array.explicit_array_type, Mdl_ast::array_type{Mdl_ast::Cell{}});
  EXPECT_EQ(array.explicit_array_dimension, (XA::explicit_dimension{1, 2}));
  EXPECT_EQ(array.explicit_array_prop_name, Ast_types::ident_from_string("Items"));
  ASSERT_EQ(array.explicit_array_items.size(), 2u);
  EXPECT_EQ(std::get<Box<XA::Explicit_array_item_object>>(array.explicit_array_items[0])->object.explicit_object_id,
            (XA::explicit_object_id{"q", 2}));
  // A Cell inside an Array keeps its Class, here int32, and keeps its text as a string rather than
  // a parsed number.
  EXPECT_EQ(std::get<XA::Explicit_array_item_cell>(array.explicit_array_items[1]).cell, (XA::explicit_cell{C::Int32, "7"}));
  const auto& property = std::get<XA::Explicit_object_custom_property>(o.explicit_object_items[1]).property;
  EXPECT_EQ(property.explicit_custom_property_name, Ast_types::ident_from_string("c"));
  EXPECT_EQ(property.explicit_custom_property_bindings, (XA::explicit_bindings{ddv("v", "x")}));
}

// Array takes exactly three attributes, PropName, Type and Dimension, and checks their names from
// the last. In the first case Dimension is last as expected, so the middle PropName is refused for
// not being Type. In the second case every name is wrong, but Z is reported. A list of two
// attributes is refused as a whole.
TEST_F(ClassifyObjects, ArrayAttributesAreCheckedFromTheLast) {
  const refused_case refused[] = {
      {R"(<Array Type="Cell" PropName="p" Dimension="1*1"/>)",
       "\"PropName\" attribute read, but \"Type\" attribute was expected for tag \"Array\""},
      {R"(<Array X="p" Y="Cell" Z="1*1"/>)", "\"Z\" attribute read, but \"Dimension\" attribute was expected for tag \"Array\""},
      {R"(<Array PropName="p" Type="Cell"/>)", "unknown attribute list for tag \"Array\""},
      {R"(<Array PropName="p" Type="Cell" Dimension="1*x"/>)", "invalid dimension specification \"1*x\""},
      // The children are read before the property name.
      {R"(<Array PropName="a b" Type="Cell" Dimension="1*1"><P Name="a">1</P></Array>)",
       "``P'' tag inside ``Array'' tag: not supported"},
      {R"(<Array PropName="a b" Type="Cell" Dimension="1*1"/>)", bad_ident()},
  };
  // Every case is read with part name p, and only the message is compared.
  for (const auto& c : refused) EXPECT_EQ(refusal([&] { K::explicit_array("p", deep(c.xml)); }), c.message) << c.xml;
  // The dimension is not compared with the items.
  EXPECT_TRUE(K::explicit_array("p", deep(R"(<Array PropName="p" Type="Cell" Dimension="3*3"/>)")).explicit_array_items.empty());
}

// An empty Cell has no class and empty text. Text keeps its inner spaces, so "a b" comes back
// unchanged.
TEST_F(ClassifyObjects, CellsFieldsAndStructures) {
  EXPECT_EQ(K::explicit_cell(deep("<Cell/>")), (XA::explicit_cell{std::nullopt, ""}));
  EXPECT_EQ(K::explicit_cell(deep(R"(<Cell Class="char">a b</Cell>)")), (XA::explicit_cell{C::Char, "a b"}));
  // classified builds the expected field from a name, a parameter class and the field's text.
  EXPECT_EQ(K::explicit_field(deep(R"(<Field Name="f" Class="double">1.5</Field>)")), classified("f", C::Double, "1.5"));
  // A MATStruct yields its Field and Array children as items, in order. The nested Array is
  // accepted with dimension 0*0.
  const auto items = K::explicit_matstruct_items(
      "p", deep(R"(<MATStruct><Field Name="f" Class="uint32">1</Field><Array PropName="a" Type="Struct" Dimension="0*0"/></MATStruct>)"));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(std::get<XA::Explicit_matstruct_field>(items[0]).field, classified("f", C::Uint32, "1"));
  // An empty MATStruct gives no items rather than a refusal.
  EXPECT_TRUE(K::explicit_matstruct_items("p", deep("<MATStruct/>")).empty());

  // Each case carries its own reader, since cells, fields and structures are read by different
  // functions.
  const struct {
    std::function<void()> read;
    std::string message;
  } refused[] = {
      {[] { K::explicit_cell(deep(R"(<Cell Type="char"/>)")); }, "\"Type\" attribute read, but \"Class\" attribute was expected for tag \"Cell\""},
      {[] { K::explicit_cell(deep(R"(<Cell Class="char" X="1"/>)")); }, "unknown attribute list for tag \"Cell\""},
      {[] { K::explicit_cell(deep(R"(<Cell Class="single"/>)")); }, "Failure: unknown parameter class: \"single\""},
      {[] { K::explicit_cell(deep("<Cell><Cell/></Cell>")); }, "an element was read inside a \"Cell\" tag"},
      {[] { K::explicit_field(deep(R"(<Field Class="double" Name="f"/>)")); },
       "\"Class\" attribute read, but \"Name\" attribute was expected for tag \"Field\""},
      {[] { K::explicit_field(deep(R"(<Field Name="f"/>)")); }, "unknown attribute list for tag \"Field\""},
      {[] { K::explicit_field(deep(R"(<Field Name="f" Class="int32"><P/></Field>)")); }, "an element was read inside a \"Field\" tag"},
      {[] { K::explicit_matstruct_items("p", deep("<MATStruct><Cell/></MATStruct>")); },
       "``Cell'' tag inside ``MATStruct'' tag: not supported"},
      {[] { K::explicit_matstruct_items("p", deep(R"(<MATStruct X="1"/>)")); }, "unknown attribute list for tag \"MATStruct\""},
  };
  // Each case is a closure with no xml to print, so the message alone identifies a failure.
  for (const auto& c : refused) EXPECT_EQ(refusal(c.read), c.message);
}

// CustomProperty needs Name and then DataType. Its children must be P tags, so Q is refused as an
// unexpected tag.
TEST_F(ClassifyObjects, CustomProperties) {
  const refused_case refused[] = {
      // The name is refused before the data type is looked at.
      {R"(<CustomProperty Name="a b" DataType="no such type"/>)", bad_ident()},
      {R"(<CustomProperty Name="a" Type="string"/>)",
       "\"Type\" attribute read, but \"DataType\" attribute was expected for tag \"CustomProperty\""},
      {R"(<CustomProperty Name="a"/>)", "unknown attribute list for tag \"CustomProperty\""},
      {R"(<CustomProperty Name="a" DataType="string"><Q/></CustomProperty>)", "\"Q\" tag read, but \"P\" tag was expected"},
  };
  for (const auto& c : refused) EXPECT_EQ(refusal([&] { K::explicit_custom_property(deep(c.xml)); }), c.message) << c.xml;
}

}  // namespace
}  // namespace quillon::test::classify_objects_test
