// libFuzzer target of the MATLAB reader: the input is a program text, read into its tree and
// rewritten for printing, and read again list by list, each list rewritten in place and by copy.
// Every refusal must be the reader's Failure carrying one of its reports; any other Failure is a
// finding, and so is a list-by-list reading that differs from the tree or fails otherwise, and a
// list rewritten in place that differs from its copy.
// fuzz-link: quillon_matlab_parsing
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "basics/errors.hpp"
#include "matlab/parsing/mtlb_ast_funs.hpp"
#include "matlab/parsing/mtlb_location.hpp"
#include "matlab/parsing/mtlb_rewrite_ast.hpp"
#include "matlab/parsing/mtlb_to_ast.hpp"

namespace {
bool is_report(std::string_view message) {
  for (std::string_view start : {"Lexical error: ", "Syntax error (matlab parser): ", "Nesting deeper than "})
    if (message.starts_with(start)) return true;
  return false;
}

[[noreturn]] void finding(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

// The lists read one by one, or the failure's message.
std::string read_lists(const std::string& text, std::vector<quillon::Mtlb_ast::exprs>& lists) {
  using namespace quillon;
  Mtlb_lexer::lexbuf lexbuf{text};
  Mtlb_location::init(lexbuf, "fuzz.m");
  try {
    Mtlb_to_ast::parse_lists(lexbuf, [&](Mtlb_ast::exprs l) { lists.push_back(std::move(l)); });
  } catch (const Failure& e) {
    return e.message();
  }
  return "";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  const std::string text(reinterpret_cast<const char*>(data), size);
  Mtlb_lexer::lexbuf lexbuf{text};
  Mtlb_location::init(lexbuf, "fuzz.m");
  std::vector<Mtlb_ast::exprs> lists;
  try {
    const Mtlb_ast::mtlb_ast tree = Mtlb_to_ast::parse(lexbuf);
    Mtlb_rewrite_ast::rewrite_mtlb_ast(tree);
    const std::string failed = read_lists(text, lists);
    if (!failed.empty()) finding("Read as a tree but not list by list", failed);
    if (!(lists == tree.ast_desc->lists)) finding("Lists differ from the tree's", text);
    // Each list given away rewrites in place into what the copying rewrite gives.
    const Mtlb_ast::return_list outside =
        Mtlb_rewrite_ast::make_empty_return_list(Mtlb_ast_funs::mk_dummy_ast_node(Mtlb_ast::Ast{}));
    for (Mtlb_ast::exprs& l : lists) {
      const Mtlb_ast::exprs copied = Mtlb_rewrite_ast::rewrite_exprs(outside, l);
      if (!(Mtlb_rewrite_ast::rewrite_owned_exprs(outside, std::move(l)) == copied))
        finding("A list rewritten in place differs from its copy", text);
    }
  } catch (const Failure& e) {
    if (!is_report(e.message())) finding("Failure that is not a reader report", e.what());
    if (read_lists(text, lists) != e.message()) finding("List by list, another failure", e.message());
  }
  return 0;
}
