// Genr_scicos_pro_registration: the start-up of the kbr generators.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_registration.hpp"

#include "mdl/genr_block/scicos_pro/genr_scicos_pro_atomic_event_gen.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_integral.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_enable_event_gen.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_if.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_if_action_event_gen.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_integrator.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_signum.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_trigger_and_enable_event_gen.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_trigger_event_gen.hpp"

namespace quillon::Genr_scicos_pro_registration {

void start_up() {
  Genr_scicos_pro_not_yet_translated::entry();
  // The generators in the bytewise order of their module names.
  Genr_scicos_pro_atomic_event_gen::entry();
  Genr_scicos_pro_discrete_integral::entry();
  Genr_scicos_pro_enable_event_gen::entry();
  Genr_scicos_pro_if::entry();
  Genr_scicos_pro_if_action_event_gen::entry();
  Genr_scicos_pro_integrator::entry();
  Genr_scicos_pro_signum::entry();
  Genr_scicos_pro_trigger_and_enable_event_gen::entry();
  Genr_scicos_pro_trigger_event_gen::entry();
}

}  // namespace quillon::Genr_scicos_pro_registration
