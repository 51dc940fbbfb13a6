// The XML lexer's error (Xml_lexer::Error): its kinds, their messages, and the raising of an
// unterminated construct at the positions of its opening.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "basics/describe.hpp"
#include "basics/errors.hpp"
#include "basics/generic_form.hpp"
#include "basics/lexing.hpp"
#include "xml/parsing/xml_lexer_buffer.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Xml_lexer {

struct Invalid_recursive_cdata {};
QUILLON_CONSTRUCTOR(Xml_lexer, Invalid_recursive_cdata, ())
struct Illegal_character {
  std::string context;
  char character;
};
QUILLON_CONSTRUCTOR(Xml_lexer, Illegal_character, (context, character))
struct Illegal_escape {
  std::string text;
};
QUILLON_CONSTRUCTOR(Xml_lexer, Illegal_escape, (text))
struct Invalid_int32 {
  std::string text;
};
QUILLON_CONSTRUCTOR(Xml_lexer, Invalid_int32, (text))
struct Invalid_sequence {
  std::string context;
  std::string sequence;
};
QUILLON_CONSTRUCTOR(Xml_lexer, Invalid_sequence, (context, sequence))
struct Invalid_xml_name {
  std::string text;
};
QUILLON_CONSTRUCTOR(Xml_lexer, Invalid_xml_name, (text))
struct Invalid_pi_target {
  std::string text;
};
QUILLON_CONSTRUCTOR(Xml_lexer, Invalid_pi_target, (text))
struct Unknown_entity {
  std::string text;
};
QUILLON_CONSTRUCTOR(Xml_lexer, Unknown_entity, (text))
struct Unterminated {
  std::string construct;
};
QUILLON_CONSTRUCTOR(Xml_lexer, Unterminated, (construct))
using error_kind = std::variant<Invalid_recursive_cdata, Illegal_character, Illegal_escape, Invalid_int32,
                                Invalid_sequence, Invalid_xml_name, Invalid_pi_target, Unknown_entity, Unterminated>;

// Its message is the kind's message; its generic form is Xml_lexer.Error(_, _, _).
class Error : public quillon::Exception, public Generic_form {
 public:
  Error(error_kind kind, const Lexing::position& start, const Lexing::position& end);
  std::string generic_form() const override;
  error_kind kind;
  Lexing::position start;
  Lexing::position end;
};

[[noreturn]] void error(error_kind kind, const Lexing::position& start, const Lexing::position& end);

// The lexer's plain failures ("lexing: empty token" where no rule matches, the input ending inside
// markup or a tag), at the span the scanner had read: a Failure whose message puts the place in
// front of the text, as the lexer's errors are reported. The text and the span stay apart for a
// reader that names the place otherwise (a part of an archive).
class Located_failure : public Failure {
 public:
  Located_failure(std::string text, const Lexing::position& start, const Lexing::position& end);
  std::string text;
  Lexing::position start;
  Lexing::position end;
};
// From the current token's start to the offset `end` the scanner reached (the byte no rule takes,
// or nothing at the end of the input).
[[noreturn]] void fail_at_token(const lexbuf& buf, std::size_t end, std::string text);
// The kind's message: no box, no position, no line end.
void report_error(Format::formatter& ppf, const error_kind& kind);
// "%s@." on the error formatter, whatever the XML debug switch says.
void debug(const std::string& text);

// The error at the record's positions, or at the current token's when the record is empty.
[[noreturn]] void error_at_opening(const lexbuf& buf, const open_construct& record, error_kind kind);
// Unterminated `construct`, at the record's positions (the current token's when it is empty).
[[noreturn]] void unterminated_token(const lexbuf& buf, std::string_view construct, const open_construct& record);
[[noreturn]] void unterminated_comment(const lexbuf& buf);
[[noreturn]] void unterminated_ignore(const lexbuf& buf);
[[noreturn]] void unterminated_pi(const lexbuf& buf);
[[noreturn]] void unterminated_cdata(const lexbuf& buf);
[[noreturn]] void unterminated_char_data(const lexbuf& buf);
[[noreturn]] void unterminated_att_value(const lexbuf& buf);

}  // namespace quillon::Xml_lexer
