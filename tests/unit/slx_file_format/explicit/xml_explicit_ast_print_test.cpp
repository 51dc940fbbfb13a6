// Structural prints of the explicit SLX tree: the forms that reach messages, derived by hand from
// the printer convention, and a whole small block diagram whose layout comes from the reference
// box printer (dump_oracle/).
#include "slx_file_format/explicit/xml_explicit_ast_print.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "basics/format.hpp"
#include "mdl_file_format/parsing/mdl_ast_functions.hpp"

namespace quillon::test::xml_explicit_ast_print_test {
namespace {

namespace X = Xml_explicit_ast;
namespace P = Xml_explicit_ast_print;
namespace F = Mdl_ast_functions;
using Og_printer::context;

// Prints a value through %a with its printer at the default priority.
template <class Print, class V>
std::string show(Print print, const V& v) {
  return Format::asprintf("%a", print, v);
}
// The printer at a priority other than 0.
template <class Printer, class V>
std::string show_at(Printer printer, context c, const V& v) {
  // Calls the printer directly with the given context inside a box; Context_argument wraps the
  // dimension in parentheses with a leading blank, as in " (2, 2)".
  return Format::asprintf("@[%t@]", [&](Format::formatter& f) { printer(c, f, v); });
}

X::explicit_binding binding(const std::string& name, X::explicit_document_value v) {
  return F::make_binding(F::make_ident(name), std::move(v));
}
X::explicit_document_value ddv(const std::string& s) { return X::Ddv{s}; }
Ast_types::mdl_name name(const std::string& s) { return Ast_types::mdl_name_of_string(s); }
// Every SID built here is a compound natural, for instance Sid_compound (Sid_natural 1).
Mdl_ast::block_sid sid(std::int64_t n) { return Mdl_ast::Sid_compound{Mdl_ast::Sid_natural{n}}; }

// These are the printed forms that appear inside converter error messages, each prefixed by its
// module name.
TEST(XmlExplicitAstPrint, ValuesInMessages) {
  EXPECT_EQ(show(P::print_parameter_class, X::parameter_class::Double), "Xml_explicit_ast.Double");
  EXPECT_EQ(show(P::print_explicit_dimension, X::explicit_dimension{2, 2}), "2, 2");
  EXPECT_EQ(show_at(P::printer_explicit_dimension, context::Context_argument, X::explicit_dimension{2, 2}),
            " (2, 2)");
  EXPECT_EQ(show(P::print_explicit_document_value, ddv("x")), "Xml_explicit_ast.Ddv \"x\"");
  EXPECT_EQ(show(P::print_explicit_document_value, X::explicit_document_value{X::Ddv_classified{X::parameter_class::Double, "3"}}),
            "Xml_explicit_ast.Ddv_classified (Xml_explicit_ast.Double, \"3\")");
  // A double quote, an apostrophe and a backslash are each escaped with a backslash in the printed
  // string.
  EXPECT_EQ(show(P::print_explicit_document_value, ddv("a\"b'c\\d")), "Xml_explicit_ast.Ddv \"a\\\"b\\'c\\\\d\"");
  EXPECT_EQ(show(P::print_explicit_encoding, X::explicit_encoding{X::Encoding{"koi8-r"}}),
            "Xml_explicit_ast.Encoding \"koi8-r\"");
  EXPECT_EQ(show(P::print_explicit_data_id, X::explicit_data_id{7}), "Xml_explicit_ast.Explicit_data_id 7");
}

// An empty list prints as "[]" and an absent optional as "None"; a record prints on one line when
// it fits and otherwise puts one field per line.
TEST(XmlExplicitAstPrint, EmptyListsAndAbsentFields) {
  EXPECT_EQ(show(P::print_explicit_bindings, X::explicit_bindings{}), "[]");
  EXPECT_EQ(show(P::print_explicit_object_items, X::explicit_object_items{}), "[]");
  EXPECT_EQ(show(P::print_explicit_model_workspace, X::explicit_model_workspace{}), "None");
  // Only the id is set, so every optional field prints None and the item list prints [].
  const X::explicit_object object{{"simulink/blockdiagram.xml", 3}, {}, {}, {}, {}, {}, {}};
  EXPECT_EQ(show(P::print_explicit_object, object),
            "{\n"
            "  Xml_explicit_ast.\n"
            "  explicit_object_id = \"simulink/blockdiagram.xml\", 3;\n"
            "  explicit_object_class_name = None;\n"
            "  explicit_object_prop_name = None;\n"
            "  explicit_object_backup_class = None;\n"
            "  explicit_object_version = None;\n"
            "  explicit_object_reference = None;\n"
            "  explicit_object_items = [];\n"
            "}");
  // The default line fits on one line, while the one with Some Connection is laid out one field
  // per line.
  EXPECT_EQ(show(P::print_explicit_line, X::explicit_line{}),
            "{ Xml_explicit_ast.explicit_line_type = None; explicit_line_items = []; }");
  EXPECT_EQ(show(P::print_explicit_line, X::explicit_line{Mdl_ast::line_type::Connection, {}}),
            "{\n"
            "  Xml_explicit_ast.\n"
            "  explicit_line_type = Some Mdl_ast.Connection;\n"
            "  explicit_line_items = [];\n"
            "}");
  EXPECT_EQ(show(P::print_explicit_target, X::explicit_target{1, {}, {}}),
            "{\n"
            "  Xml_explicit_ast.\n"
            "  explicit_target_id = 1;\n"
            "  explicit_target_name = None;\n"
            "  explicit_target_items = [];\n"
            "}");
}

// A port item prints its constructor name followed by the record it wraps.
TEST(XmlExplicitAstPrint, PortItems) {
  const X::explicit_array empty_array{Mdl_ast::Cell{}, {0, 0}, F::make_ident("p"), {}};
  EXPECT_EQ(show(P::print_explicit_port_item, X::explicit_port_item{X::Explicit_port_array{empty_array}}),
            "Xml_explicit_ast.Explicit_port_array {\n"
            "  Xml_explicit_ast.\n"
            "  explicit_array_type = Mdl_ast.Cell;\n"
            "  explicit_array_dimension = 0, 0;\n"
            "  explicit_array_prop_name = Ident.Ident \"p\";\n"
            "  explicit_array_items = [];\n"
            "}");
  EXPECT_EQ(show(P::print_explicit_port_item, X::explicit_port_item{X::Explicit_port_binding{binding("A", ddv("1"))}}),
            "Xml_explicit_ast.Explicit_port_binding {\n"
            "  Binding.\n"
            "  bound_ident = Ident.Ident \"A\";\n"
            "  bound_value = Xml_explicit_ast.Ddv \"1\";\n"
            "}");
}

// The tree of dump_oracle/oracle.ml: an array holding an array holding an object, a block with a
// port, a subsystem, a branch inside a branch inside a line, and a state and a target without a
// name in a chart in a machine.
X::explicit_blockdiagram small_block_diagram() {
  // A ConfigSet object with version "1.2" and a binding whose value holds an apostrophe, so the
  // golden text covers escaping as well.
  const X::explicit_object config{{"simulink/blockdiagram.xml", 1},
                                  name("Simulink.ConfigSet"),
                                  {},
                                  {},
                                  "1.2",
                                  {},
                                  {X::Explicit_object_binding{binding("Name", ddv("it's"))}}};
  const X::explicit_array inner{Mdl_ast::Handle{}, {1, 1}, F::make_ident("Inner"),
                                {Box<X::Explicit_array_item_object>(X::Explicit_array_item_object{config})}};
  // The outer array holds the inner array, which holds the object, giving the three levels of
  // nesting in the golden layout.
  const X::explicit_array sets{Mdl_ast::Array_type{"Simulink.ConfigSet"}, {1, 1}, F::make_ident("ConfigurationSets"),
                               {Box<X::Explicit_array_array>(X::Explicit_array_array{inner})}};

  const X::explicit_port port{X::Explicit_port_array{{Mdl_ast::Cell{}, {0, 0}, F::make_ident("p"), {}}},
                              X::Explicit_port_binding{binding("PortNumber", ddv("1"))}};
  // The Gain block carries both a binding and a port whose first item is an empty cell array.
  const X::explicit_block gain{Mdl_block_types::block_type::Gain, name("G"), sid(1),
                               {X::Explicit_block_binding{binding("Gain", ddv("2"))}, X::Explicit_block_port{port}}};
  const X::explicit_block subsystem{Mdl_block_types::block_type::SubSystem, name("S"), sid(2),
                                    {Box<X::Explicit_block_system>(X::Explicit_block_system{{}})}};
  const X::explicit_branch inner_branch{Mdl_ast::connection_type::Src_dest,
                                        {X::Explicit_branch_binding{binding("Dst", ddv("2#in:1"))}}};
  // The line holds a binding and a nameless branch that in turn holds inner_branch.
  const X::explicit_line line{Mdl_ast::line_type::Connection,
                              {X::Explicit_line_binding{binding("Src", ddv("1#out:1"))},
                               X::Explicit_line_branch{{{}, {Box<X::Explicit_branch_branch>(
                                                                X::Explicit_branch_branch{inner_branch})}}}}};
  const X::explicit_system root{"[0, 0, 400, 300]", {}, {gain, subsystem}, {line}, {{sid(3), {}}}, {{}}};

  // The section is default-constructed and then filled field by field; fields not set here print
  // at their defaults.
  X::explicit_section section;
  section.explicit_model_configuration = {sets};
  section.explicit_configuration_set.explicit_configuration_set_bindings = {binding("SavedCharacterEncoding", ddv("UTF-8"))};
  section.explicit_block_defaults = {binding("ForegroundColor", ddv("black"))};
  section.explicit_block_parameter_defaults = {
      {Mdl_block_types::block_type::Gain, {binding("Gain", X::Ddv_classified{X::parameter_class::Double, "1"})}}};
  section.explicit_system = root;

  // Chart 2 holds state 3, target 4 and data 5; the state and target are given no name.
  const X::explicit_chart chart{
      2,
      {X::Explicit_chart_item_children{{Box<X::Explicit_child_state>(X::Explicit_child_state{{3, {}}}),
                                        X::Explicit_child_target{{4, {}, {}}},
                                        X::Explicit_child_data{{X::Explicit_data_id{5}, "d", {}}}}}}};
  const X::explicit_machine machine{
      1, {X::Explicit_machine_children{{Box<X::Explicit_child_chart>(X::Explicit_child_chart{chart})}}}};
  const X::explicit_stateflow_section stateflow{{X::Explicit_stateflow_section_machine{machine}}};

  // A UTF-8 encoding, the model and Stateflow implementations in that order, and version "10.1".
  return {X::UTF8{},
          {X::Explicit_implementation_model{section}, X::Explicit_implementation_stateflow{stateflow}},
          "10.1"};
}

TEST(XmlExplicitAstPrint, WholeBlockDiagram) {
  // The file is opened in binary mode so its line endings are compared byte for byte with the
  // printed text.
  std::ifstream in(QUILLON_TEST_DIR "/dump_oracle/golden.txt", std::ios::binary);
  ASSERT_TRUE(in) << "dump_oracle/golden.txt";
  const std::string golden{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The whole printed diagram must equal the golden text exactly.
  EXPECT_EQ(show(P::print_explicit_blockdiagram, small_block_diagram()), golden);
}

}  // namespace
}  // namespace quillon::test::xml_explicit_ast_print_test
