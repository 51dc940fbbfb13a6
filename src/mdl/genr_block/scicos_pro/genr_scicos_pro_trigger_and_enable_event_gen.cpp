// Genr_scicos_pro_trigger_and_enable_event_gen: the trigger-and-enable event generators.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_trigger_and_enable_event_gen.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::Genr_scicos_pro_trigger_and_enable_event_gen {

namespace {

namespace M = Make_genr_utilities;
namespace F = Mdl_fake_block_types;
using Genr_utilities_pro::at;

// Ordered rising, falling, either, function-call; trigger_key_and_parameters and
// add_trigger_initializers both index this table by trigger kind.
const Genr_utilities_pro::trigger_keys keys{
    &F::trigger_and_enable_rising_event_generator_block_type, &F::trigger_and_enable_falling_event_generator_block_type,
    &F::trigger_and_enable_either_event_generator_block_type, &F::trigger_and_enable_function_call_event_generator_block_type};

}  // namespace

std::pair<M::registry_key, M::parameter_specs> mdl_block_type_and_scicos_argument(trigger_kind k) {
  return Genr_utilities_pro::trigger_key_and_parameters(keys, k);
}

// The kind picks the registry key, and its parameters configure the detector placed in the
// "Trigger" slot.
M::instructions scicos_block_instructions(trigger_kind k, const I::host_block_ident& b,
                                          const Genr_block_types::genr_info& info) {
  const auto [key, params] = mdl_block_type_and_scicos_argument(k);
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key)(params, {}, b, info);
}

// The parameters are built from code_one, which makes the IfThenElse wait for the Trigger's event
// instead of running on inherited activation.
M::instructions if_then_else_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for_scicos_block_type(
      Genr_utilities_pro::if_then_else_type(), Genr_utilities_pro::if_then_else_parameters(Genr_utilities_common::code_one),
      {}, b, info);
}

// One initializer per key in the table, each calling genr with its own kind.
void entry() { Genr_utilities_pro::add_trigger_initializers(keys, genr); }

I::code genr(trigger_kind k, const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Created in this order (their tags), listed in another.
  M::instructions in1 = tk.in_port("in1", tk.mdl_port_1, at(0, 2));
  M::instructions in2 = tk.in_port("in2", tk.mdl_port_2, at(0, 1));
  M::instructions out1 = tk.out_port("out1", tk.mdl_port_1, at(3, 3));
  M::instructions out2 = tk.out_port("out2", tk.mdl_port_2, at(3, 2));
  M::instructions out_event = tk.out_port_event("out_event", tk.mdl_port_1, at(2, 0));
  // Copies the enable signal: output 1 goes to the If test, output 2 to out2.
  M::instructions split2 = tk.split("split2", at(1, 1));
  M::instructions if_block =
      tk.add_block_body_in_scsm0("If", if_then_else_block_instructions(tk.blk0, info), {1, 0}, at(2, 1));
  // Built after the If block, so its tag follows the If's.
  M::instructions trigger =
      tk.add_block_body_in_scsm0("Trigger", scicos_block_instructions(k, tk.blk0, info), {1, 0}, at(2, 2));
  // The same links for every kind, function-call included.
  const M::instructions links{tk.add_directed_link("in1", tk.mdl_port_1, "Trigger", tk.mdl_port_1, {}),
                              tk.add_directed_link("in2", tk.mdl_port_1, "split2", tk.mdl_port_1, {}),
                              tk.add_directed_link("Trigger", tk.mdl_port_1, "out1", tk.mdl_port_1, {}),
                              tk.add_directed_link("split2", tk.mdl_port_1, "If", tk.mdl_port_1, {}),
                              tk.add_directed_link("split2", tk.mdl_port_2, "out2", tk.mdl_port_1, {}),
                              tk.add_event_link("Trigger", tk.mdl_port_1, "If", tk.mdl_port_1, {}),
                              tk.add_event_link("If", tk.mdl_port_1, "out_event", tk.mdl_port_1, {})};
  // The list groups ports by pair, in1 and out1 then in2 and out2, and lists Trigger before If,
  // unlike the creation order; links come last because they name the blocks.
  return tk.super_block_in(h, {in1, out1, in2, out2, out_event, split2, trigger, if_block, links});
}

}  // namespace quillon::Genr_scicos_pro_trigger_and_enable_event_gen
