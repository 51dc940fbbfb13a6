// Source locations: the span of input that a token or a grammar rule covers, and the one
// format in which every message about a source position prints it.
#pragma once
#include <string>

#include "basics/describe.hpp"
#include "basics/lexing.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Location {

using file_name = std::string;
using position = Lexing::position;

// loc_end is the position just after the span's last character.
struct t {
  position loc_start;
  position loc_end;
};
QUILLON_RECORD(Location, t, (loc_start, loc_end))

t mk_loc(const position& loc_start, const position& loc_end);

// The lexeme last matched by a lexer buffer that keeps the lexer's two positions.
template <class Lexbuf>
t get_lexbuf_loc(const Lexbuf& lexbuf) {
  return mk_loc(lexbuf.lex_start_p, lexbuf.lex_curr_p);
}

// For a grammar action: rhs(k) is the location of the k-th right-hand-side symbol (from 1),
// rhs(0) that of the symbol just before the rule, as Bison's YYRHSLOC gives them, so a grammar
// writes YYLLOC_DEFAULT(Cur, Rhs, N) as
//   (Cur) = quillon::Location::get_symbol_loc([&](int k) { return YYRHSLOC(Rhs, k); }, (N))
// The span starts at the first symbol that covers any input (else at the end of the last one)
// and ends with the last symbol.
template <class Rhs>
t get_symbol_loc(const Rhs& rhs, int n) {
  const position end = rhs(n).loc_end;
  for (int k = 1; k <= n; ++k) {
    const t loc = rhs(k);
    if (!(loc.loc_start == loc.loc_end)) return mk_loc(loc.loc_start, end);
  }
  return mk_loc(end, end);
}
template <class Rhs>
t get_rhs_loc(const Rhs& rhs, int n) {
  return rhs(n);
}

// "line %d, characters %d-%d" on one line, else "line %d, character %d, line %d, character %d";
// columns count from 0 at the line's first character.
void print_token_location(Format::formatter& ppf, const t& loc);
// "File \"%s\", %a:" with the start's file name and the span.
void print_location(Format::formatter& ppf, const t& loc);

}  // namespace quillon::Location
