// Genr_scicos_signal_generator: the signal generator's sine and square waves.
#include "mdl/genr_block/scicos/genr_scicos_signal_generator.hpp"

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

namespace quillon::Genr_scicos_signal_generator {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
using Genr_scicos_parameters::not_translated;

// Translates the Signal Generator block for sine and square waves. genr reads all five arguments
// and converts the frequency to radians per second when Units is "Hertz". It refuses any time
// source other than simulation time. A sine becomes one basic block for the key, with amplitude,
// frequency and phase 0. A square becomes "GEN_SQR", with bounds taken from the absolute amplitude
// and a rule derived from its sign. Any other wave form goes to not_translated. the_names builds
// the key and names once.
struct names {
  Mdl_basics_explicit_ast::explicit_block_type key =
      Mdl_basics_explicit_ast::Explicit_block_regular_type{Mdl_block_types::block_type::SignalGenerator};
  Ident::ident wave_form = Ast_types::ident_from_string("WaveForm");
  Ident::ident time_source = Ast_types::ident_from_string("TimeSource");
  Ident::ident amplitude = Ast_types::ident_from_string("Amplitude");
  Ident::ident frequency = Ast_types::ident_from_string("Frequency");
  Ident::ident units = Ast_types::ident_from_string("Units");
};

const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

std::string get_F(const std::string& units, const std::string& frequency) {
  // Example: "Hertz" and "5" give "2 * pi * (5)"; any other unit returns the frequency text
  // unchanged.
  return units == "Hertz" ? Format::sprintf("2 * pi * (%s)", frequency) : frequency;
}
// Example: amplitude "3" gives "-abs(3)" here and "abs(3)" from get_Amax, so both bounds are
// symmetric whatever the sign.
std::string get_Amin(const std::string& amplitude) { return Format::sprintf("-abs(%s)", amplitude); }
std::string get_Amax(const std::string& amplitude) { return Format::sprintf("abs(%s)", amplitude); }
std::string get_rule(const std::string& amplitude) {
  // Each comparison yields 0 or 1, so the rule is 1 for a non-negative amplitude and 2 for a
  // negative one. For example, "-3" gives "(-3 >= 0) + 2 * (-3 < 0)", which is 0 + 2 = 2.
  return Format::sprintf("(%s >= 0) + 2 * (%s < 0)", amplitude, amplitude);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const names& n = the_names();
  const std::string wave_form = GC::get_argument_value_string(info, n.wave_form);
  const std::string time_source = GC::get_argument_value_string(info, n.time_source);
  const std::string amplitude = GC::get_argument_value_string(info, n.amplitude);
  const std::string frequency = GC::get_argument_value_string(info, n.frequency);
  const std::string units = GC::get_argument_value_string(info, n.units);
  // The frequency is converted before the time-source check, so it is computed even on the refusal
  // path.
  const std::string f = get_F(units, frequency);
  if (time_source != "Use simulation time")
    return not_translated(
        Format::sprintf("Signal generator Simulink block translation: \nTime source %s not yet implemented", time_source),
        h, info);
  const auto& toolkit = Genr_utilities_scicos::get();
  if (wave_form == "sine") {
    const auto params = Genr_scicos_parameters::constants({
        {"M", GC::code_out_expression(amplitude)},
        {"F", GC::code_out_expression(f)},
        {"P", GC::code_out_int(0)},
    });
    // The sine is looked up through the block's own key; its phase is always 0.
    return Concat_list::list(Genr_scicos_parameters::basic_block(n.key, params, h, info));
  }
  if (wave_form == "square") {
    const auto params = Genr_scicos_parameters::constants({
        {"Amin", GC::code_out_expression(get_Amin(amplitude))},
        {"Amax", GC::code_out_expression(get_Amax(amplitude))},
        {"rule", GC::code_out_expression(get_rule(amplitude))},
        {"F", GC::code_out_expression(f)},
    });
    // The square wave bypasses the key and names the target block type directly.
    return Concat_list::list(toolkit.genr_instructions_for_scicos_block_type(I::Sbt{"GEN_SQR"}, params, {}, h, info));
  }
  // Wave forms are matched case-sensitively, so "Sine" lands here.
  return not_translated(
      Format::sprintf("Signal generator Simulink block translation: \nWaveform %s not yet implemented", wave_form), h,
      info);
}

void entry() { Genr_utilities_scicos::get().add_initializer(the_names().key, genr); }

}  // namespace quillon::Genr_scicos_signal_generator
