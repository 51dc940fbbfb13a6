// The XML lexer's inner rules (Xml_lexer): re2c automata over the lexing buffer, longest match
// first and the earlier rule on a tie, one rule per row. Every "continue with rule X" is a change
// of state in a loop, so no input makes the stack grow.
#include "xml/parsing/xml_lexer_rules.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "xml/parsing/intercal.hpp"
#include "xml/parsing/xml_lexer_error.hpp"

namespace quillon::Xml_lexer {

namespace {

using byte = unsigned char;

/*!re2c
  re2c:define:YYCTYPE = "unsigned char";
  re2c:yyfill:enable = 0;
  re2c:eof = 0;

  ws = [\t\n\r ];
  name_start = [:A-Z_a-z\xC0-\xD6\xD8-\xF6\xF8-\xFF];
  name_byte = name_start | [-.0-9\xB7];
  name = name_start name_byte*;
  hex = [0-9A-Fa-f];
  control = [\x00-\x08\x0B\x0C\x0E-\x1F];
  quote = ["'];
*/

// The scan of one token: the buffer's token starts at the cursor, the automaton reads from there.
struct scan {
  explicit scan(lexbuf& b)
      : buf(b), base(reinterpret_cast<const byte*>(b.contents().data())), limit(base + b.contents().size()) {}
  lexbuf& buf;
  const byte* const base;
  const byte* const limit;
  const byte* tok = nullptr;

