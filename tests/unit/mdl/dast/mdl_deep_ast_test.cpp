// The deep model as data: a whole model printed through print_deep_simulink_file, equality and
// hashing by kind and text, whole-value files, and trees nested as deep as the reader accepts.
#include "mdl/dast/mdl_deep_ast.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "basics/describe.hpp"
#include "basics/format.hpp"
#include "basics/umarshal.hpp"
#include "basics/unatural.hpp"
#include "mdl/dast/mdl_basics_deep_ast_print.hpp"
#include "mdl/dast/mdl_deep_ast_print.hpp"
#include "mdl/dast/mdl_stateflow_deep_ast_print.hpp"

namespace quillon::test::mdl_deep_ast_test {
namespace {
namespace D = Mdl_basics_deep_ast;
namespace M = Mdl_deep_ast;
namespace S = Mdl_stateflow_deep_ast;

// Wrap C strings in the model's text, name and identifier types so the sample model below can be
// written tersely.
Ast_types::mdl_text text(const char* s) { return Ast_types::Mdl_text{s}; }
Ast_types::mdl_name name(const char* s) { return Ast_types::Mdl_name{s}; }
Ident::ident ident(const char* s) { return Ident::Ident{s}; }
// The value is moved into the binding.
D::deep_binding bind(const char* id, D::deep_value v) { return D::deep_binding{ident(id), std::move(v)}; }

// The integer port goes through mdl_port_number_of_int before it is wrapped as a Port_number.
Mdl_ast::line_connector connector(const char* block, std::int64_t port) {
  return {name(block), Mdl_ast::Port_number{Ast_types::mdl_port_number_of_int(port)}};
}

// The sid is left empty, which the whole-model test expects to print as "deep_block_sid = None;".
// The body defaults to no elements.
M::deep_block block(const char* n, M::deep_block_desc desc, M::deep_block_body_elements body = {}) {
  return M::deep_block{name(n), std::nullopt, std::move(body), std::move(desc)};
}

// A model with one sub-system holding a gain, a branched line, an annotation, a masked block
// and a Stateflow section with one chart of one state.
M::deep_simulink_file sample_model() {
  // Only type, initialisation and parameters are set; every other mask field keeps its default.
  D::deep_mask mask;
  mask.deep_mask_type = text("Filter");
  mask.deep_mask_initialisation = D::Deep_source_code{text("k = 2;")};
  // One popup parameter with the single item 1, evaluated, with no enable setting and hidden. The
  // empty enable field is checked in the printed text as "deep_mask_parameter_enable = None;".
  mask.deep_mask_parameters = {D::deep_mask_parameter{
      ident("k"), D::Deep_mask_parameter_popup{{D::Item_int{1}}}, text("Gain"), D::Deep_mask_parameter_value{text("1")},
      D::deep_mask_parameter_evaluation::Eval, std::nullopt, D::deep_mask_parameter_visible::Hidden}};

  // The nested system holds a single regular Gain block and becomes the body of the "Sub" block in
  // the root.
  M::deep_system inner{name("Inner"),
                       {0, 0, 100, 50},
                       {},
                       {block("Gain", M::Deep_block_regular{Mdl_block_types::block_type::Gain})},
                       {},
                       {},
                       {}};
  // Both branches leave the line at Sub port 1. to_a sets no optional field, while to_b sets
  // points (5, -5) and z-order 2. The printed text shows these as "Some [...]" and "Some 2".
  D::deep_branch_body to_a{connector("Sub", 1), connector("Masked", 1), {}, std::nullopt, std::nullopt, std::nullopt};
  D::deep_branch_body to_b{connector("Sub", 1), connector("Scope", 1), {}, std::nullopt, D::deep_points{{5, -5}}, 2};
  // The named line starts at Src port 1 and carries the two directed branches.
  D::deep_line_body line{
      name("l"),    connector("Src", 1), std::nullopt, {D::Deep_branch_directed{to_a}, D::Deep_branch_directed{to_b}},
      std::nullopt, std::nullopt,        std::nullopt, std::nullopt};
  // The annotation has position 10, 20 with maximum position 30, 40 and a red foreground, all
  // looked for in the printed text.
  D::deep_annotation note{
      text("a note"), {10, 20, D::deep_annotation_max_position{30, 40}}, {}, {D::Deep_foreground{D::Deep_red{}}}, {}};

  // The root bounds start at -5, so the printed text must show a negative integer as "xmin = -5;".
  M::deep_system root{
      name("m"),
      {-5, 0, 640, 480},
      {bind("Open", D::Deep_bool{true})},
      {block("Sub", M::Deep_block_sub_system{inner}),
       block("Masked", M::Deep_block_reference{M::deep_block_reference_type{name("lib"), Ast_types::Mdl_path{"lib/F"}}},
             {M::Deep_block_mask{mask}, M::Deep_block_bindings{{D::Deep_block_state{D::Deep_int{"0"}}}}}),
       block("Chart", M::Deep_block_s_function{M::Deep_s_function_stateflow{name("m"), 1}})},
      {D::Deep_line_directed{line}},
      {note},
      {}};

  // The ids are machine 1, chart 2 and state 3. The instance's last field is 2, matching the
  // expected "deep_instance_chart_ref = 2;".
  S::deep_stateflow_state state{};
  state.deep_state_id = 3;
  state.deep_state_type = S::Deep_state_type_and{};
  state.deep_state_label_string = text("On");
  S::deep_stateflow_chart chart{};
  chart.deep_chart_id = 2;
  chart.deep_chart_name = name("c");
  chart.deep_chart_file_number = 1;
  chart.deep_stateflow_chart_states = {state};
  S::deep_stateflow_machine machine{};
  machine.deep_machine_id = 1;
  machine.deep_stateflow_machine_charts = {chart};
  const S::deep_stateflow_section stateflow{
      {S::Deep_stateflow_section_machine{machine}, S::Deep_stateflow_section_instance{{4, name("c"), 1, 2}}}};

  // The model body has version 7.1, an explicit file name, and a workspace with one MAT-file
  // entry. The root system is copied in.
  M::deep_model_body body{ident("m"),
                          M::Deep_mdl_model_version{{Unatural::seven, Unatural::one}},
                          "dir/m.mdl",
                          {},
                          {},
                          root,
                          {M::Deep_mat_file_workspace_data{"w.mat"}}};
  // The configuration binding is added after construction and prints inside a "{| ... " block.
  body.deep_model_configuration_section.deep_configuration_bindings.add(ident("Solver"), D::Deep_string{"ode45"});
  // The matdatas slot is empty, which prints as "deep_model_matdatas_option = None;".
  return M::Deep_implementation{M::Deep_implementation_model{{body, std::nullopt, stateflow}}};
}

// The text as one line: every line end with the indentation after it becomes one space, and
// a break hint taken after "(" or before ")" goes.
std::string on_one_line(const std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\n') {
      r += s[i];
      continue;
    }
    while (i + 1 < s.size() && s[i + 1] == ' ') ++i;
    if (r.empty() || r.back() != '(') r += ' ';
  }
  // Every " )" is found and its space erased, including any " )" that was already in the text and
  // not made by a break.
  for (std::size_t p; (p = r.find(" )")) != std::string::npos;) r.erase(p, 1);
  return r;
}

