// The XML lexer's document rules, through the token loop the token tool uses, and the prolog and
// element rules alone on fragments; a case ends with "! message" when the rules fail.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "basics/errors.hpp"
#include "../../basics/error_text.hpp"
#include "basics/format.hpp"
#include "xml/parsing/xml_lexer_document.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_lexer_types_print.hpp"
#include "xml/parsing/xml_parser_print.hpp"
#include "xml/parsing/xml_token_loop.hpp"

namespace quillon::test::xml_lexer_document_test {
namespace {
namespace L = Xml_lexer;

// The printed token on one line, without the module name.
std::string shown(const Xml_parser::token& t) {
  // The printer may spread a token over several lines. This loop turns each space or line feed
  // into one space, drops a leading space and skips a space that follows another, so each expected
  // text fits on one line.
  std::string printed = Format::asprintf("%a", Xml_parser_print::print_token, t);
  std::string s;
  for (char c : printed) {
    const bool space = c == ' ' || c == '\n';
    if (!(space && (s.empty() || s.back() == ' '))) s += space ? ' ' : c;
  }
  // A single trailing space can remain after the loop, so it is removed here.
  if (!s.empty() && s.back() == ' ') s.pop_back();
  // Each pattern is searched again from the start until none is left, so "( "a", [] )" becomes
  // "("a", [])".
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"( ", "("}, {" )", ")"}})
    for (std::size_t at; (at = s.find(from)) != std::string::npos;) s.replace(at, from.size(), to);
  // Everything up to and including the first dot is cut off. If there is no dot, npos + 1 wraps to
  // 0 and the whole string is kept.
  return s.substr(s.find('.') + 1);
}

// Runs `body`, which appends the tokens; a failure or lexer error ends the text.
template <class Body>
std::string lexed(Body body) {
  std::string out;
  // The first token goes in without a separator. Each later one is preceded by " | ".
  const auto add = [&](std::string s) { out += (out.empty() ? "" : " | ") + s; };
  try {
    // A throw ends the body but keeps the tokens already added, and the message is then appended
    // after " ! ". If the throw comes before any token, the text starts with " ! ", as the
    // empty-input case shows.
    body(add);
  } catch (const L::Error& e) {
    // Error and Failure give their message through message(), while Located_failure carries it in
    // its text field.
    out += " ! " + e.message();
  } catch (const L::Located_failure& e) {
    out += " ! " + e.text;
  } catch (const Failure& e) {
    out += " ! " + e.message();
  }
  return out;
}

std::string document(const std::string& text) {
  // The file name "t.xml" is the one that located failures report in PlainFailuresAreLocated.
  L::token_loop loop(text, "t.xml");
  return lexed([&](auto add) {
    // The loop first reports how the document starts. Any value other than Start_prolog is shown
    // as Start_element.
    loop.run([&](Xml_lexer_types::start_document d) {
      add(d == Xml_lexer_types::start_document::Start_prolog ? "Start_prolog" : "Start_element"); },
             [&](const Xml_parser::token& t, const L::lexbuf&) { add(shown(t)); });
  });
}

// `rule` until Eof, or `calls` times.
std::string fragment(Xml_parser::token (*rule)(L::lexbuf&), const std::string& text, int calls = 1000) {
  // One buffer is shared by all the calls, so each call continues where the previous one stopped.
  L::lexbuf buf(text, "t.xml");
  return lexed([&](auto add) {
    // The limit guards against a rule that never gives Eof. With seven calls, the punctuation row
    // of the element test ends without an Eof.
    for (int i = 0; i < calls; ++i) {
      const Xml_parser::token t = rule(buf);
      add(shown(t));
      // The Eof token is added before the loop stops, so a complete run always ends with "Eof".
      if (std::holds_alternative<Xml_parser::Eof>(t)) return;
    }
  });
}

using cases = std::vector<std::pair<std::string, std::string>>;

