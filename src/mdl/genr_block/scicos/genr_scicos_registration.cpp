// Genr_scicos_registration: the start-up of the traditional Scicos generators.
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"

#include "mdl/genr_block/common/genr_toolkits.hpp"
#include "mdl/genr_block/scicos/genr_scicos_abs.hpp"
#include "mdl/genr_block/scicos/genr_scicos_aliases.hpp"
#include "mdl/genr_block/scicos/genr_scicos_atomic_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_backlash.hpp"
#include "mdl/genr_block/scicos/genr_scicos_band_limited_white_noise.hpp"
#include "mdl/genr_block/scicos/genr_scicos_bias.hpp"
#include "mdl/genr_block/scicos/genr_scicos_c_m_block.hpp"
#include "mdl/genr_block/scicos/genr_scicos_celsiustofahrenheit.hpp"
#include "mdl/genr_block/scicos/genr_scicos_compare_to_constant.hpp"
#include "mdl/genr_block/scicos/genr_scicos_complex_to_coordinates.hpp"
#include "mdl/genr_block/scicos/genr_scicos_coordinates_to_complex.hpp"
#include "mdl/genr_block/scicos/genr_scicos_data_type_conversion.hpp"
#include "mdl/genr_block/scicos/genr_scicos_difference.hpp"
#include "mdl/genr_block/scicos/genr_scicos_digital_clock.hpp"
#include "mdl/genr_block/scicos/genr_scicos_discrete_pulse_generator.hpp"
#include "mdl/genr_block/scicos/genr_scicos_discrete_state_space.hpp"
#include "mdl/genr_block/scicos/genr_scicos_discrete_transfer_fcn.hpp"
#include "mdl/genr_block/scicos/genr_scicos_dot_product.hpp"
#include "mdl/genr_block/scicos/genr_scicos_elementary_math.hpp"
#include "mdl/genr_block/scicos/genr_scicos_enable_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_fahrenheittocelsius.hpp"
#include "mdl/genr_block/scicos/genr_scicos_fcn.hpp"
#include "mdl/genr_block/scicos/genr_scicos_from_workspace.hpp"
#include "mdl/genr_block/scicos/genr_scicos_function_call_generator.hpp"
#include "mdl/genr_block/scicos/genr_scicos_if_action_event_gen.hpp"
#include "mdl/genr_block/scicos/genr_scicos_integrator.hpp"
#include "mdl/genr_block/scicos/genr_scicos_logic.hpp"
#include "mdl/genr_block/scicos/genr_scicos_lookup.hpp"
#include "mdl/genr_block/scicos/genr_scicos_lookup2d.hpp"
#include "mdl/genr_block/scicos/genr_scicos_math.hpp"
#include "mdl/genr_block/scicos/genr_scicos_matlab_function.hpp"
#include "mdl/genr_block/scicos/genr_scicos_merge.hpp"
#include "mdl/genr_block/scicos/genr_scicos_min_max.hpp"
#include "mdl/genr_block/scicos/genr_scicos_mport_switch.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_pmio_port.hpp"
#include "mdl/genr_block/scicos/genr_scicos_quantizer.hpp"
#include "mdl/genr_block/scicos/genr_scicos_random_number.hpp"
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

// Each entry shown for these generators only adds one initializer through
// Genr_utilities_scicos::get().add_initializer, keyed by its block's key. Calling start_up
// therefore fills the registry and translates nothing.
void start_up() {
  // Runs before every generator's entry, because the entries register through the toolkit that
  // Genr_utilities_scicos::get() returns.
  Genr_toolkits::start_up();
  // Placed ahead of all the entries, so the placeholder is set up before any generator registers.
  Genr_scicos_not_yet_translated::init();
  // The generators in the bytewise order of their module names.
  Genr_scicos_abs::entry();
  // This module's name is sorted with the others, so it is called in alphabetical position with
  // them.
  Genr_scicos_aliases::entry();
  Genr_scicos_atomic_event_gen::entry();
  Genr_scicos_backlash::entry();
  Genr_scicos_band_limited_white_noise::entry();
  Genr_scicos_bias::entry();
  Genr_scicos_c_m_block::entry();
  Genr_scicos_celsiustofahrenheit::entry();
  Genr_scicos_compare_to_constant::entry();
  Genr_scicos_complex_to_coordinates::entry();
  Genr_scicos_coordinates_to_complex::entry();
  Genr_scicos_data_type_conversion::entry();
  Genr_scicos_difference::entry();
  Genr_scicos_digital_clock::entry();
  Genr_scicos_discrete_pulse_generator::entry();
  Genr_scicos_discrete_state_space::entry();
  Genr_scicos_discrete_transfer_fcn::entry();
  Genr_scicos_dot_product::entry();
  Genr_scicos_elementary_math::entry();
  Genr_scicos_enable_event_gen::entry();
  Genr_scicos_fahrenheittocelsius::entry();
  Genr_scicos_fcn::entry();
  Genr_scicos_from_workspace::entry();
  Genr_scicos_function_call_generator::entry();
  Genr_scicos_if_action_event_gen::entry();
  Genr_scicos_integrator::entry();
  // A new generator goes into this list at its module name's bytewise position, between the
  // neighbours whose names sort around it.
  Genr_scicos_logic::entry();
  Genr_scicos_lookup::entry();
  Genr_scicos_lookup2d::entry();
  Genr_scicos_math::entry();
  Genr_scicos_matlab_function::entry();
  Genr_scicos_merge::entry();
  Genr_scicos_min_max::entry();
  Genr_scicos_mport_switch::entry();
  // Registers the PMIOPort translator, which maps the port's Side to "INIMPL_f" or "OUTIMPL_f".
  // Its port number is the count of same-side ports up to it, added after the parent's regular
  // ports of that direction.
  Genr_scicos_pmio_port::entry();
  // Registers the Quantizer translator, which chooses between the plain block and the sampled
  // super block by sample time.
  Genr_scicos_quantizer::entry();
  // Registers the RandomNumber translator, which always produces a clocked super block.
  Genr_scicos_random_number::entry();
  // Registers the RelationalOperator translator, which adds the clock, a split and two holds only
  // for an explicit sample time.
  Genr_scicos_relational_operator::entry();
  // This one is keyed by a library block reference, the path "simulink/Sources/Repeating Sequence
  // Interpolated", rather than by a Simulink block type.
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
  // Last by name order. Registration order here has no link to the order of blocks in a model.
  Genr_scicos_zero_order_hold::entry();
}

}  // namespace quillon::Genr_scicos_registration
