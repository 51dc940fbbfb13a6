// Genr_scicos_pro_registration: the start-up of the kbr generators.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_registration.hpp"

#include "mdl/genr_block/scicos_pro/genr_scicos_pro_bus_assignment.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_bus_creator.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_bus_selector.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_c_m_block.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_concatenate.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_demux.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_gain.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup2d.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup_nd.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_matlab_function.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_matrix_concatenation.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_merge.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_mux.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_selector.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_signum.hpp"

namespace quillon::Genr_scicos_pro_registration {

void start_up() {
  Genr_scicos_pro_not_yet_translated::entry();
  // The generators in the bytewise order of their module names.
  Genr_scicos_pro_bus_assignment::entry();
  Genr_scicos_pro_bus_creator::entry();
  Genr_scicos_pro_bus_selector::entry();
  Genr_scicos_pro_c_m_block::entry();
  Genr_scicos_pro_concatenate::entry();
  Genr_scicos_pro_demux::entry();
  Genr_scicos_pro_gain::entry();
  Genr_scicos_pro_lookup::entry();
  Genr_scicos_pro_lookup2d::entry();
  Genr_scicos_pro_lookup_nd::entry();
  Genr_scicos_pro_matlab_function::entry();
  Genr_scicos_pro_matrix_concatenation::entry();
  Genr_scicos_pro_merge::entry();
  Genr_scicos_pro_mux::entry();
  Genr_scicos_pro_selector::entry();
  Genr_scicos_pro_signum::entry();
}

}  // namespace quillon::Genr_scicos_pro_registration
