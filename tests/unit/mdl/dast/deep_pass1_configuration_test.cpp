// The deep pass on configuration parameters and sets, workspace data and block-interface sections.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "basics/unatural.hpp"
#include "deep_pass1_fixture.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast.hpp"

namespace quillon::test::deep_pass1_configuration_test {
namespace {

namespace A = Mdl_ast;
namespace B = Mdl_basics_deep_ast;
namespace D = Mdl_deep_ast;
namespace P = Mdl_ast_to_deep_ast;
using namespace mdl;

using DeepConfiguration = DeepPassTest;

// ---- Configuration parameters -------------------------------------------------------------------

TEST_F(DeepConfiguration, ParametersAreSortedAndReversed) {
  // Each number becomes an inport-number item, and all of them sit in one graphical-interface
  // parameter.
  auto gi = [](std::vector<std::int64_t> ns) {
    A::graphical_interface_items items;
    for (std::int64_t n : ns) items.push_back(A::Graphical_inports_number{n});
    return A::model_configuration_parameter{A::Configuration_graphical_interface{items}};
  };
  const A::model_configuration_parameters parameters = {
      gi({1, 2}),  // x, y
      A::Configuration_binding{simple_binding("A", A::Int{"1"})},
      A::Configuration_vendor_binding{vendor({"V1"}, {})},
      gi({3}),  // z
      A::Configuration_binding{simple_binding("A", A::Int{"2"})},
      A::Configuration_vendor_binding{vendor({"V2"}, {})},
      A::Configuration_binding{simple_binding("B", A::Bool{"on"})},
  };
  // Each kind comes out reversed by parameter, while a group keeps its inner order, so {1,2} then
  // {3} gives 3,1,2. Bool "on" becomes Deep_bool true, and both bindings of A are kept.
  const P::separated_configuration_parameters s = P::separate_configuration_parameters(parameters);
  EXPECT_EQ(s.graphical_interface_items,
            (A::graphical_interface_items{A::Graphical_inports_number{3}, A::Graphical_inports_number{1},
                                          A::Graphical_inports_number{2}}));
  EXPECT_EQ(s.vendor_bindings, (std::vector<A::vendor_binding>{vendor({"V2"}, {}), vendor({"V1"}, {})}));
  EXPECT_EQ(s.bindings, (B::deep_bindings{
                            {id("B"), B::Deep_bool{true}}, {id("A"), B::Deep_int{"2"}}, {id("A"), B::Deep_int{"1"}}}));

  // The model body adds them to its table in this order: both stay, a lookup gives the first in the file.
  D::deep_environment table;
  // The later binding A=2 is added before A=1, and find returns A=1, so find gives the binding
  // added last.
  for (const B::deep_binding& b : s.bindings) table.add(b.bound_ident, b.bound_value);
  EXPECT_EQ(table.find(id("A")), B::deep_value{B::Deep_int{"1"}});
  EXPECT_EQ(table.find_all(id("A")).size(), 2U);
}

TEST_F(DeepConfiguration, AParameterThatIsNotABooleanFailsUnframed) {
  // A Bool value must be a recognised boolean word, and "yes" is refused.
  const A::model_configuration_parameters parameters = {A::Configuration_binding{simple_binding("A", A::Bool{"yes"})}};
  // The refusal is a Failure and not a deep error, so it carries no "Deep phase" prefix.
  EXPECT_EQ(error_text<Failure>([&] { P::separate_configuration_parameters(parameters); }),
            "``yes'' is not a valid boolean");
}

// ---- Configuration sets -------------------------------------------------------------------------

A::vendor_item set_name(const std::string& n) { return vendor_object(A::Object_name{name(n)}); }
// The object id pairs the prefix "m" with the given number.
A::vendor_item set_id(std::int64_t n) { return A::Vendor_dollar_binding{A::Dollar_object_id{{"m", n}}}; }
// The components array is wrapped as a boxed Object_array item.
A::vendor_item set_components(A::array_items items) {
  return vendor_object(Box<A::Object_array>(A::Object_array{array(std::move(items))}));
}
A::array_item component(const std::vector<std::string>& path, A::vendor_items items) {
  // A component is a vendor binding placed as an array item and held in a Box.
  return Box<A::Array_vendor_binding>(A::Array_vendor_binding{vendor(path, std::move(items))});
}
// The configuration-set array item is tagged Simulink and carries the set's items.
A::array_item config_set(A::vendor_items items) { return A::Array_vendor_configset{A::Simulink{}, std::move(items)}; }

TEST_F(DeepConfiguration, ASetKeepsItsNameIdComponentsAndOtherItems) {
  const A::vendor_item kept1 = A::Vendor_dollar_binding{A::Dollar_class_name{name("C")}};
  const A::vendor_item kept2 = vendor_binding("Description", string_value("d"));
  const A::vendor_item kept3 = vendor_object(A::Object_type{name("T")});
  const A::vendor_items items = {
      kept1,
      set_name("Configuration"),
      kept2,
      set_id(3),
      set_components({
          component({"Solver"}, {vendor_binding("a", int_value("1")), vendor_binding("b", int_value("2")),
                                 vendor_object(A::Object_name{name("skipped")}),
                                 vendor_nested(vendor({"CodeAppCC"}, {vendor_binding("c", int_value("3"))}))}),
          A::Array_name{name("not a component")},
      }),
      kept3,
  };
  // The name, id and components are taken out of the items, and the other items are kept in
  // reverse order.
  const D::deep_model_configuration set = P::deep_config_set(items);
  EXPECT_EQ(set.deep_configuration_name, name("Configuration"));
  EXPECT_EQ(set.deep_configuration_object_id, (D::deep_object_id{"m", 3}));
  EXPECT_EQ(set.deep_configuration_vendor_items, (A::vendor_items{kept3, kept2, kept1}));
  const B::deep_value nested = Box<B::Deep_bindings>(B::Deep_bindings{{{id("c"), B::Deep_int{"3"}}}});
  // Inside Solver the plain bindings come out reversed, and the Object_name item is dropped. The
  // nested CodeAppCC becomes the binding Simulink_CodeAppCC, whose value is its own bindings. The
  // Array_name item that is not a component is ignored.
  EXPECT_EQ(set.deep_configuration_vendor_components,
            (D::vendor_components{
                {longident({"Solver"}),
                 {{id("Simulink_CodeAppCC"), nested}, {id("b"), B::Deep_int{"2"}}, {id("a"), B::Deep_int{"1"}}}}}));
  // err holds what the fixture captured from standard error, so empty means no warning was
  // printed.
  EXPECT_EQ(err, "");
}

TEST_F(DeepConfiguration, ANestedVendorBindingInASetIsDroppedWithAWarning) {
  // The nested vendor binding is at the set's top level, not inside a component, and it is the
  // only item besides name, id and components.
  const A::vendor_items items = {set_name("c"), set_id(1), set_components({}), vendor_nested(vendor({"X"}, {}))};
  const D::deep_model_configuration set = P::deep_config_set(items);
  EXPECT_TRUE(set.deep_configuration_vendor_items.empty());
  EXPECT_EQ(err,
            "quillon warning:\n  Deep phase: in Simulink file m.mdl, Dropping a nested vendor binding in model "
            "config set\n");
  // err is cleared first so the second call's output can be checked on its own.
  err.clear();
  Configuration::set_no_warnings();
  P::deep_config_set(items);
  EXPECT_EQ(err, "");
}

TEST_F(DeepConfiguration, SetRefusals) {
  struct row {
    A::vendor_items items;
    std::string message;
  };
  // The rows show the order of checks. A repeated item is refused during the scan, before anything
  // missing is reported. Among missing items, components are checked first, so the empty list
  // reports components and not the name.
  const std::vector<row> rows = {
      {{set_id(1), set_components({})}, "name of configset required but not provided"},
      {{set_name("c"), set_components({})}, "object id required but not provided"},
      {{}, "components array required but not provided"},
      {{set_name("c"), set_name("d"), set_id(1), set_components({})}, "in 'config set', object name is defined twice"},
      {{set_name("c"), set_id(1), set_id(2)}, "in 'config set', object id is defined twice"},
      {{set_components({}), set_components({})}, "in 'config set', components array is defined twice"},
  };
  for (const row& r : rows) EXPECT_EQ(deep_error_text([&] { P::deep_config_set(r.items); }), r.message);
}

TEST_F(DeepConfiguration, SetsComeInReverseAndOneArrayAtMost) {
  const A::vendor_items first = {set_name("first"), set_id(1), set_components({})};
  const A::vendor_items second = {set_name("second"), set_id(2), set_components({})};
  // Array items that are not config sets are skipped, and the sets come out in reverse order.
  const D::deep_model_configurations sets =
      P::deep_model_configurations({array({config_set(first), A::Array_name{name("x")}, config_set(second)})});
  ASSERT_EQ(sets.size(), 2U);
  EXPECT_EQ(sets[0].deep_configuration_name, name("second"));
  EXPECT_EQ(sets[1].deep_configuration_name, name("first"));
  EXPECT_TRUE(P::deep_model_configurations({}).empty());
  // Only one configuration array is accepted. A second one is refused with a Say::Error, and its
  // message is framed with the phase and the file m.mdl.
  EXPECT_EQ(error_text<Say::Error>([] {
              P::deep_model_configurations({array({}), array({})});
            }),
            "Deep phase: in Simulink file m.mdl, more than one configuration set_section in model");
}

TEST_F(DeepConfiguration, DottedClassNames) {
  // The prefix is "Simulink", "RTW" or the Ui's own ident, and the path parts follow, joined with
  // dots.
  EXPECT_EQ(P::deep_ident(A::Simulink{}, longident({"CodeAppCC"})), "Simulink.CodeAppCC");
  EXPECT_EQ(P::deep_ident(A::Rtw{}, longident({"a", "b", "c"})), "RTW.a.b.c");
  EXPECT_EQ(P::deep_ident(A::Ui{id("Foo")}, longident({"x"})), "Foo.x");
}

// ---- Workspace data -----------------------------------------------------------------------------

using WT = A::workspace_data_source_type;
A::model_workspace_data source_type(WT t) { return A::Workspace_data_source_type{t}; }
A::model_workspace_data code(A::simple_value v) { return A::Workspace_data_mcode{std::move(v)}; }
A::model_workspace_data source_file(const std::string& f) { return A::Workspace_data_source_file_name{f}; }
A::model_workspace_data mat_file(const std::string& f) { return A::Workspace_data_mat_file_name{f}; }
A::model_workspace_data mdl_file(const std::string& d) { return A::Workspace_data_mdl_file{id(d)}; }

// code_entry builds a code entry with an optional source type and the code text.
D::deep_model_workspace code_entry(std::optional<D::deep_workspace_data_source_type> t, const std::string& c) {
  return {D::Deep_code_workspace_data{
      {std::move(t), B::Deep_workspace_data_source_code{Ast_types::Mdl_code{Ast_types::Mdl_text{c}}}}}};
}

// These texts are matched exactly: the deep error for a bad combination, and two warnings written
// to standard error.
const char* const combination = "wrong workspace data specification, too many items or invalid item combination";
const char* const truncated = "quillon warning:\n  Truncated workspace data specification without code was ignored\n";
const char* const datatag = "quillon warning: reference to datatag is not supported.\n  Data D was ignored.\n";

struct workspace_row {
  A::model_workspace_datas items;
  std::optional<D::deep_model_workspace> result;  // absent: refused
  std::string message;                            // the deep error, or what standard error shows
};

TEST_F(DeepConfiguration, WorkspaceCombinations) {
  // The rows show several rules. MATLAB_File needs both a file name and code. MAT_File needs its
  // source file and nothing else. A type with nothing else is dropped with the truncated warning.
  // Code with no type is kept untyped. A mdl file with code keeps the code and warns about the
  // datatag, while a mdl file beside a mat file gives an empty result with only that warning. In
  // the row with a source file and a mat file, the mat file is warned about first, even though the
  // source file comes first in the items.
  const std::vector<workspace_row> rows = {
      {{source_type(WT::MATLAB_Code), code(A::String{"x=1;"})}, code_entry(D::Deep_MATLAB_Code{}, "x=1;"), ""},
      {{code(A::String{"y"}), source_type(WT::M_Code)}, code_entry(D::Deep_M_Code{}, "y"), ""},
      {{source_type(WT::MATLAB_Code), code(A::Int{"1"})},
       std::nullopt,
       "wrong workspace data specification, code item should be a string"},
      // A file name beside code is a leftover of the modelling tool: dropped with a warning naming it.
      {{source_type(WT::MATLAB_Code), code(A::String{"a=1;"}), source_file("tmpfile_simWS.mat")},
       code_entry(D::Deep_MATLAB_Code{}, "a=1;"),
       "quillon warning:\n  workspace data: WSSourceFileName \"tmpfile_simWS.mat\" is not used with the source "
       "MATLAB Code and was ignored\n"},
      {{source_file("f.m"), code(A::String{"c"}), mat_file("a.mat"), source_type(WT::M_Code)},
       code_entry(D::Deep_M_Code{}, "c"),
       "quillon warning:\n  workspace data: WSMATFileName \"a.mat\" is not used with the source M-Code and was "
       "ignored\n"
       "quillon warning:\n  workspace data: WSSourceFileName \"f.m\" is not used with the source M-Code and was "
       "ignored\n"},
      {{source_type(WT::MATLAB_Code), source_file("f.m")},
       D::deep_model_workspace{},
       std::string("quillon warning:\n  workspace data: WSSourceFileName \"f.m\" is not used with the source MATLAB "
                   "Code and was ignored\n") +
           truncated},
      {{source_type(WT::MATLAB_Code), source_file("f.m"), code(A::String{"c"}), mdl_file("D")},
       std::nullopt,
       combination},
      {{source_type(WT::M_Code), mat_file("a.mat"), mdl_file("D")}, std::nullopt, combination},
      {{source_type(WT::M_Code)}, D::deep_model_workspace{}, truncated},
      {{source_type(WT::MATLAB_File), source_file("f.m"), code(A::String{"c"})},
       code_entry(D::Deep_MATLAB_File{"f.m"}, "c"),
       ""},
      {{source_type(WT::MATLAB_File), source_file("f.m")}, std::nullopt, combination},
      {{source_type(WT::MATLAB_File), code(A::String{"c"})}, std::nullopt, combination},
      {{source_type(WT::MATLAB_File)}, D::deep_model_workspace{}, truncated},
      {{source_type(WT::MATLAB_File), mat_file("a.mat"), source_file("f.m"), code(A::String{"c"})},
       std::nullopt,
       combination},
      {{source_type(WT::MAT_File), source_file("f.mat")},
       D::deep_model_workspace{D::Deep_mat_file_workspace_data{"f.mat"}},
       ""},
      {{source_type(WT::MAT_File), source_file("f.mat"), mat_file("g.mat")}, std::nullopt, combination},
      {{source_type(WT::MAT_File)}, D::deep_model_workspace{}, truncated},
      {{code(A::String{"c"}), mdl_file("D")}, code_entry(std::nullopt, "c"), datatag},
      {{mdl_file("D"), mat_file("ignored.mat")}, D::deep_model_workspace{}, datatag},
      {{code(A::String{"c"})}, code_entry(std::nullopt, "c"), ""},
      {{mat_file("a.mat")}, std::nullopt, combination},
      {{source_file("f.m"), source_file("g.m")},
       std::nullopt,
       "in 'workspace data definition', source file name is defined twice"},
      {{mdl_file("D"), code(A::String{"c"}), mdl_file("E")},
       std::nullopt,
       "in 'workspace data definition', mdl file data is defined twice"},
      {{}, std::nullopt, "wrong workspace data specification with 0 items (instead of 1 or 2 or 3)"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const workspace_row& r = rows[i];
    err.clear();
    // A row with a result checks both the value and the exact warning text. A refused row checks
    // the deep error and that no warning was printed before it.
    if (r.result) {
      EXPECT_EQ(P::deep_model_workspace(r.items), *r.result) << "row " << i;
      EXPECT_EQ(err, r.message) << "row " << i;
    } else {
      EXPECT_EQ(deep_error_text([&] { P::deep_model_workspace(r.items); }), r.message) << "row " << i;
      EXPECT_EQ(err, "") << "row " << i;
    }
  }
  // A missing workspace section gives an empty workspace.
  EXPECT_TRUE(P::deep_model_workspace(std::nullopt).empty());
}

TEST_F(DeepConfiguration, WorkspaceWarningsAreAbsentWhenWarningsAreOff) {
  // With warnings off, the same items give the same results, but standard error stays empty.
  Configuration::set_no_warnings();
  EXPECT_EQ(P::deep_model_workspace(A::model_workspace_datas{code(A::String{"c"}), mdl_file("D")}),
            code_entry(std::nullopt, "c"));
  EXPECT_TRUE(P::deep_model_workspace(A::model_workspace_datas{source_type(WT::M_Code)}).empty());
  EXPECT_EQ(P::deep_model_workspace(
                A::model_workspace_datas{source_type(WT::MATLAB_Code), source_file("f.mat"), code(A::String{"c"})}),
            code_entry(D::Deep_MATLAB_Code{}, "c"));
  EXPECT_EQ(err, "");
}

TEST_F(DeepConfiguration, WorkspaceCodeThatIsNotABooleanFailsUnframed) {
  // Code given as a Bool is first checked as a boolean, and it fails unframed as a Failure.
  EXPECT_EQ(error_text<Failure>([] { P::deep_model_workspace(A::model_workspace_datas{code(A::Bool{"yes"})}); }),
            "``yes'' is not a valid boolean");
}

// ---- Block-interface sections -------------------------------------------------------------------

using BT = Mdl_block_types::block_type;

A::interface_block make_interface_block(BT t, std::optional<std::string> type, std::optional<std::string> path,
                                        A::interface_block_parameters parameters = {}) {
  std::optional<Ast_types::mdl_name> source_type;
  if (type) source_type = name(*type);
  std::optional<Ast_types::mdl_path> source_path;
  if (path) source_path = Ast_types::Mdl_path{*path};
  return A::interface_block{t, source_type, source_path, {Unatural::of_int(1)}, std::move(parameters)};
}

TEST_F(DeepConfiguration, InterfaceBlockKinds) {
  const D::deep_block_reference_type ref{name("T"), Ast_types::Mdl_path{"lib/b"}};
  struct row {
    A::interface_block block;
    D::deep_interface_block_desc desc;
  };
  // A SubSystem with a type and a path becomes a sub-system reference. Without a type it becomes a
  // plain SubSystem, and a Gain ignores a type that has no path.
  const std::vector<row> rows = {
      {make_interface_block(BT::SubSystem, "T", "lib/b"), D::Deep_interface_block_sub_system{ref}},
      {make_interface_block(BT::SubSystem, std::nullopt, "lib/b"), D::Deep_interface_block_simulink{BT::SubSystem}},
      {make_interface_block(BT::S_Function, "T", "lib/b"), D::Deep_interface_block_s_function{ref}},
      {make_interface_block(BT::Gain, "T", std::nullopt), D::Deep_interface_block_simulink{BT::Gain}},
  };
  for (const row& r : rows) {
    const D::deep_interface_block b = P::deep_interface_block(r.block);
    EXPECT_EQ(b.deep_interface_block_desc, r.desc);
    EXPECT_EQ(b.deep_interface_block_ports_description.number_of_regular_ports.port_nin.to_int(), 1);
  }
  // A SubSystem with a type but no path is refused, and the message names the missing
  // BlockSourceBlock.
  EXPECT_EQ(deep_error_text([] { P::deep_interface_block(make_interface_block(BT::SubSystem, "T", std::nullopt)); }),
            "no BlockSourceBlock for 'SubSystem'");
  // Here the block type prints in its file form, 'S-Function'.
  EXPECT_EQ(deep_error_text([] { P::deep_block_reference_type(BT::S_Function, std::nullopt, std::nullopt); }),
            "no BlockSourceType for 'S-Function'");
}

TEST_F(DeepConfiguration, InterfaceParameterTypes) {
  using PT = D::deep_interface_block_parameter_type;
  // The six type names are lowercase, and the mixed-case "Boolean" below is refused, so the names
  // are matched case-sensitively.
  const std::vector<std::pair<std::string, PT>> rows = {
      {"boolean", PT::Parameter_type_bool}, {"string", PT::Parameter_type_string},
      {"enum", PT::Parameter_type_enum},    {"matrix", PT::Parameter_type_matrix},
      {"list", PT::Parameter_type_list},    {"rectangle", PT::Parameter_type_rectangle},
  };
  A::interface_block_parameters parameters;
  D::deep_interface_block_bindings expected;
  for (const auto& [t, pt] : rows) {
    // Every parameter is named p, so the repeated names are kept in order rather than merged.
    parameters.push_back({id("p"), id(t)});
    expected.push_back({id("p"), pt});
  }
  const D::deep_interface section = P::deep_interface_section(
      "x.mdli", A::interface{id("I"), {make_interface_block(BT::Gain, std::nullopt, std::nullopt, parameters)}});
  EXPECT_EQ(section.deep_interface_ident, id("I"));
  EXPECT_EQ(section.deep_interface_explicit_file_name, "x.mdli");
  ASSERT_EQ(section.deep_interface_blocks.size(), 1U);
  EXPECT_EQ(section.deep_interface_blocks[0].deep_interface_block_parameters, expected);
  // An interface with no blocks gives a section with no blocks.
  EXPECT_TRUE(P::deep_interface_section("x.mdli", A::interface{id("I"), {}}).deep_interface_blocks.empty());
  EXPECT_EQ(deep_error_text([] { P::deep_interface_block_parameter_type(id("Boolean")); }),
            "unknown block interface parameter type 'Boolean'");
}

}  // namespace
}  // namespace quillon::test::deep_pass1_configuration_test
