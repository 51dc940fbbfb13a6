// Genr_scicos_min_max: the MinMax block as "MAXMIN", bare when its sample time is inherited, else
// a super block whose inputs pass clocked sample-and-holds.
#pragma once
#include <optional>
#include <string>

#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_min_max {

// "max" 2, "min" 1; any other function warns and gives nothing.
std::optional<Instructions::code_value> get_mm_option(const std::string& function);
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);
void entry();

}  // namespace quillon::Genr_scicos_min_max
