// Genr_scicos_pro_conversion: the four unit-conversion library blocks as the kbr UnitConversion
// block, alone or, with a system sample time of their own, in a super block fired by a sample
// clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_conversion {

namespace I = Instructions;

struct conversion {
  std::string mask_type;
  std::string library_path;
  std::string input_unit;
  std::string output_unit;
  std::string category;
};

// The four conversions, in registration order.
const std::vector<conversion>& conversions();
// The library key, its path without carriage returns.
Make_genr_utilities::registry_key simulink_block_of_conversion(const conversion& c);
// "ucategory" the category as an expression, "PI_<category>" and "PO_<category>" the units, then
// "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const conversion& c, const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const conversion& c, const I::host_block_ident& b,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads SystemSampleTime only, "-1" without a warning when absent.
I::code genr_conversion(const conversion& c, const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_conversion
