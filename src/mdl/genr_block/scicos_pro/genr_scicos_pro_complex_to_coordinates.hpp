// Genr_scicos_pro_complex_to_coordinates: ComplexToMagnitudeAngle and ComplexToRealImag as the kbr
// decomposition blocks, keeping only the outputs that the block exposes.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_complex_to_coordinates {

namespace I = Instructions;

// What differs between the two block types.
struct row {
  Make_genr_utilities::registry_key key;
  I::code_value decomposition;
  // The Output texts for both outputs, the first alone and the second alone.
  std::string both;
  std::string first;
  std::string second;
};

// "decomptyp", "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const row& r, const I::code_value& activation);
void entry();
// Reads Output, then the sample time.
I::code genr(const row& r, const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_complex_to_coordinates