TEST(XmlLexerDocument, WholeDocuments) {
  // The attribute value is split into text, an entity reference and text, in the order they appear
  // between the quotes.
  const std::string tag_ab =
      R"(FirstSTag ("a", [ "b", [ Xml_basics_ast.Att_value_text "x"; )"
      R"(Xml_basics_ast.Att_value_reference (Xml_basics_ast.Entity_ref "amp"); Xml_basics_ast.Att_value_text "y"; ]; ]))";
  // After an XML declaration the prolog ends with Eof, and the loop then continues with FirstSTag
  // for the root.
  const std::string decl = R"(Start_prolog | XmlDeclStart | VersionInfo "1.0" | EncodingDecl "UTF-8" | XmlDeclEnd | Eof | )";
  // A run that finishes cleanly ends at the root's ETag with no Eof after it, because the loop
  // stops on that end tag.
  const std::string rest = R"( | CharDataIntercal (Some "t", []) | ETag "a")";
  // Both quote styles give the same tokens. Leading white space makes the loop start in the
  // prolog. Empty input, a byte order mark or plain text fails before any start is reported.
  for (const auto& [input, expected] : cases{
           {"<?xml version='1.0' encoding='UTF-8'?><a b='x&amp;y'>t</a>", decl + tag_ab + rest},
           {R"(<?xml version="1.0" encoding="UTF-8"?><a b="x&amp;y">t</a>)", decl + tag_ab + rest},
           {"<a>", R"(Start_element | STag ("a", []) | Eof)"},
           {"<a> \n ", R"(Start_element | STag ("a", []) | Eof)"},
           {"\n<a>", R"(Start_prolog | Space " " | Eof | FirstSTag ("a", []) | Eof)"},
           {"<a/>", R"(Start_element | EmptyElemTag ("a", []))"},
           {"<a><b/>x</a>", R"(Start_element | STag ("a", []) | CharDataIntercal (None, []) | EmptyElemTag ("b", []) | )"
                            R"(CharDataIntercal (Some "x", []) | ETag "a")"},
           {"<a><!-- c --><?p d?><![CDATA[<x>]]></a>",
            R"(Start_element | STag ("a", []) | CharDataIntercal (None, []) | Comment " c " | CharDataIntercal (None, []) | )"
            R"(PI ("p", "d") | CharDataIntercal (None, []) | CData "<x>" | CharDataIntercal (None, []) | ETag "a")"},
           {"<a></a >", R"(Start_element | STag ("a", []) | CharDataIntercal (None, []) | ETag "a")"},
           {"<a xml:lang='en'/>", R"(Start_element | EmptyElemTag ("a", [ "xml:lang", [ Xml_basics_ast.Att_value_text "en"; ]; ]))"},
           {"< a>", "Start_element ! lexing: empty token"},
           {"<1>", "Start_element ! lexing: empty token"},
           {"<a><", R"(Start_element | STag ("a", []) | CharDataIntercal (None, []) ! Unterminated markup)"},
           {"<?xml8?", R"(Start_prolog ! Unterminated PI)"},
           {"<a><?p?", R"(Start_element | STag ("a", []) | CharDataIntercal (None, []) ! Unterminated PI)"},
           {"<a></xml>", R"(Start_element | STag ("a", []) | CharDataIntercal (None, []) ! Invalid XML name "xml".)"},
           {"<a>x & y</a>", R"(Start_element | STag ("a", []) | CharDataIntercal (Some "x ", []) ! lexing: empty token)"},
           {"<a>x", R"(Start_element | STag ("a", []) ! Unterminated CharData)"},
           {"<!-- c -->", R"(Start_prolog | Comment " c " ! lexing: empty token)"},
           {"", " ! lexing: empty token"},
           {"\xEF\xBB\xBF<a/>", " ! lexing: empty token"},
           {"x", " ! lexing: empty token"},
       })
    EXPECT_EQ(document(input), expected) << input;
}

