// Genr_scicos_pro_detect_rise_and_fall: the four rise and fall detectors as kbr networks: the
// current input and the input one step before, each compared with 0, joined by a logical AND.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_detect_rise_and_fall {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// "op" the operator, "C" 0, "zcr" 0.
M::parameter_specs scicos_block_parameters(const std::string& op);
M::instructions scicos_basic_block_instructions(const M::registry_key& k, const I::host_block_ident& b,
                                                const std::string& op, const Genr_block_types::genr_info& info);
// Reads OutDataTypeStr, then vinit. `first` tests the current input, `second` the previous one.
I::code genr_detect_comparison(const M::registry_key& k, const std::string& first, const std::string& second,
                               const I::host_block_ident& h, const Genr_block_types::genr_info& info);
// Fall Negative, Fall Nonpositive, Rise Positive, Rise Nonnegative.
void entry();

}  // namespace quillon::Genr_scicos_pro_detect_rise_and_fall
