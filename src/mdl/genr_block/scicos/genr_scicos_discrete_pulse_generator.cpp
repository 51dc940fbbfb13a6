// Genr_scicos_discrete_pulse_generator: the discrete pulse generator.
#include "mdl/genr_block/scicos/genr_scicos_discrete_pulse_generator.hpp"

#include <string>
#include <utility>

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

namespace quillon::Genr_scicos_discrete_pulse_generator {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
namespace MG = Make_genr_utilities;
namespace P = Genr_scicos_parameters;

// Holds the block-type key and the six parameter names genr reads, built once in the_names().
struct names {
  MG::registry_key key =
      Mdl_basics_explicit_ast::Explicit_block_regular_type{Mdl_block_types::block_type::DiscretePulseGenerator};
  Ident::ident pulse_type = Ast_types::ident_from_string("PulseType");
  Ident::ident time_source = Ast_types::ident_from_string("TimeSource");
  Ident::ident amplitude = Ast_types::ident_from_string("Amplitude");
  Ident::ident phase_delay = Ast_types::ident_from_string("PhaseDelay");
  Ident::ident pulse_width = Ast_types::ident_from_string("PulseWidth");
  Ident::ident period = Ast_types::ident_from_string("Period");
};

// Returns the same static object on every call.
const names& the_names() {
  static const names n;
  return n;
}

// The pulse block on a block variable.
GC::instructions time_source_generator(const MG::parameter_specs& params, const I::host_block_ident& b,
                                       const Genr_block_types::genr_info& info) {
  // Uses the same key as the host block, so the pulse block is that block's own basic translation
  // with E, W, F and A set.
  return P::basic_block(the_names().key, params, b, info);
}

// The layout puts the pulse at (0,0) and the output at (1,0), with the virtual clock and the
// sample clock stacked below the output.
I::code time_based_generator(const std::string& sample_time, const MG::parameter_specs& params,
                             const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  // Made in this order, which is the order of their tags. The pulse block gets no event link.
  GC::instructions out = tk.out_port("out", GC::mdl_port_1, P::at(1, 0));
  // The pulse block has no input and one output, and its only link goes to out.
  GC::instructions pulse =
      GC::add_block_body_in_scsm0("pulse_sd", time_source_generator(params, GC::blk0, info), {0, 1}, P::at(0, 0));
  GC::instructions virtual_clock = tk.virtual_clk0("virtual_clk0", P::at(1, 1));
  // The clock period comes from the block's sample time. The "Period" parameter sets only F on the
  // pulse block.
  GC::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), P::at(1, 2));
  // The second link is the only event link. The pulse block is not driven by either clock.
  GC::instructions links{GC::add_directed_link("pulse_sd", GC::mdl_port_1, "out", GC::mdl_port_1, {}),
                         GC::add_event_link("sample_clock", GC::mdl_port_1, "virtual_clk0", GC::mdl_port_1, {})};
  // The groups are handed over in the order they were made.
  return tk.super_block_in(
      h, {std::move(out), std::move(pulse), std::move(virtual_clock), std::move(clock), std::move(links)});
}

}  // namespace

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const names& n = the_names();
  // Every parameter is read before any decision, so a missing one is reported whatever the type.
  const std::string sample_time = GC::get_sample_time(info);
  const std::string pulse_type = GC::get_argument_value_string(info, n.pulse_type);
  const std::string time_source = GC::get_argument_value_string(info, n.time_source);
  const std::string amplitude = GC::get_argument_value_string(info, n.amplitude);
  const std::string period = GC::get_argument_value_string(info, n.period);
  const std::string pulse_width = GC::get_argument_value_string(info, n.pulse_width);
  const std::string phase_delay = GC::get_argument_value_string(info, n.phase_delay);
  // PhaseDelay "1", PulseWidth "50", Period "2" and Amplitude "1" give E, W, F and A as those four
  // expressions.
  const MG::parameter_specs params = P::constants({
      {"E", GC::code_out_expression(phase_delay)},
      {"W", GC::code_out_expression(pulse_width)},
      {"F", GC::code_out_expression(period)},
      {"A", GC::code_out_expression(amplitude)},
  });
  // The pulse type is tested first, so "Time based" gets the super block whatever TimeSource
  // holds.
  if (pulse_type == "Time based") return time_based_generator(sample_time, params, h, info);
  // Otherwise, only a time source of "0" gives the bare pulse block directly on the host.
  if (time_source == "0") return Concat_list::list(time_source_generator(params, h, info));
  // Every other combination gets the not-translated placeholder with this message.
  return P::not_translated("DiscretePulseGenerator: non time based pulse type is not supported", h, info);
}

// Registers genr under the DiscretePulseGenerator block-type key.
void entry() { Genr_utilities_scicos::get().add_initializer(the_names().key, genr); }

}  // namespace quillon::Genr_scicos_discrete_pulse_generator
