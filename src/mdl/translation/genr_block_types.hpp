// Genr_block_types: what a block translator receives (`genr_info`) and what a translator is.
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "basics/describe.hpp"
#include "basics/hash_table.hpp"
#include "infra/ast_types.hpp"
#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_block_types {

using natural = Ast_types::natural;

enum class pmio_port_side { Pmio_port_left, Pmio_port_right };
QUILLON_ENUM(Genr_block_types, pmio_port_side, Pmio_port_left, Pmio_port_right)
// Slot i: the side of the system's physical-modelling port i + 1, if it has one.
using pmio_port_sides = std::vector<std::optional<pmio_port_side>>;

// The port layout of a system, given to a translator as the layout of the block's parent. Both
// counts start at zero and the side list starts empty, so a default descriptor describes a system
// with no ports.
struct system_io_descriptor {
  pmio_port_sides system_pmio_port_sides;
  std::int64_t system_inport_number = 0;
  std::int64_t system_outport_number = 0;
};
QUILLON_RECORD(Genr_block_types, system_io_descriptor,
               (system_pmio_port_sides, system_inport_number, system_outport_number))

struct genr_info {
  // Holds everything a translator reads about one block; the translator gets it by const reference
  // together with the block's script variable.
  Mdl_implementation_explicit_ast::explicit_binding_table block_arguments;
  Mdl_implementation_explicit_ast::explicit_binding_table block_bindings;
  Hash_table::t<Ast_types::mdl_port_number, Ast_types::mdl_name> block_inport_names;
  std::vector<Mdl_basics_deep_ast::deep_block_port> block_ports;
  Mdl_basics_deep_ast::deep_ports_description block_ports_description;
  // Describes the system that contains the block, not the block itself. The block's own ports come
  // from block_ports and block_ports_description.
  system_io_descriptor block_parent_system_io_descriptor;
  // False unless the code that builds the genr_info sets it.
  bool block_port_activation_needed = false;
  // Has the same type as the key of Genr_block's translator table.
  Mdl_basics_explicit_ast::explicit_block_type block_explicit_type;
  Ast_types::mdl_name block_explicit_name;
  // Left empty when the block has no instance data. That case differs from a present but empty
  // binding table.
  std::optional<Mdl_implementation_explicit_ast::explicit_binding_table> block_explicit_instance_data;
};
QUILLON_RECORD(Genr_block_types, genr_info,
               (block_arguments, block_bindings, block_inport_names, block_ports, block_ports_description,
                block_parent_system_io_descriptor, block_port_activation_needed, block_explicit_type,
                block_explicit_name, block_explicit_instance_data))

// (the block's script variable, its genr_info) -> its code.
using block_translator = std::function<Instructions::code(const Instructions::host_block_ident&, const genr_info&)>;

}  // namespace quillon::Genr_block_types
