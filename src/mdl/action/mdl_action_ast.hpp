// Mdl_action_ast: the links of the action model: directed links between regular ports, event
// links from an event generator to its block of action, and connection links.
#pragma once
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "mdl/split/mdl_split_ast.hpp"

namespace quillon::Mdl_action_ast {

namespace MIE = quillon::Mdl_implementation_explicit_ast;

// The generic model types are the split model's, taken over as they stand; filled in with
// action_link at the end of this header, they make up the action model.
template <class L>
using explicit_block = Mdl_split_ast::explicit_block<L>;
template <class L>
using explicit_system = Mdl_split_ast::explicit_system<L>;
template <class L>
using explicit_model = Mdl_split_ast::explicit_model<L>;
template <class L>
using explicit_simulink_file = Mdl_split_ast::explicit_simulink_file<L>;
// Both names stand for the same split template, so action connector pairs are split connector
// pairs; this is why the printers can hand them to the split model's printers.
template <class S, class D>
using split_link_connectors = Mdl_split_ast::split_link_connectors<S, D>;
template <class S, class D>
using action_link_connectors = Mdl_split_ast::split_link_connectors<S, D>;
// Likewise, an action connector port is a split connector port: a block name paired with a port
// description.
template <class P>
using split_connector_port = Mdl_split_ast::split_connector_port<P>;
template <class P>
using action_connector_port = Mdl_split_ast::split_connector_port<P>;
// An action link is a split link with the action descriptions, so a rerouted line can keep its
// name, font, labels and points and change only its description.
template <class L>
using poly_split_link = Mdl_split_ast::poly_split_link<L>;
template <class L>
using poly_action_link = Mdl_split_ast::poly_split_link<L>;
using directed_connector_desc = Mdl_split_ast::directed_connector_desc;

using action_directed_connector_desc = Ast_types::mdl_port_number;  // a regular port, from 1
using action_event_connector_desc = Ast_types::mdl_port_number;     // an event port, from 1
using action_connection_connector_desc = MIE::explicit_connection_connector_desc;
using action_directed_connector = action_connector_port<action_directed_connector_desc>;
using action_connection_connector = action_connector_port<action_connection_connector_desc>;

using action_directed_connectors = action_link_connectors<action_directed_connector_desc, action_directed_connector_desc>;
using action_event_connectors = action_link_connectors<action_event_connector_desc, action_event_connector_desc>;
using action_connection_connectors =
    action_link_connectors<action_connection_connector_desc, action_connection_connector_desc>;

// Joins two regular ports, by block name and port number; the action pass makes these for rerouted
// lines and for each signal a generator passes on to its block of action.
struct Action_directed_link {
  action_directed_connectors connectors;
};
QUILLON_CONSTRUCTOR(Mdl_action_ast, Action_directed_link, (connectors))
struct Action_event_link {
  action_event_connectors connectors;
};
QUILLON_CONSTRUCTOR(Mdl_action_ast, Action_event_link, (connectors))
struct Action_connection_link {
  action_connection_connectors connectors;
};
QUILLON_CONSTRUCTOR(Mdl_action_ast, Action_connection_link, (connectors))
using action_link_desc = std::variant<Action_directed_link, Action_event_link, Action_connection_link>;

using action_link = poly_action_link<action_link_desc>;
using action_links = std::vector<action_link>;

using action_block = explicit_block<action_link>;
using action_system = explicit_system<action_link>;
using action_model = explicit_model<action_link>;
using action_simulink_file = explicit_simulink_file<action_link>;

}  // namespace quillon::Mdl_action_ast
