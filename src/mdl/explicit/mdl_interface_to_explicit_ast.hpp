// Mdl_interface_to_explicit_ast: block-interface tables built from deep interfaces, their version and
// name checks, and the loading of interfaces by name, compiled (.mdlio) or from their source (.mdli).
#pragma once
#include <functional>
#include <string>

#include "basics/ident.hpp"
#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl/explicit/mdl_explicit_ast.hpp"
#include "mdl/explicit/mdl_interface_explicit_ast.hpp"

// Every failure is Say::Error; all but the duplicate parameter say "Inheritance: " first.
namespace quillon::Mdl_interface_to_explicit_ast {

namespace IE = quillon::Mdl_interface_explicit_ast;

using file_name = std::string;

// ---- Tables from deep interfaces ------------------------------------------------------------

// A duplicate identifier is the error "Identifier %s encountered twice in block parameters".
void enter_parameter(IE::explicit_interface_block_parameters_table& table,
                     const Mdl_deep_ast::deep_interface_block_binding& parameter);
IE::explicit_interface_block_parameters_table make_ebip_tbl(const Mdl_deep_ast::deep_interface_block_bindings& parameters);

// A key already in the table has its row replaced, with a warning in debug mode only.
void enter_explicit_interface_block(IE::explicit_interface_block_table& table,
                                    const Mdl_basics_explicit_ast::explicit_block_type& key,
                                    IE::explicit_interface_block row);
void enter_deep_interface_block(IE::explicit_interface_block_table& table, const Mdl_deep_ast::deep_interface_block& block);
// Every block, in list order.
void enter_explicit_interface_block(IE::explicit_interface_block_table& table,
                                    const Mdl_deep_ast::deep_interface_blocks& blocks);

IE::explicit_interface_block_table create_explicit_interface_block_table();
// At the configuration's interface version, with an empty table.
IE::explicit_interface create_explicit_interface(const Ident::ident& name, const std::string& source);
// The interface built from a deep interface: no file access, no check.
IE::explicit_interface enter_simulink_interface(const Mdl_deep_ast::deep_interface& deep);
// The explicit pass's result for an interface file.
Mdl_explicit_ast::explicit_line_simulink_file interface_to_explicit_ast(const Mdl_deep_ast::deep_interface& deep);

// ---- Checks ---------------------------------------------------------------------------------

void check_interface_version(const IE::explicit_interface& interface);
// The name, then the version.
void check_interface(const Ident::ident& expected, const IE::explicit_interface& interface);

// ---- Files ----------------------------------------------------------------------------------

// The reading steps of a model up to the deep file ("mdl file parsing", "pass stateflow tree
// building", "pass dast"). Tests replace it; reset_deep_file_reader restores the real steps.
using deep_file_reader = std::function<Mdl_deep_ast::deep_simulink_file(const file_name&)>;
deep_file_reader& current_deep_file_reader();
void reset_deep_file_reader();

// The file's deep interface; a model or library is refused.
Mdl_deep_ast::deep_interface read_simulink_interface_file(const file_name& file);
IE::explicit_interface read_simulink_interface_source_file(const file_name& file);
IE::explicit_interface load_simulink_interface_source_file(const file_name& located);

// Beside the file, under its name with the extension replaced by ".mdlio" ("-" stays "-"), through a
// temporary file renamed over the target; returns the target's name.
file_name save_marshaled_interface(const file_name& file, const IE::explicit_interface& interface);
// Reads a compiled interface and checks its version (not its name).
IE::explicit_interface load_marshaled_interface_file(const file_name& file);

// The compiled form anywhere on the search path wins over the source form; an interface compiled
// from its source is saved beside it, or kept in memory with a warning when it cannot be.
IE::explicit_interface load_simulink_interface(const Ident::ident& name);
// The configured interfaces, in the order in which they were added.
IE::explicit_interfaces load_simulink_interfaces();

}  // namespace quillon::Mdl_interface_to_explicit_ast
