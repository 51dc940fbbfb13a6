// Genr_scicos_pro_discrete_pulse_generator: the pulse as "system/MathOperations/MathExpression".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_pulse_generator.hpp"

#include <array>

#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_discrete_pulse_generator {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

// Holds the registry key and the six parameter names genr reads. They are built once through
// the_names.
struct names {
  M::registry_key key = Genr_utils::simulink_block_type(Mdl_block_types::block_type::DiscretePulseGenerator);
  Ident::ident pulse_type = Ast_types::ident_from_string("PulseType");
  Ident::ident time_source = Ast_types::ident_from_string("TimeSource");
  Ident::ident amplitude = Ast_types::ident_from_string("Amplitude");
  Ident::ident phase_delay = Ast_types::ident_from_string("PhaseDelay");
  Ident::ident pulse_width = Ast_types::ident_from_string("PulseWidth");
  Ident::ident period = Ast_types::ident_from_string("Period");
};

const names& the_names() {
  static const names n;
  return n;
}

// Raw argument texts, read once by genr and passed to every builder. They are spliced into
// expressions as text, not evaluated here.
struct texts {
  std::string pulse_type;
  std::string time_source;
  std::string amplitude;
  std::string pulse_width;
  std::string phase_delay;
  std::string period;
};

// The expression block named `name` at `at`.
C::instructions get_expression(const C::grid_position& at, const std::string& name, const pulse_window& window,
                               const texts& t, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // One input, u1, and the pulse formula from get_exx as exx. The instructions come from the
  // generator registered for this file's key.
  const auto params = P::constants({{"nin", C::code_out_int(1)},
                                    {"work", C::code_out_expression("_fenv_")},
                                    {"exx", get_exx(window, t.amplitude)},
                                    {"zc", C::code_out_int(1)},
                                    {"externalActivation", tk.code_zero}});
  // The block is placed with one data input and one data output at the given grid position.
  return tk.add_block_body_in_scsm0(name, tk.genr_instructions_for(the_names().key)(params, {}, tk.blk0, info), {1, 1},
                                    at);
}

// A block of the kbr type on blk0 with its parameters.
C::instructions typed_body(const char* type, const M::parameter_specs& params,
                           const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Builds the body for blk0 from a kbr type name and its parameters. The caller wraps it into a
  // named block.
  return tk.genr_instructions_for_scicos_block_type(I::Sbt{type}, params, {}, tk.blk0, info);
}

// A sawtooth with the given period, rising from 0 to Period, feeds u1, so u1 is the time within
// the current period. For Period 2, PulseWidth 50, PhaseDelay 0.5 and Amplitude 3, the output is 3
// while 0.5 <= u1 < (2)*(50)/100+0.5, that is up to 1.5.
I::code time_based(const I::host_block_ident& h, const pulse_window& window, const texts& t,
                   const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const I::code_value period = C::code_out_expression(t.period);
  const auto saw_params = P::constants(
      {{"period", period}, {"down", C::code_out_float(0)}, {"up", period}, {"tinit", C::code_out_float(0)}});
  // Made and listed in this order, which fixes their tags.
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(2, 0));
  C::instructions expression = get_expression(P::at(1, 0), "expression", window, t, info);
  // The sawtooth has no data input and one data output, at the leftmost column.
  C::instructions saw = tk.add_block_body_in_scsm0(
      "saw_tooth_name", typed_body("system/SignalGenerators/Sawtooth", saw_params, info), {0, 1}, P::at(0, 0));
  C::instructions links{tk.add_directed_link("expression", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_directed_link("saw_tooth_name", tk.mdl_port_1, "expression", tk.mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(out), std::move(expression), std::move(saw), std::move(links)});
}

// A counter with base Period and initial state PhaseDelay - 1 feeds u1. A clock with the block's
// sample period activates it. The window compares u1 with the sample counts PhaseDelay and
// PulseWidth + PhaseDelay.
I::code sample_based(const I::host_block_ident& h, const pulse_window& window, const texts& t,
                     const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const auto counter_params =
      P::constants({{"ini_state", C::code_out_expression(Format::sprintf("(%s)-1", t.phase_delay))},
                    {"base", C::code_out_expression(t.period)},
                    {"typ", tk.code_double_data_type()}});
  // Made in this order, which fixes their tags ...
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(2, 0));
  C::instructions expression = get_expression(P::at(1, 0), "expression", window, t, info);
  const std::string sample_time = tk.get_sample_time(info);
  // The sample time text becomes period text and then a float value for the clock.
  const I::code_value frequ = C::string_to_float_value(Genr_utilities_common::clock_period_text(sample_time));
  C::instructions clock = tk.sample_clock("sample_clock", frequ, P::at(1, 1));
  C::instructions counter = tk.add_block_body_in_scsm0(
      "modulo_counter", typed_body("system/SignalGenerators/ModuloCounter", counter_params, info), {0, 1}, P::at(0, 0));
  C::instructions links{tk.add_directed_link("expression", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_directed_link("modulo_counter", tk.mdl_port_1, "expression", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "modulo_counter", tk.mdl_port_1, {})};
  // ... and listed in this one.
  return tk.super_block_in(
      h, {std::move(out), std::move(expression), std::move(counter), std::move(clock), std::move(links)});
}

