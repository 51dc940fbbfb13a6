// Source locations: building spans and printing them.
#include "basics/location.hpp"

#include "basics/format.hpp"

namespace quillon::Location {

t mk_loc(const position& loc_start, const position& loc_end) { return t{loc_start, loc_end}; }

void print_token_location(Format::formatter& ppf, const t& loc) {
  // A column is the byte offset from the start of its line, pos_cnum minus pos_bol; for example,
  // pos_cnum 57 with pos_bol 50 gives column 7. Since loc_end is just past the span, the one-line
  // span "characters 7-10" covers three characters.
  const std::int64_t start_column = loc.loc_start.pos_cnum - loc.loc_start.pos_bol;
  const std::int64_t end_column = loc.loc_end.pos_cnum - loc.loc_end.pos_bol;
  if (loc.loc_start.pos_lnum == loc.loc_end.pos_lnum)
    Format::fprintf(ppf, "line %d, characters %d-%d", loc.loc_start.pos_lnum, start_column, end_column);
  else
    Format::fprintf(ppf, "line %d, character %d, line %d, character %d", loc.loc_start.pos_lnum, start_column,
                    loc.loc_end.pos_lnum, end_column);
}

void print_location(Format::formatter& ppf, const t& loc) {
  // The file name comes from the start position only; a span whose end lies in another file still
  // names the first.
  Format::fprintf(ppf, "File \"%s\", %a:", *loc.loc_start.pos_fname, print_token_location, loc);
}

}  // namespace quillon::Location
