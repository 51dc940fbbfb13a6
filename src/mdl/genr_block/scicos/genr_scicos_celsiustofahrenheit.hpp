// Genr_scicos_celsiustofahrenheit: the CelsiusToFahrenheit library block as an
// "EXPRESSION" block computing u1 * 9 / 5 + 32,
// sampled behind a sample-and-hold unless its sample time is inherited.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_celsiustofahrenheit {

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_celsiustofahrenheit
