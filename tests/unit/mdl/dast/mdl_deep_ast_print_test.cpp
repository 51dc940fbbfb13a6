// Structural prints of hand-built deep values. The expected texts follow the layout rule of the
// structural printers at the box printer's margin of 78 columns: constructors qualified by the
// module that declares their type, records in braces with that module before the first field,
// parentheses only around the argument of a one-argument constructor or of Some.
#include "mdl/dast/mdl_deep_ast_print.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>
#include <vector>

#include "basics/format.hpp"
#include "basics/unatural.hpp"
#include "mdl/dast/mdl_basics_deep_ast_print.hpp"
#include "mdl/dast/mdl_stateflow_deep_ast_print.hpp"

namespace quillon::test::mdl_deep_ast_print_test {
namespace {
namespace D = Mdl_basics_deep_ast;
namespace M = Mdl_deep_ast;
namespace S = Mdl_stateflow_deep_ast;
namespace PD = Mdl_basics_deep_ast_print;
namespace PM = Mdl_deep_ast_print;
namespace PS = Mdl_stateflow_deep_ast_print;
using Og_printer::context;

template <class Print, class V>
std::string show(Print print, const V& v) {
  // Prints the value as a whole through the %a conversion, with the printer's own top-level
  // layout.
  return Format::asprintf("%a", print, v);
}
// A printer at a given level, as the value of a field or the argument of a constructor, after
// `before` inside a packing box: a break left open at the end of the output would end its line.
template <class Printer, class V>
std::string show_at(Printer printer, context c, const V& v, const std::string& before = "x") {
  std::string out;
  {
    // The formatter writes into out; the enclosing block ends it before out is returned.
    auto ppf = Format::formatter_of_buffer(out);
    // Indentation 0, so any break taken inside the box starts the next line at column 0, as the
    // expected texts at the margin show.
    Format::pp_open_hovbox(*ppf, 0);
    Format::pp_print_string(*ppf, before);
    // The context tells the printer whether it stands as a field value or as a constructor
    // argument, which decides its parentheses and the kind of space before it.
    printer(c, *ppf, v);
    Format::pp_close_box(*ppf);
    // The flush empties the formatter's pending text into out before the box's output is read.
    Format::pp_print_flush(*ppf);
  }
  return out;
}

Ast_types::mdl_text text(const char* s) { return Ast_types::Mdl_text{s}; }
Ast_types::mdl_name name(const char* s) { return Ast_types::Mdl_name{s}; }
Ident::ident ident(const char* s) { return Ident::Ident{s}; }

TEST(DeepPrint, Values) {
  const D::deep_value three = D::Deep_int{"3"};
  // Both print modules give the same text for a deep value.
  EXPECT_EQ(show(PM::print_deep_value, three), "Mdl_basics_deep_ast.Deep_int \"3\"");
  EXPECT_EQ(show(PD::print_deep_value, three), "Mdl_basics_deep_ast.Deep_int \"3\"");
  // The argument of a one-argument constructor is parenthesised when it is itself a constructor
  // with an argument.
  EXPECT_EQ(show(PD::print_deep_block_item, D::deep_block_item{D::Deep_block_state{three}}),
            "Mdl_basics_deep_ast.Deep_block_state (Mdl_basics_deep_ast.Deep_int \"3\")");
  EXPECT_EQ(show(PD::print_deep_value, D::deep_value{D::Deep_code{Ast_types::Mdl_code{text("x")}}}),
            "Mdl_basics_deep_ast.Deep_code (Ast_types.Mdl_code (Ast_types.Mdl_text \"x\"))");
  EXPECT_EQ(show(PD::print_deep_value, D::deep_value{D::Deep_vector{}}), "Mdl_basics_deep_ast.Deep_vector []");
  // Too long for one line: the list breaks after "[" and before "]", its elements fit between.
  EXPECT_EQ(show(PD::print_deep_value, D::deep_value{D::Deep_vector{{D::Deep_int{"1"}, D::Deep_int{"2"}}}}),
            "Mdl_basics_deep_ast.Deep_vector [\n"
            "  Mdl_basics_deep_ast.Deep_int \"1\"; Mdl_basics_deep_ast.Deep_int \"2\";\n"
            "]");
  // A list that fits on one line is printed within "[ " and " ]", each element followed by ';'.
  EXPECT_EQ(show(PD::print_deep_values, D::deep_values{D::Deep_int{"1"}, D::Deep_int{"2"}}),
            "[ Mdl_basics_deep_ast.Deep_int \"1\"; Mdl_basics_deep_ast.Deep_int \"2\"; ]");
  EXPECT_EQ(show(PD::print_deep_value, D::deep_value{D::Deep_bool{false}}), "Mdl_basics_deep_ast.Deep_bool false");
  EXPECT_EQ(show(PD::print_deep_value, D::deep_value{D::Deep_ident{ident("k")}}),
            "Mdl_basics_deep_ast.Deep_ident (Ident.Ident \"k\")");
  // Numbers keep their texts; texts escape only the double quote, the quote and the backslash.
  EXPECT_EQ(show(PD::print_deep_value, D::deep_value{D::Deep_float{"1e-3"}}),
            "Mdl_basics_deep_ast.Deep_float \"1e-3\"");
  EXPECT_EQ(show(PD::print_deep_value, D::deep_value{D::Deep_string{"a\"b'c\\d\ne\xc3\xa9\t"}}),
            "Mdl_basics_deep_ast.Deep_string \"a\\\"b\\'c\\\\d\ne\xc3\xa9\t\"");
}

TEST(DeepPrint, NumbersAreParenthesisedOnlyAsAnArgument) {
  // A negative number takes parentheses as a constructor argument, while a positive one at 538
  // does not.
  EXPECT_EQ(show(PD::print_deep_block_graphical_default, D::deep_block_graphical_default{D::Deep_block_rotation{-90}}),
            "Mdl_basics_deep_ast.Deep_block_rotation (-90)");
  EXPECT_EQ(show(PD::print_deep_block_graphical_default, D::deep_block_graphical_default{D::Deep_block_zorder{4}}),
            "Mdl_basics_deep_ast.Deep_block_zorder 4");
  EXPECT_EQ(show(PD::print_deep_rotation, D::deep_rotation{-90}), "-90");
  // As record fields or on their own, negative numbers take no parentheses.
  EXPECT_EQ(show(PD::print_deep_position, D::deep_position{-5, 0, 10, 20}),
            "{ Mdl_basics_deep_ast.xmin = -5; ymin = 0; xmax = 10; ymax = 20; }");
  // Floats are printed with six decimals, and at 545 the sign of -0.0 is kept.
  EXPECT_EQ(show(PD::print_rgb_color, D::rgb_color{1.0, 0.0, 0.0}),
            "{ Mdl_basics_deep_ast.red = 1.000000; green = 0.000000; blue = 0.000000; }");
  EXPECT_EQ(show(PD::print_rgb_color, D::rgb_color{-0.0, -1.0, 0.25}),
            "{ Mdl_basics_deep_ast.red = -0.000000; green = -1.000000; blue = 0.250000; }");
  // An optional field holding a negative number.
  EXPECT_EQ(show(PD::print_deep_line_graphical_defaults, D::deep_line_graphical_defaults{{}, -1}),
            "{\n"
            "  Mdl_basics_deep_ast.\n"
            "  deep_line_default_font = {\n"
            "    Mdl_basics_deep_ast.\n"
            "    deep_font_name = None;\n"
            "    deep_font_angle = None;\n"
            "    deep_font_size = None;\n"
            "    deep_font_weight = None;\n"
            "  };\n"
            "  deep_line_default_zorder = Some (-1);\n"
            "}");
}

TEST(DeepPrint, ConstantsTuplesAndOptions) {
  // A constant constructor prints with its module and no argument, and as an argument it takes no
  // parentheses.
  EXPECT_EQ(show(PD::print_deep_color, D::deep_color{D::Deep_darkgrey{}}), "Mdl_basics_deep_ast.Deep_darkgrey");
  EXPECT_EQ(show(PD::print_deep_font_and_color, D::deep_font_and_color{D::Deep_background{D::Deep_yellow{}}}),
            "Mdl_basics_deep_ast.Deep_background Mdl_basics_deep_ast.Deep_yellow");
  // A tuple at top level has no parentheses; as the argument of Deep_block_tag it is
  // parenthesised.
  EXPECT_EQ(show(PD::print_deep_tag, D::deep_tag{name("T"), 3}), "Ast_types.Mdl_name \"T\", 3");
  EXPECT_EQ(show(PD::print_deep_block_item, D::deep_block_item{D::Deep_block_tag{{name("T"), 3}}}),
            "Mdl_basics_deep_ast.Deep_block_tag (Ast_types.Mdl_name \"T\", 3)");
  EXPECT_EQ(show(PM::print_deep_block_desc, M::deep_block_desc{M::Deep_block_s_function{M::Deep_s_function{}}}),
            "Mdl_deep_ast.Deep_block_s_function Mdl_deep_ast.Deep_s_function");
  EXPECT_EQ(show(PM::print_deep_s_function_desc, M::deep_s_function_desc{M::Deep_s_function_stateflow{name("m"), 3}}),
            "Mdl_deep_ast.Deep_s_function_stateflow (Ast_types.Mdl_name \"m\", 3)");
  EXPECT_EQ(show(PM::print_deep_interface_block_parameter_type,
                 M::deep_interface_block_parameter_type::Parameter_type_rectangle),
            "Mdl_deep_ast.Parameter_type_rectangle");
  EXPECT_EQ(show(PM::print_deep_sf_block_type, Mdl_ast::block_sf_block_type::Block_sf_block_type_chart),
            "Mdl_ast.Block_sf_block_type_chart");
  // An empty array prints as "[||]" and an empty list as "[]".
  EXPECT_EQ(show(PM::print_deep_array_items, M::deep_array_items{}), "[||]");
  EXPECT_EQ(show(PM::print_deep_system_blocks, M::deep_system_blocks{}), "[]");
  // Some as an argument opens with a breakable space, a one-argument constructor with a plain one.
  EXPECT_EQ(show_at(PS::printer_deep_stateflow_name_option, context::Context_argument,
                    S::deep_stateflow_name_option{name("m")}),
            "x (Some (Ast_types.Mdl_name \"m\"))");
  EXPECT_EQ(show_at(PS::printer_deep_stateflow_name_option, context::Context_field, S::deep_stateflow_name_option{}),
            "x None");
  // At the margin the difference shows: the space before Some breaks, the plain one stays.
  const std::string full(77, 'x');
  // Some breaks onto column 0 because the breakable space before it is taken.
  EXPECT_EQ(show_at(PS::printer_deep_stateflow_name_option, context::Context_argument,
                    S::deep_stateflow_name_option{name("m")}, full),
            full + "\n(Some (Ast_types.Mdl_name \"m\"))");
  // The plain space before "(" stays, and the break comes after the parenthesis.
  EXPECT_EQ(show_at(PD::printer_deep_value, context::Context_argument, D::deep_value{D::Deep_int{"3"}}, full),
            full + " (\nMdl_basics_deep_ast.Deep_int \"3\")");
  // As a field value an empty table follows a plain space, an empty list a breakable one.
  EXPECT_EQ(show_at(PD::printer_deep_binding_table, context::Context_field, D::deep_binding_table{}, full),
            full + " {||}");
  EXPECT_EQ(show_at(PD::printer_deep_bindings, context::Context_field, D::deep_bindings{}, full), full + "\n[]");
  // Negative integer choices are parenthesised as an argument.
  EXPECT_EQ(show_at(PD::printer_mask_parameter_popup_item, context::Context_field,
                    D::mask_parameter_popup_item{D::Item_int{-2}}),
            "x Mdl_basics_deep_ast.Item_int (-2)");
}

TEST(DeepPrint, ABrokenRecordPutsItsBraceAloneAndOneFieldPerLine) {
  // The implicit ports are left default and print as 0 and 0.
  const D::deep_ports_description ports{{Unatural::one, Unatural::one}, false, false, false, false, {}};
  EXPECT_EQ(show(PD::print_deep_ports_description, ports),
            "{\n"
            "  Mdl_basics_deep_ast.\n"
            "  number_of_regular_ports = {\n"
            "    Mdl_basics_deep_ast.port_nin = 1; port_nout = 1;\n"
            "  };\n"
            "  port_enable = false;\n"
            "  port_trigger = false;\n"
            "  port_ifaction = false;\n"
            "  port_state = false;\n"
            "  number_of_implicit_ports = {\n"
            "    Mdl_basics_deep_ast.port_niin = 0; port_niout = 0;\n"
            "  };\n"
            "}");
  // A record as a constructor's argument follows a plain space.
  EXPECT_EQ(show(PD::print_deep_color, D::deep_color{D::Deep_rgb{{0.5, 0.0, 0.0}}}),
            "Mdl_basics_deep_ast.Deep_rgb {\n"
            "  Mdl_basics_deep_ast.red = 0.500000; green = 0.000000; blue = 0.000000;\n"
            "}");
}

TEST(DeepPrint, BindingTablesPrintWholeBindings) {
  D::deep_binding_table table;
  // An empty table prints as "{||}", and as a field value it follows a plain space.
  EXPECT_EQ(show(PD::print_deep_binding_table, table), "{||}");
  EXPECT_EQ(show_at(PD::printer_deep_binding_table, context::Context_field, table), "x {||}");
  // Each entry is printed as its key => the whole binding record, key included.
  table.add(ident("a"), D::deep_binding{ident("a"), D::Deep_int{"1"}});
  EXPECT_EQ(show(PD::print_deep_binding_table, table),
            "{|\n"
            "  Ident.Ident \"a\" => {\n"
            "    Binding.\n"
            "    bound_ident = Ident.Ident \"a\";\n"
            "    bound_value = Mdl_basics_deep_ast.Deep_int \"1\";\n"
            "  };\n"
            "|}");
  // The configuration bindings map an identifier to a value.
  M::deep_environment environment;
  environment.add(ident("a"), D::Deep_int{"1"});
  // Adding the same key twice keeps both entries, printed in insertion order.
  environment.add(ident("a"), D::Deep_int{"2"});
  EXPECT_EQ(show(PM::print_deep_environment, environment),
            "{|\n"
            "  Ident.Ident \"a\" => Mdl_basics_deep_ast.Deep_int \"1\";\n"
            "  Ident.Ident \"a\" => Mdl_basics_deep_ast.Deep_int \"2\";\n"
            "|}");
}

TEST(DeepPrint, MaskStyles) {
  const std::vector<std::pair<D::deep_mask_parameter_style, std::string>> cases = {
      {D::Deep_mask_parameter_edit{}, "Mdl_basics_deep_ast.Deep_mask_parameter_edit"},
      {D::Deep_mask_parameter_checkbox{}, "Mdl_basics_deep_ast.Deep_mask_parameter_checkbox"},
      {D::Deep_mask_parameter_min{}, "Mdl_basics_deep_ast.Deep_mask_parameter_min"},
      {D::Deep_mask_parameter_max{}, "Mdl_basics_deep_ast.Deep_mask_parameter_max"},
      {D::Deep_mask_parameter_promote{}, "Mdl_basics_deep_ast.Deep_mask_parameter_promote"},
      {D::Deep_mask_parameter_popup{}, "Mdl_basics_deep_ast.Deep_mask_parameter_popup []"},
      {D::Deep_mask_parameter_unidt{text("(3)")},
       "Mdl_basics_deep_ast.Deep_mask_parameter_unidt (Ast_types.Mdl_text \"(3)\")"},
      {D::Deep_mask_parameter_popup{{D::Item_int{1}, D::Item_text{text("a")}}},
       "Mdl_basics_deep_ast.Deep_mask_parameter_popup [\n"
       "  Mdl_basics_deep_ast.Item_int 1;\n"
       "  Mdl_basics_deep_ast.Item_text (Ast_types.Mdl_text \"a\");\n"
       "]"},
  };
  // A popup with an empty list prints "[]" after the constructor, while a non-empty one breaks one
  // item per line.
  for (const auto& [style, expected] : cases) EXPECT_EQ(show(PD::print_deep_mask_parameter_style, style), expected);
  // Constants and constructors with arguments are numbered apart.
  EXPECT_EQ(describe::constructor_number(D::deep_mask_parameter_style{D::Deep_mask_parameter_promote{}}), 4u);
  EXPECT_EQ(describe::constructor_number(D::deep_mask_parameter_style{D::Deep_mask_parameter_popup{}}), 0u);
  EXPECT_EQ(describe::constructor_number(D::deep_mask_parameter_style{D::Deep_mask_parameter_unidt{}}), 1u);
  EXPECT_EQ(show(PD::print_deep_mask_parameter_evaluation, D::deep_mask_parameter_evaluation::Eval),
            "Mdl_basics_deep_ast.Eval");
}

TEST(DeepPrint, Stateflow) {
  EXPECT_EQ(show(PS::print_deep_stateflow_event_trigger,
                 S::deep_stateflow_event_trigger{S::Deep_event_trigger_ident{ident("name")}}),
            "Mdl_stateflow_deep_ast.Deep_event_trigger_ident (Ident.Ident \"name\")");
  EXPECT_EQ(show(PS::print_deep_stateflow_data_scope, S::deep_stateflow_data_scope{S::Deep_scope_data_string{"x"}}),
            "Mdl_stateflow_deep_ast.Deep_scope_data_string \"x\"");
  EXPECT_EQ(
      show(PS::print_deep_stateflow_state_type, S::deep_stateflow_state_type{S::Deep_state_type_string{text("X")}}),
      "Mdl_stateflow_deep_ast.Deep_state_type_string (Ast_types.Mdl_text \"X\")");
  EXPECT_EQ(show(PS::print_deep_stateflow_section, S::deep_stateflow_section{}),
            "Mdl_stateflow_deep_ast.Deep_stateflow_section []");
  // A model's Stateflow part prints as a Deep_stateflow_section.
  EXPECT_EQ(show(PM::print_deep_model_stateflow, M::deep_model_stateflow{}),
            "Mdl_stateflow_deep_ast.Deep_stateflow_section []");

  // An intersection of seven integers and one float, each kept as its text.
  const S::deep_intersection x{Mdl_ast::Stateflow_int{"0"}, Mdl_ast::Stateflow_int{"1"},    Mdl_ast::Stateflow_int{"2"},
                               Mdl_ast::Stateflow_int{"3"}, Mdl_ast::Stateflow_int{"4"},    Mdl_ast::Stateflow_int{"5"},
                               Mdl_ast::Stateflow_int{"6"}, Mdl_ast::Stateflow_float{"7.5"}};
  // The source end has no id and the destination has id 2; the other slots are empty or default.
  S::deep_stateflow_transition t{1, {}, {}, {}, {std::nullopt, x}, {2, x}, {}, {}};
  std::string printed = show(PS::print_deep_stateflow_transition, t);
  EXPECT_NE(printed.find("deep_transition_type = None;"), std::string::npos) << printed;
  EXPECT_NE(printed.find("src_id = None;"), std::string::npos) << printed;
  EXPECT_NE(printed.find("dst_id = Some 2;"), std::string::npos) << printed;
  EXPECT_NE(printed.find("deep_transition_binding_table = {||};"), std::string::npos) << printed;
  // With a transition type set, the field line becomes one column too long and breaks before Some.
  t.deep_transition_type = S::Deep_transition_type_sub{};
  printed = show(PS::print_deep_stateflow_transition, t);
  // One column too long for the line: the field breaks before Some.
  EXPECT_NE(printed.find("\n  deep_transition_type =\n    Some Mdl_stateflow_deep_ast.Deep_transition_type_sub;\n"),
            std::string::npos)
      << printed;
  const std::string intersection = show(PS::print_deep_intersection, x);
  std::size_t at = 0;
  // Each field is searched from the position of the previous match, so the fields must appear in
  // this order.
  for (const char* field : {"Mdl_stateflow_deep_ast.", "i0 = Mdl_ast.Stateflow_int \"0\";",
                            "i1 =", "i2 =", "i3 =", "i4 =", "i5 =", "i6 =", "i7 = Mdl_ast.Stateflow_float \"7.5\";"}) {
    at = intersection.find(field, at);
    ASSERT_NE(at, std::string::npos) << field << " in\n" << intersection;
  }
}

// The column of the line holding `needle`, counted in leading spaces; npos when it is missing.
std::size_t indentation_of(const std::string& printed, const std::string& needle) {
  std::istringstream lines(printed);
  std::string line;
  // Returns the number of leading spaces of the first line containing the needle.
  while (std::getline(lines, line))
    if (line.find(needle) != std::string::npos) return line.find_first_not_of(' ');
  return std::string::npos;
}

S::deep_stateflow_state state(std::int64_t id, S::deep_stateflow_states sub) {
  // An Or state labelled "s" holding the given substates; the other fields stay value-initialised.
  S::deep_stateflow_state s{};
  s.deep_state_id = id;
  s.deep_state_type = S::Deep_state_type_or{};
  s.deep_state_label_string = text("s");
  s.deep_stateflow_state_states = std::move(sub);
  return s;
}

TEST(DeepPrint, AStateTreePrintsNested) {
  S::deep_stateflow_chart chart{};
  chart.deep_chart_id = 1;
  chart.deep_chart_name = name("c");
  // Three states nested one inside the other, with ids 11, 22 and 33.
  chart.deep_stateflow_chart_states = {state(11, {state(22, {state(33, {})})})};
  const std::string printed = show(PS::print_deep_stateflow_chart, chart);
  const std::size_t first = indentation_of(printed, "deep_state_id = 11;");
  const std::size_t second = indentation_of(printed, "deep_state_id = 22;");
  const std::size_t third = indentation_of(printed, "deep_state_id = 33;");
  ASSERT_NE(third, std::string::npos) << printed;
  // Each deeper state is printed further indented than its parent.
  EXPECT_LT(first, second) << printed;
  EXPECT_LT(second, third) << printed;
  EXPECT_NE(printed.find("deep_stateflow_state_states = [];"), std::string::npos) << printed;
  // Only the innermost state has no substates, so the empty-list text appears exactly once: its
  // first and last positions coincide.
  EXPECT_EQ(printed.find("deep_stateflow_state_states = [];"), printed.rfind("deep_stateflow_state_states = [];"));
  EXPECT_NE(printed.find("deep_stateflow_chart_datas = [];"), std::string::npos) << printed;
  EXPECT_NE(printed.find("deep_chart_type = None;"), std::string::npos) << printed;
  EXPECT_NE(printed.find("deep_state_type = Mdl_stateflow_deep_ast.Deep_state_type_or;"), std::string::npos) << printed;
}

}  // namespace
}  // namespace quillon::test::mdl_deep_ast_print_test
