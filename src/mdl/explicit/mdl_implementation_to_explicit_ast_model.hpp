// Mdl_implementation_to_explicit_ast (model): a deep model or library made explicit: its body, the
// active configuration set, its MatData and Stateflow sections.
#pragma once
#include <optional>

#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl/explicit/mdl_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/explicit/mdl_interface_explicit_ast.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

Mdl_explicit_ast::explicit_line_simulink_file implementation_to_explicit_line_ast(
    const Mdl_interface_explicit_ast::explicit_interfaces& interfaces, const Mdl_deep_ast::deep_implementation& deep);

// Stateflow section, root system (every block error comes here), configuration, MatData.
Mdl_implementation_explicit_ast::explicit_line_model make_explicit_model_body(
    bool library, const Mdl_interface_explicit_ast::explicit_interfaces& interfaces,
    const Mdl_deep_ast::deep_implementation_model& deep);

Mdl_implementation_explicit_ast::explicit_model_configuration explicit_model_configuration(
    bool library, const Mdl_deep_ast::deep_model_configuration_section& section);
// The set the model names, else the first; none only for a library without sets (a warning).
std::optional<Mdl_basics_explicit_ast::explicit_active_configuration> find_active_configuration(
    bool library, const Mdl_deep_ast::deep_model_configurations& sets,
    const Mdl_ast::model_set_configuration_option& option);

std::optional<Mdl_stateflow_explicit_ast::explicit_stateflow_section> explicit_stateflow_option(
    const std::optional<Mdl_deep_ast::deep_model_stateflow>& section);
// Absent for an absent or empty list; otherwise reversed.
std::optional<Mdl_implementation_explicit_ast::explicit_model_matdatas> explicit_model_matdatas_option(
    const std::optional<Mdl_deep_ast::deep_model_matdatas>& matdatas);

}  // namespace quillon::Mdl_implementation_to_explicit_ast
