// Tests of the value conversions of the explicit tree: readers and their errors, custom
// properties, dimensions, objects and vendor objects, arrays, defaults, workspace, configuration
// bindings and the SID table.
#include "slx_file_format/explicit/xml_explicit_ast_to_mdl_ast_values.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "../../configuration/configuration_fixture.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"
#include "translating_test_support.hpp"

namespace quillon::test::translating_values_test {
namespace {

namespace V = Xml_explicit_ast_to_mdl_ast;
namespace A = Mdl_ast;
namespace XA = Xml_explicit_ast;
using test::classified;
using test::ddv;
using test::raised;
using C = XA::parameter_class;

class TranslatingValues : public test::ConfigurationTest {};

const std::string prefix = "Say.Error: Xml_explicit_ast_to_mdl_ast: ";

XA::explicit_document_value unclassified(const std::string& t) { return XA::Ddv{t}; }
XA::explicit_document_value of_class(C c, const std::string& t) { return XA::Ddv_classified{c, t}; }

// An unclassified "off" and a Logical-classified "on" are both accepted and keep their text; the
// three errors below show that only on/off words count, since a Double class or a text read as Int
// or Ident is refused.
TEST_F(TranslatingValues, Booleans) {
  EXPECT_EQ(V::mdl_bool(unclassified("off")), Ast_types::mdl_bool{"off"});
  EXPECT_EQ(V::mdl_bool(of_class(C::Logical, "on")), Ast_types::mdl_bool{"on"});
  const std::pair<XA::explicit_document_value, std::string> errors[] = {
      {of_class(C::Double, "1"), "trying to get a bool value from value \"1\" classified as Xml_explicit_ast.Double"},
      {unclassified("1"), "a boolean was expected but Mdl_ast.Int \"1\" was read"},
      {unclassified("true"), "a boolean was expected but Mdl_ast.Ident (Ident.Ident \"true\") was read"},
  };
  // The lambda captures value through an init-capture because a structured binding cannot be named
  // in a lambda capture before C++20; each failing call must raise exactly the prefixed message.
  for (const auto& [value, message] : errors) EXPECT_EQ(raised([&, &value = value] { V::mdl_bool(value); }), prefix + message);
}

// natural accepts 0 and a non-negative Int32; the error table holds whole messages because the
// negative unclassified case raises a Failure with no converter prefix, while the others raise
// Say.Error.
TEST_F(TranslatingValues, Naturals) {
  EXPECT_EQ(V::natural(unclassified("0")).to_int(), 0);
  EXPECT_EQ(V::natural(of_class(C::Int32, "12")).to_int(), 12);
  const std::pair<XA::explicit_document_value, std::string> errors[] = {
      {of_class(C::Uint32, "-1"), prefix + "negative int -1 was found for a value classified as UInt32"},
      {unclassified("-1"), "Failure: Unatural.of_int: negative argument"},
      {of_class(C::Char, "3"), prefix + "trying to get a natural value from value \"3\" classified as Xml_explicit_ast.Char"},
      {unclassified("x"), prefix + "a natural was expected but Mdl_ast.Ident (Ident.Ident \"x\") was read"},
  };
  // Expected texts already carry their own kind, so no prefix is added here, unlike the Booleans
  // loop.
  for (const auto& [value, message] : errors) EXPECT_EQ(raised([&, &value = value] { V::natural(value); }), message);
  EXPECT_EQ(raised([] { V::port_number(unclassified("0")); }), "Failure: 0 is not a valid mdl port number");
}

// Every property built here is named "P"; the tests vary only its type and its bindings.
XA::explicit_custom_property property(A::custom_property_type type, XA::explicit_bindings bindings) {
  return {Ast_types::ident_from_string("P"), std::move(type), std::move(bindings)};
}

TEST_F(TranslatingValues, CustomProperties) {
  const auto value = V::custom_property(property(A::Custom_property_type_uint8{}, {ddv("Value", "300")}));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->custom_property_value, A::simple_value{A::Int{"300"}});  // the width is not checked
  EXPECT_EQ(value->custom_property_ident, Ast_types::ident_from_string("P"));
  EXPECT_EQ(V::custom_property_value(A::Custom_property_type_int16{}, ddv("Value", "-1")), A::simple_value{A::Int{"-1"}});
  EXPECT_EQ(V::custom_property_value(A::Custom_property_type_string{}, ddv("Value", "a b")), A::simple_value{A::String{"a b"}});
  EXPECT_EQ(V::custom_property_value(A::Custom_property_type_slbool{}, ddv("Value", "on")), A::simple_value{A::Bool{"on"}});
  // A negative value for an unsigned 8-bit type is refused, although the width itself went
  // unchecked for 300 above.
  EXPECT_EQ(raised([] { V::custom_property(property(A::Custom_property_type_uint8{}, {ddv("Value", "-1")})); }),
            prefix + "waiting for an unsigned integer, found a negative or invalid value -1");
  // Only a binding named "Value" introduces the property value; any other key such as "Default"
  // raises.
  EXPECT_EQ(raised([] { V::custom_property(property(A::Custom_property_type_uint8{}, {ddv("Default", "1")})); }),
            prefix + "unknown keyword Default to introduce property value definition");
  // The value must be unclassified text; a Char class on "1" raises rather than being read as a
  // string.
  EXPECT_EQ(raised([] { V::custom_property(property(A::Custom_property_type_uint8{}, {classified("Value", C::Char, "1")})); }),
            prefix + "trying to get an unclassified text, but found \"1\" classified as Xml_explicit_ast.Char");
  // Nothing has been warned so far, so the two warnings checked below come only from the next two
  // calls.
  EXPECT_EQ(err, "");
  // Two Value bindings and a custom (enumerated) type both give no property instead of raising;
  // they write the two warnings checked next.
  EXPECT_FALSE(V::custom_property(property(A::Custom_property_type_uint8{}, {ddv("Value", "1"), ddv("Value", "2")})));
  EXPECT_FALSE(V::custom_property(property(A::Custom_property_type_custom{{"E"}}, {ddv("Value", "1")})));
  EXPECT_EQ(test::one_line(err),
            "quillon warning: Xml_explicit_ast_to_mdl_ast: not yet: custom_property: EnumStrPairs case\n"
            "quillon warning: Xml_explicit_ast_to_mdl_ast: not yet: custom_property: EnumStrPairs case: unknown value type E\n");
}

TEST_F(TranslatingValues, Dimensions) {
  // One of the two sizes must be 1 and the other becomes the single old-style size: {1, 4} gives
  // 4, {3, 1} gives 3, {1, 1} gives 1.
  const std::pair<XA::explicit_dimension, std::string> cases[] = {{{1, 4}, "4"}, {{3, 1}, "3"}, {{1, 1}, "1"}};
  for (const auto& [d, n] : cases) EXPECT_EQ(V::dimension(d), A::simple_value{A::Int{n}});
  // With both sizes above 1, such as {2, 2}, there is no single size to keep, so the conversion
  // raises.
  EXPECT_EQ(raised([] { V::dimension({2, 2}); }), prefix + "unable to convert new dimension 2, 2 to old dimension");
}

// Each object built here has the fixed id ("simulink/blockdiagram.xml", 5), so expected outputs
// can spell that id; the class name is set only when given.
XA::explicit_object object(std::optional<std::string> class_name, XA::explicit_object_items items = {}) {
  XA::explicit_object o;
  o.explicit_object_id = {"simulink/blockdiagram.xml", 5};
  if (class_name) o.explicit_object_class_name = Ast_types::Mdl_name{*class_name};
  o.explicit_object_items = std::move(items);
  return o;
}

// The converted description lists the property-name dollar binding, then the object id, then the
// converted items, in that order.
TEST_F(TranslatingValues, ObjectsGiveTheirDollarBindingsFirst) {
  XA::explicit_object o = object(std::nullopt, {XA::Explicit_object_binding{ddv("Foo", "x")}});
  o.explicit_object_prop_name = Ast_types::ident_from_string("Prop");
  const A::object_description expected{
      A::Object_dollar_binding{A::Dollar_prop_name{Ast_types::ident_from_string("Prop")}},
      A::Object_dollar_binding{A::Dollar_object_id{{"simulink/blockdiagram.xml", 5}}},
      A::Object_binding{{Ast_types::ident_from_string("Foo"), A::Value_simple{A::String{"x"}}}},
  };
  EXPECT_EQ(V::object_description(o), expected);
  // Without a class name, try_vendor_and_config_name yields the same plain object description.
  EXPECT_EQ(std::get<A::object_description>(V::try_vendor_and_config_name(o)), expected);
  // A Char-classified Type and an unclassified Name become the dedicated Object_type and
  // Object_name items instead of generic bindings.
  EXPECT_EQ(V::object_item(classified("Type", C::Char, "T")), A::object_item{A::Object_type{{"T"}}});
  EXPECT_EQ(V::object_item(ddv("Name", "N")), A::object_item{A::Object_name{{"N"}}});
  EXPECT_EQ(err, "");
}

// The item is converted before the omitted-fields warning is written, so the custom-property
// warning comes first in the output.
TEST_F(TranslatingValues, ObjectItemsAreConvertedBeforeTheOmittedFieldsWarning) {
  XA::explicit_object o = object(std::nullopt, {XA::Explicit_object_custom_property{property(
                                                    A::Custom_property_type_uint8{}, {})}});
  o.explicit_object_version = "1.0";
  // The property has no bindings and yields nothing, and there is no prop name, so the single
  // entry left is the object id.
  const A::object_description converted = V::object_description(o);
  EXPECT_EQ(converted.size(), 1u);
  // The warning names backup_class, version and reference together, though only version was set
  // here.
  EXPECT_EQ(test::one_line(err),
            "quillon warning: Xml_explicit_ast_to_mdl_ast: not yet: custom_property: EnumStrPairs case\n"
            "quillon warning: Xml_explicit_ast_to_mdl_ast: fields backup_class, version, and reference omitted\n");
}

// A Struct-typed array named "Items"; the dimension defaults to {1, 1}, which converts to size 1.
XA::explicit_array array_of(XA::explicit_array_items items, XA::explicit_dimension d = {1, 1}) {
  return {A::Struct{}, d, Ast_types::ident_from_string("Items"), std::move(items)};
}

TEST_F(TranslatingValues, ArrayItems) {
  const auto in_array = [](const std::string& class_name) {
    return V::array_description(array_of({Box<XA::Explicit_array_item_object>(XA::Explicit_array_item_object{object(class_name)})}));
  };
  // A Simulink.ConfigSet class becomes a vendor configset item whose first entry is the object id
  // dollar binding; any other Simulink class, such as Simulink.Foo, becomes a plain vendor
  // binding.
  const A::array_description configset = in_array("Simulink.ConfigSet");
  ASSERT_EQ(configset.array_items.size(), 1u);
  const auto* set = std::get_if<A::Array_vendor_configset>(&configset.array_items[0]);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->vendor, A::vendor_ident{A::Simulink{}});
  EXPECT_EQ(set->items.front(), (A::vendor_item{A::Vendor_dollar_binding{A::Dollar_object_id{{"simulink/blockdiagram.xml", 5}}}}));
  const A::array_description other = in_array("Simulink.Foo");
  EXPECT_TRUE(std::holds_alternative<Box<A::Array_vendor_binding>>(other.array_items.at(0)));

