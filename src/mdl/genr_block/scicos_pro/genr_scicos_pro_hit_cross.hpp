// Genr_scicos_pro_hit_cross: the HitCross block as a kbr bias by the negated offset feeding an edge
// trigger, its output through an absolute value when the block shows its output port.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_hit_cross {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// Placed in scsm0: Instantiate_block of the type, then the parameter step.
M::instructions add_block_gen(const Genr_block_types::genr_info& info, const std::string& name,
                              const I::scicos_block_type& type, const M::parameter_specs& params,
                              const Genr_utilities_common::io_counts& io, const M::grid_position& at);
// The trigger: "edge" and "showport".
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& edge, bool show_port,
                                                const Genr_block_types::genr_info& info);
void entry();
// The direction is refused before the offset is read.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_hit_cross
