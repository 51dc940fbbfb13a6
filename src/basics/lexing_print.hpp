// Lexing_print: the structural printer of lexer positions.
#pragma once
#include "basics/lexing.hpp"
#include "basics/og_printer.hpp"

namespace quillon::Lexing_print {
QUILLON_PRINTERS(position, Lexing::position)
}  // namespace quillon::Lexing_print
