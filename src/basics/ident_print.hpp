// Ident_print: the structural printer of identifiers, Ident.Ident "name".
#pragma once
#include "basics/ident.hpp"
#include "basics/og_printer.hpp"

namespace quillon::Ident_print {
QUILLON_PRINTERS(ident, Ident::ident)
QUILLON_PRINTERS(t, Ident::t)
}  // namespace quillon::Ident_print
