// Genr_scicos_sin: the sine wave source.
#include "mdl/genr_block/scicos/genr_scicos_sin.hpp"

#include <array>
#include <optional>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

namespace quillon::Genr_scicos_sin {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
using Genr_scicos_parameters::not_translated;
using Genr_scicos_parameters::at;

// Translates the Sine Wave block. genr reads all arguments and builds "M", "F" and "P" from the
// amplitude, frequency and phase. It then checks, in order, the (time source, sine type) pair
// against the decisions table, a bias other than "0", and the sample time. Sample time "0" gives
// one basic block under h. Any other sample time gives a super block holding the sine block, an
// output port, a virtual clock and a sample clock that feeds it. the_names builds the key and
// names once.
struct names {
  Mdl_basics_explicit_ast::explicit_block_type key =
      Mdl_basics_explicit_ast::Explicit_block_regular_type{Mdl_block_types::block_type::Sin};
  Ident::ident phase = Ast_types::ident_from_string("Phase");
  Ident::ident amplitude = Ast_types::ident_from_string("Amplitude");
  Ident::ident frequency = Ast_types::ident_from_string("Frequency");
  Ident::ident bias = Ast_types::ident_from_string("Bias");
  Ident::ident time_source = Ast_types::ident_from_string("TimeSource");
  Ident::ident sine_type = Ast_types::ident_from_string("SineType");
};

const names& the_names() {
  static const names n;
  return n;
}

// What a (time source, sine type) pair gets: a translation (no message) or the reason it has none.
struct decision {
  const char* time_source;
  const char* sine_type;
  const char* refusal;
};
// Both sample-based rows share this message.
constexpr const char* frame_based = "Sin Simulink block translation: \"Frame Based\" type not yet implemented";
// Only the first row carries no refusal: simulation time combined with the time-based type.
constexpr std::array<decision, 4> decisions{{
    {"Use simulation time", "Time based", nullptr},
    {"Use simulation time", "Sample based", frame_based},
    {"Use external signal", "Sample based", frame_based},
    {"Use external signal", "Time based",
     "Sin Simulink block translation: \"Use external signal\" option not yet implemented"},
}};

// The refusal of the pair, none when it is translated.
std::optional<std::string> refusal(const std::string& time_source, const std::string& sine_type) {
  // Example: ("Use simulation time", "Time based") gives nullopt, and ("Use external signal",
  // "Sample based") gives frame_based. A pair not listed, such as sine type "X", gets the
  // formatted message naming both texts.
  for (const decision& d : decisions)
    if (time_source == d.time_source && sine_type == d.sine_type)
      return d.refusal == nullptr ? std::nullopt : std::optional<std::string>(d.refusal);
  return Format::sprintf("Sin Simulink block translation: time source %s or sine type %s not yet implemented",
                         time_source, sine_type);
}

}  // namespace

GC::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                 const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  return Genr_scicos_parameters::basic_block(the_names().key, params, h, info);
}

I::code scicos_sample_time_block_instructions(const std::string& sample_time,
                                              const Make_genr_utilities::parameter_specs& params,
                                              const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // Made in this order, which is the order of their tags.
  const auto& toolkit = Genr_utilities_scicos::get();
  GC::instructions out = toolkit.out_port("out", GC::mdl_port_1, at(1, 0));
  GC::instructions sine =
      GC::add_block_body_in_scsm0("sin", scicos_basic_block_instructions(params, GC::blk0, info), {0, 1}, at(0, 0));
  GC::instructions virtual_clock = toolkit.virtual_clk0("virtual_clk0", at(1, 1));
  // The period text goes through clock_period rather than code_out_expression.
  GC::instructions clock = toolkit.sample_clock("sample_clock", toolkit.clock_period(sample_time), at(1, 2));
  // The sample clock's event goes to virtual_clk0, not to the sine block; the sine block receives
  // no event link here.
  GC::instructions links{GC::add_directed_link("sin", GC::mdl_port_1, "out", GC::mdl_port_1, {}),
                         GC::add_event_link("sample_clock", GC::mdl_port_1, "virtual_clk0", GC::mdl_port_1, {})};
  return toolkit.super_block_in(
      h, {std::move(out), std::move(sine), std::move(virtual_clock), std::move(clock), std::move(links)});
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const names& n = the_names();
  const std::string sample_time = GC::get_sample_time(info);
  const std::string phase = GC::get_argument_value_string(info, n.phase);
  const std::string amplitude = GC::get_argument_value_string(info, n.amplitude);
  const std::string frequency = GC::get_argument_value_string(info, n.frequency);
  const std::string bias = GC::get_argument_value_string(info, n.bias);
  const std::string sine_type = GC::get_argument_value_string(info, n.sine_type);
  const std::string time_source = GC::get_argument_value_string(info, n.time_source);
  const auto params = Genr_scicos_parameters::constants({
      {"M", GC::code_out_expression(amplitude)},
      {"F", GC::code_out_expression(frequency)},
      {"P", GC::code_out_expression(phase)},
  });
  // Refusals take precedence over the bias check, so a refused pair with a bias still reports the
  // pair.
  if (const auto why = refusal(time_source, sine_type)) return not_translated(*why, h, info);
  // Bias is compared as text, so "0.0" counts as non-zero.
  if (bias != "0")
    return not_translated("Sin Simulink block translation: non zero bias not yet supported", h, info);
  // Only the exact text "0" gives the bare block; any other sample time, such as "-1", takes the
  // super-block path.
  if (sample_time == "0") return Concat_list::list(scicos_basic_block_instructions(params, h, info));
  return scicos_sample_time_block_instructions(sample_time, params, h, info);
}

void entry() { Genr_utilities_scicos::get().add_initializer(the_names().key, genr); }

}  // namespace quillon::Genr_scicos_sin
