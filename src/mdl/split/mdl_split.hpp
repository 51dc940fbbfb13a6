// Mdl_split: the split pass, from explicit lines to point-to-point split links, with split blocks
// at branch points, activation ports named at line ends and inport shadows replaced.
#pragma once
#include <string>

#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/split/mdl_split_ast.hpp"

namespace quillon::Mdl_split {

namespace MIE = quillon::Mdl_implementation_explicit_ast;

using explicit_line_system = MIE::explicit_system<MIE::explicit_line>;

// Walks the whole system tree; fails with Say::Error "Mdl_split: ...".
Mdl_split_ast::split_system make_split_system(const explicit_line_system& system);
MIE::explicit_model_body<Mdl_split_ast::split_link> split_model_body(const MIE::explicit_model_body<MIE::explicit_line>& body);
Mdl_split_ast::split_model split_model(const MIE::explicit_line_model& model);

// "Mdl_split: %s" as an error, a warning (only when warnings are on) and a debug trace.
std::string split_message(const std::string& message);
[[noreturn]] void split_error(const std::string& message);
void split_warning(const std::string& message);
void split_debug(const std::string& message);

// "Enable_port", "Trigger_port", "Enable_trigger_port", "Trigger_enable_port", "If_action_port".
std::string string_of_activation_port(Mdl_split_ast::activation_connector_desc port);

}  // namespace quillon::Mdl_split
