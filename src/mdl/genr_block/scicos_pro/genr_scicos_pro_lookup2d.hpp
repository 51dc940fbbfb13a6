// Genr_scicos_pro_lookup2d: the Lookup2D block as the kbr LookupTable2D, alone or, with a sample
// time of its own, in a super block fired by a sample clock.
#pragma once
#include <string>
#include <utility>

#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_lookup2d {

// LookUpMeth -> (method, outside); an unknown text warns and reads as "Interpolation-Extrapolation".
std::pair<std::string, std::string> get_method_extrapo(const std::string& text);

void entry();
// Reads the sample time, the table, LookUpMeth, then maps the method.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_lookup2d
