// Genr_scicos_coordinates_to_complex: magnitude and angle, or real and imaginary parts, to a complex
// signal as "MATMAGPHI" or "MATZREIM"; only the two-input mode has a translation.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_coordinates_to_complex {

// Queues a translator for each block type, closed over its row.
void entry();
// The key's block with "decomptyp" when "Input" is the expected text, else a warning and the placeholder.
Instructions::code genr(const Make_genr_utilities::registry_key& key, const Instructions::code_value& decomptyp,
                        const std::string& expected, const Instructions::host_block_ident& h,
                        const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_coordinates_to_complex
