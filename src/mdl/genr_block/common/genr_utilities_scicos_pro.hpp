// Genr_utilities_scicos_pro: the generator toolkit of kbr, built once at start-up on the kbr
// description, after the traditional Scicos toolkit; the kbr block generators work with it.
#pragma once
#include <memory>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_utilities_scicos_pro {

void start_up(std::shared_ptr<const Make_genr_utilities::description> d);
// The toolkit; fails when start_up has not run.
const Make_genr_utilities::toolkit& get();
void reset();

}  // namespace quillon::Genr_utilities_scicos_pro
