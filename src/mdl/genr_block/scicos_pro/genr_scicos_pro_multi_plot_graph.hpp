// Genr_scicos_pro_multi_plot_graph: the multi-plot graph library block as the kbr Scope viewer with
// one input, its limits, title and time range from the block.
#pragma once
#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_multi_plot_graph {

namespace I = Instructions;

void entry();
// Reads ymin, ymax, titleString, tmax, then the sample time.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_multi_plot_graph
