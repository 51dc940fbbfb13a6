// Mdl_block_types_print: the structural printer of block types, "Mdl_block_types." and the constructor name.
#pragma once
#include "basics/og_printer.hpp"
#include "mdl_file_format/parsing/mdl_block_types.hpp"

namespace quillon::Mdl_block_types_print {
QUILLON_PRINTERS(block_type, Mdl_block_types::block_type)
}  // namespace quillon::Mdl_block_types_print
