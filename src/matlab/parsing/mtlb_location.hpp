// Mtlb_location: the source span of a MATLAB tree node, and how the reader's messages print it.
#pragma once
#include <string>

#include "basics/describe.hpp"
#include "basics/lexing.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Mtlb_location {

using position = Lexing::position;

// loc_end is the position just after the element's last character.
struct t {
  position loc_beg;
  position loc_end;
};
QUILLON_RECORD(Mtlb_location, t, (loc_beg, loc_end))

// Restarts a lexer buffer's current position at the head of a file (its start is left alone).
template <class Lexbuf>
void init(Lexbuf& lexbuf, const std::string& fname) {
  lexbuf.lex_curr_p = position{fname, 1, 0, 0};
}

t mk_loc(const position& loc_beg, const position& loc_end);

// The span of a node made without source text: offsets 0 (never -1), line 0, no file.
t dummy_loc();

// "File \"%s\", " and the span as Location::print_token_location writes it; no colon after it.
void print(Format::formatter& ppf, const t& loc);

}  // namespace quillon::Mtlb_location
