// Genr_scicos_signal_generator: the signal generator's sine and square waves, each one block; the
// other wave forms and time sources go to the placeholder.
#pragma once
#include <string>

#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_signal_generator {

// Queues the translator on the traditional Scicos registration list.
void entry();
Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info);

// The frequency text in radians per second.
std::string get_F(const std::string& units, const std::string& frequency);
// The square wave's bounds and rule from the amplitude text.
std::string get_Amin(const std::string& amplitude);
std::string get_Amax(const std::string& amplitude);
std::string get_rule(const std::string& amplitude);

}  // namespace quillon::Genr_scicos_signal_generator
