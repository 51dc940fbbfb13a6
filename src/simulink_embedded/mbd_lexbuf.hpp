// Mbd_lexer::lexbuf: the whole input of one Fcn-block expression reading, with the lexer's positions.
#pragma once
#include <cstddef>
#include <string>

#include "basics/lexing.hpp"

namespace quillon::Mbd_lexer {

// The input is held whole: an expression is one short line, and holding it lets the scanner
// run over plain pointers. Offsets in the positions count bytes from the start of the input.
struct lexbuf {
  std::string text;
  std::size_t start = 0;   // offset of the current lexeme
  std::size_t cursor = 0;  // offset just after it
  Lexing::position lex_start_p;
  Lexing::position lex_curr_p;

  // A buffer on the text; positions start at line 1, offset 0, with the given file name.
  explicit lexbuf(std::string input, std::string fname = {})
      : text(std::move(input)), lex_start_p{fname, 1, 0, 0}, lex_curr_p{std::move(fname), 1, 0, 0} {}
};

}  // namespace quillon::Mbd_lexer
