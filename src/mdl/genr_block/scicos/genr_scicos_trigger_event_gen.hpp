// Genr_scicos_trigger_event_gen: the translators of the event generators that the action pass puts
// before triggered blocks: a super block around the edge-detection block of the trigger kind.
#pragma once
#include <utility>

#include "mdl/genr_block/common/make_genr_utilities_parameters.hpp"
#include "mdl/translation/genr_block_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_scicos_trigger_event_gen {

enum class trigger_kind { Rising, Falling, Either, Function_call };

// The kind's registry key and the parameters of its edge-detection block.
std::pair<Make_genr_utilities::registry_key, Make_genr_utilities::parameter_specs>
mdl_block_type_and_scicos_arguments(trigger_kind k);
Instructions::code genr(trigger_kind k, const Instructions::host_block_ident& h,
                        const Genr_block_types::genr_info& info);
// Rising, falling, either, function-call, in this order.
void entry();

}  // namespace quillon::Genr_scicos_trigger_event_gen
