// Genr_scicos_pro_registration: the start-up of the kbr generators.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_registration.hpp"

#include "mdl/genr_block/scicos_pro/genr_scicos_pro_abs.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_aliases.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_atomic_event_gen.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_backlash.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_band_limited_white_noise.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_bus_assignment.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_bus_creator.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_bus_selector.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_c_m_block.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_combinatorial_logic.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_compare_to_constant.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_complex_to_coordinates.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_concatenate.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_conversion.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_coordinates_to_complex.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_coulomb_viscous_friction.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_counter_limited.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_cross_product.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_data_type_conversion.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_dead_zone.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_dead_zone_dynamic.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_delay.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_demux.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_detect.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_detect_rise_and_fall.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_difference.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_digital_clock.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_derivative.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_integral.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_pulse_generator.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_state_space.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_transfer_fcn.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_zero_pole.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_dot_product.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_electrical_inductor.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_electrical_mechanical_sources.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_electrical_sensors.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_elementary_math.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_enable_event_gen.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_fcn.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_from_workspace.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_function_call_generator.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_gain.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_hit_cross.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_if.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_if_action_event_gen.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_initial_condition.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_integer_delay.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_integrator.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_interval_test.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_logic.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup2d.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup_nd.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_math.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_matlab_fcn.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_matlab_function.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_matrix_concatenation.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_mechanical_ideal_rotational_sensor.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_mechanical_rotational_inertia.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_mechanical_rotational_reference.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_merge.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_min_max.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_mport_switch.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_multi_plot_graph.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_mux.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_pmio_port.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_quantizer.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_random_number.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_rate_transition.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_relational_operator.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_repeating_sequence_interpolated.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_repeating_sequence_stair.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_repeating_table.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_rounding.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_saturate.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_saturation_dynamic.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_scope.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_selector.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_signal_generator.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_signum.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_sin.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_sqrt.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_stop.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_switch.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_tapped_delay_line.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_time_scope.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_to_workspace.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_trigger_and_enable_event_gen.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_trigger_event_gen.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_trigonometry.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_unary_minus.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_uniform_random_number.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_unit_delay.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_xy_scope.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_zero_order_hold.hpp"

