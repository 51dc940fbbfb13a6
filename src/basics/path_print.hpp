// Path_print: structural printers of file names and search paths (quoted texts and lists of them).
#pragma once
#include "basics/og_printer.hpp"
#include "basics/path.hpp"

namespace quillon::Path_print {
QUILLON_PRINTERS(file_name, Path::file_name)
QUILLON_PRINTERS(dir_name, Path::dir_name_t)
QUILLON_PRINTERS(path, Path::path)
QUILLON_PRINTERS(explicit_file_name, Path::explicit_file_name)
QUILLON_PRINTERS(file_extension, Path::file_extension)
QUILLON_PRINTERS(file_suffix, Path::file_suffix)
QUILLON_PRINTERS(search_path, Path::search_path)
QUILLON_PRINTERS(t, Path::t)
}  // namespace quillon::Path_print
