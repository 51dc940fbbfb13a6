// Structural prints of the deep XML tree, derived by hand from the printer convention.
#include "slx_file_format/dast/xml_deep_ast_print.hpp"

#include <gtest/gtest.h>

#include <string>

#include "basics/format.hpp"

namespace quillon {
namespace {

namespace D = Xml_deep_ast;
namespace P = Xml_deep_ast_print;

template <class Print, class V>
std::string show(Print print, const V& v) {
  // The "%a" directive takes the printer and then the value, so any printer with the matching
  // signature fits here.
  return Format::asprintf("%a", print, v);
}

TEST(XmlDeepAstPrint, AnnexNames) {
  // Constructors print with their module prefix, and a constructor's payload follows in quotes.
  EXPECT_EQ(show(P::print_deep_annex_name, D::deep_annex_name{D::Deep_config_set_info{}}),
            "Xml_deep_ast.Deep_config_set_info");
  EXPECT_EQ(show(P::print_deep_annex_name, D::deep_annex_name{D::Deep_stateflow{}}), "Xml_deep_ast.Deep_stateflow");
  EXPECT_EQ(show(P::print_deep_annex_name, D::deep_annex_name{D::Deep_annex_file_name{"simulink/x.xml"}}),
            "Xml_deep_ast.Deep_annex_file_name \"simulink/x.xml\"");
}

TEST(XmlDeepAstPrint, Children) {
  EXPECT_EQ(show(P::print_deep_child, D::deep_child{Intercal::In_left<D::char_data>{"x"}}), "Intercal.In_left \"x\"");
  const D::deep_element b{"b", {}, {}};
  // An element whose lists are empty prints its fields on one line inside braces, with the module
  // prefix only on the first field.
  EXPECT_EQ(show(P::print_deep_child, D::deep_child{Intercal::In_right<Box<D::deep_element>>{b}}),
            "Intercal.In_right {\n"
            "  Xml_deep_ast.de_name = \"b\"; de_attributes = []; de_children = [];\n"
            "}");
}

TEST(XmlDeepAstPrint, Element) {
  const D::deep_element e{"P", {{"Name", "a\"b"}}, {Intercal::In_left<D::char_data>{"1"}}};
  // When a list is not empty, each field gets its own line and the prefix stands alone on its
  // line. Each list item ends in "; ", and a quote inside a value is escaped.
  EXPECT_EQ(show(P::print_deep_element, e),
            "{\n"
            "  Xml_deep_ast.\n"
            "  de_name = \"P\";\n"
            "  de_attributes = [ { Xml_deep_ast.da_name = \"Name\"; da_value = \"a\\\"b\"; }; ];\n"
            "  de_children = [ Intercal.In_left \"1\"; ];\n"
            "}");
}

}  // namespace
}  // namespace quillon
