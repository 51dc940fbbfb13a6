// Mtlb_lexer: cuts MATLAB source text into the tokens of the MATLAB grammar.
#pragma once
#include <exception>
#include <string>
#include <variant>
#include <vector>

#include "basics/errors.hpp"
#include "basics/lexing.hpp"
#include "matlab/parsing/mtlb_lexbuf.hpp"
#include "matlab/parsing/mtlb_parser.tab.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Mtlb_lexer {

struct Unterminated_comment {};
struct Unterminated_string {};
struct Illegal_character { char c; };
using error = std::variant<Unterminated_comment, Unterminated_string, Illegal_character>;

// A lexical error: its kind and the span of the offending text.
class Error : public quillon::Exception {
 public:
  Error(error kind, Lexing::position start, Lexing::position end);
  const error& kind() const { return kind_; }
  const Lexing::position& start_position() const { return start_; }
  const Lexing::position& end_position() const { return end_; }

 private:
  error kind_;
  Lexing::position start_;
  Lexing::position end_;
};

using token_kind = Mtlb_parser::parser::token_kind_type;

// A token read on its own: its kind, value and span.
struct token_t {
  token_kind token = Mtlb_parser::parser::token::TOK_YYEMPTY;
  Mtlb_parser::value value;
  Mtlb_parser::span location;
  Mtlb_parser::parser::symbol_kind_type kind() const { return Mtlb_parser::parser::by_kind(token).kind(); }
};

// Where the lexer writes the value and the span of the token it reads.
struct sink {
  Mtlb_parser::value& value;
  Mtlb_parser::span& location;
};

// The lexer's state is one per thread: reset it before each reading.
void init();
// The engine's reading: the value and span written in place, the kind returned.
token_kind next(lexbuf& lb, Mtlb_parser::value& v, Mtlb_parser::span& l);
token_t token(lexbuf& lb);

void report_error(Format::formatter& ppf, const error& kind);
// Prints a lexical error with its span; any other error is raised again.
void report_lexical_error(Format::formatter& ppf, const std::exception_ptr& e);

// Unread the last character(s) of the current lexeme.
void push_back(lexbuf& lb, char c);
void push_back_strings(lexbuf& lb, const std::vector<std::string>& texts);

// The identifier rule on the lexeme's first `word.size()` bytes, `rest_len` blanks after them.
token_kind mk_keyword_or_ident(lexbuf& lb, sink& o, const std::string& word, std::size_t rest_len);
// Whether the next "{" indexes a cell; unreads the blanks before it when it does not.
void mk_ident_check_accol_type(lexbuf& lb, bool unread_rest, std::size_t rest_len);
// Whether the text after a lowercase word makes that line a command-syntax line.
bool test_wcmd(const std::string& args);
// The argument words of a command-syntax line (the text starts with a blank).
std::vector<Mtlb_ast::wcmds_desc> split_wcmdl(const std::string& text);

}  // namespace quillon::Mtlb_lexer