  // The Char cell becomes a binding named "Cell" holding the string "1"; the nested array is
  // dropped with a warning, so only one item remains, and {1, 4} gives size 4.
  const A::array_description cells = V::array_description(array_of(
      {XA::Explicit_array_item_cell{{C::Char, "1"}}, Box<XA::Explicit_array_array>(XA::Explicit_array_array{array_of({})})},
      {1, 4}));
  EXPECT_EQ(cells.array_dimension, A::simple_value{A::Int{"4"}});
  ASSERT_EQ(cells.array_items.size(), 1u);
  EXPECT_EQ(cells.array_items[0], (A::array_item{A::Array_binding{
                                     {Ast_types::ident_from_string("Cell"), A::Value_simple{A::String{"1"}}}}}));
  EXPECT_EQ(test::one_line(err), "quillon warning: Xml_explicit_ast_to_mdl_ast: not yet: array_item: Explicit_array_array\n");
  // A two-dimensional array fails before its items are read.
  EXPECT_EQ(raised([] { V::array_description(array_of({Box<XA::Explicit_array_array>(XA::Explicit_array_array{array_of({})})}, {2, 2})); }),
            prefix + "unable to convert new dimension 2, 2 to old dimension");
}

// Name and Type become dedicated matstruct items; the Double-classified Port "1" comes out as Int
// "1", and the nested array is dropped with a warning.
TEST_F(TranslatingValues, MatstructItems) {
  const XA::explicit_matstruct_items items{
      XA::Explicit_matstruct_field{classified("Name", C::Char, "n")},
      XA::Explicit_matstruct_field{classified("Type", C::Char, "t")},
      XA::Explicit_matstruct_field{classified("Port", C::Double, "1")},
      Box<XA::Explicit_matstruct_array>(XA::Explicit_matstruct_array{array_of({})}),
  };
  // list_map_opt keeps only the items for which matstruct_item gives a result, so the output has
  // three entries for four inputs.
  EXPECT_EQ(V::list_map_opt(V::matstruct_item, items),
            (A::matstruct_items{A::Matstruct_name{{"n"}}, A::Matstruct_type{{"t"}},
                                A::Matstruct_binding{{Ast_types::ident_from_string("Port"), A::Value_simple{A::Int{"1"}}}}}));
  EXPECT_EQ(test::one_line(err),
            "quillon warning: Xml_explicit_ast_to_mdl_ast: not yet: matstruct_item: Explicit_matstruct_array\n");
}

