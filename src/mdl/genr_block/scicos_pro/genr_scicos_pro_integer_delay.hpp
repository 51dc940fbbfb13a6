// Genr_scicos_pro_integer_delay: the Integer Delay library block as a kbr one-sample delay (one
// delay) or shift register, alone or in a super block fired by a sample clock.
#pragma once
#include <string>
#include <utility>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block_types.hpp"

namespace quillon::Genr_scicos_pro_integer_delay {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// The delay block for exactly the text "1", else the shift register of `delays` samples.
std::pair<M::registry_key, M::parameter_specs> block_type_and_parameters(const std::string& delays,
                                                                        const std::string& initial,
                                                                        const I::code_value& activation);
M::instructions scicos_basic_block_instructions(const M::registry_key& k, const M::parameter_specs& params,
                                                const I::host_block_ident& b, const Genr_block_types::genr_info& info);
void entry();
// Reads the sample time, vinit, then NumDelays.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_integer_delay
