// Unatural_print: the structural printer of naturals, a plain decimal integer.
#pragma once
#include "basics/og_printer.hpp"
#include "basics/unatural.hpp"

namespace quillon::Unatural_print {
QUILLON_PRINTERS(t, Unatural::t)
}  // namespace quillon::Unatural_print
