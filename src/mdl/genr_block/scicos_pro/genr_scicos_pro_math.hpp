// Genr_scicos_pro_math: the Math block as one of five kbr blocks, chosen by its operator; the
// two-input operators get a second input port in the sampled super block.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_math {

namespace I = Instructions;

struct block_type_params {
  I::scicos_block_type type;
  std::string name;
  std::string value;
};

// The operator's (target type, parameter name, parameter value); any other operator is fatal.
block_type_params get_block_type_params(const std::string& op);
// The table's parameter (unless it is "none"), then "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const block_type_params& row,
                                                             const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const block_type_params& row,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, then Operator, before choosing the shape.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_math
