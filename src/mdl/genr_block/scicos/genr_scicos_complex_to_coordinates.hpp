// Genr_scicos_complex_to_coordinates: a complex signal to magnitude and angle, or to real and
// imaginary parts, as "MATMAGPHI" or "MATZREIM"; a block keeping one coordinate becomes a super
// block that exposes that output only.
#pragma once
#include <array>
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_complex_to_coordinates {

// Queues a translator for each block type, closed over its row.
void entry();
// options: the "Output" texts of both coordinates, of the first, of the second.
Instructions::code genr(const Make_genr_utilities::registry_key& key, const Instructions::code_value& decomptyp,
                        const std::array<std::string, 3>& options, const Instructions::host_block_ident& h,
                        const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_complex_to_coordinates
