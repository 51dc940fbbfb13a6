// Genr_scicos_pro_trigger_and_enable_event_gen: the event generators of blocks both triggered and
// enabled: the trigger's detector fires an IfThenElse block fed by the enable signal, whose first
// event output is the generator's event; the enable signal also passes through to output 2.
#pragma once
#include <utility>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"

namespace quillon::Genr_scicos_pro_trigger_and_enable_event_gen {

namespace I = Instructions;
using Genr_utilities_pro::trigger_kind;

// The kind's key and its detector's parameters.
std::pair<Make_genr_utilities::registry_key, Make_genr_utilities::parameter_specs>
mdl_block_type_and_scicos_argument(trigger_kind k);
Make_genr_utilities::instructions scicos_block_instructions(trigger_kind k, const I::host_block_ident& b,
                                                            const Genr_block_types::genr_info& info);
// The IfThenElse block, activated from outside.
Make_genr_utilities::instructions if_then_else_block_instructions(const I::host_block_ident& b,
                                                                  const Genr_block_types::genr_info& info);
// Rising, falling, either, function-call.
void entry();
// Always a super block; reads no argument.
I::code genr(trigger_kind k, const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_trigger_and_enable_event_gen
