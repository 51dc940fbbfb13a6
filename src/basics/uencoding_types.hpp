// The character encodings the system reads and writes, the single-byte ones among them, and encoding names.
#pragma once
#include <string>

#include "basics/describe.hpp"

namespace quillon::Uencoding_types {

enum class character_encoding { US_ASCII, ISO_8859_1, ISO_8859_15, SHIFT_JIS, UTF_8, CP_1252 };
QUILLON_ENUM(Uencoding_types, character_encoding, US_ASCII, ISO_8859_1, ISO_8859_15, SHIFT_JIS, UTF_8, CP_1252)

enum class byte_encoding { Us_ascii, Iso_8859_1, Iso_8859_15, Cp_1252 };
QUILLON_ENUM(Uencoding_types, byte_encoding, Us_ascii, Iso_8859_1, Iso_8859_15, Cp_1252)

using character_encoding_name = std::string;

}  // namespace quillon::Uencoding_types
