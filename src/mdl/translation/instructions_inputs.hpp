// The types that the code model carries unchanged from the explicit model and the rename pass:
// masks, link ends and physical connection ports.
//
// Those modules are not in this tree yet; these are their shapes, under their modules' names (so
// they print and store as those modules' values will), and become aliases of them when they land.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "basics/ident.hpp"
#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_basics_deep_ast.hpp"

namespace quillon::Mdl_basics_explicit_ast {

struct Explicit_mask_parameter_quote {
  Ast_types::mdl_text text;
};
QUILLON_CONSTRUCTOR(Mdl_basics_explicit_ast, Explicit_mask_parameter_quote, (text))
struct Explicit_mask_parameter_eval {
  Ast_types::mdl_text text;
};
QUILLON_CONSTRUCTOR(Mdl_basics_explicit_ast, Explicit_mask_parameter_eval, (text))
using explicit_mask_parameter_value = std::variant<Explicit_mask_parameter_quote, Explicit_mask_parameter_eval>;

struct explicit_mask_parameter {
  Ident::ident explicit_mask_parameter_ident;
  std::int64_t explicit_mask_parameter_rank;  // from 0, in list order
  Mdl_basics_deep_ast::deep_mask_parameter_style explicit_mask_parameter_style;
  Ast_types::mdl_text explicit_mask_parameter_prompt;
  Mdl_basics_explicit_ast::explicit_mask_parameter_value explicit_mask_parameter_value;
  Mdl_basics_deep_ast::deep_mask_parameter_evaluation explicit_mask_parameter_evaluation;
  std::optional<Mdl_basics_deep_ast::deep_mask_parameter_enable> explicit_mask_parameter_enable;
  std::optional<Mdl_basics_deep_ast::deep_mask_parameter_visible> explicit_mask_parameter_visible;
};
QUILLON_RECORD(Mdl_basics_explicit_ast, explicit_mask_parameter,
               (explicit_mask_parameter_ident, explicit_mask_parameter_rank, explicit_mask_parameter_style,
                explicit_mask_parameter_prompt, explicit_mask_parameter_value, explicit_mask_parameter_evaluation,
                explicit_mask_parameter_enable, explicit_mask_parameter_visible))

struct explicit_mask {
  std::optional<Ast_types::mdl_text> explicit_mask_type;
  std::optional<Ast_types::mdl_text> explicit_mask_description;
  std::optional<Mdl_basics_deep_ast::deep_source_code> explicit_mask_initialisation;
  std::optional<Mdl_basics_deep_ast::deep_source_code> explicit_mask_display;
  std::vector<explicit_mask_parameter> explicit_mask_parameters;
  Mdl_basics_deep_ast::deep_bindings explicit_mask_bindings;
};
QUILLON_RECORD(Mdl_basics_explicit_ast, explicit_mask,
               (explicit_mask_type, explicit_mask_description, explicit_mask_initialisation, explicit_mask_display,
                explicit_mask_parameters, explicit_mask_bindings))

}  // namespace quillon::Mdl_basics_explicit_ast

namespace quillon::Mdl_implementation_explicit_ast {

// One end of a link at a block of the same system; P says which port.
template <class P>
struct explicit_connector_port {
  Ast_types::mdl_name explicit_connector_port_block;
  P explicit_connector_port_desc;
  QUILLON_TEMPLATE_RECORD(Mdl_implementation_explicit_ast, explicit_connector_port,
                          (explicit_connector_port_block, explicit_connector_port_desc))
};

struct Connection_port_value {
  Ast_types::mdl_port_number port;
};
QUILLON_CONSTRUCTOR(Mdl_implementation_explicit_ast, Connection_port_value, (port))
using connection_port_value = Connection_port_value;

}  // namespace quillon::Mdl_implementation_explicit_ast

namespace quillon::Mdl_rename_ast {

struct connection_port_info {
  std::int64_t connector_block_nin;
  std::int64_t connector_block_nout;
  Mdl_implementation_explicit_ast::connection_port_value connection_port_value;
};
QUILLON_RECORD(Mdl_rename_ast, connection_port_info, (connector_block_nin, connector_block_nout, connection_port_value))

struct Rename_left_connector {
  connection_port_info info;
};
QUILLON_CONSTRUCTOR(Mdl_rename_ast, Rename_left_connector, (info))
struct Rename_right_connector {
  connection_port_info info;
};
QUILLON_CONSTRUCTOR(Mdl_rename_ast, Rename_right_connector, (info))
using rename_connection_connector_desc = std::variant<Rename_left_connector, Rename_right_connector>;

}  // namespace quillon::Mdl_rename_ast
