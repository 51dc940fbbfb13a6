// Genr_scicos_digital_clock: the digital clock.
#include "mdl/genr_block/scicos/genr_scicos_digital_clock.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

namespace quillon::Genr_scicos_digital_clock {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// The DigitalClock block-type key is built once and shared by entry.
const Make_genr_utilities::registry_key& key() {
  static const Make_genr_utilities::registry_key k =
      Mdl_basics_explicit_ast::Explicit_block_regular_type{Mdl_block_types::block_type::DigitalClock};
  return k;
}

}  // namespace

I::code_value clock_period(const std::string& sample_time) {
  // A clock of period -1 never fires in the target system.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return Mdl_basics_deep_ast::Deep_float{"0"};
  // Any other text, such as "0.1", becomes the period through string_to_float_value.
  return GC::string_to_float_value(sample_time);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = GC::get_sample_time(info);
  const I::code_value period = clock_period(sample_time);
  const I::code_value out_data_type = tk.get_simulink_out_data_type_value(info);

  // Made in this order, which is the order of their tags.
  GC::instructions out = tk.out_port("out", GC::mdl_port_1, P::at(2, 0));
  // The time block starts at code_zero and feeds only the converter.
  GC::instructions time = tk.time_f_in_scsm0("time_f", GC::code_zero, P::at(0, 0));
  GC::instructions virtual_clock = tk.virtual_clk0("virtual_clk0", P::at(1, 1));
  // Only the sample clock and the virtual clock are joined by an event link. Time flows to the
  // output through directed links alone.
  GC::instructions clock = tk.sample_clock("sample_clock", period, P::at(1, 2));
  // The saturation is read here, after the other blocks are made.
  const auto place_convert = tk.convert_in_scsm0("convert", out_data_type, info);
  // The converter goes at (1,0), between time_f at (0,0) and out at (2,0).
  GC::instructions convert = place_convert(P::at(1, 0));
  GC::instructions links{GC::add_directed_link("time_f", GC::mdl_port_1, "convert", GC::mdl_port_1, {}),
                         GC::add_directed_link("convert", GC::mdl_port_1, "out", GC::mdl_port_1, {}),
                         GC::add_event_link("sample_clock", GC::mdl_port_1, "virtual_clk0", GC::mdl_port_1, {})};
  // The groups are handed over in the order they were made.
  return tk.super_block_in(h, {std::move(out), std::move(time), std::move(virtual_clock), std::move(clock),
                               std::move(convert), std::move(links)});
}

// Every DigitalClock block reaches genr through this key.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_digital_clock