TEST(DeepModel, AWholeModelPrints) {
  // The "%a" directive takes the printer and the value, so the result is the laid-out text with
  // its line breaks.
  const std::string broken = Format::asprintf("%a", Mdl_deep_ast_print::print_deep_simulink_file, sample_model());
  // Every line within the margin of 78 columns.
  std::istringstream lines(broken);
  std::string line;
  while (std::getline(lines, line)) EXPECT_LE(line.size(), 78u) << line;
  // rfind with start 0 can only match at offset 0, so this checks a prefix.
  EXPECT_EQ(broken.rfind("Mdl_deep_ast.Deep_implementation (\n  Mdl_deep_ast.Deep_implementation_model {\n", 0), 0u)
      << broken;
  // The pieces in order, each as the layout rule writes it on one line.
  const std::string printed = on_one_line(broken);
  // at moves to one past each match, so the pieces must occur in the listed order. A piece listed
  // twice, such as the two Deep_branch_directed openings, needs two separate occurrences.
  std::size_t at = 0;
  for (const char* piece : {
           "Mdl_deep_ast.Deep_implementation (Mdl_deep_ast.Deep_implementation_model { Mdl_deep_ast. deep_model_body = "
           "{",
           "deep_model_ident = Ident.Ident \"m\";",
           "deep_model_version =",
           "Mdl_deep_ast.Deep_mdl_model_version {",
           "deep_major_version = 7; deep_minor_version = 1;",
           "deep_model_explicit_file_name = \"dir/m.mdl\";",
           "deep_configuration_bindings = {|",
           "Ident.Ident \"Solver\" => Mdl_basics_deep_ast.Deep_string \"ode45\";",
           "deep_model_system = {",
           "deep_system_name = Ast_types.Mdl_name \"m\";",
           "xmin = -5;",
           "bound_value = Mdl_basics_deep_ast.Deep_bool true;",
           "deep_block_name = Ast_types.Mdl_name \"Sub\";",
           "deep_block_sid = None;",
           "deep_block_body = [];",
           "Mdl_deep_ast.Deep_block_sub_system {",
           "deep_system_name = Ast_types.Mdl_name \"Inner\";",
           "Mdl_deep_ast.Deep_block_regular Mdl_block_types.Gain",
           "Mdl_deep_ast.Deep_block_mask {",
           "deep_mask_type = Some (Ast_types.Mdl_text \"Filter\");",
           "Some (Mdl_basics_deep_ast.Deep_source_code (Ast_types.Mdl_text \"k = 2;\"))",
           "Mdl_basics_deep_ast.Deep_mask_parameter_popup [ Mdl_basics_deep_ast.Item_int 1; ]",
           "deep_mask_parameter_evaluation = Some Mdl_basics_deep_ast.Eval;",
           "deep_mask_parameter_enable = None;",
           "Mdl_basics_deep_ast.Deep_block_state (Mdl_basics_deep_ast.Deep_int \"0\")",
           "Mdl_deep_ast.Deep_s_function_stateflow (Ast_types.Mdl_name \"m\", 1)",
           "Mdl_basics_deep_ast.Deep_line_directed {",
           "deep_line_name = Some (Ast_types.Mdl_name \"l\");",
           "Mdl_basics_deep_ast.Deep_branch_directed {",
           "Ast_types.Mdl_name \"Masked\"",
           "Mdl_basics_deep_ast.Deep_branch_directed {",
           "deep_branch_points = Some [ { Mdl_basics_deep_ast.deep_x = 5; deep_y = -5; }; ];",
           "deep_branch_zorder = Some 2;",
           "deep_annotation_name = Ast_types.Mdl_text \"a note\";",
           "maxpos = Some { Mdl_basics_deep_ast.xmaxpos = 30; ymaxpos = 40; };",
           "Mdl_basics_deep_ast.Deep_foreground Mdl_basics_deep_ast.Deep_red",
           "deep_system_connectors = [];",
           "deep_model_workspace = [ Mdl_deep_ast.Deep_mat_file_workspace_data \"w.mat\"; ];",
           "deep_model_matdatas_option = None;",
           "Mdl_stateflow_deep_ast.Deep_stateflow_section [",
           "Mdl_stateflow_deep_ast.Deep_stateflow_section_machine {",
           "deep_state_id = 3;",
           "deep_state_type = Mdl_stateflow_deep_ast.Deep_state_type_and;",
           "Mdl_stateflow_deep_ast.Deep_stateflow_section_instance {",
           "deep_instance_chart_ref = 2;",
       }) {
    // The search starts at the end of the previous match, so a piece that appears only earlier in
    // the text is reported missing.
    const std::size_t found = printed.find(piece, at);
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << piece << "\nin\n" << broken;
    at = found + 1;
  }
  // The last six characters close the stateflow list, the option, the record and the outer
  // constructor.
  EXPECT_EQ(printed.substr(printed.size() - 6), "]); })") << broken;
}

