// Genr_scicos_pro_enable_event_gen: the enable event generator.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_enable_event_gen.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::Genr_scicos_pro_enable_event_gen {

namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

namespace {

// The ports and the split already made; "If" is made here, last, and listed before the further
// blocks. The links come last, the fixed four first.
std::vector<M::instructions> enable_diagram(const I::code_value& activation, std::vector<M::instructions> ports,
                                            std::vector<M::instructions> further_blocks,
                                            const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // The If block has one input and no data output, sits at cell (2,1), and takes the caller's
  // activation.
  M::instructions if_block =
      tk.add_block_body_in_scsm0("If", scicos_block_instructions(tk.blk0, activation, info), {1, 0}, at(2, 1));
  // These tags must match the ones genr gives its ports and split. in goes to the split, the split
  // feeds If and out, and If's event output drives out_event.
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_1, "If", tk.mdl_port_1, {}),
                        tk.add_directed_link("split", tk.mdl_port_2, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("If", tk.mdl_port_1, "out_event", tk.mdl_port_1, {})};
  // Final order: ports and split, then If, then further blocks, then the links.
  std::vector<M::instructions> lists = std::move(ports);
  lists.push_back(std::move(if_block));
  for (auto& b : further_blocks) lists.push_back(std::move(b));
  // The links must stay last, because genr appends the clock's event link to lists.back().
  lists.push_back(std::move(links));
  return lists;
}

}  // namespace

// The If block's parameters are the shared if-then-else set for this activation.
M::parameter_specs scicos_block_parameters(const I::code_value& activation) {
  return Genr_utilities_pro::if_then_else_parameters(activation);
}

// The key is the enable event generator's synthetic block type, not a model block type.
M::instructions scicos_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                          const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(
      Mdl_fake_block_types::enable_event_generator_block_type)(scicos_block_parameters(activation), {}, b, info);
}

void entry() {
  Genr_utilities_scicos_pro::get().add_initializer(Mdl_fake_block_types::enable_event_generator_block_type, genr);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  // Ports and split are made first in both shapes: in at (0,1), out at (3,2), out_event at (2,0),
  // split at (1,1).
  M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 1));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(3, 2));
  M::instructions out_event = tk.out_port_event("out_event", tk.mdl_port_1, at(2, 0));
  M::instructions split = tk.split("split", at(1, 1));
  std::vector<M::instructions> ports{std::move(in), std::move(out), std::move(out_event), std::move(split)};
  // With an inherited sample time, the If has activation zero, there are no further blocks and no
  // clock.
  if (tk.inherited_sample_time(sample_time))
    return tk.super_block_in(h, enable_diagram(tk.code_zero, std::move(ports), {}, info));
  // The clock shares the split's cell; its tag comes before the If block's.
  M::instructions clock = tk.sample_clock("sample_clock", tk.code_out_expression(sample_time), at(1, 1));
  // The only further block is the clock.
  std::vector<M::instructions> further{std::move(clock)};
  // Linked once "If" exists, after the fixed links.
  std::vector<M::instructions> lists = enable_diagram(tk.code_one, std::move(ports), std::move(further), info);
  // The clock-to-If event link is appended to the links list, which enable_diagram puts last.
  lists.back().push_back(tk.add_event_link("sample_clock", tk.mdl_port_1, "If", tk.mdl_port_1, {}));
  return tk.super_block_in(h, lists);
}

}  // namespace quillon::Genr_scicos_pro_enable_event_gen
