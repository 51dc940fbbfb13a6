// Genr_scicos_c_m_block: the Model Info block, which computes nothing: an empty super block
// showing the block's display text.
#pragma once
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_c_m_block {

// The text of "DisplayStringWithTags" as it stands, tags not expanded.
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_c_m_block
