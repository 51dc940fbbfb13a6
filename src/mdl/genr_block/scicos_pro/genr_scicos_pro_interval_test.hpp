// Genr_scicos_pro_interval_test: the Interval Test library block as a kbr network: the input split
// into two comparisons with the limits, joined by a logical AND.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_interval_test {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// "op" the operator, "C" the limit, "zcr" 0.
M::parameter_specs scicos_block_parameters(const std::string& op, const M::block_value_spec& limit);
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& op,
                                                const M::block_value_spec& limit,
                                                const Genr_block_types::genr_info& info);
void entry();
// OutDataTypeStr, IntervalClosedLeft, lowlimit, IntervalClosedRight, uplimit, in this order.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_interval_test
