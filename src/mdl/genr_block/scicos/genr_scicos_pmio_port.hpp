// Genr_scicos_pmio_port: a sub-system's PMIOPort as the implicit port of its super block, an input
// ("INIMPL_f") on the left and an output ("OUTIMPL_f") on the right, numbered after the parent
// system's regular ports of that direction.
#pragma once
#include <cstdint>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_pmio_port {

// "portNumber" = the port number.
Make_genr_utilities::parameter_specs scicos_block_parameters(std::int64_t port_number);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_pmio_port
