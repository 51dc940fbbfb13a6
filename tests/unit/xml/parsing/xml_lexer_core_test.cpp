// The XML lexer's ground: line counting, text mode, text buffers, errors and their messages,
// token constructors, number conversion and literal checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "basics/format.hpp"
#include "../../basics/error_text.hpp"
#include "xml/parsing/xml_lexer_buffer.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_lexer_tokens.hpp"

namespace quillon::test::xml_lexer_core_test {
namespace {
namespace L = Xml_lexer;
namespace P = Xml_parser;
namespace B = Xml_basics_ast;

// A position in doc.xml given as line number, offset of that line's start, and offset of the
// character. The tests compare whole positions.
Lexing::position at(std::int64_t lnum, std::int64_t bol, std::int64_t cnum) { return {"doc.xml", lnum, bol, cnum}; }

// The error a call raises, or nothing.
template <class F>
std::optional<L::Error> lexer_error(F&& f) {
  try {
    f();
  } catch (const L::Error& e) {
    return e;
  }
  return std::nullopt;
}

// The text that report_error writes for an error kind. MessagesOfEachKind checks that an Error
// built from the same kind gives the same text.
std::string message(const L::error_kind& kind) {
  return Format::asprintf("%a", [](Format::formatter& ppf, const L::error_kind& k) { L::report_error(ppf, k); }, kind);
}

// A buffer whose current token is [from, to) of the text.
void select(L::lexbuf& buf, std::size_t from, std::size_t to) {
  buf.set_cursor(from);
  buf.start_token();
  buf.set_cursor(to);
}

// ---- Line counting and reading ----------------------------------------------------------------

TEST(XmlLexbuf, LineCountingFollowsLineFeedsOnly) {
  // Offsets: '<' 0, CR LF at 3–4 and 5–6, 'x' 7, CRs at 8 and 9, and "</a>" from 10. The range 3
  // to 7 has two line feeds, so the line goes from 1 to 3 and starts at the token's end, 7.
  L::lexbuf buf("<a>\r\n\r\nx\r\r</a>", "doc.xml");
  select(buf, 3, 7);  // two CR LF pairs
  L::update_newlines(buf);
  EXPECT_EQ(buf.lex_curr_p, at(3, 7, 7));  // the line starts at the token's end
  EXPECT_EQ(buf.lex_start_p, at(1, 0, 3));
  // In "x\r\r" no carriage return counts as a line break, so the line stays 3 and only the
  // character offset moves to 10.
  select(buf, 7, 10);  // carriage returns alone
  EXPECT_EQ(L::get_lexeme_with_newlines(buf), "x\r\r");
  EXPECT_EQ(buf.lex_curr_p, at(3, 7, 10));
  L::incr_line_num(buf);
  EXPECT_EQ(buf.lex_curr_p, at(4, 10, 10));
  L::update_lexbuf_newlines("\n\n", buf);
  EXPECT_EQ(buf.lex_curr_p.pos_lnum, 6);
  // update_loc with false adds 2 lines (6 to 8), and its last argument sets the line start that
  // many characters back from the offset: 10 - 3 = 7. With true, the line is set to 2 outright.
  L::update_loc(buf, 2, false, 3);
  EXPECT_EQ(buf.lex_curr_p, at(8, 7, 10));
  L::update_loc(buf, 2, true, 0);
  EXPECT_EQ(buf.lex_curr_p, at(2, 10, 10));
}

TEST(XmlLexbuf, FileReadInTextMode) {
  const std::string name = ::testing::TempDir() + "xml_text_mode.xml";
  {
    std::ofstream out(name, std::ios::binary);
    // Written in binary so the carriage returns reach the file. Reading turns each CR LF into LF
    // and keeps a lone CR, so "\r\r\n" becomes "\r\n".
    out << "a\r\nb\rc\r\r\n";
  }
  L::lexbuf buf = L::lexbuf::from_file(name);
  EXPECT_EQ(buf.contents(), "a\nb\rc\r\n");
  EXPECT_EQ(*buf.lex_curr_p.pos_fname, name);
  std::remove(name.c_str());
  // The file was just removed, so opening it again must raise Sys_error.
  EXPECT_THROW(L::lexbuf::from_file(name), Sys_error);
}

TEST(XmlLexbuf, TextBufferGrowsAndShrinksBack) {
  L::text_buffer b = L::make_lexing_buffer();
  EXPECT_EQ(b.name(), "lexing");
  // 1,000 bytes force the buffer to grow. Reading the contents returns them and empties the
  // buffer, and the capacity falls back to at most 256 plus 15 bytes.
  L::store_string(b, std::string(999, 'v'));
  L::store_char(b, 'w');
  EXPECT_GE(b.bytes().capacity(), 1000u);
  const std::string value = L::get_buffer_contents(b);
  EXPECT_EQ(value, std::string(999, 'v') + "w");
  EXPECT_EQ(b.bytes(), "");
  EXPECT_LE(b.bytes().capacity(), 256u + 15u);
  L::store_string(b, "ab");
  EXPECT_EQ(L::get_buffer_contents(b), "ab");
  // A second read right after the first finds the buffer already emptied.
  EXPECT_EQ(L::get_buffer_contents(b), "");
}

// ---- Errors -----------------------------------------------------------------------------------

TEST(XmlLexerError, MessagesOfEachKind) {
  const std::pair<L::error_kind, std::string> cases[] = {
      {L::Invalid_recursive_cdata{}, "Invalid recursive CData."},
      {L::Illegal_character{"Encoding", '8'}, "Illegal character ('8') during Encoding lexing."},
      {L::Illegal_character{"comment", '\001'}, "Illegal character ('\\001') during comment lexing."},
      {L::Illegal_character{"Encoding", '!'}, "Illegal character ('!') during Encoding lexing."},
      {L::Illegal_escape{"x"}, "Illegal escape (\"x\")"},
      {L::Invalid_int32{"0x100000000"}, "Invalid int32 (0x100000000)"},
      {L::Invalid_sequence{"comment", "--"}, "Invalid sequence \"--\" in comment."},
      {L::Invalid_xml_name{"1abc"}, "Invalid XML name \"1abc\"."},
      {L::Invalid_pi_target{"xml-stylesheet"}, "Invalid PI target \"xml-stylesheet\"."},
      {L::Unknown_entity{"e"}, "Unknown entity \"e\"."},
      {L::Unterminated{"PI"}, "Unterminated PI"},
  };
  for (const auto& [kind, text] : cases) {
    EXPECT_EQ(message(kind), text);
    EXPECT_EQ(L::Error(kind, at(1, 0, 0), at(1, 0, 1)).message(), text);
  }
}

TEST(XmlLexerError, UnterminatedConstructsReportTheirOpening) {
  L::lexbuf buf("<!-- a", "doc.xml");
  // comment_start records where "<!--" opened, at offsets 0 to 4. The unterminated-comment error
  // reports that range rather than the current token, 4 to 6.
  buf.comment_start = {{at(1, 0, 0), at(1, 0, 4)}};
  select(buf, 4, 6);
  const auto e = lexer_error([&] { L::unterminated_comment(buf); });
  ASSERT_TRUE(e);
  EXPECT_EQ(message(e->kind), "Unterminated Comment");
  EXPECT_EQ(e->start, at(1, 0, 0));
  EXPECT_EQ(e->end, at(1, 0, 4));
  // Nothing records character data: the current token's positions.
  const auto c = lexer_error([&] { L::unterminated_char_data(buf); });
  ASSERT_TRUE(c);
  EXPECT_EQ(message(c->kind), "Unterminated CharData");
  EXPECT_EQ(c->start, at(1, 0, 4));
  EXPECT_EQ(c->end, at(1, 0, 6));
  const std::pair<void (*)(const L::lexbuf&), std::string> names[] = {
      {L::unterminated_ignore, "Unterminated Ignore"}, {L::unterminated_pi, "Unterminated PI"},
      {L::unterminated_cdata, "Unterminated CData"},   {L::unterminated_att_value, "Unterminated AttValue"}};
  // The reference is bound through an init-capture because a structured binding cannot be captured
  // directly before C++20.
  for (const auto& [raise, text] : names) EXPECT_EQ(error_text<L::Error>([&, &raise = raise] { raise(buf); }), text);
}

// ---- Token constructors -----------------------------------------------------------------------

TEST(XmlLexerTokens, NameConstructorsCheckTheNameAtTheTokensPositions) {
  L::lexbuf buf("<!ELEMENT 1abc", "doc.xml");
  // Selects "1abc", offsets 10 to 14, so the name error carries the token's own positions.
  select(buf, 10, 14);
  const auto e = lexer_error([&] { L::token_of_element_name(buf, "1abc"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(message(e->kind), "Invalid XML name \"1abc\".");
  EXPECT_EQ(e->start, at(1, 0, 10));
  EXPECT_EQ(e->end, at(1, 0, 14));
  EXPECT_EQ(L::token_of_element_name(buf, "a"), P::token(P::ElementName{"a"}));
  EXPECT_EQ(L::token_of_etag_name(buf, "xml:lang"), P::token(P::ETag{"xml:lang"}));
  EXPECT_EQ(L::token_of_entityref(buf, "amp"), P::token(P::EntityRef{"amp"}));
  // An entity reference named "xml" is refused like an invalid name.
  EXPECT_TRUE(lexer_error([&] { L::token_of_entityref(buf, "xml"); }));
  // An Nmtoken may start with a digit, so "1abc" is not checked as a name here.
  EXPECT_EQ(L::token_of_nm_token(buf, "1abc"), P::token(P::Nmtoken{"1abc"}));
  EXPECT_EQ(L::token_of_sdd_decl("no"), P::token(P::SDDecl{false}));
  // Only "yes" and "no" are expected; another word such as "maybe" raises Invalid_argument instead
  // of a lexer error.
  EXPECT_THROW(L::token_of_sdd_decl("maybe"), Invalid_argument);
}

TEST(XmlLexerTokens, Int32Conversion) {
  struct number_case {
    std::string text;
    std::optional<std::int32_t> value;
  };
  // Decimal text above 2147483647 is refused. Hex text is taken as 32 bits and wraps, so
  // 0xFFFFFFFF gives -1 and 0x80000000 gives the minimum. Leading zeros do not count towards the
  // limit in either base.
  const std::vector<number_case> cases = {
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {std::string(33, '0') + "65", 65},
      {"0", 0},
      {"0xFFFFFFFF", -1},
      {"0xffffffff", -1},
      {"0x80000000", -2147483647 - 1},
      {"0x7fffffff", 2147483647},
      {"0x100000000", std::nullopt},
      {"0x" + std::string(40, '0') + "26", 38},
  };
  for (const auto& c : cases) {
    // The value is compared only when the conversion returns. A refused text skips the comparison
    // and shows up as an error with the exact text and the two positions passed in.
    const auto e = lexer_error([&] { EXPECT_EQ(L::int32_of_string(at(1, 0, 3), at(1, 0, 9), c.text), c.value); });
    EXPECT_EQ(e.has_value(), !c.value.has_value()) << c.text;
    if (e) {
      EXPECT_EQ(message(e->kind), "Invalid int32 (" + c.text + ")");
      EXPECT_EQ(e->start, at(1, 0, 3));
      EXPECT_EQ(e->end, at(1, 0, 9));
    }
  }
}

TEST(XmlLexerTokens, CharacterReferences) {
  L::lexbuf buf("&#x100000000;", "doc.xml");
  select(buf, 0, 13);
  EXPECT_EQ(L::token_of_dec_char_ref(buf, "2147483647"), P::token(P::CharRef{2147483647}));
  // Hex text comes without its prefix, yet the error message writes it with "0x". Both errors end
  // at the selected token's end, 13.
  EXPECT_EQ(L::token_of_hex_char_ref(buf, "FFFFFFFF"), P::token(P::CharRef{-1}));
  EXPECT_EQ(error_text<L::Error>([&] { L::token_of_dec_char_ref(buf, "2147483648"); }), "Invalid int32 (2147483648)");
  const auto e = lexer_error([&] { L::token_of_hex_char_ref(buf, "100000000"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(message(e->kind), "Invalid int32 (0x100000000)");
  EXPECT_EQ(e->end, at(1, 0, 13));
}

TEST(XmlLexerTokens, ProcessingInstructions) {
  L::lexbuf buf("<?t x?>", "doc.xml");
  select(buf, 0, 5);
  // Refused PI targets are reported from the selected token's start, offset 0.
  for (const std::string target : {"xml-stylesheet", "1a", "xml"}) {
    const auto e = lexer_error([&] { L::token_of_pi(buf, target, "x"); });
    ASSERT_TRUE(e) << target;
    EXPECT_EQ(message(e->kind), "Invalid PI target \"" + target + "\".");
    EXPECT_EQ(e->start, at(1, 0, 0));
  }
  EXPECT_EQ(L::token_of_pi(buf, "xml:foo", "a b"), P::token(P::PI{{"xml:foo", "a b"}}));
  EXPECT_EQ(L::make_pi_target(buf, "XML"), "XML");
}

TEST(XmlLexerTokens, TagsAndQuotes) {
  const Xml_lexer_types::attributes atts = {{"b", {B::Att_value_text{"1"}}}};
  EXPECT_EQ(L::token_of_start_tag(L::Scanned_empty_element_tag{"a", atts}), P::token(P::EmptyElemTag{{"a", atts}}));
  EXPECT_EQ(L::token_of_start_tag(L::Scanned_start_tag{"a", atts}), P::token(P::STag{{"a", atts}}));
  EXPECT_EQ(L::token_of_first_start_tag(L::Scanned_empty_element_tag{"a", atts}),
            P::token(P::FirstEmptyElemTag{{"a", atts}}));
  EXPECT_EQ(L::token_of_first_start_tag(L::Scanned_start_tag{"a", {}}), P::token(P::FirstSTag{{"a", {}}}));
  // unquote_token strips one pair of matching quotes, single or double, and keeps the other kind
  // inside. A lone quote, mismatched quotes, an unquoted text and an empty text raise
  // Invalid_argument.
  EXPECT_EQ(L::unquote_token("'a\"b'"), "a\"b");
  EXPECT_EQ(L::unquote_token("\"\""), "");
  for (const std::string bad : {"'", "'a\"", "abca", ""}) EXPECT_THROW(L::unquote_token(bad), Invalid_argument) << bad;
}

// ---- Literal checks ---------------------------------------------------------------------------

TEST(XmlLexerLiterals, ChecksReportTheLiteralsPositions) {
  const Lexing::position s = at(2, 10, 15), e = at(2, 10, 22);
  struct literal_case {
    void (*check)(const Lexing::position&, const Lexing::position&, const std::string&);
    std::string text;
    std::string error;  // "" when accepted
  };
  // Every refused case names the literal's first character, such as the opening quote of "a{b" or
  // the '8' of "8bit". Errors carry the positions passed in, not those of a buffer.
  const std::vector<literal_case> cases = {
      {L::check_enc_name_literal, "UTF-8", ""},
      {L::check_enc_name_literal, "UTF-8!", ""},
      {L::check_enc_name_literal, "8bit", "Illegal character ('8') during Encoding lexing."},
      {L::check_pubid_literal, "\"-//A//B\"", ""},
      {L::check_pubid_literal, "'-//A//B'", ""},
      {L::check_pubid_literal, "'a'b'", ""},
      {L::check_pubid_literal, "\"a{b\"", "Illegal character ('\"') during PubId lexing."},
      {L::check_pubid_literal, "\"ab", "Illegal character ('\"') during PubId lexing."},
      {L::check_pubid_literal, "-//A", "Illegal character ('-') during PubId lexing."},
      {L::check_att_value_literal, "\"a'b\"", ""},
      {L::check_att_value_literal, "'a\"b'", ""},
      {L::check_att_value_literal, "'a<b'", "Illegal character ('\\'') during AttValue lexing."},
      {L::check_att_value_literal, "\"a&b\"", "Illegal character ('\"') during AttValue lexing."},
  };
  for (const auto& c : cases) {
    const auto error = lexer_error([&] { c.check(s, e, c.text); });
    EXPECT_EQ(error ? message(error->kind) : "", c.error) << c.text;
    if (error) {
      EXPECT_EQ(error->start, s);
      EXPECT_EQ(error->end, e);
    }
  }
  // Both return the text unchanged; the public id keeps its quotes.
  EXPECT_EQ(L::make_enc_name(s, e, "ISO-8859-1"), "ISO-8859-1");
  EXPECT_EQ(L::make_pubid_literal(s, e, "'x'"), "'x'");
  // An empty literal is the scanner's failure, at the literal's positions as the checks' errors.
  try {
    // An empty literal fails differently from the checks: it raises a Located_failure rather than
    // a lexer error.
    L::check_enc_name_literal(s, e, "");
    ADD_FAILURE() << "an empty encoding name was accepted";
  } catch (const L::Located_failure& f) {
    EXPECT_EQ(f.text, "lexing: empty token");
    EXPECT_EQ(f.start, s);
    EXPECT_EQ(f.end, e);
  }
}

TEST(XmlLexerLiterals, NameOfNmtokenReadsUpToAZeroByte) {
  const Lexing::position s = at(1, 0, 1), e = at(1, 0, 4);
  // The buffer is read only up to its zero byte, so "a\0b" yields the name "a".
  L::lexbuf buf(std::string("a\0b", 3));
  EXPECT_EQ(L::name_of_nmtoken_checker(s, e, buf), "a");
  struct name_case {
    std::string text, refused;
  };
  // Characters such as '-', '.', digits and 0xB7 may follow a name's first character. "1ab", "a b"
  // and "xml" are refused with the whole text quoted, and the empty text is refused as the name
  // "".
  const std::vector<name_case> cases = {
      {"abc", ""}, {"xml:lang", ""}, {"a-1.b\xB7", ""}, {"1ab", "1ab"}, {"a b", "a b"}, {"xml", "xml"}, {"", ""},
  };
  for (const auto& c : cases) {
    L::lexbuf text(c.text);
    const auto error = lexer_error([&] { EXPECT_EQ(L::name_of_nmtoken_checker(s, e, text), c.text); });
    if (c.text.empty() || !c.refused.empty()) {
      ASSERT_TRUE(error) << c.text;
      EXPECT_EQ(message(error->kind), Format::sprintf("Invalid XML name %S.", c.refused));
      EXPECT_EQ(error->start, s);
    } else {
      EXPECT_FALSE(error) << c.text;
    }
  }
}

}  // namespace
}  // namespace quillon::test::xml_lexer_core_test
