// The types that the code model carries unchanged from the explicit model and the rename pass:
// masks, link ends and physical connection ports.
//
// The rename pass is not in this tree yet: its connection-port types are written here in its shape,
// under its module's name (so they print and store as its values will), and become aliases of that
// module's types when it lands.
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
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"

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
