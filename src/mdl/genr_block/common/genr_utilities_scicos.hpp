// Genr_utilities_scicos: the generator toolkit of traditional Scicos, built once at start-up on
// Scicos_variant; every traditional block generator works with it.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_utilities_scicos {

// Builds the toolkit (which records "IN_f", "OUT_f" and "TEXT_f" for system 0).
void start_up();
// The toolkit; fails when start_up has not run.
const Make_genr_utilities::toolkit& get();
void reset();

}  // namespace quillon::Genr_utilities_scicos
