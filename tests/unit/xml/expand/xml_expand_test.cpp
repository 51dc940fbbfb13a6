// Entity expansion of whole documents: predefined and declared entities, character references
// under the two encodings, the refusals and the caps; every expanded tree keeps its invariants.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "../../basics/error_text.hpp"
#include "xml/expand/xml.hpp"
#include "xml/expand/xml_expand.hpp"
#include "xml/parsing/xml_ast_print.hpp"
#include "xml/parsing/xml_configuration.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_parser_error.hpp"
#include "xml/parsing/xml_to_ast.hpp"

namespace {
using namespace quillon;
namespace A = Xml_ast;
namespace B = Xml_basics_ast;

// No reference left, attribute values empty or one text; two texts are never adjacent by
// construction of the sequence, which refuses it.
void check_invariants(const A::element& e) {
  const auto check_tag = [](const A::tag& t) {
    for (const auto& a : t.tag_attributes) {
      ASSERT_LE(a.tag_attribute_value.size(), 1u);
      for (const auto& item : a.tag_attribute_value) ASSERT_TRUE(std::holds_alternative<B::Att_value_text>(item));
    }
  };
  if (const auto* empty = std::get_if<A::Empty_element_tag>(&e)) return check_tag(empty->value);
  const auto& c = std::get<A::Content_element_tag>(e);
  check_tag(c.tag);
  Intercal::iter([](const A::char_data&) {},
                 [](const A::tag_child& child) {
                   ASSERT_FALSE(std::holds_alternative<A::Child_reference>(child));
                   if (const auto* el = std::get_if<A::Child_element>(&child)) check_invariants(*el->value);
                 },
                 c.content.value);
}

// The root's attributes and content in short: name=[text] or name=() for an empty value, then
// [text], <!--comment-->, <![CDATA[text]]> and <child/>, in order.
std::string shown(const A::element& e) {
  std::string s;
  const auto tag = [&](const A::tag& t) {
    for (const auto& a : t.tag_attributes)
      s += a.tag_attribute_name +
           (a.tag_attribute_value.empty() ? "=() " : "=[" + std::get<B::Att_value_text>(a.tag_attribute_value[0]).value + "] ");
  };
  if (const auto* empty = std::get_if<A::Empty_element_tag>(&e)) {
    tag(empty->value);
    return s;
  }
  const auto& c = std::get<A::Content_element_tag>(e);
  tag(c.tag);
  Intercal::iter([&](const A::char_data& d) { s += "[" + d.value + "]"; },
                 [&](const A::tag_child& child) {
                   if (const auto* x = std::get_if<A::Child_comment>(&child)) s += "<!--" + x->value + "-->";
                   if (const auto* x = std::get_if<A::Child_cd_sect>(&child)) s += "<![CDATA[" + x->value + "]]>";
                   if (std::holds_alternative<A::Child_element>(child)) s += "<child/>";
                 },
                 c.content.value);
  return s;
}

// The expanded root in short, or the failure's text.
std::string expanded(const std::string& text, std::size_t limit = Xml_expand::budget::default_limit) {
  Xml_expand::budget spent(limit);
  try {
    const A::raw_document doc = Xml::parse_text(text, "t.xml", spent);
    check_invariants(doc.element);
    return shown(doc.element);
  } catch (const Failure& e) {
    return "! " + e.message();
  } catch (const Xml_lexer::Error& e) {
    return "! " + *e.start.pos_fname + ": " + e.message();
  }
}

std::string in_subset(const std::string& decls, const std::string& root, const std::string& xml_decl = "") {
  return xml_decl + "<!DOCTYPE a [" + decls + "]>" + root;
}

const std::string utf8 = "<?xml version='1.0' encoding='utf-8'?>";

class XmlExpand : public ::testing::Test {
 protected:
  void SetUp() override { Xml_configuration::set_no_warnings(); }
  void TearDown() override { Xml_configuration::reset(); }
};

TEST_F(XmlExpand, Documents) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<a>a&amp;b</a>", "[a&b]"},
      {"<a>&lt;x&gt;</a>", "[<x>]"},
      {"<a>x&#65;&#x41;y&apos;&quot;</a>", "[xAAy'\"]"},
      {"<a b='' c='1&amp;&#50;'/>", "b=() c=[1&2] "},
      {in_subset("<!ENTITY e ''>", "<a b='&e;'>&e;</a>"), "b=[] []"},
      {in_subset("<!ENTITY e 'x&amp;y'>", "<a>&e;</a>"), "[x&y]"},
      {in_subset("<!ENTITY % p 'v'><!ENTITY e '%p;w'>", "<a>&e;</a>"), "[vw]"},
      {in_subset("<!ENTITY e '%p;'><!ENTITY % p 'v'>", "<a/>"), "! XML expand: unknown parameter entity reference \"p\""},
      {in_subset("<!ENTITY amp '&#38;#38;'>", "<a>&amp;</a>"), "[&]"},
      {in_subset("<!ENTITY e '1'><!ENTITY e '2'>", "<a>&e;</a>"), "[2]"},
      {in_subset("<!ENTITY e '&f;'><!ENTITY f 'g'>", "<a>&e;</a>"), "[g]"},
      {in_subset("<!ENTITY e '&#38;#60;'>", "<a>&e;</a>"), "[<]"},
      {"<a>x<!--c-->y</a>", "[x]<!--c-->[y]"},
      {"<a>x<![CDATA[c]]>y<b/>z</a>", "[x]<![CDATA[c]]>[y]<child/>[z]"},
      {"<a>&#38;#60;</a>", "[&#60;]"},
      // Character references: one byte, or UTF-8 under a UTF-8 declaration in any case.
      {"<a>&#233;</a>", "[\xE9]"},
      {utf8 + "<a>&#233;</a>", "[\xC3\xA9]"},
      {"<?xml version='1.0' encoding='UTF-8'?><a b='&#x2013;'>&#x2013;&#x10FFFF;</a>",
       "b=[\xE2\x80\x93] [\xE2\x80\x93\xF4\x8F\xBF\xBF]"},
      {in_subset("<!ENTITY e '&#233;'>", "<a>&e;</a>", utf8), "[\xC3\xA9]"},
      {"<?xml version='1.0' encoding='ISO-8859-1'?><a>&#255;</a>", "[\xFF]"},
      {"<a>&#x2013;</a>", "! out of range character reference (8211)"},
      {"<a>&#256;</a>", "! out of range character reference (256)"},
      {utf8 + "<a>&#xD800;</a>", "! out of range character reference (55296)"},
      {utf8 + "<a>&#x110000;</a>", "! out of range character reference (1114112)"},
      {"<a>&#xFFFFFFFF;</a>", "! out of range character reference (-1)"},
      {in_subset("<!ENTITY e '&#x2013;'>", "<a/>"), "! out of range character reference (8211)"},
      // Refusals.
      {"<a>&u;</a>", "! XML expand: unknown general entity reference \"u\""},
      {"<a b='&u;'/>", "! XML expand: unknown general entity reference \"u\""},
      {in_subset("<!ENTITY x SYSTEM 'x.xml'>", "<a>&x;</a>"),
       "! XML expand: trying to retrieve entity replacement text for general entity \"x\""},
      {in_subset("<!ENTITY x SYSTEM 'x.xml'>", "<a b='&x;'/>"),
       "! reference to external parsed general entity is forbidden in attribute value"},
      {in_subset("<!ENTITY % x SYSTEM 'x.dtd'><!ENTITY e '%x;'>", "<a/>"),
       "! XML expand: trying to retrieve entity replacement text for parameter entity \"x\""},
      {in_subset("<!ATTLIST a b CDATA 'v'>", "<a/>"), "! Not yet"},
      {in_subset("<!ATTLIST a b CDATA #FIXED 'v'>", "<a/>"), "! Not yet"},
      {in_subset("<!ATTLIST a b CDATA #IMPLIED>", "<a/>"), ""},
      {in_subset("<!ENTITY % p ''>%p;", "<a/>"), "! Not yet"},
      {in_subset("%p;", "<a/>"), "! XML expand: unknown parameter entity reference \"p\""},
      {in_subset("<!ENTITY e '&e;'>", "<a>&e;</a>"), "! XML expand: recursive reference to general entity \"e\""},
      {in_subset("<!ENTITY e '&f;'><!ENTITY f 'x&e;'>", "<a b='&e;'/>"),
       "! XML expand: recursive reference to general entity \"e\""},
      {in_subset("<!ENTITY e '&#60;'>", "<a>&e;</a>"), "! entity e: Unterminated CharData"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(expanded(input), expected) << input;
}

// The document printed whole, or the error's kind and text, then what is left of the budget and
// what was written on standard error.
template <class Read>
std::string outcome(const Read& read, std::size_t limit) {
  Xml_expand::budget spent(limit);
  std::string s;
  ::testing::internal::CaptureStderr();
  try {
    s = Format::asprintf("%a", Xml::print_document, read(spent));
  } catch (const Failure& e) {
    s = "Failure " + e.message();
  } catch (const Xml_lexer::Error& e) {
    s = "Xml_lexer::Error " + e.message();
  } catch (const Xml_parser_error::Error& e) {
    s = "Xml_parser_error::Error " + e.message();
  } catch (const Parsing::Parse_error&) {
    s = "Parse_error";
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  return s + " / " + std::to_string(spent.left()) + " / " + err;
}

// A document without an internal subset is expanded while it is read: the same document, the
// same first failure, a syntax error still winning over an earlier reference's failure (and
// the report of a refused append printed only with its failure), and the same budget left, as
// the two stages one after the other.
TEST_F(XmlExpand, WhileReadingAsStaged) {
  std::string deep;
  for (int i = 0; i < 1001; ++i) deep += "<a>";
  const std::vector<std::string> cases = {
      "<a>a&amp;b</a>",
      "<a k='1&lt;2' j='' i='&#65;'>x&gt;<b>&quot;</b>&apos;<!--c-->y<![CDATA[&amp;]]><?p i?>&#66;</a>",
      "<a><b><c>&amp;x</c>y&amp;<d/>&lt;</b></a>",
      "<a>&amp;&amp;</a>",
      utf8 + "<!--c--><a>&#233;&#x2013;</a>",
      "<!DOCTYPE a SYSTEM 'a.dtd'><a b='&#233;'>&#233;</a>",
      "<a>&u;</a>",
      "<a b='&u;'/>",
      "<a>&u;<b c='&#256;'/></a>",
      "<a b='&#256;'>&u;</a>",
      "<a><b>&#256;</b>&u;</a>",
      "<a>&u;</b>",
      "<a>&#256;<b></a>",
      "<a>&u;",
      "<a>&u;" + deep,
      "<a>&amp;&amp;&amp;&amp;&amp;</a>",
      "<a>&amp;&amp;</b>",
  };
  for (const std::string& doc : cases) {
    const auto staged = [&](Xml_expand::budget& spent) {
      return Xml_expand::to_document(Xml_to_ast::parse_text(doc, "t.xml"), spent);
    };
    const auto at_once = [&](Xml_expand::budget& spent) { return Xml::parse_text(doc, "t.xml", spent); };
    EXPECT_EQ(outcome(at_once, 4), outcome(staged, 4)) << doc;
    EXPECT_EQ(outcome(at_once, 1 << 20), outcome(staged, 1 << 20)) << doc;
  }
}

TEST_F(XmlExpand, StoredTexts) {
  Xml_expand::env e;
  Xml_expand::fill_predefined_entities(e);
  Xml_expand::expand_document(
      e, Xml_to_ast::parse_text(in_subset("<!ENTITY % p 'v&#65;'><!ENTITY g 'x&amp;y&#65;%p;'>", "<a/>"), "t.xml"));
  EXPECT_EQ(Xml_expand::find_parameter_entity_ref(e, "p"), "vA");
  EXPECT_EQ(Xml_expand::find_general_entity_ref(e, "g"), "x&amp;yAvA");
  EXPECT_EQ(Xml_expand::find_general_entity_ref(e, "amp"), "&#38;");
  EXPECT_EQ(Xml_expand::find_general_entity_ref(e, "lt"), "&#60;");
  EXPECT_EQ(Xml_expand::find_general_entity_ref(e, "quot"), "\"");
}

// Ten declarations, each `refs` references to the one before; the first has the value `seed`.
std::string chain_decls(const char* kind, const std::string& seed, int refs) {
  const std::string mark = kind[0] == '%' ? "%" : "&";
  std::string decls = "<!ENTITY " + std::string(kind) + "e0 '" + seed + "'>";
  for (int i = 1; i < 10; ++i) {
    decls += "<!ENTITY " + std::string(kind) + "e" + std::to_string(i) + " '";
    for (int k = 0; k < refs; ++k) decls += mark + "e" + std::to_string(i - 1) + ";";
    decls += "'>";
  }
  return decls;
}

std::string chain(const char* kind, const std::string& seed, int refs, const std::string& use) {
  return in_subset(chain_decls(kind, seed, refs), use);
}

TEST_F(XmlExpand, Caps) {
  // A small budget keeps the test quick; the program's is 64 MiB.
  const std::string over = "! XML expand: entity references expand to more than 16384 bytes";
  EXPECT_EQ(expanded(chain("", "lol", 10, "<a>&e9;</a>"), 1 << 14), over);
  EXPECT_EQ(expanded(chain("", "lol", 10, "<a b='&e9;'/>"), 1 << 14), over);
  EXPECT_EQ(expanded(chain("", "", 10, "<a>&e9;</a>"), 1 << 14), over);
  EXPECT_EQ(expanded(chain("% ", "lol", 10, "<a/>"), 1 << 14), over);
  EXPECT_EQ(expanded(chain("", "lol", 10, "<a>&e3;</a>"), 1 << 14).size(), 3000u + 2);
  // A top-level reference is first priced: a text without markup at its size, a character
  // reference in the text at the four bytes it may take.
  EXPECT_EQ(expanded("<a>&gt;&gt;&gt;&gt;</a>", 4), "[>>>>]");
  EXPECT_EQ(expanded("<a>&gt;&gt;&gt;&gt;&gt;</a>", 4), "! XML expand: entity references expand to more than 4 bytes");
  EXPECT_EQ(expanded("<a>&amp;</a>", 4), "[&]");
  EXPECT_EQ(expanded("<a>&amp;&amp;</a>", 4), "! XML expand: entity references expand to more than 4 bytes");
  std::string decls;
  for (int i = 0; i < 1001; ++i) decls += "<!ENTITY e" + std::to_string(i) + " '&e" + std::to_string(i + 1) + ";'>";
  decls += "<!ENTITY e1001 'end'>";
  // &e2; opens 1,000 levels down to e1001, &e1; one more.
  EXPECT_EQ(expanded(in_subset(decls, "<a>&e2;</a>")), "[end]");
  EXPECT_EQ(expanded(in_subset(decls, "<a>&e1;</a>")),
            "! XML expand: general entity references nested deeper than 1000 levels");
}

// A refused append: the text, the failure, the reference's buffer (not the text before it) and
// its contents, cut after 4 KiB.
TEST_F(XmlExpand, FailedAppendReport) {
  const auto report = [](const std::string& doc, std::size_t limit) {
    ::testing::internal::CaptureStderr();
    const std::string failure = expanded(doc, limit);
    return failure + "\n" + ::testing::internal::GetCapturedStderr();
  };
  // Refused before it is expanded: the whole reference cannot be added.
  EXPECT_EQ(report(chain("", "lol", 10, "<a>x&e9;</a>"), 1 << 14),
            "! XML expand: entity references expand to more than 16384 bytes\n"
            "trying to add string \"&e9;\" to buffer of entity ref failed: XML expand: entity references expand to "
            "more than 16384 bytes\n"
            "current buffer length: 0\n"
            "current buffer content\n"
            "\n");
  // An entity whose expansion ends in an unknown one is not priced first: it is expanded until
  // the budget refuses. A reference met in a replacement text costs 1 byte of the budget, so
  // &e1; costs 1 + 10 * (1 + 3) = 41 bytes, &e2; 1 + 10 * 41 = 411, &e3; 4,111, and they give
  // 30, 300 and 3,000 bytes. Of 10,000 bytes, two &e3; take 8,222; in the third, its reference,
  // four &e2; (1,644), the fifth's reference, three &e1; (123), the fourth's reference and two
  // &e0; with theirs (8) leave nothing for the reference to the third &e0;, after 6,000 + 1,200
  // + 90 + 6 bytes.
  std::string lols;
  for (int i = 0; i < 1365; ++i) lols += "lol";
  EXPECT_EQ(report(in_subset(chain_decls("", "lol", 10) + "<!ENTITY b '&e3;&e3;&e3;&u;'>", "<a>x&b;</a>"), 10000),
            "! XML expand: entity references expand to more than 10000 bytes\n"
            "trying to add string \"&e0;\" to buffer of entity ref failed: XML expand: entity references expand to "
            "more than 10000 bytes\n"
            "current buffer length: 7296\n"
            "current buffer content\n" +
                lols + "l\n(3200 more bytes left out)\n");
}

// A DTD file: its declarations update the environment in document order, INCLUDE sections' in
// their place, IGNORE sections' never; the tree comes back as written.
TEST_F(XmlExpand, ExternalSubset) {
  const auto expand = [](const std::string& dtd) {
    try {
      Xml_expand::to_ext_subset(Xml_to_ast::parse_ext_subset(dtd, "t.dtd"));
    } catch (const Failure& e) {
      return e.message();
    }
    return std::string("ok");
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<![INCLUDE[<![INCLUDE[<!ENTITY % p 'v'>]]>]]><!ENTITY e '%p;'>", "ok"},
      {"<![IGNORE[<!ENTITY % p 'v'>]]><!ENTITY e '%p;'>", "XML expand: unknown parameter entity reference \"p\""},
      {"<!ENTITY e '%p;'><!ENTITY % p 'v'>", "XML expand: unknown parameter entity reference \"p\""},
      {"<![IGNORE[<!ATTLIST a b CDATA 'v'>]]>", "ok"},
      {"<![INCLUDE[ <![INCLUDE[<!ATTLIST a b CDATA 'v'>]]>]]>", "Not yet"},
      {"<!ENTITY % p 'v'>%p;", "Not yet"},
      {"<!ENTITY e '&#x2013;'>", "out of range character reference (8211)"},
      {"<?xml encoding='UTF-8'?><!ENTITY e '&#x2013;'>", "ok"},
  };
  for (const auto& [dtd, expected] : cases) EXPECT_EQ(expand(dtd), expected) << dtd;

  const std::string fixture =
      "<?xml version='1.0' encoding='UTF-8'?>\n"
      "<![INCLUDE[<!ELEMENT a (b)*>\n"
      "  <![IGNORE[<!ELEMENT a ANY> <![INCLUDE[ ]]> ]]>\n"
      "  <![INCLUDE[<!ENTITY e '&#233;'>]]>]]>\n"
      "<!-- end -->\n";
  EXPECT_EQ(Format::asprintf("%a", Xml_ast_print::print_raw_ext_subset,
                             Xml_expand::to_ext_subset(Xml_to_ast::parse_ext_subset(fixture, "t.dtd"))),
            "Some {\n"
            "  Xml_ast.text_version_info = Some \"1.0\"; text_encoding_decl = \"UTF-8\";\n"
            "},\n"
            "[\n"
            "  Xml_ast.Ext_sep_decl (Xml_ast.Space_decl \"\n\");\n"
            "  Xml_ast.Ext_conditional_sect (\n"
            "    Xml_ast.Include_sect [\n"
            "      Xml_ast.Ext_markup_decl (\n"
            "        Xml_ast.Element_decl (\n"
            "          \"a\",\n"
            "          Xml_ast.Content_spec_children (\n"
            "            Xml_ast.Content_spec_seq (\n"
            "              Xml_ast.Star_mod,\n"
            "              (Xml_ast.Content_particle_name (Xml_ast.None_mod, \"b\"), [])\n"
            "            )\n"
            "          )\n"
            "        )\n"
            "      ); Xml_ast.Ext_sep_decl (Xml_ast.Space_decl \"\n  \");\n"
            "      Xml_ast.Ext_conditional_sect (\n"
            "        Xml_ast.Ignore_sect \"<!ELEMENT a ANY> <![INCLUDE[ ]]> \"\n"
            "      ); Xml_ast.Ext_sep_decl (Xml_ast.Space_decl \"\n  \");\n"
            "      Xml_ast.Ext_conditional_sect (\n"
            "        Xml_ast.Include_sect [\n"
            "          Xml_ast.Ext_markup_decl (\n"
            "            Xml_ast.Entity_decl (\n"
            "              Xml_ast.Ge_decl (\n"
            "                \"e\",\n"
            "                Xml_ast.Gentity_value [\n"
            "                  Xml_basics_ast.Entity_value_reference (\n"
            "                    Xml_basics_ast.Char_ref 233\n"
            "                  );\n"
            "                ]\n"
            "              )\n"
            "            )\n"
            "          );\n"
            "        ]\n"
            "      );\n"
            "    ]\n"
            "  ); Xml_ast.Ext_sep_decl (Xml_ast.Space_decl \"\n\");\n"
            "  Xml_ast.Ext_markup_decl (Xml_ast.Comment_decl \" end \");\n"
            "  Xml_ast.Ext_sep_decl (Xml_ast.Space_decl \"\n\");\n"
            "]");
}

TEST_F(XmlExpand, ExternalEntityWarning) {
  Xml_configuration::set_warnings();
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(expanded(in_subset("<!ENTITY x SYSTEM 'x.xml'><!ENTITY % y SYSTEM 'y.dtd'>", "<a/>")), "");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "quillon-xml warning: XML expand: registering external general entity \"x\" without its replacement text\n"
            "quillon-xml warning: XML expand: registering external parameter entity \"y\" without its replacement text\n");
}

}  // namespace
