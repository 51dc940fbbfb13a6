// Mdl_rename_ast: the links of the rename model: the action model's links, with each end of a
// connection link carrying its block's regular port counts and the side of its port.
#pragma once
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "infra/ast_types.hpp"
#include "mdl/action/mdl_action_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/split/mdl_split_ast.hpp"

namespace quillon::Mdl_rename_ast {

namespace MIE = quillon::Mdl_implementation_explicit_ast;

using natural = Ast_types::natural;

// The block, system, model and file shapes are the split model's, taken as is; the rename model
// differs from the action model only in the link type it instantiates them with.
template <class L>
using explicit_block = Mdl_split_ast::explicit_block<L>;
template <class L>
using explicit_system = Mdl_split_ast::explicit_system<L>;
template <class L>
using explicit_model = Mdl_split_ast::explicit_model<L>;
template <class L>
using explicit_simulink_file = Mdl_split_ast::explicit_simulink_file<L>;
// S and D are the descriptor types of the two ends; connection links use
// rename_connection_connector_desc for both.
template <class S, class D>
using action_link_connectors = Mdl_split_ast::split_link_connectors<S, D>;
using action_directed_connectors = Mdl_action_ast::action_directed_connectors;
using action_event_connectors = Mdl_action_ast::action_event_connectors;
// The split model's link wrapper around a description L, so a rename link keeps whatever that
// wrapper holds beyond its description.
template <class L>
using poly_rename_link = Mdl_split_ast::poly_split_link<L>;

// The code model stores these values in compiled files: their layout is part of the file format.
struct connection_port_info {
  // Number of regular input ports of the block at this end of the connection.
  Mdl_rename_ast::natural connector_block_nin;
  // Number of regular output ports of that same block.
  Mdl_rename_ast::natural connector_block_nout;
  MIE::connection_port_value connection_port_value;  // from 1, on its side
};
// Names the fields for the record macro in declaration order; keep it in step with the struct,
// since this layout is stored.
QUILLON_RECORD(Mdl_rename_ast, connection_port_info, (connector_block_nin, connector_block_nout, connection_port_value))

struct Rename_left_connector {
  // The connected port sits on its block's left side; info.connection_port_value counts among that
  // side's ports only.
  connection_port_info info;
};
QUILLON_CONSTRUCTOR(Mdl_rename_ast, Rename_left_connector, (info))
struct Rename_right_connector {
  // As the left end, for a port on the block's right side.
  connection_port_info info;
};
QUILLON_CONSTRUCTOR(Mdl_rename_ast, Rename_right_connector, (info))
using rename_connection_connector_desc = std::variant<Rename_left_connector, Rename_right_connector>;

using rename_directed_connector = MIE::explicit_connector_port<Mdl_action_ast::action_directed_connector_desc>;
using rename_connection_connector = MIE::explicit_connector_port<rename_connection_connector_desc>;
using rename_connection_connectors =
    action_link_connectors<rename_connection_connector_desc, rename_connection_connector_desc>;
using rename_directed_connectors = action_directed_connectors;
using rename_event_connectors = action_event_connectors;

struct Rename_directed_link {
  // Directed links keep the action model's connectors unchanged.
  rename_directed_connectors connectors;
};
QUILLON_CONSTRUCTOR(Mdl_rename_ast, Rename_directed_link, (connectors))
struct Rename_event_link {
  // Event links likewise keep the action model's connectors.
  rename_event_connectors connectors;
};
QUILLON_CONSTRUCTOR(Mdl_rename_ast, Rename_event_link, (connectors))
struct Rename_connection_link {
  // Unlike the other two kinds, each end here carries a side and the port info.
  rename_connection_connectors connectors;
};
QUILLON_CONSTRUCTOR(Mdl_rename_ast, Rename_connection_link, (connectors))
using rename_link_desc = std::variant<Rename_directed_link, Rename_event_link, Rename_connection_link>;

using rename_link = poly_rename_link<rename_link_desc>;
using rename_links = std::vector<rename_link>;

using rename_block = explicit_block<rename_link>;
using rename_system = explicit_system<rename_link>;
using rename_model = explicit_model<rename_link>;
using rename_simulink_file = explicit_simulink_file<rename_link>;

}  // namespace quillon::Mdl_rename_ast
