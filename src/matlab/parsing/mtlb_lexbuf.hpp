// Mtlb_lexbuf: the MATLAB lexer's buffer: the whole input in memory, the lexeme and its positions.
#pragma once
#include <cstddef>
#include <string>
#include <utility>

#include "basics/lexing.hpp"

namespace quillon::Mtlb_lexer {

// Offsets count bytes from the start of the text; command lines are recognised only at offset 0.
// A text that is a part of a larger input, starting at a line start, gives positions counted
// from the start of that input: `origin` is the part's offset there.
struct lexbuf {
  std::string text;
  std::size_t origin = 0;
  std::size_t start = 0;  // start of the current lexeme
  std::size_t pos = 0;    // scan position
  Lexing::position lex_start_p{"", 1, 0, 0};
  Lexing::position lex_curr_p{"", 1, 0, 0};

  explicit lexbuf(std::string input) : text(std::move(input)) {}
};

}  // namespace quillon::Mtlb_lexer
