// Genr_scicos_pro_signal_generator: SignalGenerator as one kbr signal generator.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_signal_generator.hpp"

#include <array>
#include <functional>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_signal_generator {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

// Identifiers of the Simulink arguments read by genr, plus the registry key shared by entry and
// the sine case.
struct names {
  M::registry_key key = Genr_utils::simulink_block_type(Mdl_block_types::block_type::SignalGenerator);
  Ident::ident wave_form = Ast_types::ident_from_string("WaveForm");
  Ident::ident time_source = Ast_types::ident_from_string("TimeSource");
  Ident::ident amplitude = Ast_types::ident_from_string("Amplitude");
  Ident::ident frequency = Ast_types::ident_from_string("Frequency");
  Ident::ident units = Ast_types::ident_from_string("Units");
};

// Built once, on the first call, then shared by every later call.
const names& the_names() {
  static const names n;
  return n;
}

// Raw argument texts, passed unevaluated into each wave form's parameter builder.
struct texts {
  std::string amplitude;
  std::string frequency;
  std::string units;
};

// A wave form: its name, its kbr block (null: the key's own, the sine) and its parameters.
struct wave_form {
  const char* name;
  const char* block_type;
  // Builds the kbr parameter list from the texts. It is called only for the wave form whose name
  // matches.
  std::function<M::parameter_specs(const texts&)> parameters;
};

// The sine's phase and offset are fixed at 0. Only the amplitude and the frequency, converted
// through get_F, come from the block.
M::parameter_specs sine(const texts& t) {
  return P::constants({{"M", C::code_out_expression(t.amplitude)},
                       {"F", C::code_out_expression(get_F(t.frequency, t.units))},
                       {"P", C::code_out_float(0)},
                       {"offs", C::code_out_float(0)}});
}

// The square wave alternates between -(amplitude) and amplitude with a 50 percent duty cycle and
// an inherited data type. Its period comes from get_P.
M::parameter_specs square(const texts& t) {
  return P::constants({{"FV", C::code_out_expression(get_minus_amplitude(t.amplitude))},
                       {"SV", C::code_out_expression(t.amplitude)},
                       {"period", C::code_out_expression(get_P(t.frequency, t.units))},
                       {"dutyCycle", C::code_out_float(50)},
                       {"offset", C::code_out_float(0)},
                       {"datatype", Genr_utilities_scicos_pro::get().code_inherit_data_type()}});
}

// "down" takes the amplitude and "up" its negation, so amplitude "3" gives down "3" and up "-(3)".
// The start time is 0.
M::parameter_specs sawtooth(const texts& t) {
  return P::constants({{"period", C::code_out_expression(get_P(t.frequency, t.units))},
                       {"down", C::code_out_expression(t.amplitude)},
                       {"up", C::code_out_expression(get_minus_amplitude(t.amplitude))},
                       {"tinit", C::code_out_float(0)}});
}

// Always a uniform distribution with seed 0. The amplitude only shapes the bounds, through
// get_Amin and get_B.
M::parameter_specs random(const texts& t) {
  return P::constants({{"distribution", C::code_out_string("Uniform")},
                       {"A", C::code_out_expression(get_Amin(t.amplitude))},
                       {"B", C::code_out_expression(get_B(t.amplitude))},
                       {"seed", C::code_out_int(0)}});
}

// Compared in this order.
const std::array<wave_form, 4>& wave_forms() {
  // A function-local static, so the table is built once, on first use.
  static const std::array<wave_form, 4> forms{{
      {"random", "system/SignalGenerators/Random", random},
      {"sawtooth", "system/SignalGenerators/Sawtooth", sawtooth},
      {"sine", nullptr, sine},
      {"square", "system/SignalGenerators/SquareWaveGenerator", square},
  }};
  return forms;
}

}  // namespace

// Returns the angular frequency text: with Units "Hertz" the frequency is wrapped as "2 * pi *
// (…)", so "5" gives "2 * pi * (5)". Any other Units text is treated as already angular and
// returned unchanged.
std::string get_F(const std::string& frequency, const std::string& units) {
  return units == "Hertz" ? Format::sprintf("2 * pi * (%s)", frequency) : frequency;
}

// Returns the period text. With "Hertz", "5" gives "1 / (5)". Otherwise the frequency is taken as
// angular, and "5" gives "2 * pi / (5)". The parentheses keep a compound frequency such as "a+b"
// whole.
std::string get_P(const std::string& frequency, const std::string& units) {
  return units == "Hertz" ? Format::sprintf("1 / (%s)", frequency) : Format::sprintf("2 * pi / (%s)", frequency);
}

// Used by the square and sawtooth generators for the negative level: amplitude "3" gives "-(3)".
std::string get_minus_amplitude(const std::string& amplitude) { return Format::sprintf("-(%s)", amplitude); }

// Lower bound text for the random generator: amplitude "3" gives "-abs(3)", so a negative
// amplitude still gives a non-positive bound.
std::string get_Amin(const std::string& amplitude) { return Format::sprintf("-abs(%s)", amplitude); }

// The "B" text for the random generator: amplitude "3" gives "2 * abs(3)".
std::string get_B(const std::string& amplitude) {
  return Format::sprintf("2 * %s", Format::sprintf("abs(%s)", amplitude));
}

// Registers genr under the SignalGenerator key, so the same key both selects this translator and,
// for the sine, names the kbr block it produces.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

// Every parameter is read before any decision, so an unsupported block still has all its arguments
// looked up. The time source is checked first, then the wave form.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  const std::string wave = tk.get_argument_value_string(info, n.wave_form);
  const std::string time_source = tk.get_argument_value_string(info, n.time_source);
  texts t;
  t.amplitude = tk.get_argument_value_string(info, n.amplitude);
  t.frequency = tk.get_argument_value_string(info, n.frequency);
  t.units = tk.get_argument_value_string(info, n.units);
  // Any time source other than simulation time, including an empty one, gives the placeholder
  // before the wave form is examined.
  if (time_source != "Use simulation time")
    return P::not_translated(
        Format::sprintf("Signal generator Simulink block translation: Time source ``%s'' not yet implemented",
                        time_source),
        h, info);
  // Names in the table are distinct, so at most one entry matches. A wave form with no entry falls
  // through to the placeholder after the loop.
  for (const wave_form& w : wave_forms()) {
    if (wave != w.name) continue;
    const M::parameter_specs params = w.parameters(t);
    // The sine has no kbr type of its own: it goes through the generator registered for the
    // SignalGenerator key, with the same parameter list.
    if (w.block_type == nullptr) return Concat_list::list(tk.genr_instructions_for(n.key)(params, {}, h, info));
    // The other wave forms are built in two steps: the named kbr block is instantiated first, then
    // its parameters are set. Setting must follow instantiation, because the set instructions
    // address the block created here.
    C::instructions steps{I::Instantiate_block{h, I::Sbt{w.block_type}}};
    const C::instructions set = tk.add_set_block_parameters(params, {}, h, info);
    steps.insert(steps.end(), set.begin(), set.end());
    return Concat_list::list(std::move(steps));
  }
  return P::not_translated(
      Format::sprintf("Signal generator Simulink block translation: Waveform ``%s'' not yet implemented", wave), h,
      info);
}

}  // namespace quillon::Genr_scicos_pro_signal_generator
