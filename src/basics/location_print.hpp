// Location_print: the structural printers of file names, positions and spans.
#pragma once
#include "basics/location.hpp"
#include "basics/og_printer.hpp"

namespace quillon::Location_print {
QUILLON_PRINTERS(file_name, Location::file_name)
QUILLON_PRINTERS(position, Location::position)
QUILLON_PRINTERS(t, Location::t)
}  // namespace quillon::Location_print
