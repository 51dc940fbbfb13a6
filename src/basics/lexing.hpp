// Lexing: the lexer's position in a source (file, line, line start, offset).
#pragma once
#include <cstdint>
#include <string>

#include "basics/box.hpp"
#include "basics/describe.hpp"

namespace quillon::Lexing {

// The empty name of every position made without one: making a position allocates nothing.
inline const Box<std::string>& no_file_name() {
  static const Box<std::string> none{std::string()};
  return none;
}

struct position {
  // The file name, shared by every position of one reading: copying a position copies no text.
  Box<std::string> pos_fname = no_file_name();
  std::int64_t pos_lnum;   // the line number, from 1
  std::int64_t pos_bol;    // offset of the line's first character
  std::int64_t pos_cnum;   // offset of the character
};
QUILLON_RECORD(Lexing, position, (pos_fname, pos_lnum, pos_bol, pos_cnum))
// Positions print inside every location: without the module name before their first field.
constexpr bool quillon_print_unqualified(const position*) { return true; }

}  // namespace quillon::Lexing
