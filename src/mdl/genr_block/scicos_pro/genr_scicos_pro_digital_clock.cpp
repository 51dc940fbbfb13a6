// Genr_scicos_pro_digital_clock: DigitalClock as "system/SignalGenerators/Time".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_digital_clock.hpp"

#include <string>
#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_digital_clock {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

// The key comes from the DigitalClock block type and is built once. entry registers genr under it.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::DigitalClock);
  return k;
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// Turns the sample time text into a clock period. It places a time_f block whose value goes to
// out, and a sample clock whose events activate time_f. The output is therefore the simulation
// time, taken only at each clock tick.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  // clock_period maps the sample time text, as read from the block, to the period code that
  // sample_clock needs.
  const I::code_value period = Genr_utilities_common::clock_period(sample_time);
  // Made and listed in this order, which fixes their tags.
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(1, 0));
  C::instructions time = tk.time_f_in_scsm0("time_f", tk.code_one, P::at(0, 0));
  C::instructions clock = tk.sample_clock("sample_clock", period, P::at(1, 1));
  // The event link is the only source of activation for time_f inside this super block. The data
  // link carries its value to the single output port.
  C::instructions links{tk.add_directed_link("time_f", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "time_f", tk.mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(out), std::move(time), std::move(clock), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_digital_clock