// Our dotted-name grammar reads "hdlcoderui.hdlcc" as a user-interface vendor; a text it refuses
// ends the run after the "ERROR : " line, written whatever the warnings setting.
TEST_F(TranslatingValues, AClassNameTheGrammarRefusesEndsTheRunAfterTheErrorLine) {
  // A well-formed lower-case first segment is read as a user-interface vendor whose ident is that
  // segment.
  const auto ui = std::get<A::vendor_binding>(V::try_vendor_and_config_name(object("hdlcoderui.hdlcc")));
  EXPECT_EQ(ui.vendor_ident, A::vendor_ident{A::Ui{Ast_types::ident_from_string("hdlcoderui")}});
  // set_no_warnings stays in force for the second pass, yet the "ERROR : " line is still written,
  // so that line does not depend on the warnings setting.
  for (bool warnings : {true, false}) {
    if (!warnings) Configuration::set_no_warnings();
    testing::internal::CaptureStderr();
    // The empty segment between the two dots is what the grammar refuses.
    const std::string message = raised([] { V::try_vendor_and_config_name(object("hdlcoderui..hdlcc")); });
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_EQ(message, "Say.Error: parser \"vendor_configuration_longident\" called with input \"hdlcoderui..hdlcc\" failed");
    EXPECT_EQ(written,
              "ERROR : Say.Error(\"parser \\\"vendor_configuration_longident\\\" called with input "
              "\\\"hdlcoderui..hdlcc\\\" failed\")\n");
  }
}

