// libFuzzer target of the compiled-interface (.mdlio) reader. An even first byte: the rest is read as
// a whole file (every header check); an odd one: as the payload behind a sound header, so that the
// decoding of the table itself is reached. Every refusal must be Umarshal::Error, and a table that
// is taken must write back to the very bytes it was read from.
// fuzz-link: quillon_mdl_explicit
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "basics/umarshal.hpp"
#include "mdl/explicit/mdl_interface_explicit_ast.hpp"

namespace {
using namespace quillon;
using interface = Mdl_interface_explicit_ast::explicit_interface;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string file = data[0] % 2 == 0 ? std::string(rest) : Umarshal::frame("mdlio", rest);
  try {
    const interface read = Umarshal::of_bytes<interface>("mdlio", file, "fuzz.mdlio");
    if (Umarshal::to_bytes("mdlio", read) != file) std::abort();
  } catch (const Umarshal::Error&) {
  }
  return 0;
}