TEST(DeepModel, LibraryAndModelDifferOnlyInTheirConstructor) {
  // The same record is taken out of the sample so that it can be wrapped again under each
  // constructor.
  const auto model = std::get<M::Deep_implementation>(sample_model()).implementation;
  const auto& record = std::get<M::Deep_implementation_model>(model).model;
  const M::deep_implementation library = M::Deep_implementation_library{record};
  // The same record under the library and the model constructors gives unequal values, while
  // rewrapping it as a model gives an equal one.
  EXPECT_NE(model, library);
  EXPECT_EQ(model, M::deep_implementation(M::Deep_implementation_model{record}));
  EXPECT_EQ(std::get<M::Deep_implementation_library>(library).model, record);
}

TEST(DeepModel, ValuesCompareAndHashByKindAndText) {
  // Hashing goes through describe::hash_value, so equal values must give equal hashes for table
  // keys to work.
  const auto h = [](const D::deep_value& v) { return describe::hash_value(v); };
  const D::deep_value int3 = D::Deep_int{"3"};
  EXPECT_EQ(int3, D::deep_value(D::Deep_int{"3"}));
  EXPECT_EQ(h(int3), h(D::Deep_int{"3"}));
  // Same text, other kind; same number, other text: different values.
  EXPECT_NE(int3, D::deep_value(D::Deep_float{"3"}));
  EXPECT_NE(int3, D::deep_value(D::Deep_string{"3"}));
  // Numbers are compared as written: "03" and "3" differ, even though they parse to the same
  // integer.
  EXPECT_NE(int3, D::deep_value(D::Deep_int{"03"}));
  EXPECT_NE(h(int3), h(D::Deep_string{"3"}));
  const D::deep_value v12 = D::Deep_vector{{D::Deep_int{"1"}, D::Deep_int{"2"}}};
  EXPECT_EQ(v12, D::deep_value(D::Deep_vector{{D::Deep_int{"1"}, D::Deep_int{"2"}}}));
  // The same elements as a vector and as a matrix are different values.
  EXPECT_NE(v12, D::deep_value(D::Deep_matrix{{D::Deep_int{"1"}, D::Deep_int{"2"}}}));
  EXPECT_EQ(h(v12), h(D::Deep_vector{{D::Deep_int{"1"}, D::Deep_int{"2"}}}));

  // Library links are the key of the block translators.
  const M::deep_block_reference_type gain{name("Gain"), Ast_types::Mdl_path{"simulink/Math/Gain"}};
  const auto hr = [](const M::deep_block_reference_type& r) { return describe::hash_value(r); };
  EXPECT_EQ(gain, (M::deep_block_reference_type{name("Gain"), Ast_types::Mdl_path{"simulink/Math/Gain"}}));
  EXPECT_EQ(hr(gain), hr(M::deep_block_reference_type{name("Gain"), Ast_types::Mdl_path{"simulink/Math/Gain"}}));
  EXPECT_NE(gain, (M::deep_block_reference_type{name("Gain"), Ast_types::Mdl_path{"simulink/Math/Gain2"}}));
  // A freshly built key equal to the stored one finds the entry, which needs hash and equality to
  // agree on reference types.
  Hash_table::t<M::deep_block_reference_type, int> translators;
  translators.add(gain, 1);
  EXPECT_EQ(translators.find(M::deep_block_reference_type{name("Gain"), Ast_types::Mdl_path{"simulink/Math/Gain"}}), 1);
}

