// Genr_block_types_print: the structural printers of what a block translator receives, for the
// toolkit's debug traces.
#pragma once
#include "basics/format.hpp"
#include "basics/og_printer.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_block_types_print {

QUILLON_PRINTERS_DECLARE(natural, Genr_block_types::natural)
QUILLON_PRINTERS_DECLARE(pmio_port_side, Genr_block_types::pmio_port_side)
QUILLON_PRINTERS_DECLARE(pmio_port_sides, Genr_block_types::pmio_port_sides)
QUILLON_PRINTERS_DECLARE(system_io_descriptor, Genr_block_types::system_io_descriptor)
QUILLON_PRINTERS_DECLARE(genr_info, Genr_block_types::genr_info)
QUILLON_PRINTERS_DECLARE(block_translator, Genr_block_types::block_translator)

}  // namespace quillon::Genr_block_types_print
