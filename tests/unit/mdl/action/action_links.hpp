// Action and rename links written short for the passes' tests: "G:1 -> B:1" for a directed link,
// "event G:1 -> B:1", "P:L1 -> B:R2" for connection ends.
#pragma once
#include <string>
#include <vector>

#include "mdl/action/mdl_action_ast.hpp"
#include "mdl/action/mdl_rename_ast.hpp"

namespace quillon::test {

// Renders a port number as plain decimal text through int_of_mdl_port_number, so port 1 becomes
// "1".
inline std::string port_text(const Ast_types::mdl_port_number& p) {
  return std::to_string(Ast_types::int_of_mdl_port_number(p));
}
// Writes a numbered link end as block name, colon and port, e.g. "G:1".
inline std::string end_text(const Mdl_implementation_explicit_ast::explicit_connector_port<Ast_types::mdl_port_number>& e) {
  return e.explicit_connector_port_block.name + ":" + port_text(e.explicit_connector_port_desc);
}
// Connection-link ends carry a side: a left end prints as "P:L1", any other end as "B:R2".
inline std::string end_text(const Mdl_action_ast::action_connection_connector& e) {
  const auto& d = e.explicit_connector_port_desc;
  if (const auto* l = std::get_if<Mdl_implementation_explicit_ast::Explicit_left_connector>(&d))
    return e.explicit_connector_port_block.name + ":L" + port_text(l->port.number);
  // Every end that is not left is read as right; std::get throws std::bad_variant_access if the
  // description holds another alternative.
  return e.explicit_connector_port_block.name + ":R" +
         port_text(std::get<Mdl_implementation_explicit_ast::Explicit_right_connector>(d).port.number);
}
// Directed and connection links print alike as "src -> dst"; only event links get the "event "
// prefix, so a test can tell a generator's event link from its data link.
inline std::string link_text(const Mdl_action_ast::action_link& l) {
  namespace A = Mdl_action_ast;
  if (const auto* d = std::get_if<A::Action_directed_link>(&l.split_link_desc))
    return end_text(d->connectors.split_link_src) + " -> " + end_text(d->connectors.split_link_dst);
  if (const auto* e = std::get_if<A::Action_event_link>(&l.split_link_desc))
    return "event " + end_text(e->connectors.split_link_src) + " -> " + end_text(e->connectors.split_link_dst);
  // Whatever is neither directed nor event is taken as a connection link, with the same std::get
  // throw otherwise.
  const auto& c = std::get<A::Action_connection_link>(l.split_link_desc).connectors;
  return end_text(c.split_link_src) + " -> " + end_text(c.split_link_dst);
}
// Keeps the system's line order, so tests compare links in the exact order the pass emits them.
inline std::vector<std::string> links_of(const Mdl_action_ast::action_system& s) {
  std::vector<std::string> r;
  for (const auto& l : s.explicit_system_lines) r.push_back(link_text(l));
  return r;
}
template <class L>
std::vector<std::string> block_names(const Mdl_implementation_explicit_ast::explicit_system<L>& s) {
  std::vector<std::string> r;
  for (const auto& b : s.explicit_system_blocks) r.push_back(b.explicit_block_name.name);
  return r;
}
// Returns the first block with that name; a missing name throws std::runtime_error naming it,
// which fails the calling test.
template <class L>
const Mdl_implementation_explicit_ast::explicit_block<L>& block_named(
    const Mdl_implementation_explicit_ast::explicit_system<L>& s, const std::string& n) {
  for (const auto& b : s.explicit_system_blocks)
    if (b.explicit_block_name.name == n) return b;
  throw std::runtime_error("no block " + n);
}
// Only valid for sub-system blocks: std::get throws std::bad_variant_access on any other block
// description.
template <class L>
const Mdl_implementation_explicit_ast::explicit_block_sub_system_desc<L>& ebss_of(
    const Mdl_implementation_explicit_ast::explicit_block<L>& b) {
  return *std::get<Mdl_implementation_explicit_ast::Explicit_block_sub_system<L>>(b.explicit_block_desc).desc;
}
template <class L>
const Mdl_implementation_explicit_ast::explicit_system<L>& body_of(const Mdl_implementation_explicit_ast::explicit_block<L>& b) {
  return ebss_of(b).explicit_block_sub_system_body;
}

}  // namespace quillon::test
