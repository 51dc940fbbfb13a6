// Genr_scicos_pro_pmio_port: a PMIOPort as the kbr implicit port of its sub-system, numbered after
// the sub-system's regular ports of the same side.
#pragma once
#include <cstdint>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_pmio_port {

namespace I = Instructions;

// "portNumber" alone.
Make_genr_utilities::parameter_specs scicos_block_parameters(std::int64_t port_number);
void entry();
// Reads "Port", then "Side"; the side is tested before the number.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_pmio_port
