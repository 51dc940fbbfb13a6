// The XML lexer's token constructors and literal checks.
#include "xml/parsing/xml_lexer_tokens.hpp"

#include <string_view>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "xml/parsing/xml_lexer_error.hpp"

namespace quillon::Xml_lexer {

namespace {

// Checked before it is made, so that the name is made once, where it is returned to.
Xml_basics_ast::xml_name checked_name(const Lexing::position& start, const Lexing::position& end,
                                      std::string_view text) {
  // An empty text is refused as a program error (Invalid_argument), which carries no position;
  // only a non-empty text that fails is_xml_name becomes Invalid_xml_name, raised at start, end.
  if (text.empty()) throw Invalid_argument("Xml_lexer: empty name");
  if (!Xml_basics_ast::is_xml_name(text)) error(Invalid_xml_name{std::string(text)}, start, end);
  return Xml_basics_ast::xml_name(text);
}

// Wraps the checked name in the token kind Token; through make_xml_name the error span is the
// current token's, lex_start_p to lex_curr_p.
template <class Token>
Xml_parser::token name_token(const lexbuf& buf, std::string_view text) {
  return Xml_parser::make_token<Token>(make_xml_name(buf, text));
}

// The value of one hexadecimal digit in either case. Any other byte gives 99, which is at least
// every base int32_of_string uses, so such a byte always fails its `d >= base` test.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

bool is_ascii_letter(unsigned char b) { return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z'); }
bool is_ascii_digit(unsigned char b) { return b >= '0' && b <= '9'; }

// The single quote is in `others` and the double quote is not, so a single-quoted public
// identifier may hold double quotes but not the other way round; quoted_length's last-quote rule
// depends on this.
bool is_pubid_byte(unsigned char b) {
  static constexpr std::string_view others = " \r\n-'()+,./:=?;!*#@$_%";
  return is_ascii_letter(b) || is_ascii_digit(b) || others.find(static_cast<char>(b)) != std::string_view::npos;
}

// Works byte by byte: ':', '_', ASCII letters, and every byte from 0xC0 up except 0xD7 and 0xF7.
// The full name rule is still applied afterwards by is_xml_name.
bool is_name_start_byte(unsigned char b) {
  return b == ':' || is_ascii_letter(b) || b == '_' || (b >= 0xC0 && b <= 0xD6) || (b >= 0xD8 && b <= 0xF6) ||
         b >= 0xF8;
}
// A name byte is a start byte or one of '-', '.', an ASCII digit, or 0xB7.
bool is_name_byte(unsigned char b) {
  return is_name_start_byte(b) || b == '-' || b == '.' || is_ascii_digit(b) || b == 0xB7;
}

// The bytes from the cursor to the end; an empty rest is the scanner's own failure, at the
// positions of the text checked.
std::string_view rest_of(const Lexing::position& start, const Lexing::position& end, const lexbuf& buf) {
  // Everything from the cursor to the end of the buffer's contents, not only the literal; the
  // checkers decide how far the literal runs.
  std::string_view rest = std::string_view(buf.contents()).substr(buf.cursor());
  // Reached when the cursor is already at the end. This keeps s.front() in the checkers and in
  // quoted_length from reading an empty view.
  if (rest.empty()) throw Located_failure("lexing: empty token", start, end);
  return rest;
}

// The length of the quoted literal at the front of s: the quote, bytes that `inside` accepts,
// the same quote; 0 when there is none. When `inside` accepts the quote itself (single-quoted
// public identifiers), the longest literal ends at the last quote of the run.
std::size_t quoted_length(std::string_view s, char quote, bool (*inside)(unsigned char)) {
  // Requires a non-empty s; every caller gets it from rest_of.
  if (s.front() != quote) return 0;
  std::size_t length = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    // The position is recorded before `inside` is asked, so a closing quote that `inside` rejects
    // still ends the literal. For example, for `'a'b'>` in a public identifier the quotes at 2 and
    // 4 are kept, '>' stops the loop, and the length is 5.
    if (s[i] == quote) length = i + 1;
    // A byte outside the literal's alphabet ends the scan, and the last quote seen so far fixes
    // the length. With no closing quote the length stays 0.
    if (!inside(static_cast<unsigned char>(s[i]))) break;
  }
  return length;
}

void run_on_text(const Lexing::position& start, const Lexing::position& end, const std::string& text,
                 void (*checker)(const Lexing::position&, const Lexing::position&, lexbuf&)) {
  // The checker runs on a buffer of its own over `text`, so its cursor moves touch no lexer
  // buffer; only its errors reach the caller, at start, end.
  lexbuf buf(text);
  checker(start, end, buf);
}

}  // namespace

// ---- Names ------------------------------------------------------------------------------------

Xml_basics_ast::xml_name make_xml_name(const lexbuf& buf, std::string_view text) {
  // The span is the current token's, from its start to the scanner's current position.
  return checked_name(buf.lex_start_p, buf.lex_curr_p, text);
}
Xml_parser::token token_of_pe_reference(const lexbuf& buf, std::string_view text) {
  return name_token<Xml_parser::PEReference>(buf, text);
}
Xml_parser::token token_of_pe_decl_name(const lexbuf& buf, std::string_view text) {
  return name_token<Xml_parser::PEDeclName>(buf, text);
}
Xml_parser::token token_of_ge_decl_name(const lexbuf& buf, std::string_view text) {
  return name_token<Xml_parser::GEDeclName>(buf, text);
}
Xml_parser::token token_of_doctype_name(const lexbuf& buf, std::string_view text) {
  return name_token<Xml_parser::DocTypeName>(buf, text);
}
Xml_parser::token token_of_element_name(const lexbuf& buf, std::string_view text) {
  return name_token<Xml_parser::ElementName>(buf, text);
}
Xml_parser::token token_of_notation_name(const lexbuf& buf, std::string_view text) {
  return name_token<Xml_parser::NotationName>(buf, text);
}
Xml_parser::token token_of_etag_name(const lexbuf& buf, std::string_view text) {
  return name_token<Xml_parser::ETag>(buf, text);
}
Xml_parser::token token_of_attlist_name(const lexbuf& buf, std::string_view text) {
  return name_token<Xml_parser::AttlistName>(buf, text);
}
Xml_parser::token token_of_notation_type_name(const lexbuf& buf, std::string_view text) {
  return name_token<Xml_parser::NotationTypeName>(buf, text);
}
Xml_parser::token token_of_ndatadecl(const lexbuf& buf, std::string_view text) {
  return name_token<Xml_parser::NDataDecl>(buf, text);
}
Xml_parser::token token_of_entityref(const lexbuf& buf, std::string_view text) {
  return name_token<Xml_parser::EntityRef>(buf, text);
}

// ---- Texts ------------------------------------------------------------------------------------

Xml_parser::token token_of_nm_token(const lexbuf&, std::string text) { return Xml_parser::Nmtoken{std::move(text)}; }
Xml_parser::token token_of_comment(std::string text) { return Xml_parser::Comment{std::move(text)}; }
Xml_parser::token token_of_ignore(std::string text) { return Xml_parser::Ignore{std::move(text)}; }
Xml_parser::token token_of_cdata(std::string text) { return Xml_parser::CData{std::move(text)}; }

// ---- Others -----------------------------------------------------------------------------------

Xml_parser::token token_of_sdd_decl(const std::string& text) {
  // Any other word is treated as a program error and not as a lexing error, because the lexing
  // rule passes only these two.
  if (text == "yes") return Xml_parser::SDDecl{true};
  if (text == "no") return Xml_parser::SDDecl{false};
  throw Invalid_argument(Format::sprintf("Xml_lexer.token_of_sdd_decl: %S", text));
}

std::int32_t int32_of_string(const Lexing::position& start, const Lexing::position& end, const std::string& text) {
  // Only a lowercase "0x" selects hexadecimal. "0X1" takes the decimal path, where 'X' gets digit
  // value 99 and is refused.
  const bool hex = text.starts_with("0x");
  const std::string_view digits = std::string_view(text).substr(hex ? 2 : 0);
  const std::uint64_t base = hex ? 16 : 10;
  // Hexadecimal may use all 32 bits, while decimal stops at the largest positive int32.
  const std::uint64_t limit = hex ? 0xFFFFFFFFu : 0x7FFFFFFFu;
  std::uint64_t value = 0;
  // An empty digit string, which comes from "" or from "0x" alone, is invalid from the start.
  bool valid = !digits.empty();
  for (const char c : digits) {
    const auto d = static_cast<std::uint64_t>(digit_value(c));
    // A byte that is not a digit of this base sets valid to false, and the test below then stops
    // the loop before the value is touched.
    if (d >= base) valid = false;
    // Stopping above the limit keeps the value far from overflowing.
    if (!valid || (value = value * base + d) > limit) {
      // For example, "2147483648" reaches 2147483648 > 0x7FFFFFFF on its last digit and is
      // refused. The value never exceeds the limit before a multiplication, so it stays below
      // 2^37.
      valid = false;
      break;
    }
  }
  if (!valid) error(Invalid_int32{text}, start, end);
  // Goes through uint32 so that a hexadecimal value at or above 0x80000000 keeps its 32 bits. For
  // example, "0x80000000" gives -2147483648 and "0xFFFFFFFF" gives -1.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

Xml_parser::token token_of_dec_char_ref(const lexbuf& buf, const std::string& digits) {
  // Decimal digits, for example "65" gives 65, with errors at the current token's span.
  return Xml_parser::CharRef{int32_of_string(buf.lex_start_p, buf.lex_curr_p, digits)};
}

Xml_parser::token token_of_hex_char_ref(const lexbuf& buf, const std::string& digits) {
  // The "0x" prefix sends the digits down the hexadecimal path, so "41" gives 0x41 = 65.
  return Xml_parser::CharRef{int32_of_string(buf.lex_start_p, buf.lex_curr_p, "0x" + digits)};
}

Xml_basics_ast::pi_target make_pi_target(const lexbuf& buf, std::string text) {
  // As in checked_name, an empty target is a program error with no position.
  if (text.empty()) throw Invalid_argument("Xml_lexer: empty pi target");
  // A text passes only if it is both a well-formed name and an acceptable target; either failure
  // raises the same error kind at the current token's span.
  if (!Xml_basics_ast::is_xml_name(text) || !Xml_basics_ast::is_pi_target(text))
    error(Invalid_pi_target{std::move(text)}, buf.lex_start_p, buf.lex_curr_p);
  return text;
}

Xml_parser::token token_of_pi(const lexbuf& buf, std::string target, std::string instructions) {
  Xml_basics_ast::pi_target t = make_pi_target(buf, std::move(target));
  return Xml_parser::PI{{std::move(t), std::move(instructions)}};
}

Xml_parser::token token_of_tag(bool first, bool empty, Xml_lexer_types::token_tag&& tag) {
  using namespace Xml_parser;
  // The two flags choose one of four token kinds; `first` marks the document's first tag, which
  // the parser expects right after a prolog.
  if (first) {
    if (empty) return make_token<FirstEmptyElemTag>(std::move(tag));
    return make_token<FirstSTag>(std::move(tag));
  }
  if (empty) return make_token<EmptyElemTag>(std::move(tag));
  return make_token<STag>(std::move(tag));
}

namespace {
Xml_parser::token token_of_scanned_tag(bool first, scanned_tag tag) {
  // The variant's alternative gives the empty flag; the name and attributes are moved out of `tag`
  // into the token.
  if (auto* empty = std::get_if<Scanned_empty_element_tag>(&tag))
    return token_of_tag(first, true, {std::move(empty->name), std::move(empty->attributes)});
  auto& start = std::get<Scanned_start_tag>(tag);
  return token_of_tag(first, false, {std::move(start.name), std::move(start.attributes)});
}
}  // namespace

Xml_parser::token token_of_first_start_tag(scanned_tag tag) { return token_of_scanned_tag(true, std::move(tag)); }

Xml_parser::token token_of_start_tag(scanned_tag tag) { return token_of_scanned_tag(false, std::move(tag)); }

std::string unquote_token(const std::string& text) {
  // At least two bytes with the same quote at both ends. For example, "'abc'" gives abc and "''"
  // gives the empty string, while a lone quote fails the size test.
  const bool ok = text.size() >= 2 && text.front() == text.back() && (text.front() == '"' || text.front() == '\'');
  if (!ok) throw Invalid_argument(Format::sprintf("Xml_lexer.unquote_token: %S", text));
  return text.substr(1, text.size() - 2);
}

// ---- Literal checks ---------------------------------------------------------------------------

void enc_name_literal_checker(const Lexing::position& start, const Lexing::position& end, lexbuf& buf) {
  const std::string_view s = rest_of(start, end, buf);
  const auto first = static_cast<unsigned char>(s.front());
  // The first byte must be an ASCII letter, otherwise Illegal_character("Encoding", that byte) is
  // raised.
  if (!is_ascii_letter(first)) error(Illegal_character{"Encoding", s.front()}, start, end);
  std::size_t i = 1;
  // Skips letters, digits, '.', '_' and '-' and stops at the first other byte without error. For
  // `UTF-8"` the loop stops at the quote with i = 5.
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (!(is_ascii_letter(b) || is_ascii_digit(b) || b == '.' || b == '_' || b == '-')) break;
    ++i;
  }
  // The cursor moves past the encoding name only, so anything after it is left for the caller.
  buf.set_cursor(buf.cursor() + i);
}

void pubid_literal_checker(const Lexing::position& start, const Lexing::position& end, lexbuf& buf) {
  const std::string_view s = rest_of(start, end, buf);
  // The double-quoted form is tried first. Its alphabet excludes '"', so it ends at the first
  // double quote after the opening one.
  std::size_t length = quoted_length(s, '"', [](unsigned char b) { return b != '"' && is_pubid_byte(b); });
  // The single-quoted form accepts its own quote, so it runs to the last single quote before the
  // first byte outside the public-identifier alphabet.
  if (length == 0) length = quoted_length(s, '\'', is_pubid_byte);
  // When neither form is found, the error names the first byte of the rest.
  if (length == 0) error(Illegal_character{"PubId", s.front()}, start, end);
  buf.set_cursor(buf.cursor() + length);
}

void att_value_literal_checker(const Lexing::position& start, const Lexing::position& end, lexbuf& buf) {
  const std::string_view s = rest_of(start, end, buf);
  // In either quoting, '&' and '<' end the scan like the matching quote does, so a value holding
  // either one has no closing quote before it and gets length 0.
  std::size_t length = quoted_length(s, '"', [](unsigned char b) { return b != '"' && b != '&' && b != '<'; });
  if (length == 0) length = quoted_length(s, '\'', [](unsigned char b) { return b != '\'' && b != '&' && b != '<'; });
  if (length == 0) error(Illegal_character{"AttValue", s.front()}, start, end);
  buf.set_cursor(buf.cursor() + length);
}

Xml_basics_ast::xml_name name_of_nmtoken_checker(const Lexing::position& start, const Lexing::position& end,
                                                 lexbuf& buf) {
  // This checker does not go through rest_of, so an empty rest is not the scanner's failure here:
  // it fails the shape test and becomes Invalid_xml_name of "".
  std::string_view s = std::string_view(buf.contents()).substr(buf.cursor());
  // The name is cut at the first NUL byte; when there is none, npos keeps the whole rest.
  s = s.substr(0, s.find('\0'));
  bool shaped = !s.empty() && is_name_start_byte(static_cast<unsigned char>(s.front()));
  for (std::size_t i = 1; shaped && i < s.size(); ++i) shaped = is_name_byte(static_cast<unsigned char>(s[i]));
  // A byte-shape test runs first, then is_xml_name; either failure reports the whole cut text.
  if (!shaped || !Xml_basics_ast::is_xml_name(s)) error(Invalid_xml_name{std::string(s)}, start, end);
  // The cursor moves by the whole cut text, since every byte of it passed the name test.
  buf.set_cursor(buf.cursor() + s.size());
  return std::string(s);
}

void check_enc_name_literal(const Lexing::position& start, const Lexing::position& end, const std::string& text) {
  // Checks a text already in hand by running the cursor-based checker on a buffer over it.
  run_on_text(start, end, text, enc_name_literal_checker);
}
std::string make_enc_name(const Lexing::position& start, const Lexing::position& end, std::string text) {
  // The text is returned as given once its start has passed the check.
  check_enc_name_literal(start, end, text);
  return text;
}
void check_pubid_literal(const Lexing::position& start, const Lexing::position& end, const std::string& text) {
  run_on_text(start, end, text, pubid_literal_checker);
}
std::string make_pubid_literal(const Lexing::position& start, const Lexing::position& end, std::string text) {
  // As make_enc_name, for a public identifier literal with its quotes.
  check_pubid_literal(start, end, text);
  return text;
}
void check_att_value_literal(const Lexing::position& start, const Lexing::position& end, const std::string& text) {
  // Runs the attribute-value checker on the text's own buffer; only an error escapes, at start,
  // end.
  run_on_text(start, end, text, att_value_literal_checker);
}

}  // namespace quillon::Xml_lexer
