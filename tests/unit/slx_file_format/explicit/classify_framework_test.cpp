// The classification's shared pieces: P elements, text rules, naturals, dimensions, the dispatch
// by tag and the debug context of P readers.
#include <gtest/gtest.h>

#include "../../configuration/configuration_fixture.hpp"
#include "deep_tree_support.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"

namespace quillon::test::classify_framework_test {
namespace {

namespace K = Xml_deep_ast_to_xml_explicit_ast;
namespace XA = Xml_explicit_ast;
using test::classified;
using test::ddv;
using test::deep;
using test::bad_ident;
using test::refusal;
using C = XA::parameter_class;

// Each test runs under ConfigurationTest; the debug-line test reads err, which this file does not
// declare.
class ClassifyFramework : public test::ConfigurationTest {};

// A Name alone keeps its text verbatim, blanks and newlines included. Class adds a parameter
// class, while Ref with no children stores the referenced name as the value.
TEST_F(ClassifyFramework, TheFormsOfAPElement) {
  const struct {
    const char* xml;
    XA::explicit_binding expected;
  } accepted[] = {
      {R"(<P Name="a">1</P>)", ddv("a", "1")},
      {R"(<P Name="a"></P>)", ddv("a", "")},
      {"<P Name=\"a\">\n</P>", ddv("a", "\n")},
      {R"(<P Name="a" Class="double"> 2 </P>)", classified("a", C::Double, " 2 ")},
      {R"(<P Name="a" Class="logical"/>)", classified("a", C::Logical, "")},
      {R"(<P Name="a" Ref="b"/>)", ddv("a", "b")},
  };
  // "t" is the reader context passed down for debug and error messages.
  for (const auto& c : accepted) EXPECT_EQ(K::explicit_binding_of_element("t", deep(c.xml)), c.expected) << c.xml;

  const struct {
    const char* xml;
    // Name must come first and be the only attribute besides one Class or one Ref. A Ref tag may
    // not have even a blank child, and any element child is refused.
    std::string message;
  } refused[] = {
      {"<P>1</P>", "\"P\" tag without attribute"},
      {R"(<P Class="double" Name="a">1</P>)", "P tag does not have a correct attributes list"},
      {R"(<P Name="a" Unit="m">1</P>)", "P tag does not have a correct attributes list"},
      {R"(<P Name="a" Class="double" Ref="b">1</P>)", "P tag does not have a correct attributes list"},
      {R"(<P Name="a" Ref="b"> </P>)", "found reference P tag named as \"a\" with children"},
      {R"(<P Name="a">1<Q/></P>)", "an element was read inside a \"P\" tag"},
      {R"(<P Name="a"><Q/></P>)", "an element was read inside a \"P\" tag"},
      {R"(<Q Name="a">1</Q>)", "\"Q\" tag read, but \"P\" tag was expected"},
      {R"(<P Name="a" Class="single">1</P>)", "Failure: unknown parameter class: \"single\""},
      {R"(<P Name="a b">1</P>)", bad_ident()},
  };
  for (const auto& c : refused)
    EXPECT_EQ(refusal([&] { K::explicit_binding_of_element("t", deep(c.xml)); }), c.message) << c.xml;
}

TEST_F(ClassifyFramework, TwoTextChildrenInsideAPAreRefused) {
  auto p = deep(R"(<P Name="a">1</P>)");
  // A second text child is appended by hand to get past the XML reader, and it is refused with the
  // same message as an element child.
  p.de_children.push_back(Intercal::In_left<std::string>{"2"});
  EXPECT_EQ(refusal([&] { K::explicit_binding_of_element("t", std::move(p)); }), "an element was read inside a \"P\" tag");
}

TEST_F(ClassifyFramework, BindingsTakeBlankTextAndRefuseWordsAndOtherTags) {
  // Blank text between P tags may hold newlines, tabs, carriage returns and spaces. Repeated names
  // are all kept, in order.
  EXPECT_EQ(K::explicit_bindings("t", test::deep_children_of("<x>\n\t<P Name=\"a\">1</P>\r <P Name=\"a\">2</P></x>")),
            (XA::explicit_bindings{ddv("a", "1"), ddv("a", "2")}));
  EXPECT_EQ(refusal([] { K::explicit_bindings("t", test::deep_children_of(R"(<x><P Name="a">1</P>word</x>)")); }),
            "non whitespaces char_data");
  // A form feed is not a blank.
  EXPECT_EQ(refusal([] { K::explicit_bindings("t", test::deep_children_of("<x>\f</x>")); }), "non whitespaces char_data");
  EXPECT_EQ(refusal([] { K::explicit_bindings("t", test::deep_children_of("<x><Q/></x>")); }),
            "\"Q\" tag read, but \"P\" tag was expected");
}

TEST_F(ClassifyFramework, Naturals) {
  const struct {
    const char* text;
    std::int64_t value;
  } accepted[] = {{"3", 3}, {"0", 0}, {"0x1F", 31}, {"0x10", 16}, {"1_000", 1000}, {"-0", 0}, {"4611686018427387903", 4611686018427387903}};
  for (const auto& c : accepted) {
    EXPECT_EQ(K::unatural_of_string(c.text), c.value) << c.text;
    // ssid_value accepts the same texts with the same values.
    EXPECT_EQ(K::ssid_value(c.text), c.value) << c.text;
  }
  // A sign other than "-0", surrounding spaces, a trailing letter or a leading underscore are all
  // refused, and the message quotes the text with %S.
  for (const char* text : {"-1", "", " 3", "3 ", "3a", "+3", "4611686018427387904", "0x4000000000000000",
                           "0xFFFFFFFFFFFFFFFF", "_1"})
    EXPECT_EQ(refusal([&] { K::unatural_of_string(text); }), Format::sprintf("%S is not a natural", std::string(text)));
}

TEST_F(ClassifyFramework, Dimensions) {
  const struct {
    const char* text;
    XA::explicit_dimension value;
  } accepted[] = {{"2*3", {2, 3}}, {" 2 * 3 ", {2, 3}}, {"\t1\n*\r4", {1, 4}}, {"+2*3", {2, 3}}, {"0*-0", {0, 0}}};
  for (const auto& c : accepted) EXPECT_EQ(K::dimension_of_string(c.text), c.value) << c.text;
  // A negative size, a third factor, an overflowing number, a missing side and a space in place of
  // "*" are all refused.
  for (const char* text : {"1x4", "1*-4", "1*4*5", "1*99999999999999999999", "1*", "*4", "", "1 4", "1*4x", "1*x"})
    EXPECT_EQ(refusal([&] { K::dimension_of_string(text); }),
              Format::sprintf("invalid dimension specification %S", std::string(text)));
}

TEST_F(ClassifyFramework, AChildOutsideTheListNamesBothTags) {
  // An unknown child tag gets a message naming both itself and its parent tag.
  EXPECT_EQ(refusal([] { K::explicit_block("p", deep(R"(<Block BlockType="Gain" Name="g" SID="1"><Foo/></Block>)")); }),
            "``Foo'' tag inside ``Block'' tag: not supported");
  EXPECT_EQ(refusal([] {
              // A word between the blocks of a System is refused just as it is between P tags.
              K::explicit_system("p", deep(R"(<System><P Name="Location">[0 0 1 1]</P><Block BlockType="Gain" Name="a" SID="1"/>)"
                                           "word<Block BlockType=\"Gain\" Name=\"b\" SID=\"2\"/></System>"));
            }),
            "non whitespaces char_data");
}

TEST_F(ClassifyFramework, AttributesReadAsParameters) {
  // An attribute pair becomes a P element that reads exactly like <P Name="Gain">2</P>.
  auto p = K::deep_element_of_attribute({"Gain", "2"});
  EXPECT_EQ(p.de_name, "P");
  EXPECT_EQ(K::explicit_binding_of_element("t", std::move(p)), ddv("Gain", "2"));
  // list_of_options drops the empty options and keeps the rest in order.
  EXPECT_EQ(K::list_of_options(std::vector<std::optional<int>>{1, std::nullopt, 3}), (std::vector<int>{1, 3}));
}

TEST_F(ClassifyFramework, TheDebugLineOfAPReaderNamesItsContext) {
  Configuration::set_debug();
  K::explicit_bindings("explicit_src", test::deep_children_of(R"(<src><P Name="a">1</P></src>)"));
  // In debug mode each P reader logs one line naming the caller and the context string it was
  // given.
  EXPECT_EQ(test::one_line(err),
            "quillon debug: xml deep ast to xml explicit ast: explicit_binding_of_element: \"explicit_bindings: explicit_src\"\n");
}

TEST_F(ClassifyFramework, BlockSidsGoThroughTheirParser) {
  // A plain number reads as a compound SID holding one natural; a failed parse is reported through
  // Say.Error with the parser's name and the input.
  EXPECT_EQ(K::block_sid_value("12"), (Mdl_ast::block_sid{Mdl_ast::Sid_compound{Mdl_ast::Sid_natural{12}}}));
  EXPECT_EQ(refusal([] { K::block_sid_value("1 2"); }), "Say.Error: parser \"block_sid_value\" called with input \"1 2\" failed");
}

}  // namespace
}  // namespace quillon::test::classify_framework_test
