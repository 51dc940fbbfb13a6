// libFuzzer target of the scanning helper: the first byte picks one of the patterns the deep pass
// reads outside text with, the rest is the text. Every refusal must be a Scan::Error.
#include <cstddef>
#include <cstdint>
#include <string>

#include "basics/scan.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::int64_t i = 0, j = 0;
  double f = 0, g = 0, h = 0;
  std::string s, t;
  char c = 0;
  try {
    switch (data[0] % 5) {
      case 0:
        Scan::sscanf(text, " [ %f , %f , %f ] ", f, g, h);
        break;
      case 1:
        Scan::sscanf(text, "%d.%d", i, j);
        break;
      case 2:
        Scan::sscanf(text, " Stateflow S-Function %s %d %!", s, i);
        break;
      case 3:
        Scan::sscanf(text, " %[a-zA-Z_0-9] %!", s);
        break;
      default: {
        Scan::buffer b(text);
        while (!b.at_end()) Scan::bscanf(b, "%s@=%c%d%[;]", s, c, i, t);
      }
    }
  } catch (const Scan::Error&) {
  }
  return 0;
}
