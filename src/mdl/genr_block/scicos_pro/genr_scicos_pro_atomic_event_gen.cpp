// Genr_scicos_pro_atomic_event_gen: the atomic event generator.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_atomic_event_gen.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::Genr_scicos_pro_atomic_event_gen {

namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

void entry() {
  Genr_utilities_scicos_pro::get().add_initializer(Mdl_fake_block_types::atomic_event_generator_block_type, genr);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_system_sample_time(info);
  // An inherited period has no clock of its own to copy; a period of -1 is no clock at all.
  const I::code_value frequ = tk.clock_period(sample_time);
  // "out" takes the earlier tag, the clock is listed first.
  M::instructions out = tk.out_port_event("out", tk.mdl_port_1, at(1, 0));
  M::instructions clock = tk.sample_clock("sample_clock", frequ, at(1, 1));
  M::instructions link{tk.add_event_link("sample_clock", tk.mdl_port_1, "out", tk.mdl_port_1, {})};
  M::instructions icon{I::Set_block_icon_text{h, Ast_types::Mdl_text{"EventGen"}}};
  return tk.super_block_in(h, {icon, clock, out, link});
}

}  // namespace quillon::Genr_scicos_pro_atomic_event_gen
