// Genr_scicos_math: the Math Function block as one of six Scicos blocks, alone when its sample time
// is inherited, else behind a clocked sample-and-hold; other functions get the placeholder.
#pragma once
#include <optional>
#include <string>
#include <utility>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_math {

// The target block type and its parameters ("a", or none for "reciprocal") of an "Operator" text,
// compared exactly; any other text warns and gives nothing.
std::optional<std::pair<Instructions::scicos_block_type, Make_genr_utilities::parameter_specs>> get_block_type_params(
    const std::string& op);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_math
