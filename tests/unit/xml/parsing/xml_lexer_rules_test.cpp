// The XML lexer's inner rules, each called on a buffer positioned where its caller calls it; every
// case checks what the rule gives, the byte it stops at, and the line count it leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../../basics/error_text.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_lexer_rules.hpp"

namespace quillon::test::xml_lexer_rules_test {
namespace {
namespace L = Xml_lexer;
namespace B = Xml_basics_ast;

// A compact form of the values: T(text), E(entity), C(code).
std::string shown(const B::reference& r) {
  // Any reference that is not a character reference is read as an entity reference.
  if (const auto* c = std::get_if<B::Char_ref>(&r)) return "C(" + std::to_string(c->code) + ")";
  return "E(" + std::get<B::Entity_ref>(r).name + ")";
}
// The pieces are joined with no separator, so b='x&amp;y' shows as T(x)E(amp)T(y) and an empty
// value shows as nothing.
std::string shown(const B::att_value& v) {
  std::string s;
  for (const auto& piece : v) {
    if (const auto* t = std::get_if<B::Att_value_text>(&piece))
      s += "T(" + t->value + ")";
    else
      s += shown(std::get<B::Att_value_reference>(piece).value);
  }
  return s;
}
std::string shown(const L::scanned_tag& tag) {
  const bool empty = std::holds_alternative<L::Scanned_empty_element_tag>(tag);
  // Alternative 0 is read when the tag is an empty element tag, and alternative 1 otherwise. The
  // name and attributes are copied into a pair.
  const auto& [name, atts] = empty ? std::pair(std::get<0>(tag).name, std::get<0>(tag).attributes)
                                   : std::pair(std::get<1>(tag).name, std::get<1>(tag).attributes);
  std::string s = (empty ? "empty " : "start ") + name + ":";
  // Attributes are listed in the order the rule returns them, duplicates included, as in the
  // b=T(1) b=T(2) case.
  for (const auto& [att, value] : atts) s += " " + att + "=" + shown(value);
  return s;
}
// The token must be character data; its text and references are shown in order.
std::string shown(const Xml_parser::token& t) {
  std::string s;
  Intercal::iter([&](const std::string& text) { s += "T(" + text + ")"; },
                 [&](const B::reference& r) { s += shown(r); }, std::get<Xml_parser::CharDataIntercal>(t).value);
  return s;
}

struct rule_case {
  std::string input;
  // This is the byte just after what the caller has already read, such as 2 after "<a" or 4 after
  // "<!--".
  std::size_t start;     // where the rule starts
  std::string expected;  // the value shown, or the error or failure: "message @start-end"
  // It is checked only when the rule returns, which is why failing cases leave the default of 0.
  std::size_t stop = 0;  // the byte the buffer stands at afterwards
  std::int64_t lnum = 1;
  // The offset where the current line begins. In "<!-- a\nb\nc -->" the second line feed is at 8,
  // so it is 9.
  std::int64_t bol = 0;
};

// Runs `rule` on a buffer over the case's input; `open` records the construct's opening as the
// calling rule does, over the bytes before the start.
template <class Rule>
void check(const std::vector<rule_case>& cases, Rule&& rule, L::open_construct L::lexbuf::*open = nullptr) {
  for (const auto& c : cases) {
    // The buffer is built without a file name and then moved to the case's start.
    L::lexbuf buf(c.input);
    buf.set_cursor(c.start);
    // The opening is recorded from offset 0 to the start. That is why comment, PI, CDATA and
    // ignore failures report @0-start, such as @0-4 after "<!--".
    if (open != nullptr) {
      Lexing::position opening = buf.lex_curr_p;
      opening.pos_cnum = 0;
      buf.*open = {{opening, buf.lex_curr_p}};
    }
    std::string got;
    // This flag is cleared only once the rule returns, so a thrown error skips the position
    // checks.
    bool failed = true;
    try {
      got = rule(buf);
      failed = false;
    } catch (const L::Error& e) {
      // Both kinds of throw carry start and end positions, and only their offsets are shown.
      got = e.message() + " @" + std::to_string(e.start.pos_cnum) + "-" + std::to_string(e.end.pos_cnum);
    } catch (const L::Located_failure& e) {
      got = e.text + " @" + std::to_string(e.start.pos_cnum) + "-" + std::to_string(e.end.pos_cnum);
    }
    EXPECT_EQ(got, c.expected) << c.input;
    if (failed) continue;
    EXPECT_EQ(buf.cursor(), c.stop) << c.input;
    EXPECT_EQ(buf.lex_curr_p.pos_lnum, c.lnum) << c.input;
    EXPECT_EQ(buf.lex_curr_p.pos_bol, c.bol) << c.input;
  }
}

// A body rule, giving the text its buffer collected.
auto body(void (*rule)(L::lexbuf&), L::text_buffer L::lexbuf::*text) {
  // The pointers to the rule and the buffer member are captured by value. After the rule runs, the
  // text it gathered is read back, so check can compare it as a string.
  return [=](L::lexbuf& buf) {
    rule(buf);
    return L::get_buffer_contents(buf.*text);
  };
}

TEST(XmlLexerRules, TagsAndAttributeValues) {
  const std::vector<rule_case> cases = {
      {"<a b='1' c='2'>", 2, "start a: b=T(1) c=T(2)", 14},
      {"<a b=''/>", 2, "empty a: b=", 8},
      {"<a >", 2, "start a:", 3},
      {"<a b = '1'  />", 2, "empty a: b=T(1)", 13},
      {"<a\n  b='1'>", 2, "start a: b=T(1)", 10, 2, 5},
      {"<a b='x\ny'>", 2, "start a: b=T(x\ny)", 10, 2, 8},
      {"<a b='1'c='2'>", 2, "start a: b=T(1)", 8},
      {"<a b='x&amp;y'>", 2, "start a: b=T(x)E(amp)T(y)", 14},
      {"<a b='&#65;&#x42;'>", 2, "start a: b=C(65)C(66)", 18},
      {"<a b='a & b < c'>", 2, "start a: b=T(a & b < c)", 16},
      {"<a b=\"it's\" c='\"'>", 2, "start a: b=T(it's) c=T(\")", 17},
      {"<a b='&#X41;&#;&c'>", 2, "start a: b=T(&#X41;&#;&c)", 18},
      {"<a b='1' b='2'>", 2, "start a: b=T(1) b=T(2)", 14},
      {"<a xml:lang='en'>", 2, "start a: xml:lang=T(en)", 16},
      {"<a b=1>", 2, "lexing: empty token @4-5"},
      {"<a b>", 2, "lexing: empty token @4-5"},
      {"<a b='1", 2, "Unterminated AttValue @4-6"},
      {"<a b", 2, "Unterminated tag attribute @4-4"},
      {"<a", 2, "Unterminated tag @2-2"},
      {"<a b='&xml;'>", 2, "Invalid XML name \"xml\". @6-11"},
      {"<a b='&#2147483648;'>", 2, "Invalid int32 (2147483648) @6-19"},
      {"<a xml='1'>", 2, "Invalid XML name \"xml\". @3-6"},
  };
  // The tag rule is entered after the name "a" with an empty attribute list. A malformed reference
  // such as &#X41; with an upper-case X stays in the value as text.
  check(cases, [](L::lexbuf& buf) { return shown(L::tag_attributes("a", {}, buf)); });
}

TEST(XmlLexerRules, CharacterData) {
  const std::vector<rule_case> cases = {
      {"</a>", 0, "", 0},
      {"a&amp;b</a>", 0, "T(a)E(amp)T(b)", 7},
      {"&lt;&gt;<", 0, "E(lt)E(gt)", 8},
      {"&#38;<", 0, "C(38)", 5},
      {"&#x26;<", 0, "C(38)", 6},
      {"&#x0026;<", 0, "C(38)", 8},
      {"&#0;<", 0, "C(0)", 4},
      {"&#xFFFFFFFF;<", 0, "C(-1)", 12},
      {"&#2147483648;<", 0, "Invalid int32 (2147483648) @0-13"},
      {"a&#x100000000;<", 0, "Invalid int32 (0x100000000) @1-14"},
      {"&#X41;", 0, "", 0},
      {"x & y", 0, "T(x )", 2},
      {"a]]b<", 0, "T(a]]b)", 4},
      {"a]]>b<", 0, "Invalid sequence \"]]>\" in CharData. @0-5"},
      {"]]><", 0, "Invalid sequence \"]]>\" in CharData. @0-3"},
      {"&amp;x]]]><", 0, "Invalid sequence \"]]>\" in CharData. @0-10"},
      {"&xml;<", 0, "Invalid XML name \"xml\". @0-5"},
      {"&xmlfoo;<", 0, "E(xmlfoo)", 8},
      // Lines are counted, each starting after its line feed.
      {"a\r\nb<", 0, "T(a\r\nb)", 4, 2, 3},
      {"a\n&amp;\nbc<", 0, "T(a\n)E(amp)T(\nbc)", 10, 3, 8},
      {"abc", 0, "Unterminated CharData @0-3"},
  };
  // With the flag false, character data must end at a "<". So "abc" fails as unterminated, and
  // "&#X41;" stops at 0 with nothing. "&#xFFFFFFFF;" fits in 32 bits and reads as -1, while
  // 2147483648 or 0x100000000 fail.
  check(cases, [](L::lexbuf& buf) { return shown(L::in_char_data_or_references(false, {}, buf)); });
  const std::vector<rule_case> whole = {
      {"x<y", 0, "Unterminated CharData @0-1"},
      {"AT&T", 0, "Unterminated CharData @0-2"},
      {"a&amp;", 0, "T(a)E(amp)", 6},
      {"", 0, "", 0},
  };
  // With the flag true, the end of the input also ends the data, so "a&amp;" and the empty input
  // succeed. A stray "<" or "&" still fails.
  check(whole, [](L::lexbuf& buf) { return shown(L::in_char_data_or_references(true, {}, buf)); });
}

TEST(XmlLexerRules, Comments) {
  const std::vector<rule_case> cases = {
      {"<!---->", 4, "", 6},
      {"<!-- a - b -->", 4, " a - b ", 13},
      {"<!-- x=1 -->", 4, " x=1 ", 11},
      {"<!--\t\r-->", 4, "\t\r", 8},
      {"<!-- a\nb\nc -->", 4, " a\nb\nc ", 13, 3, 9},
      {"<!-- a -- b -->", 4, "Invalid sequence \"--\" in comment. @0-4"},
      {"<!-- a --->", 4, "Invalid sequence \"--\" in comment. @0-4"},
      {"<!-- \x01 -->", 4, "Illegal character ('\\001') during comment lexing. @0-4"},
      {"<!-- a", 4, "Unterminated comment @0-4"},
      {"<!-- a --", 4, "Unterminated comment @0-4"},
  };
  // The gathered text leaves out the closing "-->". A "--" inside the text fails over the opening
  // 0-4 that check recorded.
  check(cases, body(L::in_comment, &L::lexbuf::comment_buffer), &L::lexbuf::comment_start);
}

TEST(XmlLexerRules, ProcessingInstructions) {
  const std::vector<rule_case> cases = {
      {"<?target?>", 8, "", 9},
      {"<?target ?>", 8, "", 10},
      {"<?target   a b  ?>", 8, "a b  ", 17},
      {"<?target a?b?>", 8, "a?b", 13},
      {"<?target a?" "?>", 8, "a?", 12},
      {"<?target ?" "?" "?>", 8, "?" "?", 12},
      {"<?target a>b?>", 8, "a>b", 13},
      {"<?target href='x'?>", 8, "href='x'", 18},
      {"<?target a\x01" "b?>", 8, "a\x01" "b", 13},
      {"<?target a\nb?>", 8, "a\nb", 13, 2, 11},
      {"<?target\n a?\n?>", 8, "a?\n", 14, 3, 13},
      {"<?target=1?>", 8, "lexing: empty token @8-9"},
      {"<?target x", 8, "Unterminated PI @0-8"},
      {"<?target x?", 8, "Unterminated PI @0-8"},
      {"<?target?", 8, "Unterminated PI @0-8"},
      {"<?target", 8, "Unterminated PI @0-8"},
  };
  // White space after the target is dropped, but trailing white space is kept, so "<?target   a b
  // ?>" gives "a b  ". A "?" or ">" on its own stays in the text.
  check(cases, body(L::in_pi, &L::lexbuf::pi_buffer), &L::lexbuf::pi_start);
}

TEST(XmlLexerRules, CdataSections) {
  const std::vector<rule_case> cases = {
      {"<![CDATA[]]>", 9, "", 11},
      {"<![CDATA[a]]]>", 9, "a]", 13},
      {"<![CDATA[]]]]>", 9, "]]", 13},
      {"<![CDATA[a]]b]]>", 9, "a]]b", 15},
      {"<![CDATA[<x a='1'>&amp;</x>]]>", 9, "<x a='1'>&amp;</x>", 29},
      {"<![CDATA[a=b ?>]]>", 9, "a=b ?>", 17},
      {"<![CDATA[a]]\nb]]>", 9, "a]]\nb", 16, 2, 13},
      {"<![CDATA[\x02]]>", 9, "\x02", 12},
      {"<![CDATA[abc", 9, "Unterminated CData @0-9"},
      {"<![CDATA[abc]]", 9, "Unterminated CData @0-9"},
  };
  // Brackets before the final "]]>" belong to the text, so "a]]]>" gives "a]" and "a]]b" passes
  // through whole.
  check(cases, body(L::in_cdata, &L::lexbuf::cdata_buffer), &L::lexbuf::cdata_start);
}

TEST(XmlLexerRules, IgnoredSections) {
  // deep adds 100000 nested openings after the section's own, none of them closed, and the case
  // still expects the unterminated failure.
  const std::string deep = "<![IGNORE[" + [] {
    std::string s;
    for (int i = 0; i < 100000; ++i) s += "<![";
    return s;
  }();
  // Each nested "<![" opens a level that needs its own "]]>". So "<![<![x]]>]]>y]]>z" ends at 27,
  // before the z.
  const std::vector<rule_case> cases = {
      {"<![IGNORE[]]>", 10, "", 13},
      {"<![IGNORE[ a <![ b ]]> c ]]>", 10, " a <![ b ]]> c ", 28},
      {"<![IGNORE[<![<![x]]>]]>y]]>z", 10, "<![<![x]]>]]>y", 27},
      {"<![IGNORE[ a ]]]>", 10, " a ]", 17},
      {"<![IGNORE[ a]]b ]]>", 10, " a]]b ", 19},
      {"<![IGNORE[ x<!y ]]>", 10, " x<!y ", 19},
      {"<![IGNORE[ <!<![ a ]]> ]]>", 10, " <!<![ a ]]> ", 26},
      {"<![IGNORE[ a=1\n]]\n]]>", 10, " a=1\n]]\n", 21, 3, 18},
      {"<![IGNORE[ a <![ b ]]>", 10, "Unterminated ignore @0-10"},
      {"<![IGNORE[ a <!", 10, "Unterminated Ignore @0-10"},
      {"<![IGNORE[ a ]]", 10, "Unterminated Ignore @0-10"},
      {deep, 10, "Unterminated ignore @0-10"},
  };
  check(cases, body(L::in_ignore, &L::lexbuf::ignore_buffer), &L::lexbuf::ignore_start);
}

// The helpers, entered where their callers enter them.
TEST(XmlLexerRules, HelpersStartAfterTheirPendingBytes) {
  L::lexbuf buf("<!-- a -->");
  buf.set_cursor(9);
  // The helper is entered at offset 9, on the ">" after "--", and the cursor is checked to stay at
  // 9.
  L::in_comment_after_dashes(buf);
  EXPECT_EQ(buf.cursor(), 9u);
  L::lexbuf pi("<?t a?b?>");
  pi.set_cursor(6);
  // The helper is entered at offset 6, just after the "?" in "a?b". The pending "?" goes into the
  // buffer before the "b" that follows.
  L::in_pi_after_question(pi);
  EXPECT_EQ(L::get_buffer_contents(pi.pi_buffer), "?b");
  L::lexbuf cdata("]]]>");
  cdata.set_cursor(2);
  // The helper is entered after two brackets, and the buffer ends up holding one "]".
  L::in_cdata_after_brackets(cdata);
  EXPECT_EQ(L::get_buffer_contents(cdata.cdata_buffer), "]");
  L::lexbuf ignore("<![x]]>]]>");
  ignore.set_cursor(2);
  // The helper is entered after "<!". The whole nested section "<![x]]>" is gathered, and the
  // outer "]]>" ends the rule at offset 10.
  L::in_ignore_after_lt_bang(ignore);
  EXPECT_EQ(L::get_buffer_contents(ignore.ignore_buffer), "<![x]]>");
  EXPECT_EQ(ignore.cursor(), 10u);
  // With no "]]>" left, the right-bracket helper throws an Error, and error_text gives its bare
  // message.
  EXPECT_EQ(error_text<L::Error>([] {
              L::lexbuf b("x");
              L::in_ignore_after_right_brackets(b);
            }),
            "Unterminated ignore");
}

}  // namespace
}  // namespace quillon::test::xml_lexer_rules_test
