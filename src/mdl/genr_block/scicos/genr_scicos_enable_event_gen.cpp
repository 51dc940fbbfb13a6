// Genr_scicos_enable_event_gen: the placeholder of the enabled generator.
#include "mdl/genr_block/scicos/genr_scicos_enable_event_gen.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::Genr_scicos_enable_event_gen {

// All of the output comes from event_generator_placeholder; this translator adds nothing of its
// own.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info) {
  return Genr_scicos_parameters::event_generator_placeholder(h, info);
}

void entry() {
  // Registered under a fake block type from the split stage, not under a Simulink block type.
  Genr_utilities_scicos::get().add_initializer(Mdl_fake_block_types::enable_event_generator_block_type, genr);
}

}  // namespace quillon::Genr_scicos_enable_event_gen
