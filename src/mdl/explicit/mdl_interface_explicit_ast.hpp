// Mdl_interface_explicit_ast: the block-interface tables, what an interface says of each block type
// it describes; a compiled interface (.mdlio) holds one explicit_interface.
#pragma once
#include <string>
#include <vector>

#include "basics/describe.hpp"
#include "basics/hash_table.hpp"
#include "basics/ident.hpp"
#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"

namespace quillon::Mdl_interface_explicit_ast {

enum class explicit_interface_block_desc { Ebi_primitive, Ebi_sub_system, Ebi_s_function };
QUILLON_ENUM(Mdl_interface_explicit_ast, explicit_interface_block_desc, Ebi_primitive, Ebi_sub_system, Ebi_s_function)

// At most one entry per identifier; the block conversion reads only the identifiers.
using explicit_interface_block_parameters_table =
    Hash_table::t<Ident::ident, Mdl_deep_ast::deep_interface_block_parameter_type>;

struct explicit_interface_block {
  explicit_interface_block_desc ebi_desc;
  Mdl_basics_explicit_ast::explicit_ports_description ebi_ports_description;
  explicit_interface_block_parameters_table ebi_parameters;
};
QUILLON_RECORD(Mdl_interface_explicit_ast, explicit_interface_block, (ebi_desc, ebi_ports_description, ebi_parameters))

// At most one entry per block type: a later description of a type replaces the earlier one.
using explicit_interface_block_table =
    Hash_table::t<Mdl_basics_explicit_ast::explicit_block_type, explicit_interface_block>;

struct explicit_interface {
  std::string ei_version;  // the interface version that built the table
  Ident::ident ei_ident;
  std::string ei_source;  // the source file name as the deep pass recorded it
  explicit_interface_block_table ei_table;
};
QUILLON_RECORD(Mdl_interface_explicit_ast, explicit_interface, (ei_version, ei_ident, ei_source, ei_table))

// In loading order; a lookup takes the first interface that describes a type.
using explicit_interfaces = std::vector<explicit_interface>;

}  // namespace quillon::Mdl_interface_explicit_ast
