// Unatural_types_print: the structural printer of naturals, a plain decimal integer.
#pragma once
#include "basics/og_printer.hpp"
#include "basics/unatural_types.hpp"

namespace quillon::Unatural_types_print {
QUILLON_PRINTERS(natural, Unatural_types::natural)
}  // namespace quillon::Unatural_types_print
