// Genr_scicos_registration: the start-up of the traditional Scicos generators.
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"

#include "mdl/genr_block/common/genr_toolkits.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"

namespace quillon::Genr_scicos_registration {

void start_up() {
  Genr_toolkits::start_up();
  Genr_scicos_not_yet_translated::init();
}

}  // namespace quillon::Genr_scicos_registration
