// Genr_scicos_repeating_table: the "Repeating table" library block as a super block around a
// periodic "CURVE_c" that triggers itself; its shape is shared with the interpolated sequence.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_repeating_table {

// The curve's parameters: Method 1, the two tables as expressions, then the periodic option and
// the plotting flag as given.
Make_genr_utilities::parameter_specs curve_parameters(const std::string& times, const std::string& values,
                                                      const Instructions::code_value& periodic,
                                                      const Instructions::code_value& graf);
// The curve block "curv_c" (its body given) at (0, 0) and the output port "out" at (1, 0), made in
// this order.
Make_genr_utilities::instructions curve_and_out(Make_genr_utilities::instructions curve_body);
Make_genr_utilities::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                                  const Instructions::host_block_ident& h,
                                                                  const Genr_block_types::genr_info& info);
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_repeating_table
