// Mtlb_syntaxerr: the syntax error of the MATLAB reader and its report.
#include "matlab/parsing/mtlb_syntaxerr.hpp"

#include "basics/format.hpp"

namespace quillon::Mtlb_syntaxerr {

void report_error(Format::formatter& ppf, const error& e) {
  Format::fprintf(ppf, "@[Syntax error (matlab parser): %a@]@.", Mtlb_location::print, e.loc);
}

}  // namespace quillon::Mtlb_syntaxerr