template <class T>
T round_trip(const T& v) {
  // The same tag "mdlo" is used for writing and for reading back.
  return Umarshal::of_bytes<T>("mdlo", Umarshal::to_bytes("mdlo", v), "test.mdlo");
}

TEST(DeepModel, StoredValuesReadBackEqual) {
  // The matrix mixes every nested kind: a vector, bindings holding code, an expression, a wide
  // string of UTF-8 bytes, a bool and an empty string.
  const D::deep_value value = D::Deep_matrix{
      {D::Deep_vector{{D::Deep_float{"1e-3"}, D::Deep_ident{ident("k")}}},
       D::Deep_bindings{{bind("a", D::Deep_code{Ast_types::Mdl_code{text("x")}})}}, D::Deep_expression{text("a+1")},
       D::Deep_wstring{"\xc3\xa9"}, D::Deep_bool{true}, D::Deep_string{""}}};
  EXPECT_EQ(round_trip(value), value);
  const D::deep_ports_description ports{
      {Unatural::two, Unatural::three}, true, false, true, false, {Unatural::one, {}}};
  EXPECT_EQ(round_trip(ports), ports);
  const M::deep_block_reference_type link{name("t"), Ast_types::Mdl_path{"a/b"}};
  EXPECT_EQ(round_trip(link), link);
  for (auto p : {M::deep_interface_block_parameter_type::Parameter_type_bool,
                 M::deep_interface_block_parameter_type::Parameter_type_rectangle})
    EXPECT_EQ(round_trip(p), p);
  // Extreme and signed doubles must survive storage.
  EXPECT_EQ(round_trip(D::rgb_color{0.5, -0.0, 1e300}), (D::rgb_color{0.5, -0.0, 1e300}));
  const std::vector<D::deep_mask_parameter_style> styles = {
      D::Deep_mask_parameter_edit{}, D::Deep_mask_parameter_promote{},
      D::Deep_mask_parameter_popup{{D::Item_int{-1}, D::Item_text{text("b")}}},
      D::Deep_mask_parameter_unidt{text("(3)")}};
  EXPECT_EQ(round_trip(styles), styles);
  const D::mask_parameter_popup_items items = {D::Item_text{text("x")}, D::Item_int{7}};
  EXPECT_EQ(round_trip(items), items);
  EXPECT_EQ(round_trip(D::deep_mask_parameter_evaluation::Quote), D::deep_mask_parameter_evaluation::Quote);
  EXPECT_EQ(round_trip(D::deep_mask_parameter_enable::Disable), D::deep_mask_parameter_enable::Disable);
  EXPECT_EQ(round_trip(D::deep_mask_parameter_visible::Hidden), D::deep_mask_parameter_visible::Hidden);
  EXPECT_EQ(round_trip(D::deep_source_code{text("disp(1)")}), D::deep_source_code{text("disp(1)")});
  // The code entries cover a present and an absent MATLAB file name, and empty code beside
  // non-empty code.
  const M::deep_model_workspace workspace = {
      M::Deep_code_workspace_data{
          {M::Deep_MATLAB_File{"f.m"}, D::Deep_workspace_data_source_code{Ast_types::Mdl_code{text("a=1;")}}}},
      M::Deep_code_workspace_data{{std::nullopt, D::Deep_workspace_data_source_code{Ast_types::Mdl_code{text("")}}}},
      M::Deep_mat_file_workspace_data{"w.mat"}};
  EXPECT_EQ(round_trip(workspace), workspace);
}

}  // namespace
}  // namespace quillon::test::mdl_deep_ast_test
