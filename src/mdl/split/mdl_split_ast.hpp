// Mdl_split_ast: the links of the split model, point to point, and the link and connector-pair
// records that the action and rename models reuse with their own descriptions.
#pragma once
#include <optional>
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "infra/ast_types.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/explicit/mdl_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_split_ast {

namespace MIE = quillon::Mdl_implementation_explicit_ast;

using block_name = Ast_types::mdl_name;
using line_name = Ast_types::mdl_name;
using port_number = Ast_types::mdl_port_number;  // from 1
using labels_option = std::optional<Mdl_ast::labels>;
using explicit_font = Mdl_basics_explicit_ast::explicit_font;
using explicit_relative_points = Mdl_basics_explicit_ast::explicit_points;

template <class L>
using explicit_block = MIE::explicit_block<L>;
template <class L>
using explicit_system = MIE::explicit_system<L>;
template <class L>
using explicit_model = MIE::explicit_model<L>;
template <class L>
using explicit_simulink_file = Mdl_explicit_ast::explicit_simulink_file<L>;

template <class P>
using split_connector_port = MIE::explicit_connector_port<P>;
using split_connection_connector_desc = MIE::explicit_connection_connector_desc;
using directed_connector_desc = port_number;

// Which activation port of the destination block a link reaches; the last two name the ports
// of a block that is both triggered and enabled.
enum class activation_connector_desc {
  Enable_port,
  Trigger_port,
  Enable_trigger_port,
  Trigger_enable_port,
  If_action_port
};
QUILLON_ENUM(Mdl_split_ast, activation_connector_desc, Enable_port, Trigger_port, Enable_trigger_port,
             Trigger_enable_port, If_action_port)
using activation_connector = split_connector_port<activation_connector_desc>;

// S, D: the descriptions of the source and destination ends.
template <class S, class D>
struct split_link_connectors {
  split_connector_port<S> split_link_src;
  split_connector_port<D> split_link_dst;
  QUILLON_TEMPLATE_RECORD(Mdl_split_ast, split_link_connectors, (split_link_src, split_link_dst))
};

struct Split_directed_connector_desc {
  Mdl_split_ast::port_number port;
};
QUILLON_CONSTRUCTOR(Mdl_split_ast, Split_directed_connector_desc, (port))
struct Split_activation_connector_desc {
  Mdl_split_ast::activation_connector_desc port;
};
QUILLON_CONSTRUCTOR(Mdl_split_ast, Split_activation_connector_desc, (port))
using dst_directed_connector_desc = std::variant<Split_directed_connector_desc, Split_activation_connector_desc>;

using split_directed_link_connectors = split_link_connectors<directed_connector_desc, dst_directed_connector_desc>;
using split_connection_link_connectors =
    split_link_connectors<split_connection_connector_desc, split_connection_connector_desc>;

// L: the description of the link's two ends, one per pass.
template <class L>
struct poly_split_link {
  std::optional<line_name> split_link_name;
  Mdl_split_ast::explicit_font split_link_font;
  Mdl_split_ast::labels_option split_link_labels;
  std::optional<explicit_relative_points> split_link_points;
  L split_link_desc;
  QUILLON_TEMPLATE_RECORD(Mdl_split_ast, poly_split_link,
                          (split_link_name, split_link_font, split_link_labels, split_link_points, split_link_desc))
};

struct Split_directed_link_desc {
  split_directed_link_connectors connectors;
};
QUILLON_CONSTRUCTOR(Mdl_split_ast, Split_directed_link_desc, (connectors))
struct Split_connection_link_desc {
  split_connection_link_connectors connectors;
};
QUILLON_CONSTRUCTOR(Mdl_split_ast, Split_connection_link_desc, (connectors))
using split_link_desc = std::variant<Split_directed_link_desc, Split_connection_link_desc>;

using split_link = poly_split_link<split_link_desc>;
using split_links = std::vector<split_link>;

using split_block = explicit_block<split_link>;
using split_system = explicit_system<split_link>;
using split_model = explicit_model<split_link>;
using split_simulink_file = explicit_simulink_file<split_link>;

}  // namespace quillon::Mdl_split_ast
