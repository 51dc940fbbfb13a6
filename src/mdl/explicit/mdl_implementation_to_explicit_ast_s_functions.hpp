// Mdl_implementation_to_explicit_ast (S-functions): an S-function block told apart as a plain
// S-function, a Stateflow chart or a MATLAB Function, with the function's script and profile.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "mdl/dast/mdl_deep_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/explicit/mdl_stateflow_explicit_ast.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

// Signalled when the chart is not of the MATLAB Function kind.
struct Not_a_matlab_function_stateflow_s_function {};

// Built front first: each list is in the reverse of the data order.
struct script_profile {
  std::vector<Mdl_implementation_explicit_ast::explicit_matlab_function_argument> arguments;
  std::vector<Mdl_implementation_explicit_ast::explicit_matlab_function_return> returns;
};

struct matlab_function_script {
  Ast_types::mdl_name name;
  Mdl_implementation_explicit_ast::explicit_matlab_function_script script;
  script_profile profile;
};

Mdl_implementation_explicit_ast::explicit_s_function_type explicit_s_function_type(
    const std::optional<Mdl_stateflow_explicit_ast::explicit_stateflow_section>& section,
    const Mdl_deep_ast::deep_s_function_desc& desc);
// Throws Not_a_matlab_function_stateflow_s_function for a chart of another kind.
matlab_function_script get_matlab_function_script(const Mdl_stateflow_explicit_ast::explicit_stateflow_section& section,
                                                  Mdl_stateflow_deep_ast::deep_chart_file_number number);
// The only machine of the section.
const Mdl_stateflow_deep_ast::deep_stateflow_machine& find_stateflow_machine(
    const Mdl_stateflow_explicit_ast::explicit_stateflow_section& section);
const Mdl_stateflow_deep_ast::deep_stateflow_chart& find_chart_in_stateflow_machine(
    const Mdl_stateflow_deep_ast::deep_stateflow_machine& machine, Mdl_stateflow_deep_ast::deep_chart_file_number number);
script_profile find_script_profile_in_datas(const Mdl_stateflow_deep_ast::deep_stateflow_datas& datas);
void classify_data(script_profile& profile, const Mdl_stateflow_deep_ast::deep_stateflow_data& data);
// The array size's text, "-1" without array properties.
std::string get_size_of_data_props(const Mdl_stateflow_deep_ast::deep_stateflow_data_props& props);
// The script parsed and printed back by the MATLAB translator for the MATLAB target.
Mdl_implementation_explicit_ast::explicit_matlab_function_script clean_matlab_script(const Ast_types::mdl_code& code);

}  // namespace quillon::Mdl_implementation_to_explicit_ast