// Keywords and block-type names stand as keys of a dotted class name; a lexer error or a name
// nested too deep is no grammar error: it passes on after the error line.
TEST_F(TranslatingValues, AClassNameIsAVendorBindingOrEndsTheRun) {
  // Block-type, keyword-like and deep keys all parse, and each name must give a vendor binding,
  // not an object description.
  for (const char* name : {"Simulink.SubSystem", "Simulink.Location.Value", "Scicos.chart.data.name"}) {
    const V::vendor_or_object converted = V::try_vendor_and_config_name(object(name));
    ASSERT_TRUE(std::holds_alternative<A::vendor_binding>(converted)) << name;
  }
  testing::internal::CaptureStderr();
  // A character the lexer refuses propagates as Mdl_lexer::Error; rfind with position 0 checks
  // that standard error starts with "ERROR : ".
  EXPECT_THROW(V::try_vendor_and_config_name(object("Simulink.a@b")), Mdl_lexer::Error);
  EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("ERROR : ", 0), 0u);
  std::string deep = "Simulink";
  // The loop adds max_nesting_depth + 1 ".a" segments, one level past what the parser allows.
  for (int i = 0; i <= Mdl_parser::max_nesting_depth; ++i) deep += ".a";
  testing::internal::CaptureStderr();
  const std::string message = raised([&] { V::try_vendor_and_config_name(object(deep)); });
  const std::string written = testing::internal::GetCapturedStderr();
  EXPECT_THAT(message, testing::StartsWith("Failure: "));
  EXPECT_THAT(message, testing::EndsWith("nesting deeper than 1000 levels"));
  EXPECT_THAT(written, testing::StartsWith("ERROR : Failure(\""));
  // These errors are written to standard error, not to the warning output, which stays empty.
  EXPECT_EQ(err, "");
}

