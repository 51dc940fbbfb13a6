// Genr_scicos_pro_to_workspace: the ToWorkspace block as the kbr SignalOut exporter, alone or, with
// a sample time of its own, in a super block fired by a sample clock.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_to_workspace {

namespace I = Instructions;

// "nin", "varname", "externalActivation", then "buffsize" read from MaxDataPoints.
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& variable,
                                                             const I::code_value& activation);
void entry();
// Reads the sample time, VariableName, Decimation; MaxDataPoints while the parameters are set.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_to_workspace
