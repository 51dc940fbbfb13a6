// Mdl_event_generator: the kind of event generator a block of action needs, and the generator
// block itself, with the block's regular inputs raised to take the generator's outputs.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/split/mdl_split_ast.hpp"

namespace quillon::Mdl_event_generator {

namespace BE = quillon::Mdl_basics_explicit_ast;
namespace MIE = quillon::Mdl_implementation_explicit_ast;

// The passes equip blocks of the split model.
using block = Mdl_split_ast::split_block;
using simple_activation = MIE::explicit_simple_block_activation;

struct Enable {};
struct Sample {
  BE::explicit_value sample_time;
};
struct IfAction {
  MIE::explicit_action_type action_type;
};
struct Trigger {
  MIE::explicit_trigger_type trigger_type;
};
struct EnableAndTrigger {
  MIE::explicit_trigger_type trigger_type;
};
using event_generator_desc = std::variant<Enable, Sample, IfAction, Trigger, EnableAndTrigger>;

// None for a block that is not a block of action.
std::optional<event_generator_desc> make_event_generator_desc_option(const block& b);
std::optional<event_generator_desc> event_generator_desc_of_simple_block(const simple_activation& a);

// "ActionCase" ... "ActionUnset"; "TriggerEither" ... "TriggerUnset".
std::string string_of_action_type(MIE::explicit_action_type t);
std::string string_of_trigger_type(MIE::explicit_trigger_type t);

// Warns, each time, for the rising-edge and unset trigger types, which become rising.
BE::explicit_block_reference_type get_event_generator_reference_type(const event_generator_desc& kind);
BE::explicit_number_of_regular_ports regular_ports_number_of_egb(const event_generator_desc& kind);
// The table of the sub-system's port blocks (shared, not copied, but for EnableAndTrigger), or the
// shared empty table for a regular or reference block.
MIE::explicit_block_parameters get_boa_event_generator_parameters(const block& b);
MIE::explicit_block_parameters get_ebss_parameters_of_ports_of_action(
    const MIE::explicit_block_sub_system_desc<Mdl_split_ast::split_link>& d);
std::string prefix_of_event_generator_desc(const event_generator_desc& kind);
// "%s_%s": the prefix, then the block's name.
Ast_types::mdl_name get_boa_event_generator_name(const std::string& block_name, const event_generator_desc& kind);
block fix_block_regular_port_nin(const block& b, Ast_types::natural n);
bool invert_mirror(bool mirror);
// A new table with the same bindings, hidden ones included.
MIE::explicit_block_parameters hashtbl_copy(const MIE::explicit_block_parameters& table);

// (block of action with its inputs raised, generator placed at `position`).
std::pair<block, block> make_actioned_block(const block& b, const BE::explicit_position& position);

}  // namespace quillon::Mdl_event_generator
