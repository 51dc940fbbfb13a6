// The XML lexer's document rules (Xml_lexer::start, prolog, element, in_markup): re2c automata,
// one rule per row, longest match first and the earlier rule on a tie.
#include "xml/parsing/xml_lexer_document.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_lexer_rules.hpp"
#include "xml/parsing/xml_lexer_tokens.hpp"

namespace quillon::Xml_lexer {

namespace {

using byte = unsigned char;
namespace P = Xml_parser;

/*!re2c
  re2c:define:YYCTYPE = "unsigned char";
  re2c:yyfill:enable = 0;
  re2c:eof = 0;
  re2c:flags:tags = 1;

  ws = [\t\n\r ];
  name_start = [:A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\xFF];
  name_byte = name_start | [-.0-9\xB7];
  name = name_start name_byte*;
  hex = [0-9A-Fa-f];
  eq = ws* "=" ws*;
  version_num = "1." [0-9]+;
  enc_name = [A-Za-z] [A-Za-z0-9._-]*;
  system_literal = ["] [^"]* ["] | ['] [^']* ['];
  pubid_byte_sq = [\n\r\x20\x21\x23-\x25\x28-\x3B\x3D\x3F-\x5A\x5F\x61-\x7A];
  pubid_byte = pubid_byte_sq | ['];
  pubid_literal = ["] pubid_byte* ["] | ['] pubid_byte_sq* ['];
*/

// The scan of one token: the buffer's token starts at the cursor, the automaton reads from there.
struct scan {
  explicit scan(lexbuf& b)
      : buf(b), base(reinterpret_cast<const byte*>(b.contents().data())), limit(base + b.contents().size()) {
    buf.start_token();
    tok = base + buf.cursor();
  }
  lexbuf& buf;
  const byte* const base;
  const byte* const limit;
  const byte* tok;

