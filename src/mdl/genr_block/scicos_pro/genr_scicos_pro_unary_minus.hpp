// Genr_scicos_pro_unary_minus: the UnaryMinus block and the "Unary Minus" library block as the kbr
// Negate block, alone or, with a sample time of its own, in a super block fired by a sample clock.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_unary_minus {

namespace I = Instructions;

// "overflow" the no-saturation code, then "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const I::code_value& activation);
// Always the UnaryMinus target, whichever key found the translator.
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
// UnaryMinus, then the library key, one translator.
void entry();
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_unary_minus
