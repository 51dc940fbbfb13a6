// S-function blocks of the explicit model: plain, Stateflow chart or MATLAB Function.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_s_functions.hpp"

#include <algorithm>
#include <variant>

#include "basics/format.hpp"
#include "configuration/quillon_configuration.hpp"
#include "matlab/translating/m_to_host.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_messages.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

namespace SD = Mdl_stateflow_deep_ast;
namespace IE = Mdl_implementation_explicit_ast;
namespace D = Mdl_deep_ast;

// Every item is scanned even after a machine is found, so a second machine is reported. Items that
// are not machines are skipped.
const SD::deep_stateflow_machine& find_stateflow_machine(const Mdl_stateflow_explicit_ast::explicit_stateflow_section& section) {
  const SD::deep_stateflow_machine* found = nullptr;
  for (const auto& item : section.items) {
    const auto* machine = std::get_if<SD::Deep_stateflow_section_machine>(&item);
    if (machine == nullptr) continue;
    if (found != nullptr) explicit_error("Too many machines in stateflow section");
    found = &machine->machine;
  }
  if (found == nullptr) explicit_error("No machines in stateflow section");
  return *found;
}

// The first chart whose file number matches is returned. No match is fatal, and explicit_error
// does not return, so no return statement is needed after the loop.
const SD::deep_stateflow_chart& find_chart_in_stateflow_machine(const SD::deep_stateflow_machine& machine,
                                                                SD::deep_chart_file_number number) {
  for (const SD::deep_stateflow_chart& chart : machine.deep_stateflow_machine_charts)
    if (chart.deep_chart_file_number == number) return chart;
  explicit_error(Format::sprintf("No chart with file number %d in stateflow section", number));
}

std::string get_size_of_data_props(const SD::deep_stateflow_data_props& props) {
  return props.deep_props_array ? props.deep_props_array->deep_props_array_item_size.text : std::string("-1");
}

// Inputs and parameters share the arguments list. Each datum is inserted at the front, and data of
// any other scope is ignored. Inputs u1, u2 and then parameter k give arguments k, u2, u1 here,
// which explicit_s_function_type reverses back to u1, u2, k.
void classify_data(script_profile& profile, const SD::deep_stateflow_data& data) {
  const auto data_desc = [&] {
    return IE::explicit_matlab_function_data_desc{data.deep_data_name,
                                                  Ast_types::mdl_text_of_string(get_size_of_data_props(data.deep_data_props))};
  };
  auto& arguments = profile.arguments;
  if (std::holds_alternative<SD::Deep_scope_input_data>(data.deep_data_scope)) {
    arguments.insert(arguments.begin(), IE::Explicit_matlab_function_input{data_desc()});
  } else if (std::holds_alternative<SD::Deep_scope_parameter_data>(data.deep_data_scope)) {
    // The parameter index is 0 when the data has no paramIndexForInitFromWorkspace binding.
    std::int64_t index = 0;
    if (const Mdl_basics_deep_ast::deep_binding* binding =
            data.deep_data_binding_table.find_ptr(Ident::ident{"paramIndexForInitFromWorkspace"}))
      index = Mdl_deep_basics::natural_of_deep_value("scope parameter data", binding->bound_value).to_int();
    const IE::explicit_matlab_function_data_desc d = data_desc();
    arguments.insert(arguments.begin(), IE::Explicit_matlab_function_parameter{{d.explicit_matlab_function_data_name,
                                                                               d.explicit_matlab_function_data_size, index}});
  } else if (std::holds_alternative<SD::Deep_scope_output_data>(data.deep_data_scope)) {
    profile.returns.insert(profile.returns.begin(), IE::Explicit_matlab_function_output{data_desc()});
  }
}

script_profile find_script_profile_in_datas(const SD::deep_stateflow_datas& datas) {
  script_profile profile;
  for (const SD::deep_stateflow_data& data : datas) classify_data(profile, data);
  return profile;
}

