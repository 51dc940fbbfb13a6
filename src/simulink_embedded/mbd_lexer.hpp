// Mbd_lexer: cuts a Simulink Fcn-block expression into the grammar's tokens, and its errors.
#pragma once
#include <string>
#include <variant>

#include "basics/describe.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "simulink_embedded/mbd_lexbuf.hpp"
#include "simulink_embedded/mbd_parser.tab.hpp"

namespace quillon::Mbd_lexer {

struct Unterminated_string {};
QUILLON_CONSTRUCTOR(Mbd_lexer, Unterminated_string, ())
struct Illegal_character {
  char character;
};
QUILLON_CONSTRUCTOR(Mbd_lexer, Illegal_character, (character))
// The backslash and the character after it, as read.
struct Illegal_escape {
  std::string sequence;
};
QUILLON_CONSTRUCTOR(Mbd_lexer, Illegal_escape, (sequence))
using error_kind = std::variant<Unterminated_string, Illegal_character, Illegal_escape>;

// A lexical error with the span it concerns; the reader reports it (Mbd_treat).
class Error : public quillon::Exception {
 public:
  Error(error_kind kind, Lexing::position start, Lexing::position end);
  error_kind kind;
  Lexing::position start;
  Lexing::position end;
};

// The next token; the end of the input gives EOF at every request.
Mbd_parser::token token(lexbuf& lb);
// The body of a string after its opening quote, up to the closing quote.
std::string string(lexbuf& lb);

// Raises Error with the kind and the span of the current lexeme.
[[noreturn]] void error(const lexbuf& lb, error_kind kind);
// The kind's message alone: "Unterminated string", "Illegal character (%C)", "Illegal escape (%S)".
void report_error(Format::formatter& ppf, const error_kind& kind);
void incr_line_num(lexbuf& lb);
void store_string_char(char c);
std::string get_stored_string();
char char_for_character(char c);
Mbd_parser::token token_of_ident(const std::string& text);

}  // namespace quillon::Mbd_lexer
