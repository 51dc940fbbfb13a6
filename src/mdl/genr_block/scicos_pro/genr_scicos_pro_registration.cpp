// Genr_scicos_pro_registration: the start-up of the kbr generators.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_registration.hpp"

#include "mdl/genr_block/scicos_pro/genr_scicos_pro_complex_to_coordinates.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_coordinates_to_complex.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_logic.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_math.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_min_max.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_mport_switch.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_multi_plot_graph.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_relational_operator.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_scope.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_signum.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_switch.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_time_scope.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_to_workspace.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_trigonometry.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_xy_scope.hpp"

namespace quillon::Genr_scicos_pro_registration {

void start_up() {
  Genr_scicos_pro_not_yet_translated::entry();
  // The generators in the bytewise order of their module names.
  Genr_scicos_pro_complex_to_coordinates::entry();
  Genr_scicos_pro_coordinates_to_complex::entry();
  Genr_scicos_pro_logic::entry();
  Genr_scicos_pro_math::entry();
  Genr_scicos_pro_min_max::entry();
  Genr_scicos_pro_mport_switch::entry();
  Genr_scicos_pro_multi_plot_graph::entry();
  Genr_scicos_pro_relational_operator::entry();
  Genr_scicos_pro_scope::entry();
  Genr_scicos_pro_signum::entry();
  Genr_scicos_pro_switch::entry();
  Genr_scicos_pro_time_scope::entry();
  Genr_scicos_pro_to_workspace::entry();
  Genr_scicos_pro_trigonometry::entry();
  Genr_scicos_pro_xy_scope::entry();
}

}  // namespace quillon::Genr_scicos_pro_registration
