// Mdl_equip_block: a block of action placed under its event generator, the pair returned with what
// the action pass needs to wire them; any other block is left as it is.
#pragma once
#include <cstdint>
#include <utility>
#include <variant>

#include "mdl/action/mdl_event_generator.hpp"

namespace quillon::Mdl_equip_block {

namespace BE = quillon::Mdl_basics_explicit_ast;
namespace MIE = quillon::Mdl_implementation_explicit_ast;
using block = Mdl_event_generator::block;
using sub_system_desc = MIE::explicit_block_sub_system_desc<Mdl_split_ast::split_link>;

struct equipped_block {
  block equipped_block_of_action;  // its new box and its raised regular input count
  block equipped_event_generator;
  std::int64_t equipped_signal_count;  // regular signals the generator passes on: 0, 1 or 2
};
struct Not_equipped {
  block b;
};
struct Equipped {
  equipped_block e;
};
using equip_result = std::variant<Not_equipped, Equipped>;

// (new block box, generator box): the generator takes the top strip of the box.
std::pair<BE::explicit_position, BE::explicit_position> compute_activated_block_positions(
    const BE::explicit_position& box);
std::int64_t get_simple_block_activated_kind(const MIE::explicit_simple_block_activation& a);
// An activated block, regular, reference or sub-system: the blocks that equip_block equips.
bool is_block_of_action(const block& b);
equipped_block activated_block_of_block_of_action(const block& b);
equip_result equip_block(const block& b);

}  // namespace quillon::Mdl_equip_block