TEST_F(TranslatingValues, Defaults) {
  // BlockRotation "90" becomes the number 90, and ForegroundColor is grouped under font and color;
  // ZOrder keeps its text "3", while FontSize becomes the natural 10.
  EXPECT_EQ(V::block_defaults({ddv("BlockRotation", "90"), ddv("ForegroundColor", "red")}),
            (A::block_graphical_defaults{A::Block_rotation{90}, A::Block_font_and_color{A::Foreground{"red"}}}));
  EXPECT_EQ(V::line_defaults({ddv("ZOrder", "3"), ddv("FontSize", "10")}),
            (A::line_graphical_defaults{A::Line_zorder_item{"3"}, A::Line_font_item{A::Font_size{10}}}));
  EXPECT_EQ(V::annotation_defaults({ddv("HorizontalAlignment", "left")}),
            (A::annotation_graphical_defaults{A::Horizontal_alignment{A::horizontal_alignment::Alignment_Left}}));
  EXPECT_EQ(err, "");
  // An unknown block default both writes a dropped-binding warning and raises; annotation and line
  // defaults raise with their own wording.
  EXPECT_EQ(raised([] { V::block_defaults({ddv("Foo", "1")}); }), prefix + "unknown binding \"Foo\" for block graphical default");
  EXPECT_EQ(test::one_line(err), "quillon warning: Xml_explicit_ast_to_mdl_ast: graphical binding for ident Foo was dropped\n");
  EXPECT_EQ(raised([] { V::annotation_defaults({ddv("Foo", "1")}); }), prefix + "unrecognized binding \"Foo\" for annotation_default");
  EXPECT_EQ(raised([] { V::line_defaults({ddv("Foo", "1")}); }), prefix + "unrecognized binding \"Foo\" for line_default");
  // FontSize must read as a natural, so "x" fails as an Ident.
  EXPECT_EQ(raised([] { V::font_item(ddv("FontSize", "x")); }),
            prefix + "a natural was expected but Mdl_ast.Ident (Ident.Ident \"x\") was read");
}

TEST_F(TranslatingValues, WorkspaceAndConfigurationBindings) {
  // WSMATLABCode becomes an M-code workspace item; the unknown "Foo" is dropped with a warning
  // rather than raising.
  const auto workspace = V::model_workspace(XA::explicit_bindings{ddv("WSMATLABCode", "a = 1;"), ddv("Foo", "x")});
  ASSERT_TRUE(workspace);
  EXPECT_EQ(*workspace, (A::model_workspace_datas{A::Workspace_data_mcode{A::String{"a = 1;"}}}));
  EXPECT_EQ(test::one_line(err), "quillon warning: Xml_explicit_ast_to_mdl_ast: not yet: model_workspace_item: \"Foo\" \"x\"\n");
  // An absent workspace gives no result.
  EXPECT_FALSE(V::model_workspace(std::nullopt));
  EXPECT_EQ(raised([] { V::configuration_binding(classified("Tag", C::Char, "x")); }),
            prefix + "trying to get an unclassified text, but found \"x\" classified as Xml_explicit_ast.Char");
  // The warning output is cleared so that the next check sees only the debug line.
  err.clear();
  // Debug mode makes configuration_binding report each binding it makes.
  Configuration::set_debug();
  EXPECT_EQ(V::configuration_binding(ddv("Tag", "x")),
            (A::model_configuration_parameter{A::Configuration_binding{{Ast_types::ident_from_string("Tag"), A::String{"x"}}}}));
  EXPECT_EQ(test::one_line(err), "quillon debug: configuration_binding: ident Tag is bound to Mdl_ast.String \"x\"\n");
}

TEST_F(TranslatingValues, SidTable) {
  // lookup and registration share one table; registering the same SID again replaces the name, so
  // "B" wins over "A".
  const auto [lookup, registration] = V::sid_to_block_names();
  const A::block_sid three = A::Sid_compound{A::Sid_natural{3}};
  registration(three, {"A"});
  registration(three, {"B"});
  EXPECT_EQ(lookup(three), Ast_types::mdl_name{"B"});
  // A Sid_string "3" is not the same key as a compound natural 3, so its lookup fails too.
  EXPECT_EQ(raised([&, &lookup = lookup] { lookup(A::Sid_compound{A::Sid_natural{9}}); }),
            prefix + "block with SID Mdl_ast.Sid_compound (Mdl_ast.Sid_natural 9) was not found");
  EXPECT_EQ(raised([&, &lookup = lookup] { lookup(A::Sid_string{"3"}); }),
            prefix + "block with SID Mdl_ast.Sid_string \"3\" was not found");
  // Each section has its own table.
  EXPECT_EQ(raised([&] { V::sid_to_block_names().first(three); }),
            prefix + "block with SID Mdl_ast.Sid_compound (Mdl_ast.Sid_natural 3) was not found");
}

}  // namespace
}  // namespace quillon::test::translating_values_test
