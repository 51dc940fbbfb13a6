// Genr_scicos_pro_trigger_event_gen: the trigger event generators.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_trigger_event_gen.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::Genr_scicos_pro_trigger_event_gen {

namespace {

namespace M = Make_genr_utilities;
namespace F = Mdl_fake_block_types;
using Genr_utilities_pro::at;

// Ordered rising, falling, either, function-call, the order both table helpers index by trigger
// kind.
const Genr_utilities_pro::trigger_keys keys{
    &F::trigger_rising_event_generator_block_type, &F::trigger_falling_event_generator_block_type,
    &F::trigger_either_event_generator_block_type, &F::trigger_function_call_event_generator_block_type};

}  // namespace

std::pair<M::registry_key, M::parameter_specs> mdl_block_type_and_scicos_argument(trigger_kind k) {
  return Genr_utilities_pro::trigger_key_and_parameters(keys, k);
}

// The kind selects both the generator key and the detector parameters, so every kind becomes the
// same "Trigger" slot.
M::instructions scicos_block_instructions(trigger_kind k, const I::host_block_ident& b,
                                          const Genr_block_types::genr_info& info) {
  const auto [key, params] = mdl_block_type_and_scicos_argument(k);
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key)(params, {}, b, info);
}

// Registers genr once per key in the table, with that key's kind bound.
void entry() { Genr_utilities_pro::add_trigger_initializers(keys, genr); }

// The result is the same for any host block; only the kind changes the detector and whether "out"
// is linked.
I::code genr(trigger_kind k, const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // One statement per block: the creation order fixes the tags.
  M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 1));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(3, 2));
  M::instructions out_event = tk.out_port_event("out_event", tk.mdl_port_1, at(2, 0));
  // Declared without an output even where "out" is fed from it.
  M::instructions trigger =
      tk.add_block_body_in_scsm0("Trigger", scicos_block_instructions(k, tk.blk0, info), {1, 0}, at(2, 1));
  // Filled step by step because one link depends on the kind.
  M::instructions links;
  // A function-call trigger carries no data: "out" stays unfed.
  if (k != trigger_kind::Function_call)
    links.push_back(tk.add_directed_link("Trigger", tk.mdl_port_1, "out", tk.mdl_port_1, {}));
  // Whatever the kind, the trigger signal enters the detector and the detector's event leaves
  // through out_event.
  links.push_back(tk.add_directed_link("in", tk.mdl_port_1, "Trigger", tk.mdl_port_1, {}));
  links.push_back(tk.add_event_link("Trigger", tk.mdl_port_1, "out_event", tk.mdl_port_1, {}));
  // Blocks come before the links that name them.
  return tk.super_block_in(h, {in, out, out_event, trigger, links});
}

}  // namespace quillon::Genr_scicos_pro_trigger_event_gen
