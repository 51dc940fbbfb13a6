// Structural prints of small hand-built trees. The expected texts follow the layout rules of
// the structural printers at the box printer's margin of 78 columns: constructors qualified by
// their module, records in braces with the module before the first field, lists in brackets
// with ";" after each element, and a box that does not fit broken at every one of its breaks.
#include "mdl_file_format/parsing/mdl_ast_print.hpp"

#include <gtest/gtest.h>

#include <string>

#include "basics/format.hpp"
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast_print.hpp"

namespace quillon::test::mdl_ast_print_test {
namespace {
using namespace quillon::Mdl_ast;
namespace F = Mdl_ast_functions;
namespace P = Mdl_ast_print;
namespace PP = Mdl_parsing_ast_print;

template <class Print, class V>
std::string show(Print print, const V& v) {
  return Format::asprintf("%a", print, v);
}
Ast_types::mdl_name name(const char* s) { return Ast_types::mdl_name_of_string(s); }

TEST(MdlAstPrint, NamesValuesAndBindings) {
  EXPECT_EQ(show(P::print_model_value, model_value{Value_simple{Float{"1.0"}}}),
            "Mdl_ast.Value_simple (Mdl_ast.Float \"1.0\")");
  EXPECT_EQ(show(P::print_model_value, model_value{Value_vector{}}), "Mdl_ast.Value_vector []");
  EXPECT_EQ(show(P::print_simple_value, simple_value{String{"a\"b'c\\d"}}), "Mdl_ast.String \"a\\\"b\\'c\\\\d\"");
  EXPECT_EQ(show(P::print_connection_type, connection_type::Src_dest), "Mdl_ast.Src_dest");
  EXPECT_EQ(show(P::print_array_type, array_type{Handle{}}), "Mdl_ast.Handle");
  EXPECT_EQ(show(P::print_object_id, object_id{"configSetInfo.xml", 2}), "\"configSetInfo.xml\", 2");
  // Too long for one line: the constructor's box breaks after its opening parenthesis and
  // before its closing one; the arguments fit on the line between.
  const configuration_longident ab = Configuration_ldot{F::make_configuration_longident("a"), F::make_ident("b")};
  EXPECT_EQ(show(P::print_configuration_longident, ab),
            "Mdl_ast.Configuration_ldot (\n"
            "  Mdl_ast.Configuration_lident (Ident.Ident \"a\"), Ident.Ident \"b\"\n"
            ")");
  // A record that breaks: the brace on its own line, the module, one field per line.
  const binding gain = F::make_binding(F::make_ident("Gain"), model_value{Value_simple{Float{"1.0"}}});
  EXPECT_EQ(show(P::print_binding, gain),
            "{\n"
            "  Binding.\n"
            "  bound_ident = Ident.Ident \"Gain\";\n"
            "  bound_value = Mdl_ast.Value_simple (Mdl_ast.Float \"1.0\");\n"
            "}");
}

TEST(MdlAstPrint, DefaultsFontsAndColours) {
  EXPECT_EQ(show(P::print_block_graphical_default,
                 block_graphical_default{Block_font_and_color{Font_item{Font_size{10}}}}),
            "Mdl_ast.Block_font_and_color (Mdl_ast.Font_item (Mdl_ast.Font_size 10))");
  EXPECT_EQ(show(P::print_line_graphical_default, line_graphical_default{Line_zorder_item{"3"}}),
            "Mdl_ast.Line_zorder_item \"3\"");
  EXPECT_EQ(show(P::print_annotation_graphical_default,
                 annotation_graphical_default{Horizontal_alignment{horizontal_alignment::Alignment_Center}}),
            "Mdl_ast.Horizontal_alignment Mdl_ast.Alignment_Center");
  EXPECT_EQ(show(P::print_annotation_graphical_default,
                 annotation_graphical_default{Tex_mode{Ast_types::mdl_bool_of_string("off")}}),
            "Mdl_ast.Tex_mode (Ast_types.Mdl_bool \"off\")");
  // The generic form prints its parameter with the printer it is given.
  const auto angle = [](Og_printer::context c, Format::formatter& f, const std::string& s) {
    Og_printer::layout::atom(c, f, "<" + s + ">");
  };
  const poly_annotation_graphical_default<std::string> item = Font_and_color<std::string>{"red"};
  EXPECT_EQ(Format::asprintf("%t", [&](Format::formatter& f) { P::print_poly_annotation_graphical_default(angle, f, item); }),
            "Mdl_ast.Font_and_color <red>");
}

TEST(MdlAstPrint, ModelSectionParts) {
  EXPECT_EQ(show(P::print_model_workspace, model_workspace{}), "None");
  EXPECT_EQ(show(P::print_model_workspace, model_workspace{{Workspace_data_mcode{String{"x=1"}}}}),
            "Some [ Mdl_ast.Workspace_data_mcode (Mdl_ast.String \"x=1\"); ]");
  EXPECT_EQ(show(P::print_workspace_data_source_type, workspace_data_source_type::MAT_File), "Mdl_ast.MAT_File");
  // A record as a constructor's argument lives in the constructor's box.
  EXPECT_EQ(show(P::print_matdata_section, matdata_section{Matdata_section{{3, {}}}}),
            "Mdl_ast.Matdata_section {\n"
            "  Mdl_ast.matdata_num_records = 3; matdata_records = [];\n"
            "}");
}

TEST(MdlAstPrint, LinesAndAnnotations) {
  EXPECT_EQ(show(P::print_port_value, port_value{Port_trigger{}}), "Mdl_ast.Port_trigger");
  EXPECT_EQ(show(P::print_port_value, port_value{Port_lconn{Ast_types::mdl_port_number_of_int(2)}}),
            "Mdl_ast.Port_lconn (Ast_types.Mdl_port_number 2)");
  EXPECT_EQ(show(P::print_position, position{10, -20}), "[ 10; -20; ]");
  // Two payloads print as a pair.
  const block_sid sid = Sid_compound{Sid_ref{1, Sid_child{2, Sid_natural{3}}}};
  EXPECT_EQ(show(P::print_block_sid, sid),
            "Mdl_ast.Sid_compound (\n"
            "  Mdl_ast.Sid_ref (1, Mdl_ast.Sid_child (2, Mdl_ast.Sid_natural 3))\n"
            ")");
  EXPECT_EQ(show(P::print_points, points{Array<std::int64_t>{1, 2}, Array<std::int64_t>{}}), "[| [| 1; 2; |]; [||]; |]");
}

TEST(MdlAstPrint, BlocksAndSections) {
  const block b = Block{{Block_type{Mdl_block_types::block_type::Gain}, Block_name{name("G")}}};
  EXPECT_EQ(show(P::print_block, b),
            "Mdl_ast.Block [\n"
            "  Mdl_ast.Block_type Mdl_block_types.Gain;\n"
            "  Mdl_ast.Block_name (Ast_types.Mdl_name \"G\");\n"
            "]");
  EXPECT_EQ(show(P::print_array_item, array_item{Array_vendor_configset{Simulink{}, {}}}),
            "Mdl_ast.Array_vendor_configset (Mdl_ast.Simulink, [])");
  EXPECT_EQ(show(P::print_block_vendor, block_vendor{Ui{F::make_ident("X")}, F::longident_config_set(), {}}),
            show(P::print_vendor_binding, vendor_binding{Ui{F::make_ident("X")}, F::longident_config_set(), {}}));
}

TEST(MdlAstPrint, SimulinkFile) {
  const simulink_file file{"lib.mdli", Interface{interface{F::make_ident("lib"), {}}}};
  EXPECT_EQ(show(P::print_simulink_file, file),
            "\"lib.mdli\",\n"
            "Mdl_ast.Interface {\n"
            "  Mdl_ast.interface_ident = Ident.Ident \"lib\"; interface_blocks = [];\n"
            "}");
}

TEST(MdlAstPrint, StateflowSection) {
  EXPECT_EQ(show(P::print_stateflow_item, stateflow_item{Stateflow_execution_order{-1}}),
            "Mdl_ast.Stateflow_execution_order (-1)");
  EXPECT_EQ(show(P::print_stateflow_item, stateflow_item{Stateflow_src{{Stateflow_src_dst_ref{12}}}}),
            "Mdl_ast.Stateflow_src [ Mdl_ast.Stateflow_src_dst_ref 12; ]");
  EXPECT_EQ(show(P::print_stateflow_instance, stateflow_instance{5, name("c"), 1, 2}),
            "{\n"
            "  Mdl_ast.\n"
            "  stateflow_instance_id = 5;\n"
            "  stateflow_instance_name = Ast_types.Mdl_name \"c\";\n"
            "  stateflow_instance_machine_ref = 1;\n"
            "  stateflow_instance_chart_ref = 2;\n"
            "}");
}

TEST(MdlParsingAstPrint, FlatStateflowItems) {
  EXPECT_EQ(show(PP::print_mdl_stateflow_item, Mdl_parsing_ast::mdl_stateflow_item{Mdl_parsing_ast::Mdl_stateflow_id{9}}),
            "Mdl_parsing_ast.Mdl_stateflow_id 9");
  EXPECT_EQ(show(PP::print_stateflow_chart_ref, Mdl_parsing_ast::stateflow_chart_ref{-4}), "-4");
  EXPECT_EQ(show(PP::print_stateflow_tree_node, Mdl_parsing_ast::stateflow_tree_node{2, 4, 0, 9}),
            "{\n"
            "  Mdl_parsing_ast.\n"
            "  tree_node_parent_ref = 2;\n"
            "  tree_node_first_child_ref = 4;\n"
            "  tree_node_prev_ref = 0;\n"
            "  tree_node_next_ref = 9;\n"
            "}");
  // The model tree's generic printers take the flat section's printer.
  const Mdl_ast::poly_implementation_section_item<Mdl_parsing_ast::mdl_stateflow_section> item =
      Implementation_stateflow<Mdl_parsing_ast::mdl_stateflow_section>{Mdl_parsing_ast::Mdl_stateflow_section{}};
  EXPECT_EQ(Format::asprintf("%t", [&](Format::formatter& f) {
              P::print_poly_implementation_section_item(PP::printer_mdl_stateflow_section, f, item);
            }),
            "Mdl_ast.Implementation_stateflow (Mdl_parsing_ast.Mdl_stateflow_section [])");
  // The element fits the 76 columns left after the indentation exactly, so it stays on one line.
  const Mdl_parsing_ast::simulink_file file{"m.mdl", Implementation<Mdl_parsing_ast::mdl_stateflow_section>{{item}}};
  EXPECT_EQ(show(PP::print_simulink_file, file),
            "\"m.mdl\",\n"
            "Mdl_ast.Implementation [\n"
            "  Mdl_ast.Implementation_stateflow (Mdl_parsing_ast.Mdl_stateflow_section []);\n"
            "]");
}

}  // namespace
}  // namespace quillon::test::mdl_ast_print_test
