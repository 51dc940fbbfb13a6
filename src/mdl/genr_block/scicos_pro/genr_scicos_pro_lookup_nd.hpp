// Genr_scicos_pro_lookup_nd: the n-D Lookup block of one or two dimensions as the kbr LookupTable
// or LookupTable2D, alone or in a sampled super block; other dimensions get the placeholder.
#pragma once
#include <cstdint>
#include <string>

#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_lookup_nd {

// The kbr method of an InterpMethod text for `dimensions` 1 or 2; with 2, an unknown text (cubic
// spline included) warns and reads as "Linear".
std::string get_intrapo(std::int64_t dimensions, const std::string& text);
// The same for ExtrapMethod.
std::string get_extrapo(std::int64_t dimensions, const std::string& text);

void entry();
// Reads the sample time, NumberOfTableDimensions, the table, InterpMethod, ExtrapMethod, then the
// output data type. A sampled block takes the tags of its two ports and clock before the
// dimension is examined.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_lookup_nd
