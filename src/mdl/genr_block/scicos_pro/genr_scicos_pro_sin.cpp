// Genr_scicos_pro_sin: Sin as "system/SignalGenerators/SineWaveGenerator".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_sin.hpp"

#include <array>
#include <optional>
#include <utility>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_sin {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

// Argument identifiers and the Sin registry key. entry registers genr under this key, and the
// basic block is also built through it.
struct names {
  M::registry_key key = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Sin);
  Ident::ident phase = Ast_types::ident_from_string("Phase");
  Ident::ident amplitude = Ast_types::ident_from_string("Amplitude");
  Ident::ident frequency = Ast_types::ident_from_string("Frequency");
  Ident::ident bias = Ast_types::ident_from_string("Bias");
  Ident::ident time_source = Ast_types::ident_from_string("TimeSource");
  Ident::ident sine_type = Ast_types::ident_from_string("SineType");
};

// Constructed on the first call and reused afterwards.
const names& the_names() {
  static const names n;
  return n;
}

// The (time source, sine type) pairs named; a null refusal is the translated case.
struct sine_case {
  const char* time_source;
  const char* sine_type;
  // A non-null refusal is the warning text passed to the placeholder.
  const char* refusal;
};
constexpr const char* frame_based = "Sin Simulink block translation: ``Frame Based'' type not yet implemented";
// Both "Sample based" rows share the frame-based message, whatever the time source.
constexpr std::array<sine_case, 4> sine_cases{{
    {"Use simulation time", "Time based", nullptr},
    {"Use simulation time", "Sample based", frame_based},
    {"Use external signal", "Sample based", frame_based},
    {"Use external signal", "Time based",
     "Sin Simulink block translation: ``Use external signal'' option not yet implemented"},
}};

// Returns nothing only for simulation time with "Time based". A listed pair returns its own
// refusal text; e.g. "Use external signal" with "Time based" gives the external-signal message. A
// pair not in the table, such as an empty sine type, gets the generic message naming both texts.
std::optional<std::string> refusal(const std::string& time_source, const std::string& sine_type) {
  for (const sine_case& c : sine_cases)
    if (time_source == c.time_source && sine_type == c.sine_type)
      return c.refusal == nullptr ? std::nullopt : std::optional<std::string>(c.refusal);
  return Format::sprintf("Sin Simulink block translation: time source ``%s'' or sine type ``%s'' not yet implemented",
                         time_source, sine_type);
}

}  // namespace

// Amplitude, Frequency, Phase and Bias are passed as Simulink argument expressions, not read here.
// Only the activation comes from the caller.
M::parameter_specs scicos_block_parameters(const I::code_value& activation) {
  const names& n = the_names();
  return {M::Parameter_spec{Ident::Ident{"M"}, M::Simulink_arg_expression{n.amplitude}},
          M::Parameter_spec{Ident::Ident{"F"}, M::Simulink_arg_expression{n.frequency}},
          M::Parameter_spec{Ident::Ident{"P"}, M::Simulink_arg_expression{n.phase}},
          M::Parameter_spec{Ident::Ident{"offs"}, M::Simulink_arg_expression{n.bias}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// Builds the kbr sine through the generator registered for the Sin key. The host block is `b`,
// which is either the Simulink block itself or the inner blk0 of a super block.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(the_names().key)(scicos_block_parameters(activation),
                                                                                 {}, b, info);
}

// Wraps the sine in a super block for any sample time other than "0". The period comes from
// clock_period applied to the sample-time text.
I::code scicos_sample_time_block_instructions(const std::string& sample_time, const I::host_block_ident& h,
                                              const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Made and listed in this order, which fixes their tags.
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(1, 0));
  // Inside the super block the sine gets activation code_one, so it runs only on the events it
  // receives. The basic case in genr passes code_zero instead.
  C::instructions sine = tk.add_block_body_in_scsm0("sin", scicos_basic_block_instructions(tk.blk0, tk.code_one, info),
                                                    {0, 1}, P::at(0, 0));
  // An inherited sine stays a super block; only its clock leaves the period -1.
  C::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), P::at(0, 1));
  // The data link carries sine output 1 to the out port. The event link carries the clock's output
  // 1 to the sine's event input 1. Without the event link, the externally activated sine would
  // receive no activation.
  C::instructions links{tk.add_directed_link("sin", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "sin", tk.mdl_port_1, {})};
  // The four instruction groups become the contents of a super block that stands in for h.
  return tk.super_block_in(h, {std::move(out), std::move(sine), std::move(clock), std::move(links)});
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

// The refusal check runs before the sample time is used, so an unsupported configuration never
// builds a super block.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string sine_type = tk.get_argument_value_string(info, n.sine_type);
  const std::string time_source = tk.get_argument_value_string(info, n.time_source);
  if (const auto why = refusal(time_source, sine_type)) return P::not_translated(*why, h, info);
  // Only the exact text "0" gives a single block. Any other text, including an inherited one,
  // takes the super-block path.
  if (sample_time == "0") return Concat_list::list(scicos_basic_block_instructions(h, tk.code_zero, info));
  return scicos_sample_time_block_instructions(sample_time, h, info);
}

}  // namespace quillon::Genr_scicos_pro_sin
