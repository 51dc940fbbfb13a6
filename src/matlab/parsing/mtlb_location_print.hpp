// Mtlb_location_print: the structural printers of spans and of the positions inside them.
#pragma once
#include "basics/og_printer.hpp"
#include "matlab/parsing/mtlb_location.hpp"

namespace quillon::Mtlb_location_print {
QUILLON_PRINTERS(position, Mtlb_location::position)
QUILLON_PRINTERS(t, Mtlb_location::t)
}  // namespace quillon::Mtlb_location_print
