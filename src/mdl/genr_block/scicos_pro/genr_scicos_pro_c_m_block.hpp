// Genr_scicos_pro_c_m_block: the Model Info library block, which only shows text, as an empty kbr
// super block labelled with that text.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pro_c_m_block {

void entry();
// The DisplayStringWithTags text as written, tags included.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_c_m_block