  // The token ends at p; its line feeds are counted when `lines` says so.
  void to(const byte* p, bool lines = false) {
    buf.set_cursor(static_cast<std::size_t>(p - base));
    if (lines) update_newlines(buf);
  }
  std::string text(const byte* from, const byte* end) const { return std::string(view(from, end)); }
  std::string_view view(const byte* from, const byte* end) const {
    return std::string_view(reinterpret_cast<const char*>(from), static_cast<std::size_t>(end - from));
  }
};

// A plain failure over what the scanner read of the token, up to `end`.
[[noreturn]] void fail(const scan& s, const byte* end, const char* text) {
  fail_at_token(s.buf, static_cast<std::size_t>(end - s.base), text);
}
[[noreturn]] void empty_token(const scan& s, const byte* end) { fail(s, end, "lexing: empty token"); }

// A construct read by an inner rule: its opening is recorded, the rule runs, `closing` more bytes
// (its ">") are read, and the token starts again at the opening.
template <class Rule>
void inner(lexbuf& buf, open_construct& record, Rule rule, std::size_t closing) {
  const Lexing::position opening = buf.lex_start_p;
  record = {{opening, buf.lex_curr_p}};
  rule(buf);
  buf.set_cursor(buf.cursor() + closing);
  buf.lex_start_p = opening;
}

P::token comment(lexbuf& buf, std::size_t closing) {
  inner(buf, buf.comment_start, in_comment, closing);
  return token_of_comment(get_buffer_contents(buf.comment_buffer));
}

P::token pi(lexbuf& buf, std::string target, std::size_t closing) {
  inner(buf, buf.pi_start, in_pi, closing);
  return token_of_pi(buf, std::move(target), get_buffer_contents(buf.pi_buffer));
}

// After a tag's name: its attributes; the token starts again at the name. The name and the
// attributes are made in the tag the token takes.
P::token tag(lexbuf& buf, std::string_view name, bool first) {
  const Lexing::position opening = buf.lex_start_p;
  Xml_lexer_types::token_tag t{make_xml_name(buf, name), std::move(buf.spare_attributes)};
  t.second.clear();
  const bool empty = read_tag_attributes(t.second, buf);
  buf.lex_start_p = opening;
  return token_of_tag(first, empty, std::move(t));
}

// After ">" or a run of white space that ends at `end`: Eof when only white space is left.
bool only_space_left(const scan& s, const byte* end) {
  while (end < s.limit && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
  return end == s.limit;
}

}  // namespace

Xml_lexer_types::start_document start(lexbuf& buf) {
  scan s(buf);
  const byte* YYCURSOR = s.tok;
  const byte* YYMARKER = YYCURSOR;
  const byte* const YYLIMIT = s.limit;
  (void)YYMARKER;
  using Xml_lexer_types::start_document;
  /*!re2c
    ws+ { s.to(YYCURSOR, true); return start_document::Start_prolog; }
    "<!" | "<?" { s.to(YYCURSOR); return start_document::Start_prolog; }
    "<" { s.to(YYCURSOR); return start_document::Start_element; }
    $ { empty_token(s, YYCURSOR); }
    * { empty_token(s, YYCURSOR); }
  */
}

Xml_parser::token prolog(lexbuf& buf) {
  scan s(buf);
  const byte* YYCURSOR = s.tok;
  const byte* YYMARKER = YYCURSOR;
  const byte* const YYLIMIT = s.limit;
  (void)YYMARKER;
  const byte *n = nullptr, *ne = nullptr, *l = nullptr, *p = nullptr, *pe = nullptr;
  /*!stags:re2c format = "[[maybe_unused]] const byte* @@ = nullptr;\n"; */
  /*!re2c
    "<?xml" { s.to(YYCURSOR); return P::XmlDeclStart{}; }
    ws+ "version" eq @n (["] version_num ["] | ['] version_num [']) {
      s.to(YYCURSOR, true);
      return P::VersionInfo{s.text(n + 1, YYCURSOR - 1)};
    }
    ws+ "encoding" eq @n (["] enc_name ["] | ['] enc_name [']) {
      s.to(YYCURSOR, true);
      return P::EncodingDecl{s.text(n + 1, YYCURSOR - 1)};
    }
    ws+ "standalone" eq @n (["] ("yes" | "no") ["] | ['] ("yes" | "no") [']) {
      s.to(YYCURSOR, true);
      return token_of_sdd_decl(s.text(n + 1, YYCURSOR - 1));
    }
    ws* "?>" { s.to(YYCURSOR, true); return P::XmlDeclEnd{}; }
    ws* ">" { s.to(YYCURSOR, true); return P::GT{}; }

    "<!--" { s.to(YYCURSOR); return comment(buf, 1); }
    "<?" @n name { s.to(YYCURSOR); return pi(buf, s.text(n, YYCURSOR), 1); }
    ws+ { s.to(YYCURSOR, true); return P::Space{s.text(s.tok, YYCURSOR)}; }
    eq { s.to(YYCURSOR, true); return P::Eq{}; }

    "<!DOCTYPE" ws+ @n name { s.to(YYCURSOR, true); return token_of_doctype_name(buf, s.text(n, YYCURSOR)); }
    ws+ "SYSTEM" ws+ @l system_literal { s.to(YYCURSOR, true); return P::ExternalIDSystem{s.text(l, YYCURSOR)}; }
    ws+ "PUBLIC" ws+ @p pubid_literal @pe ws+ @l system_literal {
      s.to(YYCURSOR, true);
      return P::ExternalIDPublic{{s.text(p, pe), s.text(l, YYCURSOR)}};
    }
    ws* "[" { s.to(YYCURSOR, true); return P::OpenBracket{}; }
    "%" @n name ";" { s.to(YYCURSOR); return token_of_pe_reference(buf, s.text(n, YYCURSOR - 1)); }

    "<!ELEMENT" ws+ @n name @ne ws+ { s.to(YYCURSOR, true); return token_of_element_name(buf, s.text(n, ne)); }
    "(" ws* { s.to(YYCURSOR, true); return P::OpenParen{}; }
    "#PCDATA" { s.to(YYCURSOR); return P::PCDATA{}; }
    ws* "|" ws* { s.to(YYCURSOR, true); return P::Bar{}; }
    name_byte+ { s.to(YYCURSOR); return token_of_nm_token(buf, s.text(s.tok, YYCURSOR)); }
    ws* ")*" ws* { s.to(YYCURSOR, true); return P::CloseParenStar{}; }
    "?" { s.to(YYCURSOR); return P::Question{}; }
    "*" { s.to(YYCURSOR); return P::Star{}; }
    "+" { s.to(YYCURSOR); return P::Plus{}; }
    ws* ")?" ws* { s.to(YYCURSOR, true); return P::CloseParenQuestion{}; }
    ws* ")+" ws* { s.to(YYCURSOR, true); return P::CloseParenPlus{}; }
    ws* "," ws* { s.to(YYCURSOR, true); return P::Comma{}; }
    ws* ")" { s.to(YYCURSOR, true); return P::CloseParen{}; }

    "<!ATTLIST" ws+ @n name { s.to(YYCURSOR, true); return token_of_attlist_name(buf, s.text(n, YYCURSOR)); }
    "NOTATION" ws+ "(" ws* @n name {
      s.to(YYCURSOR, true);
      return token_of_notation_type_name(buf, s.text(n, YYCURSOR));
    }
    "#REQUIRED" { s.to(YYCURSOR); return P::REQUIRED{}; }
    "#IMPLIED" { s.to(YYCURSOR); return P::IMPLIED{}; }
    "#FIXED" ws+ { s.to(YYCURSOR, true); return P::FIXED{}; }

    "<!ENTITY" ws+ @n name @ne ws+ { s.to(YYCURSOR, true); return token_of_ge_decl_name(buf, s.text(n, ne)); }
    "SYSTEM" ws+ @l system_literal { s.to(YYCURSOR, true); return P::ExternalIDSystem{s.text(l, YYCURSOR)}; }
    "PUBLIC" ws+ @p pubid_literal @pe ws+ @l system_literal {
      s.to(YYCURSOR, true);
      return P::ExternalIDPublic{{s.text(p, pe), s.text(l, YYCURSOR)}};
    }
    ws+ "NDATA" ws+ @n name { s.to(YYCURSOR, true); return token_of_ndatadecl(buf, s.text(n, YYCURSOR)); }
    "<!ENTITY" ws+ "%" ws+ @n name @ne ws+ {
      s.to(YYCURSOR, true);
      return token_of_pe_decl_name(buf, s.text(n, ne));
    }
    ["'] {
      s.to(YYCURSOR);
      const Lexing::position opening = buf.lex_start_p;
      buf.att_value_start = {{opening, buf.lex_curr_p}};
      Xml_basics_ast::att_value value = in_att_value(static_cast<char>(*s.tok), {}, buf);
      buf.lex_start_p = opening;
      return P::AttValue{std::move(value)};
    }
    "<!NOTATION" ws+ @n name @ne ws+ { s.to(YYCURSOR, true); return token_of_notation_name(buf, s.text(n, ne)); }
    "PUBLIC" ws+ @p pubid_literal { s.to(YYCURSOR, true); return P::PublicID{s.text(p, YYCURSOR)}; }

    "]" ws* { s.to(YYCURSOR, true); return P::CloseBracket{}; }
    "<![" ws* "INCLUDE" ws* "[" { s.to(YYCURSOR, true); return P::INCLUDE{}; }
    "<![" ws* "IGNORE" ws* "[" {
      s.to(YYCURSOR, true);
      inner(buf, buf.ignore_start, in_ignore, 0);
      return token_of_ignore(get_buffer_contents(buf.ignore_buffer));
    }
    "<![" { s.to(YYCURSOR); return P::OpenConditionalSect{}; }
    "]]>" { s.to(YYCURSOR); return P::CloseConditionalSect{}; }
    "<" { s.to(YYCURSOR); return P::Eof{}; }
    $ { empty_token(s, YYCURSOR); }
    * { empty_token(s, YYCURSOR); }
  */
}

Xml_parser::token element(lexbuf& buf) {
  scan s(buf);
  const byte* YYCURSOR = s.tok;
  const byte* YYMARKER = YYCURSOR;
  const byte* const YYLIMIT = s.limit;
  (void)YYMARKER;
  const byte* n = nullptr;
  /*!stags:re2c format = "[[maybe_unused]] const byte* @@ = nullptr;\n"; */
  // The end of the input wins a tie, which no pattern can say: rows ">" and white space look
  // ahead for it themselves.
  /*!re2c
    "<" { s.to(YYCURSOR); return in_markup(buf); }
    ">" {
      if (only_space_left(s, YYCURSOR)) {
        s.to(s.limit, true);
        return P::Eof{};
      }
      s.to(YYCURSOR);
      Xml_lexer_types::char_data_intercal room = std::move(buf.spare_char_data);
      room.leading.reset();
      room.pairs_front_last.clear();
      return in_char_data_or_references(false, std::move(room), buf);
    }
    "%" @n name ";" { s.to(YYCURSOR); return token_of_pe_reference(buf, s.text(n, YYCURSOR - 1)); }
    "&#" @n [0-9]+ ";" { s.to(YYCURSOR); return token_of_dec_char_ref(buf, s.text(n, YYCURSOR - 1)); }
    "&#x" @n hex+ ";" { s.to(YYCURSOR); return token_of_hex_char_ref(buf, s.text(n, YYCURSOR - 1)); }
    "&" @n name ";" { s.to(YYCURSOR); return token_of_entityref(buf, s.view(n, YYCURSOR - 1)); }
    ws+ {
      s.to(YYCURSOR, true);
      if (YYCURSOR == s.limit) return P::Eof{};
      return P::Space{s.text(s.tok, YYCURSOR)};
    }
    ws* "?" ws* { s.to(YYCURSOR, true); return P::Question{}; }
    ws* "*" ws* { s.to(YYCURSOR, true); return P::Star{}; }
    ws* "+" ws* { s.to(YYCURSOR, true); return P::Plus{}; }
    ws* ")?" ws* { s.to(YYCURSOR, true); return P::CloseParenQuestion{}; }
    ws* ")+" ws* { s.to(YYCURSOR, true); return P::CloseParenPlus{}; }
    ws* "," ws* { s.to(YYCURSOR, true); return P::Comma{}; }
    ws* "=" ws* { s.to(YYCURSOR, true); return P::Eq{}; }
    name { s.to(YYCURSOR); return tag(buf, s.view(s.tok, YYCURSOR), true); }
    $ { return P::Eof{}; }
    * { empty_token(s, YYCURSOR); }
  */
}

Xml_parser::token in_markup(lexbuf& buf) {
  scan s(buf);
  const byte* YYCURSOR = s.tok;
  const byte* YYMARKER = YYCURSOR;
  const byte* const YYLIMIT = s.limit;
  (void)YYMARKER;
  const byte *n = nullptr, *ne = nullptr;
  /*!stags:re2c format = "[[maybe_unused]] const byte* @@ = nullptr;\n"; */
  /*!re2c
    "![CDATA[" {
      s.to(YYCURSOR);
      inner(buf, buf.cdata_start, in_cdata, 0);
      return token_of_cdata(get_buffer_contents(buf.cdata_buffer));
    }
    "!--" { s.to(YYCURSOR); return comment(buf, 0); }
    "?" @n name { s.to(YYCURSOR); return pi(buf, s.text(n, YYCURSOR), 0); }
    "/" @n name @ne ws* { s.to(YYCURSOR, true); return token_of_etag_name(buf, s.view(n, ne)); }
    name { s.to(YYCURSOR); return tag(buf, s.view(s.tok, YYCURSOR), false); }
    $ { fail(s, YYCURSOR, "Unterminated markup"); }
    * { empty_token(s, YYCURSOR); }
  */
}

}  // namespace quillon::Xml_lexer
