// Genr_scicos_pro_signal_generator: the SignalGenerator block on simulation time as one kbr sine,
// square, sawtooth or random generator, frequencies in hertz or angular. Other configurations get a
// warning and the kbr placeholder.
#pragma once
#include <string>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_pro_signal_generator {

namespace I = Instructions;

// The texts built from the amplitude and frequency texts, inserted as written. `units` is the
// Units text; only "Hertz" is a frequency in hertz.
std::string get_F(const std::string& frequency, const std::string& units);
std::string get_P(const std::string& frequency, const std::string& units);
std::string get_minus_amplitude(const std::string& amplitude);
std::string get_Amin(const std::string& amplitude);
std::string get_B(const std::string& amplitude);

void entry();
// Reads WaveForm, TimeSource, Amplitude, Frequency and Units before any decision.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_signal_generator
