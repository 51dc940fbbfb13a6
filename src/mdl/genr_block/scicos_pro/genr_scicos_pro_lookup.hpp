// Genr_scicos_pro_lookup: the one-dimensional Lookup block as the kbr LookupTable, alone or, with a
// sample time of its own, in a super block fired by a sample clock.
#pragma once
#include <string>
#include <utility>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_lookup {

// LookUpMeth -> (method, extrapolation); an unknown text warns and reads as
// "Interpolation-Extrapolation".
std::pair<std::string, std::string> get_method_extrapo(const std::string& text);

void entry();
// Reads the output data type, the table, LookUpMeth, the sample time, then maps the method.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_lookup
