// The prolog checks and the reduction to the deep tree, on documents read and expanded from text.
#include "slx_file_format/dast/xml_ast_to_xml_deep_ast.hpp"

#include <gtest/gtest.h>

#include <string>

#include "basics/errors.hpp"
#include "configuration/say.hpp"
#include "slx_file_format/dast/slx_xml_check.hpp"
#include "xml/expand/xml.hpp"

namespace quillon {
namespace {

namespace D = Xml_deep_ast;
namespace R = Xml_ast_to_xml_deep_ast;

// Each read starts a fresh expansion budget; "t.xml" is only the name used in reports.
Xml_ast::raw_document read(const std::string& text) {
  Xml_expand::budget spent;
  return Xml::parse_text(text, "t.xml", spent);
}

// Text children are In_left and element children are In_right around a boxed element, the shape
// the reduction produces.
D::deep_child text(const std::string& s) { return Intercal::In_left<D::char_data>{s}; }
D::deep_child element(D::deep_element e) { return Intercal::In_right<Box<D::deep_element>>{std::move(e)}; }

// The error of a run, with its kind.
template <class F>
std::string outcome(F&& f) {
  try {
    f();
  } catch (const Say::Error& e) {
    return "fatal: " + e.message();
  } catch (const Failure& e) {
    return "failure: " + e.message();
  }
  return "ok";
}

constexpr const char* decl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

TEST(XmlDeepAst, ElementsAttributesAndTexts) {
  // An empty value and a reference to an empty entity both give the empty text.
  EXPECT_EQ(R::deep_element(read("<!DOCTYPE a [<!ENTITY e ''>]><a x='' y='&e;' z='&lt;1'/>").element),
            (D::deep_element{"a", {{"x", ""}, {"y", ""}, {"z", "<1"}}, {}}));
  // A dropped comment leaves two texts in a row; blank text stays.
  EXPECT_EQ(R::deep_element(read("<a>x<!--c-->y</a>").element), (D::deep_element{"a", {}, {text("x"), text("y")}}));
  // Whitespace-only text, including the final newline, stays as children, and "&amp;" arrives
  // decoded.
  EXPECT_EQ(R::deep_element(read("<a> <b k='v'>&amp;</b>\n</a>").element),
            (D::deep_element{"a", {}, {text(" "), element({"b", {{"k", "v"}}, {text("&")}}), text("\n")}}));
}

TEST(XmlDeepAst, DocumentsAndTheirProlog) {
  // The prolog keeps only the encoding from the declaration; the comment and blank before the root
  // are dropped.
  const D::deep_document d = R::deep_document(read(std::string(decl) + "<!--c--> <a/>"));
  EXPECT_EQ(d, (D::deep_document{"utf-8", {"a", {}, {}}}));
  // A declaration without an encoding gives no prolog.
  EXPECT_EQ(R::deep_document(read("<?xml version=\"1.0\"?><a/>")).deep_prolog, std::nullopt);
  const struct {
    std::string document;
    std::string expected;
  } cases[] = {
      {"<a/>", "failure: Missing XML declaration"},
      {std::string(decl) + "<?p x?><a/>", "failure: Processing instructions not supported"},
      {std::string(decl) + "<!DOCTYPE a><a/>", "failure: Document type declaration not supported"},
      {std::string(decl) + "<a><![CDATA[x]]></a>", "fatal: to xml deep ast not supported CData"},
      {std::string(decl) + "<a><b><?p x?></b></a>", "fatal: to xml deep ast not supported PI (Processing Instructions)"},
  };
  // Problems in the prolog throw Failure, while CDATA or a processing instruction inside the
  // element tree throws Say::Error.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.document);
    EXPECT_EQ(outcome([&] { R::deep_document(read(c.document)); }), c.expected);
  }
}

TEST(XmlDeepAst, TheBlockDiagramIsReducedFirst) {
  Slx_to_xml_ast::annexes annexes;
  // This annex has no XML declaration, which alone would be a Failure; the test expects the block
  // diagram's CDATA error, so the main document is reduced before its annexes.
  annexes.emplace_back(Slx_to_xml_ast::Annex_stateflow{}, read("<s/>"));
  Slx_to_xml_ast::read_result r{Ident::ident{"m"}, read(std::string(decl) + "<a><![CDATA[x]]></a>"), std::move(annexes)};
  EXPECT_EQ(outcome([&] { R::xml_ast_to_xml_deep_ast(std::move(r)); }), "fatal: to xml deep ast not supported CData");

  Slx_to_xml_ast::annexes two;
  two.emplace_back(Slx_to_xml_ast::Annex_file_name{"simulink/b.xml"}, read(std::string(decl) + "<b/>"));
  two.emplace_back(Slx_to_xml_ast::Annex_config_set_info{}, read(std::string(decl) + "<c/>"));
  // Annexes keep their order and payloads, and each annex name maps to its deep counterpart.
  const D::xml_deep_model m =
      R::xml_ast_to_xml_deep_ast({Ident::ident{"m"}, read(std::string(decl) + "<a/>"), std::move(two)});
  EXPECT_EQ(m.deep_model_ident, Ident::ident{"m"});
  ASSERT_EQ(m.deep_annexes.size(), 2u);
  EXPECT_EQ(m.deep_annexes[0].first, D::deep_annex_name{D::Deep_annex_file_name{"simulink/b.xml"}});
  EXPECT_EQ(m.deep_annexes[1].first, D::deep_annex_name{D::Deep_config_set_info{}});
  EXPECT_EQ(m.deep_annexes[1].second.deep_element.de_name, "c");
}

TEST(XmlDeepAst, AThousandLevels) {
  std::string doc = decl;
  for (int i = 0; i < 1000; ++i) doc += "<e>";
  for (int i = 0; i < 1000; ++i) doc += "</e>";
  D::deep_document d = R::deep_document(read(doc));
  int depth = 1;
  // The depth starts at 1 for the root and grows by 1 at each step down through the single <e>
  // child, until an element with no children is reached.
  for (const D::deep_element* e = &d.deep_element; !e->de_children.empty(); ++depth)
    e = std::get<Intercal::In_right<Box<D::deep_element>>>(e->de_children.front()).value.operator->();
  EXPECT_EQ(depth, 1000);
}

}  // namespace
}  // namespace quillon
