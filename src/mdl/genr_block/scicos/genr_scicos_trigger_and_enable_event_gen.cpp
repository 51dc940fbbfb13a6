// Genr_scicos_trigger_and_enable_event_gen: the placeholders of the trigger-and-enable generators.
#include "mdl/genr_block/scicos/genr_scicos_trigger_and_enable_event_gen.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::Genr_scicos_trigger_and_enable_event_gen {

// Every registered key gets this same translator, so the placeholder does not depend on the edge
// kind.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info) {
  return Genr_scicos_parameters::event_generator_placeholder(h, info);
}

void entry() {
  namespace F = Mdl_fake_block_types;
  // Takes the address of each of the three keys and registers genr under the key it points to.
  for (const auto* key : {&F::trigger_and_enable_rising_event_generator_block_type,
                          &F::trigger_and_enable_falling_event_generator_block_type,
                          &F::trigger_and_enable_either_event_generator_block_type})
    Genr_utilities_scicos::get().add_initializer(*key, genr);
}

}  // namespace quillon::Genr_scicos_trigger_and_enable_event_gen
