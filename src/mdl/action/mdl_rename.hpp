// Mdl_rename: the rename pass, from the action model to the rename model: connection ends get their
// block's port counts and side, right-sided PMIOPort blocks are flipped, MATLAB Function and
// Stateflow blocks become library blocks, and sub-systems become plain.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "basics/ident.hpp"
#include "mdl/action/mdl_action_ast.hpp"
#include "mdl/action/mdl_rename_ast.hpp"

namespace quillon::Mdl_rename {

namespace BE = quillon::Mdl_basics_explicit_ast;
namespace MIE = quillon::Mdl_implementation_explicit_ast;

// The parameters given to every MATLAB Function block, read back by its block generators.
const Ident::ident& matlab_function_name();
const Ident::ident& matlab_function_script();
const Ident::ident& block_input_offsets();
const Ident::ident& block_parameter_offsets();
const Ident::ident& block_argument_sizes();
const Ident::ident& block_return_sizes();

// Walks the whole system tree; a system's blocks are converted before its names are checked and
// its links converted.
Mdl_rename_ast::rename_system make_rename_system(const Mdl_action_ast::action_system& system);
MIE::explicit_model_body<Mdl_rename_ast::rename_link> rename_model_body(
    const MIE::explicit_model_body<Mdl_action_ast::action_link>& body);
Mdl_rename_ast::rename_model rename_model(const Mdl_action_ast::action_model& model);

// "@[<hv 2>during %s,@ %s@]" with "rename phase"; rename_error raises it as Say::Error.
std::string rename_message(const std::string& message);
[[noreturn]] void rename_error(const std::string& message);

// A regular PMIOPort whose Side is "Right"; "Left" is not flipped, any other Side fails.
bool is_pmioport_block_to_flip(const Mdl_action_ast::action_block& b);
// One left connection port and no right one, mirror inverted.
Mdl_action_ast::action_block flip_pmioport_block(const Mdl_action_ast::action_block& b);

// (input offsets, parameter offsets), each a Deep_int of an argument's position.
std::pair<std::vector<BE::explicit_value>, std::vector<BE::explicit_value>> get_arguments_offsets(
    const MIE::explicit_matlab_function_arguments& args);

}  // namespace quillon::Mdl_rename
