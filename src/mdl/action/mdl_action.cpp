// The action pass: equipping, rerouting, the new links, the AtomicPort block and the port blocks.
#include "mdl/action/mdl_action.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "basics/conversions.hpp"
#include "basics/format.hpp"
#include "basics/hash_table.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/action/mdl_equip_block.hpp"
#include "mdl/action/mdl_explicit_block_utils.hpp"
#include "mdl/action/mdl_system_walk.hpp"
#include "mdl/split/mdl_make_block.hpp"

namespace quillon::Mdl_action {

namespace {
namespace S = Mdl_split_ast;
namespace A = Mdl_action_ast;
namespace U = Mdl_explicit_block_utils;
namespace Q = Mdl_equip_block;
using S::split_block;
using A::action_block;
using A::action_link;
using SL = S::split_link;
using AL = A::action_link;
using sub_system_desc = MIE::explicit_block_sub_system_desc<SL>;

void debug(const std::string& message) {
  if (Configuration::get_debug()) Say::debug(message);
}

const std::string& name_text(const Ast_types::mdl_name& n) { return Ast_types::string_of_mdl_name(n); }

BE::explicit_value deep_value_of_int(std::int64_t n) { return Mdl_basics_deep_ast::Deep_int{std::to_string(n)}; }

// ---- Links --------------------------------------------------------------------------------------

A::action_directed_connector make_link_connector(const Ast_types::mdl_name& block, std::int64_t port) {
  return {block, Ast_types::mdl_port_number_of_int(port)};
}

template <class Desc>
action_link create_link(const Ast_types::mdl_name& src, std::int64_t src_port, const Ast_types::mdl_name& dst,
                        std::int64_t dst_port) {
  debug("Mdl_action: computing port numbers");
  A::action_directed_connectors ends{make_link_connector(src, src_port), make_link_connector(dst, dst_port)};
  debug("Mdl_action: port numbers computed");
  return action_link{Ast_types::mdl_name_of_string(Format::sprintf("Link from %s to %s", name_text(src), name_text(dst))),
                     Mdl_make_block::synthetic_block_font, std::nullopt, std::nullopt, Desc{std::move(ends)}};
}

// The block of action's name to its generator's.
using generator_table = Hash_table::t<Ast_types::mdl_name, Ast_types::mdl_name>;

action_link reroute_split_link(const generator_table& generators, const SL& link) {
  auto rewrap = [&](A::action_link_desc desc) {
    return action_link{link.split_link_name, link.split_link_font, link.split_link_labels, link.split_link_points,
                       std::move(desc)};
  };
  if (const auto* c = std::get_if<S::Split_connection_link_desc>(&link.split_link_desc))
    return rewrap(A::Action_connection_link{c->connectors});
  const auto& d = std::get<S::Split_directed_link_desc>(link.split_link_desc).connectors;
  const auto& dst = d.split_link_dst;
  if (const auto* p = std::get_if<S::Split_directed_connector_desc>(&dst.explicit_connector_port_desc))
    return rewrap(A::Action_directed_link{{d.split_link_src, {dst.explicit_connector_port_block, p->port}}});
  const auto port = std::get<S::Split_activation_connector_desc>(dst.explicit_connector_port_desc).port;
  const Ast_types::mdl_name* generator = generators.find_ptr(dst.explicit_connector_port_block);
  if (!generator)
    throw Say::Error(Format::sprintf("failed to find event generator block associated with block of action %S",
                                     name_text(dst.explicit_connector_port_block)));
  return rewrap(
      A::Action_directed_link{{d.split_link_src, make_link_connector(*generator, reroute_target_activation_port(port))}});
}

// The event link, then the directed links by generator output.
void add_activated_links(const Q::equipped_block& e, std::vector<action_link>& links) {
  const Ast_types::mdl_name& block = e.equipped_block_of_action.explicit_block_name;
  const Ast_types::mdl_name& generator = e.equipped_event_generator.explicit_block_name;
  const std::int64_t n = U::get_block_regular_port_nin(e.equipped_block_of_action).to_int();
  if (Configuration::get_debug()) debug(Format::sprintf("boa port nin is %d", n));
  links.push_back(create_link<A::Action_event_link>(generator, 1, block, 1));
  for (std::int64_t i = 1; i <= e.equipped_signal_count; ++i)
    links.push_back(create_link<A::Action_directed_link>(generator, i, block, n - e.equipped_signal_count + i));
}

bool is_sub_system(const split_block& b) {
  return std::holds_alternative<MIE::Explicit_block_sub_system<SL>>(b.explicit_block_desc);
}

const sub_system_desc& ebss_of(const split_block& b) {
  return *std::get<MIE::Explicit_block_sub_system<SL>>(b.explicit_block_desc).desc;
}

// ---- Inside an activated sub-system -------------------------------------------------------------

split_block transl_port_of_action_block(const split_block& port_block, std::int64_t k) {
  MIE::explicit_block_body body = *port_block.explicit_block_body;
  body.explicit_block_all_bindings.explicit_block_parameters = inport_block_parameters(k);
  return split_block{port_block.explicit_block_name, port_block.explicit_block_sid, std::move(body), true,
                     MIE::Explicit_block_regular<SL>{{Mdl_block_types::block_type::Inport, MIE::Simple_block_plain{}}}};
}

// The port blocks that the activation records, with the input each becomes.
std::vector<std::pair<const split_block*, std::int64_t>> get_port_of_action_blocks_in_ebss(std::int64_t n,
                                                                                        const sub_system_desc& d) {
  const auto& activation = std::get<MIE::Sub_system_activated<SL>>(d.explicit_block_sub_system_activation).activation;
  if (const auto* a = std::get_if<MIE::Sub_system_enabled<SL>>(&activation)) return {{&a->enable_port, n}};
  if (const auto* a = std::get_if<MIE::Sub_system_if_action<SL>>(&activation)) return {{&a->action_port, n}};
  if (const auto* a = std::get_if<MIE::Sub_system_triggered<SL>>(&activation)) return {{&a->trigger_port, n}};
  if (const auto* a = std::get_if<MIE::Sub_system_triggered_and_enabled<SL>>(&activation))
    return {{&a->trigger.second, n - 1}, {&a->enable_port, n}};
  return {};
}

// The body's blocks of an equipped sub-system, as its walk reads them: the AtomicPort block first,
// then the body's blocks with the port blocks the activation records made inputs, or removed when
// the generator passes no signal on. The new blocks are kept in `made`.
std::vector<const split_block*> activated_body_blocks(const split_block& of_action, std::int64_t signal_count,
                                                      std::vector<split_block>& made) {
  const sub_system_desc& d = ebss_of(of_action);
  const std::vector<split_block>& body = U::get_ebss_blocks(d);
  made.reserve(3);  // the pointers below stay valid
  made.push_back(Mdl_make_block::new_atomic_port_block<SL>(compute_atomic_port_position(body), std::nullopt,
                                                           Ast_types::mdl_name_of_string("AtomicPort")));
  std::vector<const split_block*> blocks;
  blocks.reserve(body.size() + 1);
  blocks.push_back(&made.back());
  for (const split_block& b : body) blocks.push_back(&b);
  const std::int64_t n = U::get_block_regular_port_nin(of_action).to_int();
  const auto ports = get_port_of_action_blocks_in_ebss(n, d);
  for (auto p = ports.rbegin(); p != ports.rend(); ++p) {
    // The body's own copy of the port block: the first block of its name.
    const auto at = std::find_if(blocks.begin(), blocks.end(), [&](const split_block* b) {
      return b->explicit_block_name == p->first->explicit_block_name;
    });
    if (at == blocks.end()) continue;
    if (signal_count > 0) {
      made.push_back(transl_port_of_action_block(**at, p->second));
      *at = &made.back();
    } else {
      blocks.erase(at);
    }
  }
  return blocks;
}

// ---- One system ---------------------------------------------------------------------------------

// A block as the walk reads it. An equipped sub-system's body is changed only when the walk reaches
// it, so that its blocks are read once, while they are in the cache.
struct collected_block {
  const split_block* block;
  bool equipped_sub_system;
  std::int64_t signal_count;
};

// A system to walk, and the equipped sub-system whose body it is, if any.
struct system_to_walk {
  const S::split_system* system;
  const split_block* of_action;
  std::int64_t signal_count;
};

// The links of one system, and its blocks in their new order: a block left as it is stays in the
// input tree, so only the equipped pairs are held here (reserved at once, so the pointers stay).
struct system_blocks {
  std::vector<action_link> links;
  std::vector<split_block> equipped;  // each generator, then its block of action
  std::vector<collected_block> blocks;  // collected, not yet converted
};

system_blocks make_action_blocks(const std::vector<SL>& lines, const std::vector<const split_block*>& blocks) {
  // Equipped in block order: the trigger warnings come in that order.
  std::vector<std::pair<std::size_t, Q::equipped_block>> equipped;
  equipped.reserve(static_cast<std::size_t>(
      std::count_if(blocks.begin(), blocks.end(), [](const split_block* b) { return Q::is_block_of_action(*b); })));
  for (std::size_t i = 0; i < blocks.size(); ++i)
    if (Q::is_block_of_action(*blocks[i])) equipped.emplace_back(i, Q::activated_block_of_block_of_action(*blocks[i]));

  generator_table generators(equipped.size());
  for (const auto& [i, e] : equipped) {
    const auto& block = e.equipped_block_of_action.explicit_block_name;
    const auto& generator = e.equipped_event_generator.explicit_block_name;
    if (Configuration::get_debug())
      Say::debug(Format::sprintf("Adding association from %S to %S\n", name_text(block), name_text(generator)));
    generators.add(block, generator);
  }

  system_blocks r;
  r.links.reserve(3 * equipped.size() + lines.size());
  for (const auto& [i, e] : equipped) add_activated_links(e, r.links);
  for (const SL& l : lines) r.links.push_back(reroute_split_link(generators, l));

  r.equipped.reserve(2 * equipped.size());
  r.blocks.reserve(blocks.size() + equipped.size());
  auto next = equipped.rbegin();
  for (std::size_t i = blocks.size(); i-- > 0;) {
    if (next != equipped.rend() && next->first == i) {
      r.equipped.push_back(std::move(next->second.equipped_event_generator));
      r.blocks.push_back({&r.equipped.back(), false, 0});
      r.equipped.push_back(std::move(next->second.equipped_block_of_action));
      const split_block& of_action = r.equipped.back();
      r.blocks.push_back({&of_action, is_sub_system(of_action), next->second.equipped_signal_count});
      ++next;
    } else {
      r.blocks.push_back({blocks[i], false, 0});
    }
  }
  return r;
}

// A system is equipped when its walk begins, before any of its sub-systems: the warnings come
// system by system, each in block order.
struct system_frame {
  const S::split_system* system;
  std::vector<split_block> made;  // the AtomicPort and new input blocks of an activated body
  system_blocks work;
  std::vector<action_block> converted;
  const std::vector<collected_block>& blocks() const { return work.blocks; }
};

system_frame open_frame(const system_to_walk& w) {
  system_frame f{w.system, {}, {}, {}};
  std::vector<const split_block*> blocks;
  if (w.of_action) {
    blocks = activated_body_blocks(*w.of_action, w.signal_count, f.made);
  } else {
    blocks.reserve(w.system->explicit_system_blocks.size());
    for (const split_block& b : w.system->explicit_system_blocks) blocks.push_back(&b);
  }
  f.work = make_action_blocks(w.system->explicit_system_lines, blocks);
  f.converted.reserve(f.work.blocks.size());
  return f;
}

action_block make_action_block_sub_system(const split_block& b, A::action_system body) {
  const sub_system_desc& d = ebss_of(b);
  MIE::explicit_block_sub_system_desc<AL> desc{MIE::Sub_system_plain<AL>{}, std::move(body),
                                               d.explicit_block_sub_system_treat_as_atomic_unit,
                                               d.explicit_block_sub_system_sample_time};
  return U::with_block_desc<AL>(b, MIE::Explicit_block_sub_system<AL>{Box(std::move(desc))});
}

}  // namespace

std::int64_t reroute_target_activation_port(S::activation_connector_desc port) {
  return port == S::activation_connector_desc::Enable_trigger_port ? 2 : 1;
}

BE::explicit_position compute_atomic_port_position(const std::vector<split_block>& blocks) {
  std::int64_t left = 0, right = 0, top = 0;
  // An empty body centres the box on 0.
  bool first = true;
  for (const split_block& b : blocks) {
    const BE::explicit_position& p = U::get_block_position(b);
    left = first ? p.xmin : std::min(left, p.xmin);
    right = first ? p.xmax : std::max(right, p.xmax);
    top = first ? p.ymin : std::min(top, p.ymin);
    first = false;
  }
  const std::int64_t c = checked_add(left, right, "Mdl_action: AtomicPort box") / 2;
  const std::int64_t cl = checked_sub(c, 10, "Mdl_action: AtomicPort box");
  const std::int64_t cr = checked_add(c, 10, "Mdl_action: AtomicPort box");
  const std::int64_t t0 = checked_sub(top, 40, "Mdl_action: AtomicPort box");
  const std::int64_t t1 = checked_sub(top, 20, "Mdl_action: AtomicPort box");
  return {cl, t0, cr, t1};
}

MIE::explicit_block_parameters inport_block_parameters(std::int64_t k) {
  MIE::explicit_block_parameters table;
  const Ident::ident port = Ast_types::ident_from_string("Port");
  const Ident::ident dims = Ast_types::ident_from_string("PortDimensions");
  table->add(port, BE::explicit_binding{port, deep_value_of_int(k)});
  table->add(dims, BE::explicit_binding{dims, deep_value_of_int(-1)});
  return table;
}

A::action_system make_action_system(const S::split_system& system) {
  return Mdl_system_walk::walk_system_tree<system_frame>(
      system_to_walk{&system, nullptr, 0}, open_frame,
      [](const collected_block& c) {
        return is_sub_system(*c.block)
                   ? std::optional<system_to_walk>{{&ebss_of(*c.block).explicit_block_sub_system_body,
                                                    c.equipped_sub_system ? c.block : nullptr, c.signal_count}}
                   : std::nullopt;
      },
      [](const collected_block& c) { return U::relink_simple_block<AL>(*c.block); },
      [](const collected_block& c, A::action_system body) { return make_action_block_sub_system(*c.block, std::move(body)); },
      [](system_frame& f) {
        return Mdl_system_walk::with_blocks_and_lines(*f.system, std::move(f.converted), std::move(f.work.links));
      });
}

MIE::explicit_model_body<AL> action_model_body(const MIE::explicit_model_body<SL>& body) {
  return Mdl_system_walk::with_root_system(body, make_action_system(body.explicit_model_system));
}

A::action_model action_model(const S::split_model& model) {
  return Mdl_system_walk::with_model_body(model, action_model_body(model.explicit_model_body));
}

}  // namespace quillon::Mdl_action