// The script text goes through the MATLAB-target translator and back to text, so the stored script
// is the translator's printed form, not the text as written in the chart.
IE::explicit_matlab_function_script clean_matlab_script(const Ast_types::mdl_code& code) {
  namespace Qc = Quillon_configuration;
  const Qc::target_language matlab = Qc::Target_mtlb{Qc::Matlab{}};
  const M_to_host::text_translator& translate = M_to_host::script_translator_for(matlab);
  return Mdl_basics_deep_ast::Deep_source_code{Ast_types::mdl_text_of_string(translate({code.code.text}).text)};
}

// The chart kind is checked before any MATLAB Function part. A chart without a type, or of another
// type, throws Not_a_matlab_function_stateflow_s_function and is never checked for eml fields. A
// missing machine or chart is fatal either way.
matlab_function_script get_matlab_function_script(const Mdl_stateflow_explicit_ast::explicit_stateflow_section& section,
                                                  SD::deep_chart_file_number number) {
  const SD::deep_stateflow_machine& machine = find_stateflow_machine(section);
  const SD::deep_stateflow_chart& chart = find_chart_in_stateflow_machine(machine, number);
  if (!chart.deep_chart_type || !std::holds_alternative<SD::Deep_state_type_eml_chart>(*chart.deep_chart_type))
    throw Not_a_matlab_function_stateflow_s_function{};
  // The profile is taken from every data of the chart before the eml fields are checked.
  script_profile profile = find_script_profile_in_datas(chart.deep_stateflow_chart_datas);
  if (!chart.deep_stateflow_chart_eml) explicit_error("No eml field found in the eml chart");
  const Ast_types::mdl_name name = chart.deep_stateflow_chart_eml->chart_eml_name;
  // Exactly one state is required: zero states or two states are both fatal.
  if (chart.deep_stateflow_chart_states.size() != 1) explicit_error("One and only one state expected in eml chart");
  const SD::deep_stateflow_state& state = *chart.deep_stateflow_chart_states.front();
  if (!state.deep_stateflow_state_eml) explicit_error("Cannot find eml part of state in chart");
  if (!state.deep_stateflow_state_eml->state_eml_script) explicit_error("Cannot find script in eml part of state in chart");
  IE::explicit_matlab_function_script script = clean_matlab_script(*state.deep_stateflow_state_eml->state_eml_script);
  return matlab_function_script{name, std::move(script), std::move(profile)};
}

// A description that is not Stateflow gives a plain S-function. A Stateflow description needs a
// Stateflow section. Only the "not a MATLAB Function" signal is caught: that chart becomes a
// Stateflow S-function with the machine name and chart number, while every explicit error still
// ends the run.
IE::explicit_s_function_type explicit_s_function_type(
    const std::optional<Mdl_stateflow_explicit_ast::explicit_stateflow_section>& section,
    const D::deep_s_function_desc& desc) {
  const auto* stateflow = std::get_if<D::Deep_s_function_stateflow>(&desc);
  if (stateflow == nullptr) return IE::Explicit_s_function{};
  if (!section) explicit_error("no stateflow section when encountering a stateflow S-Function");
  try {
    matlab_function_script m = get_matlab_function_script(*section, stateflow->chart_file_number);
    // The profile lists were built front first, so reversing them gives back the order of the
    // chart's data.
    std::reverse(m.profile.arguments.begin(), m.profile.arguments.end());
    std::reverse(m.profile.returns.begin(), m.profile.returns.end());
    return IE::Explicit_matlab_function{IE::explicit_matlab_function_desc{
        m.name, std::move(m.script), IE::explicit_matlab_function_arguments(std::move(m.profile.arguments)),
        IE::explicit_matlab_function_returns(std::move(m.profile.returns))}};
  } catch (const Not_a_matlab_function_stateflow_s_function&) {
    return IE::Explicit_s_function_stateflow{stateflow->machine_name, stateflow->chart_file_number};
  }
}

}  // namespace quillon::Mdl_implementation_to_explicit_ast
