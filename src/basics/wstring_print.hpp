// Wstring_print: the structural printers of bytes, code points, packed characters and wide strings.
#pragma once
#include "basics/og_printer.hpp"
#include "basics/wstring.hpp"

namespace quillon::Wstring_print {
QUILLON_PRINTERS(byte, Wstring::byte)
QUILLON_PRINTERS(unicode, Wstring::unicode)
QUILLON_PRINTERS(wchar, Wstring::wchar)
QUILLON_PRINTERS(wstring, Wstring::wstring)
QUILLON_PRINTERS(t, Wstring::t)
}  // namespace quillon::Wstring_print