// u1 is the external input modulo Period: the input goes to modulo port 1 and a Period constant to
// port 2. The name " modulo", with its leading space, must match exactly in the block and in its
// three links.
I::code external(const I::host_block_ident& h, const pulse_window& window, const texts& t,
                 const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const auto constant_params = P::constants({{"C", C::code_out_expression(t.period)},
                                             {"typ", tk.code_inherit_data_type()},
                                             {"externalActivation", tk.code_zero}});
  const auto modulo_params = P::constants({{"op", C::code_out_string("Modulo")}, {"externalActivation", tk.code_zero}});
  // Made in this order, which fixes their tags ...
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(3, 1));
  C::instructions in = tk.in_port("in", tk.mdl_port_1, P::at(0, 1));
  C::instructions constant = tk.add_block_body_in_scsm0(
      "constant", typed_body("system/SignalGenerators/Constant", constant_params, info), {0, 1}, P::at(0, 0));
  // The modulo block has two data inputs and one output.
  C::instructions modulo = tk.add_block_body_in_scsm0(
      " modulo", typed_body("system/MathOperations/Modulo", modulo_params, info), {2, 1}, P::at(1, 1));
  C::instructions expression = get_expression(P::at(2, 1), "expression", window, t, info);
  C::instructions links{tk.add_directed_link("expression", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_directed_link(" modulo", tk.mdl_port_1, "expression", tk.mdl_port_1, {}),
                        tk.add_directed_link("in", tk.mdl_port_1, " modulo", tk.mdl_port_1, {}),
                        tk.add_directed_link("constant", tk.mdl_port_1, " modulo", tk.mdl_port_2, {})};
  // ... and listed in this one.
  return tk.super_block_in(h, {std::move(out), std::move(expression), std::move(in), std::move(modulo),
                               std::move(constant), std::move(links)});
}

// The window is counted in samples: from PhaseDelay to PulseWidth + PhaseDelay.
pulse_window sample_window(const texts& t) { return get_discrete_pulse_timing(t.pulse_width, t.phase_delay); }
// The window is in time, with PulseWidth taken as a percentage of Period.
pulse_window time_window(const texts& t) { return get_continuous_pulse_timing(t.period, t.pulse_width, t.phase_delay); }

// (PulseType, TimeSource) -> the window and the layout.
struct pulse_case {
  const char* pulse_type;
  const char* time_source;
  pulse_window (*window)(const texts&);
  I::code (*place)(const I::host_block_ident&, const pulse_window&, const texts&, const Genr_block_types::genr_info&);
};
// Cases are keyed by the exact pair of texts. Both "Use external signal" rows build the external
// layout but use different windows, so the sample based one compares the input modulo Period with
// sample counts.
constexpr std::array<pulse_case, 4> pulse_cases{{
    {"Sample based", "Use simulation time", sample_window, sample_based},
    {"Sample based", "Use external signal", sample_window, external},
    {"Time based", "Use simulation time", time_window, time_based},
    {"Time based", "Use external signal", time_window, external},
}};

}  // namespace

// Returns (start, end) texts. The end wraps each operand in parentheses, so expression texts keep
// their precedence: width "2" and delay "1" give "(2) + (1)".
pulse_window get_discrete_pulse_timing(const std::string& pulse_width, const std::string& phase_delay) {
  return {phase_delay, Format::sprintf("(%s) + (%s)", pulse_width, phase_delay)};
}

pulse_window get_continuous_pulse_timing(const std::string& period, const std::string& pulse_width,
                                         const std::string& phase_delay) {
  // Period 10, width 25 and delay 1 give the end "(10)*(25)/100+1", which is 3.5.
  return {phase_delay, Format::sprintf("(%s)*(%s)/100+%s", period, pulse_width, phase_delay)};
}

// A boolean window test multiplied by the amplitude. Window ("1", "(2) + (1)") with amplitude "5"
// gives "((u1>=1)&&(u1<(2) + (1)))*(5)".
I::code_value get_exx(const pulse_window& window, const std::string& amplitude) {
  return C::code_out_string(Format::sprintf("((u1>=%s)&&(u1<%s))*(%s)", window.first, window.second, amplitude));
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

// Reads all six texts, then builds with the first case whose PulseType and TimeSource both match
// exactly. If no case matches, it stops with a fatal error naming both texts.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  texts t;
  t.pulse_type = tk.get_argument_value_string(info, n.pulse_type);
  t.time_source = tk.get_argument_value_string(info, n.time_source);
  t.amplitude = tk.get_argument_value_string(info, n.amplitude);
  t.pulse_width = tk.get_argument_value_string(info, n.pulse_width);
  t.phase_delay = tk.get_argument_value_string(info, n.phase_delay);
  t.period = tk.get_argument_value_string(info, n.period);
  // The window is worked out from the texts first and then passed to the layout builder together
  // with them.
  for (const pulse_case& c : pulse_cases)
    if (t.pulse_type == c.pulse_type && t.time_source == c.time_source) return c.place(h, c.window(t), t, info);
  Say::fatal_error(Format::sprintf("DiscretePuseGenerator translation: unknown pulse-type '%s'\nor time-source '%s'",
                                   t.pulse_type, t.time_source));
}

}  // namespace quillon::Genr_scicos_pro_discrete_pulse_generator