  const byte* start() {
    buf.start_token();
    tok = base + buf.cursor();
    return tok;
  }
  // The token ends at p.
  void to(const byte* p) { buf.set_cursor(static_cast<std::size_t>(p - base)); }
  std::string_view text(const byte* from, const byte* end) const {
    return std::string_view(reinterpret_cast<const char*>(from), static_cast<std::size_t>(end - from));
  }
};

// A plain failure over what the scanner read of the token, up to `end`.
[[noreturn]] void fail(const scan& s, const byte* end, const char* text) {
  fail_at_token(s.buf, static_cast<std::size_t>(end - s.base), text);
}
[[noreturn]] void empty_token(const scan& s, const byte* end) { fail(s, end, "lexing: empty token"); }

// ---- References, in attribute values and in character data ------------------------------------

// "&#" digits ";" or "&#x" digits ";" is the current token; `skip` is the length of its opening.
Xml_basics_ast::reference char_ref(const scan& s, const byte* end, std::size_t skip, const char* prefix) {
  const std::string digits = prefix + std::string(s.text(s.tok + skip, end - 1));
  return Xml_basics_ast::Char_ref{int32_of_string(s.buf.lex_start_p, s.buf.lex_curr_p, digits)};
}

// "&" name ";" is the current token.
Xml_basics_ast::reference entity_ref(const scan& s, const byte* end) {
  return Xml_basics_ast::Entity_ref{make_xml_name(s.buf, s.text(s.tok + 1, end - 1))};
}

// ---- Attribute values ------------------------------------------------------------------------

void flush_att_value(lexbuf& buf, Xml_basics_ast::att_value& pieces) {
  std::string text = get_buffer_contents(buf.att_value_buffer);
  if (!text.empty()) pieces.emplace_back(Xml_basics_ast::Att_value_text{std::move(text)});
}

void add_reference(lexbuf& buf, Xml_basics_ast::att_value& pieces, Xml_basics_ast::reference r) {
  flush_att_value(buf, pieces);
  pieces.emplace_back(Xml_basics_ast::Att_value_reference{std::move(r)});
}

// ---- Comments ---------------------------------------------------------------------------------

enum class comment_state { body, after_dashes };

void comment_rules(lexbuf& buf, comment_state state) {
  scan s(buf);
  for (;;) {
    const byte* YYCURSOR = s.start();
    const byte* YYMARKER = YYCURSOR;
    const byte* const YYLIMIT = s.limit;
    (void)YYMARKER;
    if (state == comment_state::body) {
      /*!re2c
        "--" { s.to(YYCURSOR); state = comment_state::after_dashes; continue; }
        "-" { s.to(YYCURSOR); store_char(buf.comment_buffer, '-'); continue; }
        [^-\n\x00-\x08\x0B\x0C\x0E-\x1F]+ { s.to(YYCURSOR); store_string(buf.comment_buffer, s.text(s.tok, YYCURSOR)); continue; }
        "\n" { s.to(YYCURSOR); store_char(buf.comment_buffer, '\n'); incr_line_num(buf); continue; }
        control { s.to(YYCURSOR); error_at_opening(buf, buf.comment_start, Illegal_character{"comment", static_cast<char>(*s.tok)}); }
        $ { error_at_opening(buf, buf.comment_start, Unterminated{"comment"}); }
      */
    } else {
      /*!re2c
        ">" { return; }
        $ { error_at_opening(buf, buf.comment_start, Unterminated{"comment"}); }
        * { error_at_opening(buf, buf.comment_start, Invalid_sequence{"comment", "--"}); }
      */
    }
  }
}

// ---- Processing instructions ----------------------------------------------------------------

enum class pi_state { start, after_space, after_question };

void pi_rules(lexbuf& buf, pi_state state) {
  scan s(buf);
  for (;;) {
    const byte* YYCURSOR = s.start();
    const byte* YYMARKER = YYCURSOR;
    const byte* const YYLIMIT = s.limit;
    (void)YYMARKER;
    switch (state) {
      case pi_state::start:
        /*!re2c
          ws+ { s.to(YYCURSOR); update_newlines(buf); state = pi_state::after_space; continue; }
          "?" {
            s.to(YYCURSOR);
            // The caller steps over the byte after "?": at the end there is none to step over.
            if (YYCURSOR == YYLIMIT) unterminated_pi(buf);
            return;
          }
          $ { unterminated_pi(buf); }
          * { empty_token(s, YYCURSOR); }
        */
      case pi_state::after_space:
        /*!re2c
          "?" { s.to(YYCURSOR); state = pi_state::after_question; continue; }
          "\n" { s.to(YYCURSOR); store_char(buf.pi_buffer, '\n'); incr_line_num(buf); continue; }
          [^?\n]+ { s.to(YYCURSOR); store_string(buf.pi_buffer, s.text(s.tok, YYCURSOR)); continue; }
          $ { unterminated_pi(buf); }
        */
      case pi_state::after_question:
        /*!re2c
          ">" { return; }
          "?" { s.to(YYCURSOR); store_char(buf.pi_buffer, '?'); continue; }
          $ { unterminated_pi(buf); }
          * { store_char(buf.pi_buffer, '?'); state = pi_state::after_space; continue; }
        */
    }
  }
}

// ---- CDATA sections ---------------------------------------------------------------------------

enum class cdata_state { body, after_brackets };

void cdata_rules(lexbuf& buf, cdata_state state) {
  scan s(buf);
  for (;;) {
    const byte* YYCURSOR = s.start();
    const byte* YYMARKER = YYCURSOR;
    const byte* const YYLIMIT = s.limit;
    (void)YYMARKER;
    if (state == cdata_state::body) {
      /*!re2c
        "]]" { s.to(YYCURSOR); state = cdata_state::after_brackets; continue; }
        "]" { s.to(YYCURSOR); store_char(buf.cdata_buffer, ']'); continue; }
        "\n" { s.to(YYCURSOR); store_char(buf.cdata_buffer, '\n'); update_newlines(buf); continue; }
        [^\]\n]+ { s.to(YYCURSOR); store_string(buf.cdata_buffer, s.text(s.tok, YYCURSOR)); continue; }
        $ { unterminated_cdata(buf); }
      */
    } else {
      /*!re2c
        "]" { s.to(YYCURSOR); store_char(buf.cdata_buffer, ']'); continue; }
        ">" { return; }
        "\n" {
          s.to(YYCURSOR);
          store_string(buf.cdata_buffer, "]]\n");
          update_newlines(buf);
          state = cdata_state::body;
          continue;
        }
        $ { unterminated_cdata(buf); }
        * { store_string(buf.cdata_buffer, "]]"); state = cdata_state::body; continue; }
      */
    }
  }
}

// ---- Ignored sections -------------------------------------------------------------------------

enum class ignore_state { body, after_lt_bang, after_right_brackets };

// A nested section is counted, not read by a nested call: its content is stored the same way.
void ignore_rules(lexbuf& buf, ignore_state state) {
  scan s(buf);
  std::size_t depth = 0;
  for (;;) {
    const byte* YYCURSOR = s.start();
    const byte* YYMARKER = YYCURSOR;
    const byte* const YYLIMIT = s.limit;
    (void)YYMARKER;
    switch (state) {
      case ignore_state::body:
        /*!re2c
          "<!" { s.to(YYCURSOR); state = ignore_state::after_lt_bang; continue; }
          "]]" { s.to(YYCURSOR); state = ignore_state::after_right_brackets; continue; }
          "<" { s.to(YYCURSOR); store_char(buf.ignore_buffer, '<'); continue; }
          "]" { s.to(YYCURSOR); store_char(buf.ignore_buffer, ']'); continue; }
          "\n" { s.to(YYCURSOR); store_char(buf.ignore_buffer, '\n'); incr_line_num(buf); continue; }
          [^<\]\n]+ { s.to(YYCURSOR); store_string(buf.ignore_buffer, s.text(s.tok, YYCURSOR)); continue; }
          $ { error_at_opening(buf, buf.ignore_start, Unterminated{"ignore"}); }
        */
      case ignore_state::after_lt_bang:
        /*!re2c
          "[" { s.to(YYCURSOR); store_string(buf.ignore_buffer, "<!["); ++depth; state = ignore_state::body; continue; }
          "\n" {
            s.to(YYCURSOR);
            store_string(buf.ignore_buffer, "<!\n");
            incr_line_num(buf);
            state = ignore_state::body;
            continue;
          }
          $ { unterminated_ignore(buf); }
          * { store_string(buf.ignore_buffer, "<!"); state = ignore_state::body; continue; }
        */
      case ignore_state::after_right_brackets:
        /*!re2c
          ">" {
            s.to(YYCURSOR);
            if (depth == 0) return;
            --depth;
            store_string(buf.ignore_buffer, "]]>");
            state = ignore_state::body;
            continue;
          }
          "]" { s.to(YYCURSOR); store_char(buf.ignore_buffer, ']'); continue; }
          "\n" {
            s.to(YYCURSOR);
            store_string(buf.ignore_buffer, "]]\n");
            incr_line_num(buf);
            state = ignore_state::body;
            continue;
          }
          $ { unterminated_ignore(buf); }
          * { store_string(buf.ignore_buffer, "]]"); state = ignore_state::body; continue; }
        */
    }
  }
}

}  // namespace

// ---- Tags -------------------------------------------------------------------------------------

namespace {
// Just after an attribute's name: "=", the quoted value, read into `value`.
void att_value_after_name(lexbuf& buf, Xml_basics_ast::att_value& value) {
  scan s(buf);
  const byte* YYCURSOR = s.start();
  const byte* YYMARKER = YYCURSOR;
  const byte* const YYLIMIT = s.limit;
  (void)YYMARKER;
  /*!re2c
    ws* "=" ws* quote {
      s.to(YYCURSOR);
      update_newlines(buf);
      buf.att_value_start = {{buf.lex_start_p, buf.lex_curr_p}};
      value = in_att_value(static_cast<char>(YYCURSOR[-1]), {}, buf);
      return;
    }
    $ { fail(s, YYCURSOR, "Unterminated tag attribute"); }
    * { empty_token(s, YYCURSOR); }
  */
}

// At an attribute's name: the attribute, made in its place at the end of the list.
void attribute_into(lexbuf& buf, Xml_lexer_types::attributes& attributes) {
  scan s(buf);
  const byte* YYCURSOR = s.start();
  const byte* YYMARKER = YYCURSOR;
  const byte* const YYLIMIT = s.limit;
  (void)YYMARKER;
  /*!re2c
    name {
      s.to(YYCURSOR);
      att_value_after_name(buf, attributes.emplace_back(make_xml_name(buf, s.text(s.tok, YYCURSOR)),
                                                        Xml_basics_ast::att_value{}).second);
      return;
    }
    $ { fail(s, YYCURSOR, "Unterminated tag attribute"); }
    * { empty_token(s, YYCURSOR); }
  */
}
}  // namespace

bool read_tag_attributes(Xml_lexer_types::attributes& attributes, lexbuf& buf) {
  scan s(buf);
  for (;;) {
    const byte* YYCURSOR = s.start();
    const byte* YYMARKER = YYCURSOR;
    const byte* YYCTXMARKER = YYCURSOR;
    const byte* const YYLIMIT = s.limit;
    (void)YYMARKER;
    (void)YYCTXMARKER;
    /*!re2c
      ws+ / name_start {
        s.to(YYCURSOR);
        update_newlines(buf);
        attribute_into(buf, attributes);
        continue;
      }
      ws* "/" {
        s.to(YYCURSOR);
        update_newlines(buf);
        return true;
      }
      ws+ {
        s.to(YYCURSOR);
        update_newlines(buf);
        return false;
      }
      $ { fail(s, YYCURSOR, "Unterminated tag"); }
      * { return false; }
    */
  }
}

scanned_tag tag_attributes(Xml_basics_ast::xml_name name, Xml_lexer_types::attributes attributes, lexbuf& buf) {
  if (read_tag_attributes(attributes, buf)) return Scanned_empty_element_tag{std::move(name), std::move(attributes)};
  return Scanned_start_tag{std::move(name), std::move(attributes)};
}

Xml_lexer_types::att tag_attribute(lexbuf& buf) {
  Xml_lexer_types::attributes one;
  attribute_into(buf, one);
  return std::move(one.front());
}

Xml_lexer_types::att tag_attribute_after_name(Xml_basics_ast::xml_name name, lexbuf& buf) {
  Xml_lexer_types::att a{std::move(name), {}};
  att_value_after_name(buf, a.second);
  return a;
}

Xml_basics_ast::att_value in_att_value(char quote, Xml_basics_ast::att_value read, lexbuf& buf) {
  scan s(buf);
  if (read.empty() && buf.att_value_buffer.bytes().empty()) {
    // Most values are bytes that no rule but the first row reads, then the closing quote: read
    // at once, with the positions the rows would leave.
    const byte* const from = s.base + buf.cursor();
    const byte* at = from;
    while (at < s.limit && *at != '\n' && *at != '&' && *at != '"' && *at != '\'') ++at;
    if (at < s.limit && static_cast<char>(*at) == quote) {
      s.to(at);
      s.start();
      s.to(at + 1);
      Xml_basics_ast::att_value value;
      if (at > from) {
        const std::string_view text = s.text(from, at);
        std::get<Xml_basics_ast::Att_value_text>(value.emplace_back(std::in_place_type<Xml_basics_ast::Att_value_text>))
            .value.assign(text.data(), text.size());
      }
      return value;
    }
  }
  Xml_basics_ast::att_value& pieces = buf.att_value_pieces;
  pieces.assign(std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
  for (;;) {
    const byte* YYCURSOR = s.start();
    const byte* YYMARKER = YYCURSOR;
    const byte* const YYLIMIT = s.limit;
    (void)YYMARKER;
    /*!re2c
      $ { unterminated_att_value(buf); }
      "\n" { s.to(YYCURSOR); store_char(buf.att_value_buffer, '\n'); update_newlines(buf); continue; }
      "&#" [0-9]+ ";" { s.to(YYCURSOR); add_reference(buf, pieces, char_ref(s, YYCURSOR, 2, "")); continue; }
      "&#x" hex+ ";" { s.to(YYCURSOR); add_reference(buf, pieces, char_ref(s, YYCURSOR, 3, "0x")); continue; }
      "&" name ";" { s.to(YYCURSOR); add_reference(buf, pieces, entity_ref(s, YYCURSOR)); continue; }
      [^\n&"']+ { s.to(YYCURSOR); store_string(buf.att_value_buffer, s.text(s.tok, YYCURSOR)); continue; }
      * {
        s.to(YYCURSOR);
        if (static_cast<char>(*s.tok) == quote) {
          flush_att_value(buf, pieces);
          Xml_basics_ast::att_value value(std::make_move_iterator(pieces.begin()), std::make_move_iterator(pieces.end()));
          pieces.clear();
          return value;
        }
        store_char(buf.att_value_buffer, static_cast<char>(*s.tok));
        continue;
      }
    */
  }
}

// ---- Character data ---------------------------------------------------------------------------

Xml_parser::token in_char_data_or_references(bool eof_terminated, Xml_lexer_types::char_data_intercal acc,
                                             lexbuf& buf) {
  scan s(buf);
  const Lexing::position began = buf.lex_curr_p;
  // Reversed in place and moved once into the token.
  const auto done = [&] {
    std::reverse(acc.pairs_front_last.begin(), acc.pairs_front_last.end());
    return Xml_parser::make_token<Xml_parser::CharDataIntercal>(std::move(acc));
  };
  const auto unterminated = [&]() -> Xml_parser::token { error(Unterminated{"CharData"}, began, buf.lex_curr_p); };
  for (;;) {
    const byte* YYCURSOR = s.start();
    const byte* YYMARKER = YYCURSOR;
    const byte* const YYLIMIT = s.limit;
    (void)YYMARKER;
    /*!re2c
      [^<&]+ {
        s.to(YYCURSOR);
        const std::string_view text = s.text(s.tok, YYCURSOR);
        count_read_lines(text, buf);
        if (text.find("]]>") != std::string_view::npos) error(Invalid_sequence{"CharData", "]]>"}, began, buf.lex_curr_p);
        Intercal::emplace_alpha(acc, text);
        continue;
      }
      "&#" [0-9]+ ";" { s.to(YYCURSOR); Intercal::push_beta(char_ref(s, YYCURSOR, 2, ""), acc); continue; }
      "&#x" hex+ ";" { s.to(YYCURSOR); Intercal::push_beta(char_ref(s, YYCURSOR, 3, "0x"), acc); continue; }
      "&" name ";" { s.to(YYCURSOR); Intercal::push_beta(entity_ref(s, YYCURSOR), acc); continue; }
      "<" | "&" {
        // The byte that ends the data stays unread.
        if (eof_terminated) return unterminated();
        return done();
      }
      $ {
        if (!eof_terminated) return unterminated();
        return done();
      }
    */
  }
}

// ---- Entry points of the body rules -----------------------------------------------------------

void in_comment(lexbuf& buf) { comment_rules(buf, comment_state::body); }
void in_comment_after_dashes(lexbuf& buf) { comment_rules(buf, comment_state::after_dashes); }
void in_pi(lexbuf& buf) { pi_rules(buf, pi_state::start); }
void in_pi_after_space(lexbuf& buf) { pi_rules(buf, pi_state::after_space); }
void in_pi_after_question(lexbuf& buf) { pi_rules(buf, pi_state::after_question); }
void in_cdata(lexbuf& buf) { cdata_rules(buf, cdata_state::body); }
void in_cdata_after_brackets(lexbuf& buf) { cdata_rules(buf, cdata_state::after_brackets); }
void in_ignore(lexbuf& buf) { ignore_rules(buf, ignore_state::body); }
void in_ignore_after_lt_bang(lexbuf& buf) { ignore_rules(buf, ignore_state::after_lt_bang); }
void in_ignore_after_right_brackets(lexbuf& buf) { ignore_rules(buf, ignore_state::after_right_brackets); }

}  // namespace quillon::Xml_lexer
