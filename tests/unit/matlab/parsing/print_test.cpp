// The structural printers of the tree: descriptions, and a whole node broken over lines.
#include <gtest/gtest.h>

#include "basics/format.hpp"
#include "matlab/parsing/ast_node_print.hpp"
#include "matlab/parsing/mtlb_ast_print.hpp"
#include "matlab/parsing/mtlb_location_print.hpp"
#include "tree_builders.hpp"

namespace quillon::test::print_test {
namespace {
using namespace quillon::Mtlb_ast;

// Each description printer is passed to "%a" with its value, and every constructor prints with its
// "Mtlb_ast." qualifier. A negative integer prints in parentheses, so Comma{-1} gives "Comma
// (-1)". A double-quoted word text escapes the double quote, the single quote and the backslash
// alike. A compare description prints as its pair, and a word list as "[ ...; ]" with each item
// ended by ";".
TEST(MtlbAstPrint, DescriptionsWithoutNodes) {
  const std::pair<std::string, std::string> cases[] = {
      {Format::asprintf("%a", Mtlb_ast_print::print_parsing, parsing::ParsingMtlb), "Mtlb_ast.ParsingMtlb"},
      {Format::asprintf("%a", Mtlb_ast_print::print_mtlb_constant, mtlb_constant{Num{"1.5e3"}}), "Mtlb_ast.Num \"1.5e3\""},
      {Format::asprintf("%a", Mtlb_ast_print::print_sep_desc, sep_desc{Semi{3}}), "Mtlb_ast.Semi 3"},
      {Format::asprintf("%a", Mtlb_ast_print::print_sep_desc, sep_desc{Comma{-1}}), "Mtlb_ast.Comma (-1)"},
      {Format::asprintf("%a", Mtlb_ast_print::print_wcmds_desc, wcmds_desc{DQ{"a\"b'c\\"}}),
       "Mtlb_ast.DQ \"a\\\"b\\'c\\\\\""},
      {Format::asprintf("%a", Mtlb_ast_print::print_endfun_desc, endfun_desc::Eof_fun), "Mtlb_ast.Eof_fun"},
      {Format::asprintf("%a", Mtlb_ast_print::print_compare_desc, compare_desc{op_compare_desc::Le, "<="}),
       "Mtlb_ast.Le, \"<=\""},
      {Format::asprintf("%a", Mtlb_ast_print::print_word_list_desc, word_list_desc{SQ{"on"}, DQ{"x"}}),
       "[ Mtlb_ast.SQ \"on\"; Mtlb_ast.DQ \"x\"; ]"},
      {Format::asprintf("%a", Mtlb_ast_print::print_expr_desc, expr_desc{Empty{}}), "Mtlb_ast.Empty"},
      {Format::asprintf("%a", Mtlb_ast_print::print_arg_desc, arg_desc{ArgTilde{}}), "Mtlb_ast.ArgTilde"},
  };
  // EXPECT_EQ does not stop the test, so the loop checks every case and reports each mismatch with
  // both strings.
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

// A node is a record qualified "Ast_node.", its span one qualified "Mtlb_location."; too long for
// one line, the records open one field per line, and each position still fits on its own.
TEST(MtlbAstPrint, NodeOverSeveralLines) {
  // The default builder gives each node parsing::ParsingMtlb and the dummy span, which is why
  // every expected position below has an empty file name and zeros.
  const test::builder parsed;
  const std::string expected =
      "{\n"
      "  Ast_node.\n"
      "  ast_loc = {\n"
      "    Mtlb_location.\n"
      "    loc_beg = { pos_fname = \"\"; pos_lnum = 0; pos_bol = 0; pos_cnum = 0; };\n"
      "    loc_end = { pos_fname = \"\"; pos_lnum = 0; pos_bol = 0; pos_cnum = 0; };\n"
      "  };\n"
      "  ast_desc = \"x\";\n"
      "  ast_info = Mtlb_ast.ParsingMtlb;\n"
      "}";
  // The identifier printer must match the generic node printer when that printer is given the
  // default printers for identifier_desc and info.
  EXPECT_EQ(Format::asprintf("%a", Mtlb_ast_print::print_identifier, parsed.ident("x")), expected);
  const auto node_printer = Ast_node_print::print_ast_node(Og_printer::printer<identifier_desc>,
                                                           Og_printer::printer<info>, parsed.ident("x"));
  // "%t" takes the already-bound printer as its only argument, while "%a" above takes the printer
  // and the value separately.
  EXPECT_EQ(Format::asprintf("%t", node_printer), expected);

  // The node printer prints the description and the information with the printers it is given.
  const auto hidden = [](Og_printer::context c, Format::formatter& f, const info&) { Og_printer::layout::atom(c, f, "<info>"); };
  // Only the info printer is replaced, so the description still prints as "x" and the info field
  // shows "<info>".
  const auto custom = Ast_node_print::print_ast_node(Og_printer::printer<identifier_desc>, hidden, parsed.ident("x"));
  const std::string with_hidden = Format::asprintf("%t", custom);
  // Only the tail of the output is searched, because the span part is the same as in the expected
  // text above.
  EXPECT_NE(with_hidden.find("\n  ast_desc = \"x\";\n  ast_info = <info>;\n}"), std::string::npos) << with_hidden;

  // The empty information of a rewritten tree.
  const test::builder rewritten{info{}};
  // A builder holding info{} stands for a rewritten tree, and its information prints as "()".
  const std::string tail = Format::asprintf("%a", Mtlb_ast_print::print_identifier, rewritten.ident("x"));
  EXPECT_NE(tail.find("\n  ast_info = ();\n}"), std::string::npos) << tail;
}

TEST(MtlbAstPrint, SpansAndPositions) {
  // A single position fits on one line, with its fields printed in the order the constructor takes
  // them: "a.m", then 2, 5, 9.
  EXPECT_EQ(Format::asprintf("%a", Mtlb_location_print::print_position, Mtlb_location::position{"a.m", 2, 5, 9}),
            "{ pos_fname = \"a.m\"; pos_lnum = 2; pos_bol = 5; pos_cnum = 9; }");
  const std::string span = Format::asprintf("%a", Mtlb_location_print::print_t, Mtlb_location::dummy_loc());
  // rfind from index 0 only checks that the output opens with the qualified record laid out over
  // several lines, and leaves the rest of the layout unchecked.
  EXPECT_EQ(span.rfind("{\n  Mtlb_location.\n  loc_beg = {", 0), 0u) << span;
}

}  // namespace
}  // namespace quillon::test::print_test
