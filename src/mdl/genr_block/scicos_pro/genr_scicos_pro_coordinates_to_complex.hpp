// Genr_scicos_pro_coordinates_to_complex: MagnitudeAngleToComplex and RealImagToComplex as the kbr
// decomposition blocks run the other way; only the input option naming both coordinates.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_coordinates_to_complex {

namespace I = Instructions;

// What differs between the two block types.
struct row {
  Make_genr_utilities::registry_key key;
  I::code_value decomposition;
  // The one Input text translated.
  std::string supported;
};

// "decomptyp", "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const row& r, const I::code_value& activation);
void entry();
// Reads Input, then the sample time.
I::code genr(const row& r, const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_coordinates_to_complex
