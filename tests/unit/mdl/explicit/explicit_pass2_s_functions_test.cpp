// S-function blocks of the explicit pass: the machine rule, chart kinds and the MATLAB Function profile.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "mdl/explicit/mdl_implementation_to_explicit_ast_messages.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_s_functions.hpp"
#include "explicit_pass1_errors.hpp"

namespace quillon::test::explicit_pass2_s_functions_test {
namespace {
namespace SD = Mdl_stateflow_deep_ast;
namespace IE = Mdl_implementation_explicit_ast;
namespace X = Mdl_implementation_to_explicit_ast;
using test::error_of;

// A stateflow data with the given name and scope; all other members keep their default values.
SD::deep_stateflow_data data(const std::string& name, SD::deep_stateflow_data_scope scope) {
  SD::deep_stateflow_data d{};
  d.deep_data_name = Ast_types::mdl_name_of_string(name);
  d.deep_data_scope = std::move(scope);
  return d;
}

// Wraps the charts in a machine, then the machine in a section item.
SD::deep_stateflow_section_item machine(std::vector<SD::deep_stateflow_chart> charts) {
  SD::deep_stateflow_machine m{};
  m.deep_stateflow_machine_charts = std::move(charts);
  return SD::Deep_stateflow_section_machine{std::move(m)};
}

// A chart with the given file number and optional type; all other members keep their defaults.
SD::deep_stateflow_chart chart(std::int64_t number, std::optional<SD::deep_stateflow_chart_type> type) {
  SD::deep_stateflow_chart c{};
  c.deep_chart_file_number = number;
  c.deep_chart_type = std::move(type);
  return c;
}

// A stateflow S-function description naming machine "m" with number 1. The MachinesAndCharts test
// shows that the 1 is looked up as a chart's file number.
const Mdl_deep_ast::deep_s_function_desc tagged = Mdl_deep_ast::Deep_s_function_stateflow{Ast_types::mdl_name_of_string("m"), 1};

TEST(ExplicitSFunctions, MachinesAndCharts) {
  const Mdl_stateflow_explicit_ast::explicit_stateflow_section none{{}};
  // A section with no machine is an error.
  EXPECT_EQ(error_of([&] { X::explicit_s_function_type(none, tagged); }),
            X::explicit_message("No machines in stateflow section"));
  // Raised even though the chart is not a MATLAB Function.
  const Mdl_stateflow_explicit_ast::explicit_stateflow_section two{{machine({chart(1, std::nullopt)}), machine({})}};
  EXPECT_EQ(error_of([&] { X::explicit_s_function_type(two, tagged); }),
            X::explicit_message("Too many machines in stateflow section"));
  // One machine whose chart has file number 1 and no type gives a stateflow S-function type with
  // the same name and number as tagged.
  const Mdl_stateflow_explicit_ast::explicit_stateflow_section other{{machine({chart(1, std::nullopt)})}};
  const IE::explicit_s_function_type stateflow = IE::Explicit_s_function_stateflow{Ast_types::mdl_name_of_string("m"), 1};
  EXPECT_EQ(X::explicit_s_function_type(other, tagged), stateflow);
  // A chart numbered 2 does not match tagged's 1.
  const Mdl_stateflow_explicit_ast::explicit_stateflow_section elsewhere{{machine({chart(2, std::nullopt)})}};
  EXPECT_EQ(error_of([&] { X::explicit_s_function_type(elsewhere, tagged); }),
            X::explicit_message("No chart with file number 1 in stateflow section"));
  EXPECT_EQ(error_of([&] { X::explicit_s_function_type(std::nullopt, tagged); }),
            X::explicit_message("no stateflow section when encountering a stateflow S-Function"));
}

// The MATLAB Function chart's own checks, in the order they are made.
TEST(ExplicitSFunctions, FaultyMatlabFunctionCharts) {
  // no_script has no script in its eml part; with_script has a one-line script.
  SD::deep_stateflow_state_eml no_script{};
  SD::deep_stateflow_state_eml with_script{};
  with_script.state_eml_script = Ast_types::Mdl_code{Ast_types::mdl_text_of_string("y = 1;")};
  // Builds a boxed state whose eml part is the given one, or none.
  const auto state = [](std::optional<SD::deep_stateflow_state_eml> eml) {
    SD::deep_stateflow_state s{};
    s.deep_stateflow_state_eml = std::move(eml);
    return Box<SD::deep_stateflow_state>(std::move(s));
  };
  struct chart_case {
    bool named;
    SD::deep_stateflow_states states;
    std::string error;
  };
  // In check order: a chart with no eml part fails first even when its one state is valid. Then
  // the chart must have exactly one state, so zero and two both fail. Then that state must have an
  // eml part, and then a script.
  const std::vector<chart_case> cases = {
      {false, {state(with_script)}, "No eml field found in the eml chart"},
      {true, {}, "One and only one state expected in eml chart"},
      {true, {state(with_script), state(with_script)}, "One and only one state expected in eml chart"},
      {true, {state(std::nullopt)}, "Cannot find eml part of state in chart"},
      {true, {state(no_script)}, "Cannot find script in eml part of state in chart"},
  };
  for (const chart_case& c : cases) {
    // Every case is an eml chart with file number 1, so tagged finds it in the single machine.
    SD::deep_stateflow_chart eml = chart(1, SD::Deep_state_type_eml_chart{});
    // Named cases get an eml part named "f"; the others keep none.
    if (c.named) eml.deep_stateflow_chart_eml = SD::deep_stateflow_chart_eml{Ast_types::mdl_name_of_string("f"), {}};
    eml.deep_stateflow_chart_states = c.states;
    const Mdl_stateflow_explicit_ast::explicit_stateflow_section section{{machine({eml})}};
    EXPECT_EQ(error_of([&] { X::explicit_s_function_type(section, tagged); }), X::explicit_message(c.error));
  }
}

TEST(ExplicitSFunctions, ProfileInDataOrder) {
  // Data in order: u is an input with array size "[2 1]", y an output, k a parameter, l a local
  // and v an input.
  SD::deep_stateflow_data k = data("k", SD::Deep_scope_parameter_data{});
  SD::deep_stateflow_data u = data("u", SD::Deep_scope_input_data{});
  u.deep_data_props.deep_props_array = SD::deep_stateflow_props_array{Ast_types::mdl_text_of_string("[2 1]"), {}, {}};
  const X::script_profile p = X::find_script_profile_in_datas(
      {u, data("y", SD::Deep_scope_output_data{}), k, data("l", SD::Deep_scope_local_data{}),
       data("v", SD::Deep_scope_input_data{})});
  // Built front first: the reverse of the data order.
  ASSERT_EQ(p.arguments.size(), 3U);
  const IE::explicit_matlab_function_argument v = IE::Explicit_matlab_function_input{
      {Ast_types::mdl_name_of_string("v"), Ast_types::mdl_text_of_string("-1")}};
  const IE::explicit_matlab_function_argument k0 = IE::Explicit_matlab_function_parameter{
      {Ast_types::mdl_name_of_string("k"), Ast_types::mdl_text_of_string("-1"), 0}};
  const IE::explicit_matlab_function_argument u2 = IE::Explicit_matlab_function_input{
      {Ast_types::mdl_name_of_string("u"), Ast_types::mdl_text_of_string("[2 1]")}};
  EXPECT_EQ(p.arguments[0], v);
  EXPECT_EQ(p.arguments[1], k0);
  EXPECT_EQ(p.arguments[2], u2);
  ASSERT_EQ(p.returns.size(), 1U);
  // A parameter's index is its paramIndexForInitFromWorkspace, a natural.
  k.deep_data_binding_table.add(Ident::ident{"paramIndexForInitFromWorkspace"},
                                {Ident::ident{"paramIndexForInitFromWorkspace"}, Mdl_basics_deep_ast::Deep_int{"2"}});
  const IE::explicit_matlab_function_argument k2 = IE::Explicit_matlab_function_parameter{
      {Ast_types::mdl_name_of_string("k"), Ast_types::mdl_text_of_string("-1"), 2}};
  EXPECT_EQ(X::find_script_profile_in_datas({k}).arguments.at(0), k2);
  // After a second binding of paramIndexForInitFromWorkspace with a boolean value, reading the
  // index fails. This test sets no source file, and the message shows "-" in its place.
  k.deep_data_binding_table.add(Ident::ident{"paramIndexForInitFromWorkspace"},
                                {Ident::ident{"paramIndexForInitFromWorkspace"}, Mdl_basics_deep_ast::Deep_bool{true}});
  EXPECT_EQ(error_of([&] { X::find_script_profile_in_datas({k}); }),
            "Deep phase: in Simulink file -, Unknown natural for scope parameter data");
}

}  // namespace
}  // namespace quillon::test::explicit_pass2_s_functions_test
