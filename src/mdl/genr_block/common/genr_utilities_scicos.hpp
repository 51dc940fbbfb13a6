// Genr_utilities_scicos: the generator toolkit of traditional Scicos, built once at start-up on
// Scicos_variant; every traditional block generator works with it.
#pragma once
#include <memory>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_utilities_scicos {

// Builds the toolkit on the traditional Scicos description (Genr_toolkits::start_up does).
void start_up(std::shared_ptr<const Make_genr_utilities::description> d);
// The toolkit; fails when start_up has not run.
const Make_genr_utilities::toolkit& get();
void reset();

}  // namespace quillon::Genr_utilities_scicos
