// libFuzzer target of the MATLAB reader: the input is a program text, read into its tree and
// rewritten for printing. Every refusal must be the reader's Failure carrying its report.
#include <cstddef>
#include <cstdint>
#include <string>

#include "basics/errors.hpp"
#include "matlab/parsing/mtlb_location.hpp"
#include "matlab/parsing/mtlb_rewrite_ast.hpp"
#include "matlab/parsing/mtlb_to_ast.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  Mtlb_lexer::lexbuf lexbuf{std::string(reinterpret_cast<const char*>(data), size)};
  Mtlb_location::init(lexbuf, "fuzz.m");
  try {
    const Mtlb_ast::mtlb_ast tree = Mtlb_to_ast::parse(lexbuf);
    Mtlb_rewrite_ast::rewrite_mtlb_ast(tree);
  } catch (const Failure&) {
  }
  return 0;
}
