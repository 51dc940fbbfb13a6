// Uencoding_types_print: the structural printers of character encodings, byte encodings and encoding names.
#pragma once
#include "basics/og_printer.hpp"
#include "basics/uencoding_types.hpp"

namespace quillon::Uencoding_types_print {
QUILLON_PRINTERS(byte_encoding, Uencoding_types::byte_encoding)
QUILLON_PRINTERS(character_encoding, Uencoding_types::character_encoding)
QUILLON_PRINTERS(character_encoding_name, Uencoding_types::character_encoding_name)
}  // namespace quillon::Uencoding_types_print
