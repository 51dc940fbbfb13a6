// Genr_scicos_registration: the start-up of the traditional Scicos generators.
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"

#include "mdl/genr_block/common/genr_toolkits.hpp"
#include "mdl/genr_block/scicos/genr_scicos_aliases.hpp"
#include "mdl/genr_block/scicos/genr_scicos_compare_to_constant.hpp"
#include "mdl/genr_block/scicos/genr_scicos_merge.hpp"
#include "mdl/genr_block/scicos/genr_scicos_min_max.hpp"
#include "mdl/genr_block/scicos/genr_scicos_mport_switch.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_relational_operator.hpp"
#include "mdl/genr_block/scicos/genr_scicos_repeating_sequence_interpolated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_repeating_table.hpp"
#include "mdl/genr_block/scicos/genr_scicos_saturate.hpp"
#include "mdl/genr_block/scicos/genr_scicos_scope.hpp"
#include "mdl/genr_block/scicos/genr_scicos_selector.hpp"
#include "mdl/genr_block/scicos/genr_scicos_signal_generator.hpp"
#include "mdl/genr_block/scicos/genr_scicos_signum.hpp"
#include "mdl/genr_block/scicos/genr_scicos_sin.hpp"
#include "mdl/genr_block/scicos/genr_scicos_stop.hpp"
#include "mdl/genr_block/scicos/genr_scicos_switch.hpp"
#include "mdl/genr_block/scicos/genr_scicos_time_scope.hpp"
#include "mdl/genr_block/scicos/genr_scicos_to_workspace.hpp"
#include "mdl/genr_block/scicos/genr_scicos_trigger_and_enable_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_trigger_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_trigonometry.hpp"
#include "mdl/genr_block/scicos/genr_scicos_uniform_random_number.hpp"
#include "mdl/genr_block/scicos/genr_scicos_unit_delay.hpp"
#include "mdl/genr_block/scicos/genr_scicos_xy_scope.hpp"
#include "mdl/genr_block/scicos/genr_scicos_zero_order_hold.hpp"

namespace quillon::Genr_scicos_registration {

void start_up() {
  Genr_toolkits::start_up();
  Genr_scicos_not_yet_translated::init();
  // The generators in the bytewise order of their module names.
  Genr_scicos_aliases::entry();
  Genr_scicos_compare_to_constant::entry();
  Genr_scicos_merge::entry();
  Genr_scicos_min_max::entry();
  Genr_scicos_mport_switch::entry();
  Genr_scicos_relational_operator::entry();
  Genr_scicos_repeating_sequence_interpolated::entry();
  Genr_scicos_repeating_table::entry();
  Genr_scicos_saturate::entry();
  Genr_scicos_scope::entry();
  Genr_scicos_selector::entry();
  Genr_scicos_signal_generator::entry();
  Genr_scicos_signum::entry();
  Genr_scicos_sin::entry();
  Genr_scicos_stop::entry();
  Genr_scicos_switch::entry();
  Genr_scicos_time_scope::entry();
  Genr_scicos_to_workspace::entry();
  Genr_scicos_trigger_and_enable_event_gen::entry();
  Genr_scicos_trigger_event_gen::entry();
  Genr_scicos_trigonometry::entry();
  Genr_scicos_uniform_random_number::entry();
  Genr_scicos_unit_delay::entry();
  Genr_scicos_xy_scope::entry();
  Genr_scicos_zero_order_hold::entry();
}

}  // namespace quillon::Genr_scicos_registration
