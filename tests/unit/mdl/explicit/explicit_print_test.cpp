// The explicit model's structural printers, its block-type keys and the compiled form of an
// interface table. Layouts too long for one line come from the reference box printer
// (explicit_print_oracle.ml, its output in explicit_print_oracle.out).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unordered_set>

#include "basics/format.hpp"
#include "basics/umarshal.hpp"
#include "basics/unatural_types.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast_print.hpp"
#include "mdl/explicit/mdl_explicit_ast_print.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast_print.hpp"
#include "mdl/explicit/mdl_interface_explicit_ast_print.hpp"

namespace quillon::test::explicit_print_test {
namespace {
namespace BE = Mdl_basics_explicit_ast;
namespace IM = Mdl_implementation_explicit_ast;
namespace IE = Mdl_interface_explicit_ast;
namespace DB = Mdl_basics_deep_ast;
using Og_printer::context;

// Passes print and v together to the "%a" directive of Format::asprintf and returns the text
// printed at the printer's default level.
template <class Print, class V>
std::string show(Print print, const V& v) {
  return Format::asprintf("%a", print, v);
}
// Wraps printer in a lambda that fixes the context c, so one value can be printed at a chosen
// level, such as the argument level, where the layout may gain parentheses.
template <class Printer, class V>
std::string show_at(Printer printer, context c, const V& v) {
  return Format::asprintf("%a", [&](Format::formatter& f, const V& x) { printer(c, f, x); }, v);
}

// The layouts of the reference printer, by name.
std::map<std::string, std::string> oracle() {
  // The file is read again on each call. It holds a run of cases, each a name line followed by its
  // layout lines and closed by a line "=====". With no file the map is empty, and the later calls
  // to at() throw std::out_of_range.
  std::ifstream in(std::string(QUILLON_TEST_DIR) + "/explicit_print_oracle.out");
  std::map<std::string, std::string> cases;
  std::string name, line, text;
  // Each pass of the outer loop reads a name, and the inner loop takes lines up to the separator,
  // which it consumes. For example, "a", "x", "y", "=====" gives cases["a"] == "x\ny", joined with
  // no trailing newline. A name that occurs twice keeps its later text.
  while (std::getline(in, name)) {
    text.clear();
    while (std::getline(in, line) && line != "=====") text += (text.empty() ? "" : "\n") + line;
    cases[name] = text;
  }
  return cases;
}

// A library-reference key made of a source type name and a path. The keys test below shows that
// two such keys are equal only when both parts match.
BE::explicit_block_type reference(const char* type, const char* path) {
  return BE::Explicit_block_reference_type{{Ast_types::Mdl_name{type}, Ast_types::Mdl_path{path}}};
}

// Only the regular input and output counts are set; every other field stays value-initialised, so
// callers set flags such as port_trigger themselves.
DB::deep_ports_description ports(std::int64_t nin, std::int64_t nout) {
  DB::deep_ports_description d{};
  d.number_of_regular_ports = {Unatural_types::to_natural(nin), Unatural_types::to_natural(nout)};
  return d;
}

TEST(ExplicitPrint, OwnTypesPrintWithTheirModule) {
  // A block type of the module's own prints with its constructor qualified by its module, followed
  // by the qualified block-type constant.
  EXPECT_EQ(show(Mdl_basics_explicit_ast_print::print_explicit_block_type,
                 BE::explicit_block_type{BE::Explicit_block_regular_type{Mdl_block_types::block_type::Gain}}),
            "Mdl_basics_explicit_ast.Explicit_block_regular_type Mdl_block_types.Gain");
  const BE::explicit_mask_parameter_value eval = BE::Explicit_mask_parameter_eval{Ast_types::Mdl_text{"x"}};
  EXPECT_EQ(show(Mdl_basics_explicit_ast_print::print_explicit_mask_parameter_value, eval),
            "Mdl_basics_explicit_ast.Explicit_mask_parameter_eval (Ast_types.Mdl_text \"x\")");
  // At the argument level the parentheses make it a few columns too long for one line.
  EXPECT_EQ(show_at(Mdl_basics_explicit_ast_print::printer_explicit_mask_parameter_value, context::Context_argument, eval),
            oracle().at("mask_eval_argument"));
  // An enum case with no payload prints as its qualified constructor alone.
  EXPECT_EQ(show(Mdl_basics_explicit_ast_print::print_explicit_model_body_kind, BE::explicit_model_body_kind::Explicit_library),
            "Mdl_basics_explicit_ast.Explicit_library");
}

TEST(ExplicitPrint, SharedTypesPrintAsTheDeepTypes) {
  // The value is a deep AST value, so its printer uses the Mdl_basics_deep_ast constructor names.
  const BE::explicit_value v = DB::Deep_int{"3"};
  EXPECT_EQ(show(Mdl_basics_explicit_ast_print::print_explicit_value, v), "Mdl_basics_deep_ast.Deep_int \"3\"");
  // Built from a value, the sample time is the present case of an option and prints as Some, with
  // the inner value parenthesised.
  const BE::explicit_system_sample_time t = v;
  EXPECT_EQ(show(Mdl_basics_explicit_ast_print::print_explicit_system_sample_time, t),
            "Some (Mdl_basics_deep_ast.Deep_int \"3\")");
  // The quote in the identifier comes out escaped with a backslash inside the printed string
  // literal.
  EXPECT_EQ(show(Mdl_basics_explicit_ast_print::print_explicit_mask_parameter_ident, Ident::ident{"a'b"}),
            "Ident.Ident \"a\\'b\"");
}

TEST(ExplicitPrint, TablesListsAndArrays) {
  // Empty tables print as {||} and empty returns arrays as [||].
  EXPECT_EQ(show(Mdl_interface_explicit_ast_print::print_explicit_interface_block_parameters_table,
                 IE::explicit_interface_block_parameters_table{}),
            "{||}");
  IM::explicit_binding_table bindings;
  EXPECT_EQ(show(Mdl_implementation_explicit_ast_print::print_explicit_binding_table, bindings), "{||}");
  EXPECT_EQ(show(Mdl_implementation_explicit_ast_print::print_explicit_matlab_function_returns,
                 IM::explicit_matlab_function_returns{}),
            "[||]");
  const IM::explicit_matlab_function_returns one{
      IM::Explicit_matlab_function_output{{Ast_types::Mdl_name{"y"}, Ast_types::Mdl_text{"1"}}}};
  const std::string printed = show(Mdl_implementation_explicit_ast_print::print_explicit_matlab_function_returns, one);
  // With one element, only the array delimiters at both ends are checked.
  EXPECT_EQ(printed.substr(0, 2), "[|");
  EXPECT_EQ(printed.substr(printed.size() - 2), "|]");
}

TEST(ExplicitPrint, LongValuesBreakAsTheReferencePrinter) {
  const auto golden = oracle();
  using block = IM::explicit_block<int>;
  // One port block with all fields defaulted serves as both the trigger port and the enable port.
  const block port{{}, {}, IM::explicit_block_body{}, false, {}};
  const IM::sub_system_activation<int> both =
      IM::Sub_system_triggered_and_enabled<int>{{IM::explicit_trigger_type::Trigger_rising, port}, port};
  // The port blocks stand as T and E, so that the test shows the nesting of the pair.
  int which = 0;
  // Calls are counted, so the first block printed shows as T and every later one as E. The golden
  // layout therefore also fixes the order: trigger before enable.
  const auto stand_in = [&which](context c, Format::formatter& f, const block&) {
    Og_printer::layout::atom(c, f, which++ == 0 ? "T" : "E");
  };
  const std::string printed = Format::asprintf(
      "%a", [&](Format::formatter& f, const IM::sub_system_activation<int>& v) {
        // for_type<block> replaces the printer of block values with the lambda above for this one
        // print. Everything else about sub_system_activation prints normally at the plain level.
        Og_printer::with(Og_printer::for_type<block>(stand_in))(context::Context_plain, f, v);
      },
      both);
  EXPECT_EQ(printed, golden.at("triggered_and_enabled"));

  const IM::explicit_connection_points absolute =
      IM::Explicit_absolute_points{{1, -2}, {DB::deep_point{3, 4}}};
  EXPECT_EQ(show(Mdl_implementation_explicit_ast_print::print_explicit_connection_points, absolute),
            golden.at("absolute_points"));

  // One input and two outputs, plus a trigger port; the printed record spans several lines.
  DB::deep_ports_description d = ports(1, 2);
  d.port_trigger = true;
  EXPECT_EQ(show(Mdl_interface_explicit_ast_print::print_explicit_interface_block,
                 IE::explicit_interface_block{IE::explicit_interface_block_desc::Ebi_primitive, d, {}}),
            golden.at("interface_block"));
}

TEST(ExplicitBlockType, KeysCompareAndHashByStructure) {
  const BE::explicit_block_type a = reference("Src", "lib/a");
  const BE::explicit_block_type a2 = reference("Src", "lib/a");
  const BE::explicit_block_type b = reference("Src", "lib/b");
  const BE::explicit_block_type gain = BE::Explicit_block_regular_type{Mdl_block_types::block_type::Gain};
  // a2 is built separately from a, so equality is by content, not identity. A change of path, or a
  // different alternative of the variant, makes the keys unequal.
  EXPECT_EQ(a, a2);
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a == gain);
  // Equal keys must hash alike for the table lookup of a2 to find the row stored under a.
  EXPECT_EQ(describe::hash_value(a), describe::hash_value(a2));
  IE::explicit_interface_block_table table;
  table.add(a, {});
  table.add(gain, {});
  EXPECT_TRUE(table.mem(a2));
  EXPECT_FALSE(table.mem(b));
}

TEST(SharedTable, EveryHolderSeesABindingAddedLater) {
  IM::explicit_binding_table table;
  // The holder keeps its binding table behind a handle, as the -> on table shows. The copy made on
  // the next line therefore reaches the same table, not a snapshot of it.
  IM::explicit_block_all_bindings first{table, {}, {}, {}};
  const IM::explicit_block_all_bindings later = first;  // the next stage's copy of the block
  const Ident::ident port{"Port"};
  // The binding is added through first after the copy was made, yet both later and the original
  // table see it.
  first.explicit_block_parameters->add(port, {port, DB::Deep_int{"1"}});
  EXPECT_TRUE(later.explicit_block_parameters->mem(port));
  EXPECT_TRUE(table->mem(port));
}

// A compiled interface read back is the interface written, tables and their order included;
// every cut, and every changed byte, is refused as a damaged file.
TEST(CompiledInterface, RoundTripsAndRefusesEveryDamage) {
  // Version, identifier, source name and an initially empty block table.
  IE::explicit_interface interface{"1.0.0", Ident::ident{"lib"}, "lib.mdli", {}};
  IE::explicit_interface_block_parameters_table parameters;
  // Two parameters added in this order; the round trip must keep it.
  parameters.add(Ident::ident{"Gain"}, Mdl_deep_ast::deep_interface_block_parameter_type::Parameter_type_matrix);
  parameters.add(Ident::ident{"Port"}, Mdl_deep_ast::deep_interface_block_parameter_type::Parameter_type_string);
  interface.ei_table.add(reference("Src", "lib/a"), {IE::explicit_interface_block_desc::Ebi_sub_system, ports(1, 1), {}});
  interface.ei_table.add(BE::Explicit_block_regular_type{Mdl_block_types::block_type::Gain},
                         {IE::explicit_interface_block_desc::Ebi_primitive, ports(1, 1), parameters});
  // The kind tag "mdlio" is written into the bytes, and reading must give the same tag.
  const std::string bytes = Umarshal::to_bytes("mdlio", interface);
  const auto back = Umarshal::of_bytes<IE::explicit_interface>("mdlio", bytes, "lib.mdlio");
  EXPECT_EQ(back, interface);
  // Equal printed forms as well as equal values.
  EXPECT_EQ(show(Mdl_interface_explicit_ast_print::print_explicit_interface, back),
            show(Mdl_interface_explicit_ast_print::print_explicit_interface, interface));
  // Another kind of whole-value file is refused too.
  EXPECT_THROW(Umarshal::of_bytes<IE::explicit_interface>("mdlio", Umarshal::to_bytes("mdlo", interface), "x"),
               Umarshal::Error);
  // Every strict prefix, the empty one included, must throw. The << n names the failing length in
  // the test output.
  for (std::size_t n = 0; n < bytes.size(); ++n)
    EXPECT_THROW(Umarshal::of_bytes<IE::explicit_interface>("mdlio", bytes.substr(0, n), "x"), Umarshal::Error) << n;
  // XOR with the nonzero mask 0x5a changes each byte in turn, one at a time, and every such copy
  // must be refused.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string damaged = bytes;
    damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    EXPECT_THROW(Umarshal::of_bytes<IE::explicit_interface>("mdlio", damaged, "x"), Umarshal::Error) << i;
  }
}

}  // namespace
}  // namespace quillon::test::explicit_print_test
