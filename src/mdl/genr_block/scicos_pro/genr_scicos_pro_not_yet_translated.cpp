// Genr_scicos_pro_not_yet_translated: the kbr placeholder.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::Genr_scicos_pro_not_yet_translated {

// Registers under the fake not-yet-translated block type, not under a real block key.
void entry() {
  Genr_utilities_scicos_pro::get().add_initializer(Mdl_fake_block_types::not_yet_translated_block_type, genr);
}

// Delegates to the shared placeholder builder with the kbr toolkit.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info) {
  return Make_genr_utilities::not_yet_translated(Genr_utilities_scicos_pro::get(), h, info);
}

}  // namespace quillon::Genr_scicos_pro_not_yet_translated