namespace quillon::Genr_scicos_pro_registration {

void start_up() {
  // The placeholder's entry runs before all others and does not appear again at its alphabetical
  // place between mux and pmio_port. Other generators also call its genr directly: rate transition
  // does so on an unknown option.
  Genr_scicos_pro_not_yet_translated::entry();
  // The generators in the bytewise order of their module names.
  Genr_scicos_pro_abs::entry();
  Genr_scicos_pro_aliases::entry();
  Genr_scicos_pro_atomic_event_gen::entry();
  Genr_scicos_pro_backlash::entry();
  Genr_scicos_pro_band_limited_white_noise::entry();
  Genr_scicos_pro_bus_assignment::entry();
  Genr_scicos_pro_bus_creator::entry();
  Genr_scicos_pro_bus_selector::entry();
  Genr_scicos_pro_c_m_block::entry();
  Genr_scicos_pro_combinatorial_logic::entry();
  Genr_scicos_pro_compare_to_constant::entry();
  Genr_scicos_pro_complex_to_coordinates::entry();
  Genr_scicos_pro_concatenate::entry();
  Genr_scicos_pro_conversion::entry();
  Genr_scicos_pro_coordinates_to_complex::entry();
  Genr_scicos_pro_coulomb_viscous_friction::entry();
  Genr_scicos_pro_counter_limited::entry();
  Genr_scicos_pro_cross_product::entry();
  Genr_scicos_pro_data_type_conversion::entry();
  // dead_zone comes before dead_zone_dynamic because a name that is a prefix of a longer one sorts
  // first. The same rule places detect before detect_rise_and_fall and if before
  // if_action_event_gen.
  Genr_scicos_pro_dead_zone::entry();
  Genr_scicos_pro_dead_zone_dynamic::entry();
  Genr_scicos_pro_delay::entry();
  Genr_scicos_pro_demux::entry();
  Genr_scicos_pro_detect::entry();
  Genr_scicos_pro_detect_rise_and_fall::entry();
  Genr_scicos_pro_difference::entry();
  // digital_clock precedes the discrete_* group because 'g' sorts before 's' in the third byte.
  Genr_scicos_pro_digital_clock::entry();
  Genr_scicos_pro_discrete_derivative::entry();
  Genr_scicos_pro_discrete_integral::entry();
  Genr_scicos_pro_discrete_pulse_generator::entry();
  Genr_scicos_pro_discrete_state_space::entry();
  Genr_scicos_pro_discrete_transfer_fcn::entry();
  Genr_scicos_pro_discrete_zero_pole::entry();
  Genr_scicos_pro_dot_product::entry();
  // The three electrical modules run inductor, mechanical_sources, sensors, following 'i' < 'm' <
  // 's' after the shared prefix.
  Genr_scicos_pro_electrical_inductor::entry();
  Genr_scicos_pro_electrical_mechanical_sources::entry();
  Genr_scicos_pro_electrical_sensors::entry();
  Genr_scicos_pro_elementary_math::entry();
  Genr_scicos_pro_enable_event_gen::entry();
  Genr_scicos_pro_fcn::entry();
  Genr_scicos_pro_from_workspace::entry();
  Genr_scicos_pro_function_call_generator::entry();
  Genr_scicos_pro_gain::entry();
  Genr_scicos_pro_hit_cross::entry();
  // if precedes if_action_event_gen because the shorter name is a prefix of the longer.
  Genr_scicos_pro_if::entry();
  Genr_scicos_pro_if_action_event_gen::entry();
  Genr_scicos_pro_initial_condition::entry();
  Genr_scicos_pro_integer_delay::entry();
  Genr_scicos_pro_integrator::entry();
  Genr_scicos_pro_interval_test::entry();
  Genr_scicos_pro_logic::entry();
  // lookup comes first as a prefix. lookup2d then precedes lookup_nd because the byte '2' (0x32)
  // is below '_' (0x5F), so a compare that ranked '_' low would swap these two.
  Genr_scicos_pro_lookup::entry();
  Genr_scicos_pro_lookup2d::entry();
  Genr_scicos_pro_lookup_nd::entry();
  Genr_scicos_pro_math::entry();
  // matlab_fcn precedes matlab_function because 'c' sorts before 'u' at the first differing byte.
  Genr_scicos_pro_matlab_fcn::entry();
  Genr_scicos_pro_matlab_function::entry();
  Genr_scicos_pro_matrix_concatenation::entry();
  // Within the mechanical modules, ideal_rotational_sensor sorts before rotational_inertia, which
  // sorts before rotational_reference, since 'i' < 'r' at the first differing byte in each pair.
  Genr_scicos_pro_mechanical_ideal_rotational_sensor::entry();
  Genr_scicos_pro_mechanical_rotational_inertia::entry();
  Genr_scicos_pro_mechanical_rotational_reference::entry();
  Genr_scicos_pro_merge::entry();
  Genr_scicos_pro_min_max::entry();
  Genr_scicos_pro_mport_switch::entry();
  Genr_scicos_pro_multi_plot_graph::entry();
  Genr_scicos_pro_mux::entry();
  Genr_scicos_pro_pmio_port::entry();
  Genr_scicos_pro_quantizer::entry();
  // This is the entry for the normal-distribution random generator. The uniform random generator
  // has its own module, which is registered near the end.
  Genr_scicos_pro_random_number::entry();
  // Registers the rate transition generator under the RateTransition block type key.
  Genr_scicos_pro_rate_transition::entry();
  // Registers the relational operator generator under the RelationalOperator block type key.
  Genr_scicos_pro_relational_operator::entry();
  // This module and the stair module below register under library reference types built from a
  // block name and a library path, not under a plain block type.
  Genr_scicos_pro_repeating_sequence_interpolated::entry();
  Genr_scicos_pro_repeating_sequence_stair::entry();
  Genr_scicos_pro_repeating_table::entry();
  Genr_scicos_pro_rounding::entry();
  Genr_scicos_pro_saturate::entry();
  Genr_scicos_pro_saturation_dynamic::entry();
  Genr_scicos_pro_scope::entry();
  Genr_scicos_pro_selector::entry();
  Genr_scicos_pro_signal_generator::entry();
  Genr_scicos_pro_signum::entry();
  Genr_scicos_pro_sin::entry();
  Genr_scicos_pro_sqrt::entry();
  Genr_scicos_pro_stop::entry();
  // switch precedes tapped_delay_line because 's' sorts before 't'.
  Genr_scicos_pro_switch::entry();
  Genr_scicos_pro_tapped_delay_line::entry();
  Genr_scicos_pro_time_scope::entry();
  Genr_scicos_pro_to_workspace::entry();
  // trigger_and_enable_event_gen precedes trigger_event_gen because 'a' sorts before 'e' after
  // "trigger_".
  Genr_scicos_pro_trigger_and_enable_event_gen::entry();
  Genr_scicos_pro_trigger_event_gen::entry();
  Genr_scicos_pro_trigonometry::entry();
  // unary_minus precedes uniform_random_number because "una" sorts before "uni" at the third byte.
  Genr_scicos_pro_unary_minus::entry();
  Genr_scicos_pro_uniform_random_number::entry();
  Genr_scicos_pro_unit_delay::entry();
  Genr_scicos_pro_xy_scope::entry();
  // This is the last entry. A new generator's entry call goes at the bytewise position of its
  // module name, not at the end.
  Genr_scicos_pro_zero_order_hold::entry();
}

}  // namespace quillon::Genr_scicos_pro_registration
