// Mdl_implementation_to_explicit_ast (blocks and systems): every block resolved against the loaded
// block interfaces, its parameters told apart from its other bindings, and systems converted whole.
#pragma once
#include <optional>
#include <utility>

#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/explicit/mdl_interface_explicit_ast.hpp"
#include "mdl/explicit/mdl_stateflow_explicit_ast.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

using explicit_line_block = Mdl_implementation_explicit_ast::explicit_block<Mdl_implementation_explicit_ast::explicit_line>;
using explicit_line_system = Mdl_implementation_explicit_ast::explicit_system<Mdl_implementation_explicit_ast::explicit_line>;
using stateflow_option = std::optional<Mdl_stateflow_explicit_ast::explicit_stateflow_section>;

// QuillonUnknown, quillon/genr_block/genr_not_yet_translated: the type of blocks no interface describes.
const Mdl_basics_explicit_ast::explicit_block_type& fallback_block_type();

// In list order; an identifier already bound draws a warning and the later binding hides it.
Mdl_implementation_explicit_ast::explicit_binding_table binding_table_of_list(
    const Mdl_basics_deep_ast::deep_bindings& bindings);

Mdl_basics_explicit_ast::explicit_block_type explicit_block_type(const Mdl_deep_ast::deep_block& block);
// The block type whose parameter defaults apply (Reference for a library link).
Mdl_block_types::block_type deep_block_type_of_deep_block(const Mdl_deep_ast::deep_block& block);

bool mem_block_in_interface(const Mdl_interface_explicit_ast::explicit_interface& interface,
                            const Mdl_basics_explicit_ast::explicit_block_type& type);
bool mem_explicit_interface_block(const Mdl_interface_explicit_ast::explicit_interfaces& interfaces,
                                  const Mdl_basics_explicit_ast::explicit_block_type& type);
// The first interface's entry for the type; at a miss, a warning and the fallback type's entry.
const Mdl_interface_explicit_ast::explicit_interface_block& find_explicit_interface_block(
    const Mdl_interface_explicit_ast::explicit_interfaces& interfaces,
    const Mdl_basics_explicit_ast::explicit_block_type& type);

// The block's bindings, then the first defaults entry of the block type for identifiers it leaves unbound.
Mdl_implementation_explicit_ast::explicit_binding_table inherit_deep_bindings(
    const Mdl_basics_deep_ast::deep_model_defaults& defaults, Mdl_block_types::block_type type,
    const Mdl_basics_deep_ast::deep_bindings& bindings);
// (parameters, other bindings), each in the order of the table they come from.
std::pair<Mdl_implementation_explicit_ast::explicit_binding_table, Mdl_implementation_explicit_ast::explicit_binding_table>
separate_deep_bindings(const Mdl_interface_explicit_ast::explicit_interfaces& interfaces,
                       const Mdl_basics_deep_ast::deep_model_defaults& defaults, const Mdl_deep_ast::deep_block& block,
                       const Mdl_basics_deep_ast::deep_bindings& bindings);

Mdl_implementation_explicit_ast::explicit_block_all_bindings create_explicit_block_all_bindings(
    const Mdl_interface_explicit_ast::explicit_interfaces& interfaces,
    const Mdl_basics_deep_ast::deep_model_defaults& defaults, const Mdl_deep_ast::deep_block& block,
    const Mdl_basics_deep_ast::deep_block_items& items);
// One element of each kind at most; a second is the error naming its slot.
Mdl_implementation_explicit_ast::explicit_block_body explicit_block_body_elements(
    const Mdl_interface_explicit_ast::explicit_interfaces& interfaces,
    const Mdl_basics_deep_ast::deep_model_defaults& defaults, const Mdl_deep_ast::deep_block& block,
    const Mdl_deep_ast::deep_block_body_elements& elements);

// Both read in the bindings table, not in the parameters.
Mdl_basics_explicit_ast::explicit_treat_as_atomic_unit explicit_treat_as_atomic_unit(
    const Mdl_implementation_explicit_ast::explicit_block_all_bindings& all);
Mdl_basics_explicit_ast::explicit_system_sample_time explicit_system_sample_time(
    const Mdl_implementation_explicit_ast::explicit_block_all_bindings& all);

explicit_line_block explicit_block(const Mdl_interface_explicit_ast::explicit_interfaces& interfaces,
                                   const stateflow_option& stateflow,
                                   const Mdl_basics_deep_ast::deep_model_defaults& defaults,
                                   const Mdl_deep_ast::deep_block& block);

Mdl_basics_explicit_ast::explicit_zoom_factor get_explicit_zoom_factor(
    const Mdl_implementation_explicit_ast::explicit_binding_table& bindings);
// Bindings, zoom factor, connectors, annotations, lines, then blocks; each sub-system whole before
// the next block.
explicit_line_system explicit_system(const Mdl_interface_explicit_ast::explicit_interfaces& interfaces,
                                     const stateflow_option& stateflow,
                                     const Mdl_basics_deep_ast::deep_model_defaults& defaults,
                                     const Mdl_deep_ast::deep_system& system);

}  // namespace quillon::Mdl_implementation_to_explicit_ast