TEST(XmlLexerDocument, PrologRows) {
  // Most rows end on a byte the prolog rule does not take, so they share this suffix.
  const std::string end = " ! lexing: empty token";
  // Whole keywords such as VersionInfo and SDDecl appear only for accepted values. Version "2.0",
  // standalone "Yes" and an encoding beginning with "-" come back as general tokens: Space,
  // Nmtoken, Eq and AttValue.
  for (const auto& [input, expected] : cases{
           {" version = '1.10'", R"(VersionInfo "1.10")" + end},
           {" version='2.0'", R"(Space " " | Nmtoken "version" | Eq | AttValue [ Xml_basics_ast.Att_value_text "2.0"; ])" + end},
           {" standalone='yes' standalone=\"no\"", "SDDecl true | SDDecl false" + end},
           {" standalone='Yes'",
            R"(Space " " | Nmtoken "standalone" | Eq | AttValue [ Xml_basics_ast.Att_value_text "Yes"; ])" + end},
           {" encoding='-x'", R"(Space " " | Nmtoken "encoding" | Eq | AttValue [ Xml_basics_ast.Att_value_text "-x"; ])" + end},
           {"<!DOCTYPE doc SYSTEM 'doc.dtd'>", R"(DocTypeName "doc" | ExternalIDSystem "\'doc.dtd\'" | GT)" + end},
           {"<!DOCTYPE d PUBLIC '-//A//B' 'd.dtd' [",
            R"(DocTypeName "d" | ExternalIDPublic ("\'-//A//B\'", "\'d.dtd\'") | OpenBracket)" + end},
           {"<!ELEMENT doc (#PCDATA|a)*>", R"(ElementName "doc" | OpenParen | PCDATA | Bar | Nmtoken "a" | CloseParenStar | GT)" + end},
           {"<!ATTLIST doc id ID #REQUIRED>",
            R"(AttlistName "doc" | Space " " | Nmtoken "id" | Space " " | Nmtoken "ID" | Space " " | REQUIRED | GT)" + end},
           {"<!ENTITY e 'v'>", R"(GEDeclName "e" | AttValue [ Xml_basics_ast.Att_value_text "v"; ] | GT)" + end},
           {"<!ENTITY % pe 'x'>", R"(PEDeclName "pe" | AttValue [ Xml_basics_ast.Att_value_text "x"; ] | GT)" + end},
           {"<!ENTITY g PUBLIC 'p' 'g.xml'>", R"(GEDeclName "g" | ExternalIDPublic ("\'p\'", "\'g.xml\'") | GT)" + end},
           {"<!ENTITY f SYSTEM 'f.xml' NDATA gif>",
            R"(GEDeclName "f" | ExternalIDSystem "\'f.xml\'" | NDataDecl "gif" | GT)" + end},
           {"<!NOTATION n PUBLIC 'p'>", R"(NotationName "n" | PublicID "\'p\'" | GT)" + end},
           {"]>", "CloseBracket | GT" + end},
           {"] ]>", "CloseBracket | CloseBracket | GT" + end},
           {"]]>", "CloseConditionalSect" + end},
           {"<![ INCLUDE [<![IGNORE[ a <![ b ]]> ]]><![", "INCLUDE | Ignore \" a <![ b ]]> \" | OpenConditionalSect" + end},
           {"<!ELEMENT doc(#PCDATA)>", "Eof"},
           {"<!-- c -->", R"(Comment " c ")" + end},
           {"<?pi data?>", R"(PI ("pi", "data"))" + end},
           {"<?xmlfoo?>", R"(PI ("xmlfoo", ""))" + end},
           {"<?XML version=\"1.0\"?>", R"(PI ("XML", "version=\"1.0\""))" + end},
           {"<?xml-stylesheet href='s'?>", R"( ! Invalid PI target "xml-stylesheet".)"},
           {"<!ENTITY xml 'v'>", R"( ! Invalid XML name "xml".)"},
           {"%p;#FIXED #IMPLIED NOTATION (n", R"(PEReference "p" | FIXED | IMPLIED | Space " " | NotationTypeName "n")" + end},
           {"&", end},
       })
    EXPECT_EQ(fragment(L::prolog, input), expected) << input;
}

TEST(XmlLexerDocument, ElementRowsAfterMalformedMarkup) {
  // A closing tag followed by more markup keeps going, so "</a x>" gives ETag "a" and then
  // FirstSTag "x".
  for (const auto& [input, expected] : cases{
           {"</a x>", R"(ETag "a" | FirstSTag ("x", []) | Eof)"},
           {"%p;&#65;&#x41;&e;", R"(PEReference "p" | CharRef 65 | CharRef 65 | EntityRef "e" | Eof)"},
           {" ? * + )? )+ , = ", "Question | Star | Plus | CloseParenQuestion | CloseParenPlus | Comma | Eq"},
           {"  x/", R"(Space " " | FirstEmptyElemTag ("x", []) | Eof)"},
           {"  x", R"(Space " " ! Unterminated tag)"},
       })
    EXPECT_EQ(fragment(L::element, input, 7), expected) << input;
}

// The rules' plain failures name the file and the span the scanner read: the byte no rule takes,
// or nothing at the end of the input.
TEST(XmlLexerDocument, PlainFailuresAreLocated) {
  // Line numbers start at one, and the character span counts columns from zero within the line. In
  // "<a><" the failure comes at the end of the input, so its span is empty: 4-4.
  for (const auto& [input, expected] : cases{
           {"<a>\n<b/>\n<</a>", "File \"t.xml\", line 3, characters 1-2: lexing: empty token"},
           {"<a>x & y</a>", "File \"t.xml\", line 1, characters 5-6: lexing: empty token"},
           {"< a>", "File \"t.xml\", line 1, characters 1-2: lexing: empty token"},
           {"<a><", "File \"t.xml\", line 1, characters 4-4: Unterminated markup"},
           {"<a", "File \"t.xml\", line 1, characters 2-2: Unterminated tag"},
       }) {
    L::token_loop loop(input, "t.xml");
    // Both callbacks ignore what they receive; only the text of the thrown Failure is compared.
    EXPECT_EQ(error_text<Failure>([&] { loop.run([](auto) {}, [](const auto&, const auto&) {}); }), expected) << input;
  }
}

TEST(XmlLexerDocument, Positions) {
  {  // the token loop stops on the root's end tag: its ">" stays unread
    const std::string text = "<?xml version='1.0'?><a>t</a>";
    L::token_loop loop(text, "t.xml");
    loop.run([](auto) {}, [](const auto&, const auto&) {});
    // The end tag "</a>" takes the last four bytes, so stopping before its ">" leaves the cursor
    // at size minus one.
    EXPECT_EQ(loop.current().cursor(), text.size() - 1);
  }
  {  // a comment starts at its "<!--"
    L::lexbuf buf(" <!-- c -->", "t.xml");
    // The first call reads the leading space and the second reads the comment.
    L::prolog(buf);
    L::prolog(buf);
    // The start position is the "<!--" at offset 1, and the current position is 11, just past
    // "-->" at the end of the input.
    EXPECT_EQ(buf.lex_start_p.pos_cnum, 1);
    EXPECT_EQ(buf.lex_curr_p.pos_cnum, 11);
  }
  for (const auto& [input, line] : std::vector<std::pair<std::string, std::int64_t>>{
           {"\n\n\n", 4}, {" SYSTEM 'a\nb'", 2}, {"\n\r\n", 3}}) {
    L::lexbuf buf(input, "t.xml");
    L::prolog(buf);
    EXPECT_EQ(buf.lex_curr_p.pos_lnum, line) << input;
  }
}

}  // namespace
}  // namespace quillon::test::xml_lexer_document_test
