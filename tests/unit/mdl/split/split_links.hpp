// Split links written short for the split pass's tests: "A:1 -> S:1", "B:Trigger_port",
// "C:L1" and "C:R2" for connection ports.
#pragma once
#include <string>
#include <vector>

#include "mdl/split/mdl_split.hpp"

namespace quillon::test {

// Renders split links as short text so tests can compare a whole system's links at once. Directed
// ends print as Block:number, activation targets as Block: followed by the activation port's name,
// and connection ends as Block:L or Block:R plus the connector number. links_of and block_names
// keep the system's own order.
inline std::string port_text(const Mdl_split_ast::port_number& p) {
  return std::to_string(Ast_types::int_of_mdl_port_number(p));
}
inline std::string end_text(const Mdl_split_ast::split_connector_port<Mdl_split_ast::directed_connector_desc>& e) {
  return e.explicit_connector_port_block.name + ":" + port_text(e.explicit_connector_port_desc);
}
inline std::string end_text(const Mdl_split_ast::split_connector_port<Mdl_split_ast::dst_directed_connector_desc>& e) {
  const auto& d = e.explicit_connector_port_desc;
  // A destination is either a numbered port or an activation port; anything that is not the
  // numbered kind is read as the activation kind.
  if (const auto* p = std::get_if<Mdl_split_ast::Split_directed_connector_desc>(&d))
    return e.explicit_connector_port_block.name + ":" + port_text(p->port);
  return e.explicit_connector_port_block.name + ":" +
         Mdl_split::string_of_activation_port(std::get<Mdl_split_ast::Split_activation_connector_desc>(d).port);
}
inline std::string end_text(const Mdl_split_ast::split_connector_port<Mdl_split_ast::split_connection_connector_desc>& e) {
  const auto& d = e.explicit_connector_port_desc;
  // Left connectors print with L; anything else is taken as a right connector and prints with R.
  if (const auto* l = std::get_if<Mdl_implementation_explicit_ast::Explicit_left_connector>(&d))
    return e.explicit_connector_port_block.name + ":L" + port_text(l->port.number);
  return e.explicit_connector_port_block.name + ":R" +
         port_text(std::get<Mdl_implementation_explicit_ast::Explicit_right_connector>(d).port.number);
}
inline std::string link_text(const Mdl_split_ast::split_link& l) {
  // Both link kinds print as source -> destination; only the types of their ends differ.
  if (const auto* d = std::get_if<Mdl_split_ast::Split_directed_link_desc>(&l.split_link_desc))
    return end_text(d->connectors.split_link_src) + " -> " + end_text(d->connectors.split_link_dst);
  const auto& c = std::get<Mdl_split_ast::Split_connection_link_desc>(l.split_link_desc).connectors;
  return end_text(c.split_link_src) + " -> " + end_text(c.split_link_dst);
}
// The system's links in its own order (newest first).
inline std::vector<std::string> links_of(const Mdl_split_ast::split_system& s) {
  std::vector<std::string> r;
  for (const auto& l : s.explicit_system_lines) r.push_back(link_text(l));
  return r;
}
// Names come out in the system's block order, so split blocks the pass puts first appear first.
inline std::vector<std::string> block_names(const Mdl_split_ast::split_system& s) {
  std::vector<std::string> r;
  for (const auto& b : s.explicit_system_blocks) r.push_back(b.explicit_block_name.name);
  return r;
}

}  // namespace quillon::test
