// The XML lexer's error messages and the raising of its errors.
#include "xml/parsing/xml_lexer_error.hpp"

#include "basics/format.hpp"
#include "basics/location.hpp"

namespace quillon::Xml_lexer {

namespace {
// report_error writes the message into a string, so the exception text and a printed report say
// the same.
std::string message_of(const error_kind& kind) {
  return Format::asprintf("%a", [](Format::formatter& ppf, const error_kind& k) { report_error(ppf, k); }, kind);
}

// One overload per alternative: std::visit needs every alternative of error_kind to have one, so a
// new kind will not compile until it gets its message.
struct message_writer {
  Format::formatter& ppf;
  void operator()(const Invalid_recursive_cdata&) const { Format::fprintf(ppf, "Invalid recursive CData."); }
  void operator()(const Illegal_character& k) const {
    Format::fprintf(ppf, "Illegal character (%C) during %s lexing.", k.character, k.context);
  }
  void operator()(const Illegal_escape& k) const { Format::fprintf(ppf, "Illegal escape (%S)", k.text); }
  void operator()(const Invalid_int32& k) const { Format::fprintf(ppf, "Invalid int32 (%s)", k.text); }
  void operator()(const Invalid_sequence& k) const {
    Format::fprintf(ppf, "Invalid sequence %S in %s.", k.sequence, k.context);
  }
  void operator()(const Invalid_xml_name& k) const { Format::fprintf(ppf, "Invalid XML name %S.", k.text); }
  void operator()(const Invalid_pi_target& k) const { Format::fprintf(ppf, "Invalid PI target %S.", k.text); }
  void operator()(const Unknown_entity& k) const { Format::fprintf(ppf, "Unknown entity %S.", k.text); }
  void operator()(const Unterminated& k) const { Format::fprintf(ppf, "Unterminated %s", k.construct); }
};
}  // namespace

// The base is initialised first, so message_of reads k before kind takes it by move.
Error::Error(error_kind k, const Lexing::position& s, const Lexing::position& e)
    : Exception(message_of(k)), kind(std::move(k)), start(s), end(e) {}

std::string Error::generic_form() const { return "Xml_lexer.Error(_, _, _)"; }

void error(error_kind kind, const Lexing::position& start, const Lexing::position& end) {
  throw Error(std::move(kind), start, end);
}

// The message is the location from s to e followed by the text; the text and the positions are
// also kept apart.
Located_failure::Located_failure(std::string t, const Lexing::position& s, const Lexing::position& e)
    : Failure(Format::asprintf("%a %s", Location::print_location, Location::mk_loc(s, e), t)),
      text(std::move(t)),
      start(s),
      end(e) {}

// The end position is the token's start with only its offset changed. It keeps the start's file,
// line and line start even when the token spans lines.
void fail_at_token(const lexbuf& buf, std::size_t end, std::string text) {
  Lexing::position to = buf.lex_start_p;
  to.pos_cnum = static_cast<std::int64_t>(end);
  throw Located_failure(std::move(text), buf.lex_start_p, to);
}

void report_error(Format::formatter& ppf, const error_kind& kind) { std::visit(message_writer{ppf}, kind); }

void debug(const std::string& text) { Format::fprintf(Format::err_formatter(), "%s@.", text); }

// error always throws, so the second call runs only when no opening was recorded; the span is then
// the current token.
void error_at_opening(const lexbuf& buf, const open_construct& record, error_kind kind) {
  if (record) error(std::move(kind), record->first, record->second);
  error(std::move(kind), buf.lex_start_p, buf.lex_curr_p);
}

void unterminated_token(const lexbuf& buf, std::string_view construct, const open_construct& record) {
  error_at_opening(buf, record, Unterminated{std::string(construct)});
}

// Each construct reports at its own record, or at the current token when that record is empty.
void unterminated_comment(const lexbuf& buf) { unterminated_token(buf, "Comment", buf.comment_start); }
void unterminated_ignore(const lexbuf& buf) { unterminated_token(buf, "Ignore", buf.ignore_start); }
void unterminated_pi(const lexbuf& buf) { unterminated_token(buf, "PI", buf.pi_start); }
void unterminated_cdata(const lexbuf& buf) { unterminated_token(buf, "CData", buf.cdata_start); }
void unterminated_char_data(const lexbuf& buf) { unterminated_token(buf, "CharData", buf.char_data_start); }
void unterminated_att_value(const lexbuf& buf) { unterminated_token(buf, "AttValue", buf.att_value_start); }

}  // namespace quillon::Xml_lexer
