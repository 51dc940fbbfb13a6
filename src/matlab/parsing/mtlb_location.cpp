// Mtlb_location: making and printing spans.
#include "matlab/parsing/mtlb_location.hpp"

#include "basics/format.hpp"
#include "basics/location.hpp"

namespace quillon::Mtlb_location {

// Spans are plain pairs of positions: no check here that loc_beg comes before loc_end or that both
// name the same file.
t mk_loc(const position& loc_beg, const position& loc_end) { return t{loc_beg, loc_end}; }

t dummy_loc() {
  const position none{"", 0, 0, 0};
  return t{none, none};
}

// Converts the span to a Location::t so the shared token-location printer writes the lines and
// columns; only loc_beg's file name is printed, and loc_end's is never read.
void print(Format::formatter& ppf, const t& loc) {
  const Location::t span = Location::mk_loc(loc.loc_beg, loc.loc_end);
  Format::fprintf(ppf, "File \"%s\", %a", *loc.loc_beg.pos_fname, Location::print_token_location, span);
}

}  // namespace quillon::Mtlb_location
