// Equipping a block of action: the boxes, the generator and the count of signals passed on.
#include "mdl/action/mdl_equip_block.hpp"

#include <algorithm>

#include "basics/conversions.hpp"
#include "mdl/action/mdl_explicit_block_utils.hpp"

namespace quillon::Mdl_equip_block {

namespace {
using L = Mdl_split_ast::split_link;
namespace U = Mdl_explicit_block_utils;
}  // namespace

// The generator takes a strip at the top of the box, g = max(5, h/5) high, and the block of action
// starts h/10 below it, keeping the same x. For ymin 100 and ymax 150: h = 50, g = 10, gap = 5, so
// the generator spans 100 to 110 and the block spans 115 to 150. A box under 25 high still gives
// the generator 5.
std::pair<BE::explicit_position, BE::explicit_position> compute_activated_block_positions(
    const BE::explicit_position& box) {
  const std::int64_t h = checked_sub(box.ymax, box.ymin, "Mdl_equip_block: block height");
  const std::int64_t g = std::max<std::int64_t>(5, h / 5);
  const std::int64_t gap = h / 10;
  const std::int64_t generator_bottom = checked_add(box.ymin, g, "Mdl_equip_block: generator box");
  const std::int64_t block_top = checked_add(generator_bottom, gap, "Mdl_equip_block: block box");
  return {{box.xmin, block_top, box.xmax, box.ymax}, {box.xmin, box.ymin, box.xmax, generator_bottom}};
}

// The count of regular signals a generator passes on for a simple activation: 1 when enabled or
// triggered, 2 when triggered and enabled, and 0 for if-action or for no activation. These counts
// match the output counts that regular_ports_number_of_egb gives each generator kind.
std::int64_t get_simple_block_activated_kind(const MIE::explicit_simple_block_activation& a) {
  const auto* activated = std::get_if<MIE::Simple_block_activated>(&a);
  if (!activated) return 0;
  switch (activated->activation) {
    case MIE::simple_block_activation::Simple_block_if_action: return 0;
    case MIE::simple_block_activation::Simple_block_enabled:
    case MIE::simple_block_activation::Simple_block_triggered: return 1;
    case MIE::simple_block_activation::Simple_block_triggered_and_enabled: return 2;
  }
  // Reached only for an enum value outside the listed cases.
  return 0;
}

namespace {
// Regular and reference blocks read their simple activation; a sub-system reads its own
// activation, where enabled or triggered give 1, both give 2, and if-action or a plain atomic unit
// give 0.
std::int64_t signal_count(const block& b) {
  if (const auto* r = std::get_if<MIE::Explicit_block_regular<L>>(&b.explicit_block_desc))
    return get_simple_block_activated_kind(r->desc.explicit_simple_block_activation);
  if (const auto* r = std::get_if<MIE::Explicit_block_reference<L>>(&b.explicit_block_desc))
    return get_simple_block_activated_kind(r->desc.explicit_simple_block_activation);
  const auto& s = std::get<MIE::Explicit_block_sub_system<L>>(b.explicit_block_desc);
  const auto* activated = std::get_if<MIE::Sub_system_activated<L>>(&s.desc->explicit_block_sub_system_activation);
  if (!activated) return 0;
  if (std::holds_alternative<MIE::Sub_system_enabled<L>>(activated->activation) ||
      std::holds_alternative<MIE::Sub_system_triggered<L>>(activated->activation))
    return 1;
  if (std::holds_alternative<MIE::Sub_system_triggered_and_enabled<L>>(activated->activation)) return 2;
  return 0;
}
}  // namespace

// A regular or reference block counts when its simple activation is Simple_block_activated, and a
// sub-system when its activation is Sub_system_activated.
bool is_block_of_action(const block& b) {
  if (const auto* r = std::get_if<MIE::Explicit_block_regular<L>>(&b.explicit_block_desc))
    return std::holds_alternative<MIE::Simple_block_activated>(r->desc.explicit_simple_block_activation);
  if (const auto* r = std::get_if<MIE::Explicit_block_reference<L>>(&b.explicit_block_desc))
    return std::holds_alternative<MIE::Simple_block_activated>(r->desc.explicit_simple_block_activation);
  if (const auto* s = std::get_if<MIE::Explicit_block_sub_system<L>>(&b.explicit_block_desc))
    return std::holds_alternative<MIE::Sub_system_activated<L>>(s->desc->explicit_block_sub_system_activation);
  return false;  // S-function blocks never are
}

// Both boxes come from b's original box. The count is read from b itself, and it equals the number
// of inputs make_actioned_block adds to the block of action; add_activated_links relies on that to
// wire the generator's outputs to the last inputs.
equipped_block activated_block_of_block_of_action(const block& b) {
  const auto [block_box, generator_box] = compute_activated_block_positions(U::get_block_position(b));
  const block moved = U::set_block_position(b, block_box);
  auto [of_action, generator] = Mdl_event_generator::make_actioned_block(moved, generator_box);
  const std::int64_t count = signal_count(b);
  return {std::move(of_action), std::move(generator), count};
}

// A block that is not activated comes back, as Not_equipped, holding b.
equip_result equip_block(const block& b) {
  if (!is_block_of_action(b)) return Not_equipped{b};
  return Equipped{activated_block_of_block_of_action(b)};
}

}  // namespace quillon::Mdl_equip_block
