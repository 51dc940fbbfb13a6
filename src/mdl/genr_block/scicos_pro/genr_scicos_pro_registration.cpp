// Genr_scicos_pro_registration: the start-up of the kbr generators.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_registration.hpp"

#include "mdl/genr_block/scicos_pro/genr_scicos_pro_aliases.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_signum.hpp"

namespace quillon::Genr_scicos_pro_registration {

void start_up() {
  Genr_scicos_pro_not_yet_translated::entry();
  // The generators in the bytewise order of their module names.
  Genr_scicos_pro_aliases::entry();
  Genr_scicos_pro_signum::entry();
}

}  // namespace quillon::Genr_scicos_pro_registration
