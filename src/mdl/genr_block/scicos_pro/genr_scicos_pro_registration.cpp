// Genr_scicos_pro_registration: the start-up of the kbr generators.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_registration.hpp"

#include "mdl/genr_block/scicos_pro/genr_scicos_pro_abs.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_backlash.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_combinatorial_logic.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_conversion.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_counter_limited.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_data_type_conversion.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_dead_zone.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_dead_zone_dynamic.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_delay.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_state_space.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_transfer_fcn.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_zero_pole.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_elementary_math.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_fcn.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_matlab_fcn.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_quantizer.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_rounding.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_saturate.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_saturation_dynamic.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_signum.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_sqrt.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_unary_minus.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_unit_delay.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_zero_order_hold.hpp"

namespace quillon::Genr_scicos_pro_registration {

void start_up() {
  Genr_scicos_pro_not_yet_translated::entry();
  // The generators in the bytewise order of their module names.
  Genr_scicos_pro_abs::entry();
  Genr_scicos_pro_backlash::entry();
  Genr_scicos_pro_combinatorial_logic::entry();
  Genr_scicos_pro_conversion::entry();
  Genr_scicos_pro_counter_limited::entry();
  Genr_scicos_pro_data_type_conversion::entry();
  Genr_scicos_pro_dead_zone::entry();
  Genr_scicos_pro_dead_zone_dynamic::entry();
  Genr_scicos_pro_delay::entry();
  Genr_scicos_pro_discrete_state_space::entry();
  Genr_scicos_pro_discrete_transfer_fcn::entry();
  Genr_scicos_pro_discrete_zero_pole::entry();
  Genr_scicos_pro_elementary_math::entry();
  Genr_scicos_pro_fcn::entry();
  Genr_scicos_pro_matlab_fcn::entry();
  Genr_scicos_pro_quantizer::entry();
  Genr_scicos_pro_rounding::entry();
  Genr_scicos_pro_saturate::entry();
  Genr_scicos_pro_saturation_dynamic::entry();
  Genr_scicos_pro_signum::entry();
  Genr_scicos_pro_sqrt::entry();
  Genr_scicos_pro_unary_minus::entry();
  Genr_scicos_pro_unit_delay::entry();
  Genr_scicos_pro_zero_order_hold::entry();
}

}  // namespace quillon::Genr_scicos_pro_registration
