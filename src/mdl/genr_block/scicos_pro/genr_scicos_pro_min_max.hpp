// Genr_scicos_pro_min_max: the MinMax block as the kbr MaxMin block, alone or in a super block with
// one input port per input.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_min_max {

namespace I = Instructions;

// "Max" or "Min"; any other function warns and gives nothing.
std::optional<std::string> get_mm_option(const std::string& function);
// "mm", "nin", "zc", "externalActivation".
Make_genr_utilities::parameter_specs scicos_block_parameters(const std::string& mode, std::int64_t n,
                                                             const I::code_value& zero_crossing,
                                                             const I::code_value& activation);
Make_genr_utilities::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const std::string& mode,
                                                                  std::int64_t n, const I::code_value& zero_crossing,
                                                                  const I::code_value& activation,
                                                                  const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, ZeroCross, Inputs, then Function.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_min_max
