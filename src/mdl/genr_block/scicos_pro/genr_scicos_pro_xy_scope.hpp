// Genr_scicos_pro_xy_scope: the XY graph library block as the kbr ScopeXY viewer, alone or, with a
// sample time not inherited, in a super block with its two input ports and a sample clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_xy_scope {

namespace I = Instructions;

// The expression "[ a, b ]".
I::code_value col_concat(const std::string& a, const std::string& b);
void entry();
// Reads xmin, xmax, ymin, ymax, then st.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_xy_scope
