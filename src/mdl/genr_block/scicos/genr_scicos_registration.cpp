// Genr_scicos_registration: the start-up of the traditional Scicos generators.
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"

#include "mdl/genr_block/common/genr_toolkits.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_scope.hpp"
#include "mdl/genr_block/scicos/genr_scicos_time_scope.hpp"
#include "mdl/genr_block/scicos/genr_scicos_trigger_and_enable_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_trigger_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_unit_delay.hpp"
#include "mdl/genr_block/scicos/genr_scicos_xy_scope.hpp"
#include "mdl/genr_block/scicos/genr_scicos_zero_order_hold.hpp"

namespace quillon::Genr_scicos_registration {

void start_up() {
  Genr_toolkits::start_up();
  Genr_scicos_not_yet_translated::init();
  // The generators in the bytewise order of their module names.
  Genr_scicos_scope::entry();
  Genr_scicos_time_scope::entry();
  Genr_scicos_trigger_and_enable_event_gen::entry();
  Genr_scicos_trigger_event_gen::entry();
  Genr_scicos_unit_delay::entry();
  Genr_scicos_xy_scope::entry();
  Genr_scicos_zero_order_hold::entry();
}

}  // namespace quillon::Genr_scicos_registration
