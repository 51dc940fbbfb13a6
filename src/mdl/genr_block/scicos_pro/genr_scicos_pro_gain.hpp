// Genr_scicos_pro_gain: the Gain block as the kbr element-wise or matrix gain, alone or, with a
// sample time of its own, in a super block fired by a sample clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_gain {

namespace I = Instructions;
namespace M = Make_genr_utilities;

enum class multiplication_rule { Element_wise, Matrix_k_u, Matrix_u_k };

// Exact texts; any other warns and gives Element_wise.
multiplication_rule get_rule_multiplication(const std::string& text);
// The "mulmethod" text.
std::string scicos_pro_of_multiplication(multiplication_rule r);

// The element-wise gain: "gain", "overflow", "externalActivation".
M::parameter_specs scicos_block_parameters(const I::code_value& activation);
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info);
// The matrix gain: "gain", "overflow", "mulmethod" of the rule, "externalActivation".
M::parameter_specs scicos_block_parameters2(multiplication_rule r, const M::block_value_spec& activation);
M::instructions scicos_matrix_block_instructions(multiplication_rule r, const I::host_block_ident& b,
                                                 const M::block_value_spec& activation,
                                                 const Genr_block_types::genr_info& info);

void entry();
// Reads Multiplication, then the sample time, then derives the rule.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_gain
