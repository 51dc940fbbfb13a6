// Genr_scicos_pro_trigger_event_gen: the event generators that the action pass puts in front of
// triggered blocks: the trigger signal through an edge detector, or an activation extractor for
// function-call triggers, whose event leaves through the super block's event output.
#pragma once
#include <utility>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"

namespace quillon::Genr_scicos_pro_trigger_event_gen {

namespace I = Instructions;
using Genr_utilities_pro::trigger_kind;

// The kind's key and its detector's parameters.
std::pair<Make_genr_utilities::registry_key, Make_genr_utilities::parameter_specs>
mdl_block_type_and_scicos_argument(trigger_kind k);
Make_genr_utilities::instructions scicos_block_instructions(trigger_kind k, const I::host_block_ident& b,
                                                            const Genr_block_types::genr_info& info);
// Rising, falling, either, function-call.
void entry();
// Always a super block; reads no argument.
I::code genr(trigger_kind k, const I::host_block_ident& h, const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_pro_trigger_event_gen
