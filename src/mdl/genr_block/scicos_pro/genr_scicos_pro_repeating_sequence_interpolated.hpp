// Genr_scicos_pro_repeating_sequence_interpolated: the "Repeating Sequence Interpolated" library
// block as a repeating kbr signal generator run by a sample clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_repeating_sequence_interpolated {

namespace I = Instructions;

// The kbr "Method" of a lookup method, after the warning of a method that kbr has not.
std::string get_method(const std::string& lookup_method);
void entry();
// Reads the sample time, OutDataTypeStr, then LookUpMeth; TimeValues and OutValues with the
// parameters.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_repeating_sequence_interpolated
