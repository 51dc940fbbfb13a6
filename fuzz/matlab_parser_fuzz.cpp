// libFuzzer target of the MATLAB reader: the input is a program text, read into its tree and
// rewritten for printing. Every refusal must be the reader's Failure carrying one of its reports;
// any other Failure is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "basics/errors.hpp"
#include "matlab/parsing/mtlb_location.hpp"
#include "matlab/parsing/mtlb_rewrite_ast.hpp"
#include "matlab/parsing/mtlb_to_ast.hpp"

namespace {
bool is_report(std::string_view message) {
  for (std::string_view start : {"Lexical error: ", "Syntax error (matlab parser): ", "Nesting deeper than "})
    if (message.starts_with(start)) return true;
  return false;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  Mtlb_lexer::lexbuf lexbuf{std::string(reinterpret_cast<const char*>(data), size)};
  Mtlb_location::init(lexbuf, "fuzz.m");
  try {
    const Mtlb_ast::mtlb_ast tree = Mtlb_to_ast::parse(lexbuf);
    Mtlb_rewrite_ast::rewrite_mtlb_ast(tree);
  } catch (const Failure& e) {
    if (!is_report(e.message())) {
      std::fprintf(stderr, "Failure that is not a reader report: %s\n", e.what());
      std::abort();
    }
  }
  return 0;
}
