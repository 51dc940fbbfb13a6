// Genr_scicos_not_yet_translated: the placeholder of a block that has no translation.
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/translation/genr_block.hpp"

namespace quillon::Genr_scicos_not_yet_translated {

void init() {
  // Registered under the fake not-yet-translated type, in the model system index of the Scicos
  // variant, so that blocks routed to that type reach genr.
  Genr_block::add_initializer(Genr_utilities_scicos::get().variant().model_system_index,
                              Mdl_fake_block_types::not_yet_translated_block_type, genr);
}

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // Delegates to the shared placeholder maker with the Scicos utilities.
  return Make_genr_utilities::not_yet_translated(Genr_utilities_scicos::get(), h, info);
}

}  // namespace quillon::Genr_scicos_not_yet_translated
