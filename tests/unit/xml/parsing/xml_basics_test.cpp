// Names and processing-instruction targets, and the printed forms of the basic types and tokens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basics/format.hpp"
#include "../../basics/error_text.hpp"
#include "xml/parsing/xml_basics_ast.hpp"
#include "xml/parsing/xml_basics_ast_print.hpp"
#include "xml/parsing/xml_lexer_types_print.hpp"
#include "xml/parsing/xml_parser_print.hpp"

namespace quillon::test::xml_basics_test {
namespace {
namespace B = Xml_basics_ast;

// Refused here: exactly "xml", and names starting with '-', '.', a digit or the byte 0xB7. The
// message quotes the name through %S.
TEST(XmlNames, RefusedNames) {
  const std::vector<std::string> refused = {"xml", "-a", ".a", "1a", "\xB7" "a"};
  for (const auto& name : refused)
    EXPECT_EQ(error_text<Failure>([&] { B::to_xml_name(name); }), Format::sprintf("%S is not a valid xml name", name))
        << name;
  // Spells out the %S form once: the name appears in double quotes.
  EXPECT_EQ(error_text<Failure>([] { B::to_xml_name("1a"); }), "\"1a\" is not a valid xml name");
}

// Only the exact lowercase "xml" is refused. Longer names starting with "xml", the uppercase
// "XML", and names starting with '_', ':' or the byte 0xC0 pass through unchanged.
TEST(XmlNames, AcceptedNamesIncludeTheXmlNamespace) {
  const std::vector<std::string> accepted = {"xml:lang", "xml:space", "xmlns", "xmlns:a", "XML",  "x",
                                             "xm",       "xml_data",  "_a",    ":a",      "\xC0" "a"};
  for (const auto& name : accepted) EXPECT_EQ(B::to_xml_name(name), name);
}

TEST(XmlNames, PiTargets) {
  // Unlike names, the PI targets "xml" and "xml-stylesheet" are refused, while "xml:foo",
  // "xmlfoo", "XML" and "xm" are returned as given.
  for (const std::string target : {"xml", "xml-stylesheet"})
    EXPECT_EQ(error_text<Failure>([&] { B::to_pi_target(target); }),
              Format::sprintf("%S is not a valid pi target", target));
  for (const std::string target : {"xml:foo", "xmlfoo", "XML", "xm"}) EXPECT_EQ(B::to_pi_target(target), target);
}

// The check is per byte. '<' counts as a valid start here, as do 0x80 and 0xFF, while 0xB7 does
// not.
TEST(XmlNames, ValidStartChar) {
  for (const char c : {'-', '.', '0', '9', '\xB7'}) EXPECT_FALSE(B::valid_start_char(c)) << c;
  for (const char c : {'a', ':', '_', '\x80', '\xFF', '<'}) EXPECT_TRUE(B::valid_start_char(c)) << c;
}

template <class T>
std::string shown(void (*print)(Format::formatter&, const T&), const T& v) {
  return Format::asprintf("%a", print, v);
}

TEST(XmlPrinters, Goldens) {
  namespace P = Xml_parser;
  const auto token = Xml_parser_print::print_token;
  // Character data holding the text "a" followed by the character reference 38.
  Xml_lexer_types::char_data_intercal data = Intercal::of_elements<std::string, B::reference>(
      {Intercal::In_left<std::string>{"a"}, Intercal::In_right<B::reference>{B::Char_ref{38}}});
  // In the goldens, negative numbers print in parentheses, and strings print with a backslash
  // before each single or double quote, as the \'p\' and it\'s cases show.
  const std::pair<std::string, std::string> cases[] = {
      {shown<P::token>(token, P::Eof{}), "Xml_parser.Eof"},
      {shown<P::token>(token, P::INCLUDE{}), "Xml_parser.INCLUDE"},
      {shown<P::token>(token, P::CharRef{-1}), "Xml_parser.CharRef (-1)"},
      {shown<P::token>(token, P::CharRef{38}), "Xml_parser.CharRef 38"},
      {shown<P::token>(token, P::SDDecl{true}), "Xml_parser.SDDecl true"},
      {shown<P::token>(token, P::Comment{" c "}), "Xml_parser.Comment \" c \""},
      {shown<P::token>(token, P::ExternalIDPublic{{"'p'", "\"s\""}}),
       "Xml_parser.ExternalIDPublic (\"\\'p\\'\", \"\\\"s\\\"\")"},
      {shown<P::token>(token, P::PI{{"t", "x"}}), "Xml_parser.PI (\"t\", \"x\")"},
      {shown<P::token>(token, P::STag{{"a", {{"b", {B::Att_value_text{"x"}}}}}}),
       "Xml_parser.STag (\"a\", [ \"b\", [ Xml_basics_ast.Att_value_text \"x\"; ]; ])"},
      {shown<P::token>(token, P::CharDataIntercal{data}),
       "Xml_parser.CharDataIntercal (Some \"a\", [ Xml_basics_ast.Char_ref 38, None; ])"},
      {shown(Xml_lexer_types_print::print_start_document, Xml_lexer_types::start_document::Start_element),
       "Xml_lexer_types.Start_element"},
      {shown<B::att_value_elem>(Xml_basics_ast_print::print_att_value_elem, B::Att_value_text{"it's"}),
       "Xml_basics_ast.Att_value_text \"it\\'s\""},
      {shown<B::reference>(Xml_basics_ast_print::print_reference, B::Char_ref{-5}), "Xml_basics_ast.Char_ref (-5)"},
  };
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

}  // namespace
}  // namespace quillon::test::xml_basics_test
