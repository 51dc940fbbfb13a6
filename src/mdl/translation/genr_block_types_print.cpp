// Genr_block_types_print: the structural printers of translator inputs, compiled once here.
#include "mdl/translation/genr_block_types_print.hpp"

#include "basics/hash_table_print.hpp"

namespace quillon::Genr_block_types_print {

// Each line defines the printer that the included header declares under the same name, so the two
// lists must be kept in step for other files to link against them.
QUILLON_PRINTERS_DEFINE(natural, Genr_block_types::natural)
QUILLON_PRINTERS_DEFINE(pmio_port_side, Genr_block_types::pmio_port_side)
QUILLON_PRINTERS_DEFINE(pmio_port_sides, Genr_block_types::pmio_port_sides)
QUILLON_PRINTERS_DEFINE(system_io_descriptor, Genr_block_types::system_io_descriptor)
QUILLON_PRINTERS_DEFINE(genr_info, Genr_block_types::genr_info)
QUILLON_PRINTERS_DEFINE(block_translator, Genr_block_types::block_translator)

}  // namespace quillon::Genr_block_types_print
