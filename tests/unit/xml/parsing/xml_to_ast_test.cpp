// Whole documents read into their raw tree: the two roads of the start pass, what follows the
// root element, the nesting cap and a wide element; DTD files read on their own.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "basics/errors.hpp"
#include "../../basics/error_text.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_to_ast.hpp"

namespace quillon::test::xml_to_ast_test {
namespace {
namespace A = Xml_ast;

const A::element empty_a = A::Empty_element_tag{{"a", {}}};
const A::element content_a = A::Content_element_tag{{"a", {}}, {}};

A::raw_document read(const std::string& text) { return Xml_to_ast::parse_text(text, "t.xml"); }

std::string nested(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += "<a>";
  for (int i = 0; i < depth; ++i) s += "</a>";
  return s;
}

TEST(XmlToAst, StartRoads) {
  const A::raw_document bare = read("<a/>");
  EXPECT_EQ(bare.prolog, A::prolog{});
  EXPECT_EQ(bare.element, empty_a);
  EXPECT_TRUE(bare.misc_star.empty());

  const A::raw_document spaced = read("\n<a></a>");
  EXPECT_EQ(spaced.prolog.xml_misc_star, A::misc_star{A::Misc_space{"\n"}});
  EXPECT_EQ(spaced.element, content_a);

  // With brackets the subset is present even when empty; without, absent.
  EXPECT_EQ(read("<!DOCTYPE a []><a/>").prolog.xml_doc_type_decl->int_subset, A::int_subset{});
  EXPECT_FALSE(read("<!DOCTYPE a><a/>").prolog.xml_doc_type_decl->int_subset.has_value());
  const A::prolog declared = read("<?xml version='1.0' standalone='no'?><!-- c --><a/>").prolog;
  EXPECT_EQ(declared.xml_decl, (A::xml_decl{"1.0", std::nullopt, A::standalone_decl::Not_standalone}));
  EXPECT_EQ(declared.xml_misc_star, A::misc_star{A::Misc_comment{" c "}});
  EXPECT_TRUE(declared.xml_misc_star_trailing.empty());
}

TEST(XmlToAst, EndsAtTheRootElement) {
  EXPECT_EQ(read("<a/><<&").element, empty_a);
  EXPECT_EQ(read("<a></a>garbage").element, content_a);
  // The scanner's failure names the place of the byte no rule takes, or the end of the input.
  for (const auto& [bad, place] : {std::pair<std::string, std::string>{"\xEF\xBB\xBF<a/>", "line 1, characters 0-1"},
                                   {"", "line 1, characters 0-0"},
                                   {"a", "line 1, characters 0-1"},
                                   {"<a>\n<b></b>\n<</a>", "line 3, characters 1-2"}}) {
    const std::string& text = bad;  // clang 14 captures no structured binding
    EXPECT_EQ(error_text<Failure>([&] { read(text); }), "File \"t.xml\", " + place + ": lexing: empty token") << bad;
  }
}

TEST(XmlToAst, NestingCap) {
  EXPECT_NO_THROW(read(nested(1000)));
  // The 1,001st start tag, whose name is at offset 3001.
  EXPECT_EQ(error_text<Failure>([] { read(nested(1001)); }),
            "File \"t.xml\", line 1, characters 3001-3002: nesting deeper than 1000 levels");
  std::string model = "<!DOCTYPE a [<!ELEMENT a ";
  for (int i = 0; i < 1001; ++i) model += "(";
  model += "b";
  for (int i = 0; i < 1001; ++i) model += ")";
  model += ">]><a/>";
  EXPECT_EQ(error_text<Failure>([&] { read(model); }), "File \"t.xml\", line 1, characters 1025-1026: nesting deeper than 1000 levels");
}

TEST(XmlToAst, WideElement) {
  std::string text = "<a><c/>";
  for (int i = 1; i < 100000; ++i) text += "<b/>";
  text += "z</a>";
  const A::raw_document doc = read(text);
  const auto& content = std::get<A::Content_element_tag>(doc.element).content.value;
  ASSERT_EQ(content.pairs_front_last.size(), 100000u);
  // Front last: the first child read is at the back.
  const A::tag_child c = A::Child_element{A::element{A::Empty_element_tag{{"c", {}}}}};
  EXPECT_EQ(content.pairs_front_last.back().first, c);
  EXPECT_EQ(content.pairs_front_last.front().second, A::Char_data{"z"});
}

// Each tag and each stretch of text gets its own pieces, however the reading reuses its room.
TEST(XmlToAst, TagsAndTextsKeepTheirOwnPieces) {
  namespace B = Xml_basics_ast;
  const A::raw_document doc = read("<a x='1' y='2'><b z='&amp;3'/>t&lt;<c/>u</a>");
  const A::element b = A::Empty_element_tag{{"b", {{"z", {B::Att_value_reference{B::Entity_ref{"amp"}}, B::Att_value_text{"3"}}}}}};
  const A::element c = A::Empty_element_tag{{"c", {}}};
  Intercal::t<A::char_data, A::tag_child> content;
  content.pairs_front_last = {{A::Child_element{c}, A::Char_data{"u"}},
                              {A::Child_reference{B::Entity_ref{"lt"}}, std::nullopt},
                              {A::Child_element{b}, A::Char_data{"t"}}};
  const A::element a = A::Content_element_tag{
      {"a", {{"x", {B::Att_value_text{"1"}}}, {"y", {B::Att_value_text{"2"}}}}}, A::Element_content{content}};
  EXPECT_EQ(doc.element, a);
}

// A processing instruction among the children is held apart from the list, and reads and
// compares as its target and instructions.
TEST(XmlToAst, ProcessingInstructionInContent) {
  Intercal::t<A::char_data, A::tag_child> content;
  content.leading = A::Char_data{"x"};
  content.pairs_front_last = {{A::Child_pi{A::pi{"p", "d e"}}, A::Char_data{"y"}}};
  const A::element a = A::Content_element_tag{{"a", {}}, A::Element_content{content}};
  EXPECT_EQ(read("<a>x<?p d e?>y</a>").element, a);
  EXPECT_NE(read("<a>x<?p d f?>y</a>").element, a);
}

// A DTD file read whole: its end is the end of the bytes, and INCLUDE sections nest under the cap.
TEST(XmlToAst, ExternalSubset) {
  const auto read_dtd = [](const std::string& text) { return Xml_to_ast::parse_ext_subset(text, "t.dtd"); };
  const A::raw_ext_subset read = read_dtd("<?xml encoding='UTF-8'?><!ELEMENT a EMPTY>\n");
  EXPECT_EQ(read.first, (A::text_decl{std::nullopt, "UTF-8"}));
  EXPECT_EQ(read.second, (A::ext_subset_decl{A::Ext_markup_decl{A::Element_decl{"a", A::Content_spec_empty{}}},
                                             A::Ext_sep_decl{A::Space_decl{"\n"}}}));
  EXPECT_EQ(read_dtd(""), A::raw_ext_subset{});
  // A "<" that opens no declaration, and a declaration cut short by the end of the file.
  for (const std::string bad : {"<!ELEMENT a EMPTY>\n<a/>", "<!ELEMENT a EMPTY", "<![INCLUDE["})
    EXPECT_EQ(error_text<Parsing::Parse_error>([&] { read_dtd(bad); }), "Parse_error") << bad;
  EXPECT_EQ(error_text<Xml_lexer::Error>([&] { read_dtd("<!ELEMENT a EMPTY><!-- c"); }), "Unterminated comment");

  std::string deep;
  for (int i = 0; i < 1000; ++i) deep += "<![INCLUDE[";
  for (int i = 0; i < 1000; ++i) deep += "]]>";
  EXPECT_NO_THROW(read_dtd(deep));
  // The 1,001st opening, at offset 11,000.
  EXPECT_EQ(error_text<Failure>([&] { read_dtd("<![INCLUDE[" + deep + "]]>"); }),
            "File \"t.dtd\", line 1, characters 11000-11011: nesting deeper than 1000 levels");
}

}  // namespace
}  // namespace quillon::test::xml_to_ast_test
