// Genr_scicos_pro_if_action_event_gen: the if-action event generator.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_if_action_event_gen.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::Genr_scicos_pro_if_action_event_gen {

namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;

namespace {

// Built once, on the first call, and then shared by every later call. It passes code_zero to the
// shared IfThenElse parameter helper, which is how the block gets no activation of its own.
const M::parameter_specs& parameters() {
  static const M::parameter_specs p = Genr_utilities_pro::if_then_else_parameters(Genr_utilities_common::code_zero);
  return p;
}

}  // namespace

// Looks up the generator registered for the fake if-action event generator type. It applies that
// generator with the shared parameters, an empty second list and the given block ident, so `b`
// receives the IfThenElse body.
M::instructions scicos_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(
      Mdl_fake_block_types::if_action_event_generator_block_type)(parameters(), {}, b, info);
}

// Calling parameters() here builds the static table when the block is registered, not during the
// first genr call.
void entry() {
  parameters();
  Genr_utilities_scicos_pro::get().add_initializer(Mdl_fake_block_types::if_action_event_generator_block_type, genr);
}

// Three pieces sit in one super block: the action signal from the outer block enters on data port
// 1, passes into the IfThenElse block, and that block's first event output leaves through event
// port 1. `info` reaches only the inner block.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 1));
  M::instructions out_event = tk.out_port_event("out_event", tk.mdl_port_1, at(1, 0));
  M::instructions if_block = tk.add_block_body_in_scsm0("If", scicos_block_instructions(tk.blk0, info), {1, 0}, at(1, 1));
  // Made event link first, listed directed link first.
  const I::instruction event = tk.add_event_link("If", tk.mdl_port_1, "out_event", tk.mdl_port_1, {});
  const I::instruction directed = tk.add_directed_link("in", tk.mdl_port_1, "If", tk.mdl_port_1, {});
  // Both links go in one group listed after every element they connect.
  return tk.super_block_in(h, {in, out_event, if_block, {directed, event}});
}

}  // namespace quillon::Genr_scicos_pro_if_action_event_gen
