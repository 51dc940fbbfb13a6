// The rewriter: information emptied everywhere, returns given their function's outputs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "basics/format.hpp"
#include "matlab/parsing/mtlb_ast_funs.hpp"
#include "matlab/parsing/mtlb_ast_print.hpp"
#include "matlab/parsing/mtlb_rewrite_ast.hpp"
#include "matlab/parsing/mtlb_to_ast.hpp"
#include "tree_builders.hpp"

namespace quillon::test::rewrite_test {
namespace {
using namespace quillon::Mtlb_ast;
using test::builder;
using test::span;

const builder parsed;
const builder empty{info{}};

const auto root_span = span(1, 0, 200);
const auto f_name = span(2, 9, 10);
const auto g_outputs = span(4, 9, 14);
const auto h_name = span(6, 11, 12);
const auto keyword = span(3, 2, 8);

// return at the top; f without outputs; g with outputs [a, b] and h defined in its body; a
// script block at the top. As read, every return holds EmptyReturn at its keyword; rewritten,
// the outputs of the function around it.
mtlb_ast program(const builder& b, bool rewritten) {
  const auto returning = [&](const return_list& outputs) { return b.ret(rewritten ? outputs : b.no_outputs(keyword)); };
  const return_list top = b.no_outputs(root_span);
  const return_list g_out = b.n(return_list_desc{Return{{b.ident("a", span(4, 10, 11)), b.ident("b", span(4, 12, 13))}}}, g_outputs);
  const expr h = b.function(std::nullopt, b.ident("h", h_name), {b.list({b.line(returning(b.no_outputs(h_name)))})});
  const expr g = b.function(g_out, b.ident("g"),
                            {b.list({b.line(b.stmt(b.assign("a", b.num("1"))), Semi{1}), b.line(returning(g_out))}),
                             b.list({b.line(h)})});
  const expr f = b.function(std::nullopt, b.ident("f", f_name), {b.list({b.line(returning(b.no_outputs(f_name)))})},
                            endfun_desc::End_fun);
  const expr script = b.command_of(SciptFile{b.block({b.list({b.line(returning(top))})})});
  return b.n(mtlb_ast_desc{Ast{{b.list({b.line(returning(top), Comma{1}), b.line(b.comment(" top"))}),
                                b.list({b.line(f)}), b.list({b.line(g)}), b.list({b.line(script)})}}},
             root_span);
}

// No return anywhere: only the information changes.
mtlb_ast plain(const builder& b) {
  const expr loop = b.command_of(LoopCommand{b.n(loop_command_desc{ForCommand{
      b.block({}), b.block({b.list({b.line(b.stmt(b.assign("i", b.parens(b.var("n")))))})}),
      b.block({b.list({b.line(b.n(expr_desc{WordListCmd{b.ident("hold"), b.n(word_list_desc{SQ{"on"}})}}))})})}})});
  return b.n(mtlb_ast_desc{Ast{{b.list({b.line(loop), b.line(b.n(expr_desc{Dcomments{"#"}}), Sep_None{1})}, span(1, 0, 9))}}},
             span(1, 0, 30));
}

std::string printed(const mtlb_ast& t) { return Format::asprintf("%a", Mtlb_ast_print::print_mtlb_ast, t); }

TEST(MtlbRewriteAst, ReturnsGetTheirFunctionsOutputs) {
  const mtlb_ast input = program(parsed, false);
  const mtlb_ast result = Mtlb_rewrite_ast::rewrite_mtlb_ast(input);
  EXPECT_EQ(result, program(empty, true));
  EXPECT_EQ(input, program(parsed, false));  // the input is left alone
  // Every node, the new EmptyReturn nodes included, holds the empty information.
  EXPECT_EQ(printed(result).find("ParsingMtlb"), std::string::npos);
  EXPECT_NE(printed(input).find("ParsingMtlb"), std::string::npos);
}

TEST(MtlbRewriteAst, WithoutReturnOnlyInformationChanges) {
  EXPECT_EQ(Mtlb_rewrite_ast::rewrite_mtlb_ast(plain(parsed)), plain(empty));
  EXPECT_NE(plain(parsed), plain(empty));
}

TEST(MtlbRewriteAst, OperationsByType) {
  const return_list ctx = empty.no_outputs(span(9, 0, 3));
  const jump_command ret = parsed.n(jump_command_desc{FReturn{parsed.no_outputs(keyword)}}, keyword);
  EXPECT_EQ(Mtlb_rewrite_ast::rewrite_jump_command(ctx, ret), empty.n(jump_command_desc{FReturn{ctx}}, keyword));
  const jump_command brk = parsed.n(jump_command_desc{Break{}}, keyword);
  EXPECT_EQ(Mtlb_rewrite_ast::rewrite_jump_command(ctx, brk), empty.n(jump_command_desc{Break{}}, keyword));
  EXPECT_EQ(Mtlb_rewrite_ast::make_empty_return_list(ret), empty.no_outputs(keyword));
  EXPECT_EQ(Mtlb_rewrite_ast::rewrite_identifier(parsed.ident("x", keyword)), empty.ident("x", keyword));
  EXPECT_EQ(Mtlb_rewrite_ast::rewrite_op_divs_desc(op_divs_desc::Dot_bslash), op_divs_desc::Dot_bslash);
  const auto upper = Mtlb_rewrite_ast::rewrite_ast_node([](const std::string& s) { return s + "!"; }, parsed.ident("x"));
  EXPECT_EQ(upper, empty.ident("x!"));
  // The catch variable is carried over like any other name.
  const except_command_desc guarded = TryCatchCommand{parsed.block({}), parsed.block({}), parsed.ident("err")};
  const except_command_desc expected = TryCatchCommand{empty.block({}), empty.block({}), empty.ident("err")};
  EXPECT_EQ(Mtlb_rewrite_ast::rewrite_except_command_desc(ctx, guarded), expected);
}

// A list given away is rewritten in place where nothing else holds it, into the tree the copying
// rewrite gives; whatever another holder keeps stays as read.
TEST(MtlbRewriteAst, ListsGivenAwayRewriteAsCopies) {
  const char* programs[] = {
      "function [a, b] = g(x)\n  a = x; if x, return; end\n  b = {x, 'q'};\nend\nfunction f\n  return\nend\nreturn\n",
      "x = [1 2; 3 4]'; y = x(end, :) .* 2; s.f{1} = @(t) t + 1;\nswitch y\n case 1\n  disp a\n otherwise\n  z = ~y;\nend\n",
  };
  const return_list outside =
      Mtlb_rewrite_ast::make_empty_return_list(Mtlb_ast_funs::mk_dummy_ast_node(mtlb_ast_desc{Ast{}}));
  auto read = [](const char* text) {
    std::vector<exprs> lists;
    Mtlb_to_ast::parse_string_lists(text, [&](exprs l) { lists.push_back(std::move(l)); });
    return lists;
  };
  for (const char* text : programs) {
    const std::vector<exprs> as_read = read(text);
    std::vector<exprs> alone = read(text), shared = read(text), inner = read(text);
    ASSERT_FALSE(as_read.empty());
    for (std::size_t i = 0; i < as_read.size(); ++i) {
      const exprs copied = Mtlb_rewrite_ast::rewrite_exprs(outside, as_read[i]);
      EXPECT_EQ(Mtlb_rewrite_ast::rewrite_owned_exprs(outside, std::move(alone[i])), copied) << text;
      // The whole list kept by another holder.
      EXPECT_EQ(Mtlb_rewrite_ast::rewrite_owned_exprs(outside, shared[i]), copied) << text;
      EXPECT_EQ(shared[i], as_read[i]) << text;
      // One statement kept: the list around it is rewritten in place, the statement copied.
      if (inner[i].ast_desc->empty()) continue;
      const exprsep kept = inner[i].ast_desc->front();
      EXPECT_EQ(Mtlb_rewrite_ast::rewrite_owned_exprs(outside, std::move(inner[i])), copied) << text;
      EXPECT_EQ(kept, as_read[i].ast_desc->front()) << text;
    }
  }
}

}  // namespace
}  // namespace quillon::test::rewrite_test
