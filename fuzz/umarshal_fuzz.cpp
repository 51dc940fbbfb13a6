// libFuzzer target of the whole-value file reader: the first byte picks how the rest is read.
// 0: as a whole compiled-model file (every header check); 1 to 3: as the payload, behind a sound
// header, of a compiled model, a compiled interface or a model tree (deep variants, boxes, tables).
// Every refusal must be Umarshal::Error.
// fuzz-link: quillon_mdl_parsing
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "basics/umarshal.hpp"
#include "compiler/mdl_compile.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace {
using namespace quillon;

template <class T>
void framed(std::string_view kind, std::string_view payload) {
  Umarshal::of_bytes<T>(kind, Umarshal::frame(kind, payload), "fuzz");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 4) {
      case 0: Umarshal::of_bytes<Mdl_compile::code>("mdlo", rest, "fuzz"); break;
      case 1: framed<Mdl_compile::code>("mdlo", rest); break;
      case 2: framed<Mdl_compile::explicit_interface>("mdlio", rest); break;
      default: framed<Mdl_ast::simulink_file>("mdla", rest); break;
    }
  } catch (const Umarshal::Error&) {
  }
  return 0;
}
