// libFuzzer target of reading and printing a MATLAB file in parts side by side: whenever the parts
// give a text, the whole must read and print, and print that very text. The first byte picks the
// host.
// fuzz-link: quillon_matlab_translating
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "matlab/translating/mtlb_calvex_host.hpp"
#include "matlab/translating/mtlb_make_host_print.hpp"
#include "matlab/translating/mtlb_matlab_host.hpp"
#include "matlab/translating/mtlb_modelica_host.hpp"
#include "matlab/translating/mtlb_nsp_host.hpp"
#include "matlab/translating/mtlb_octave_host.hpp"
#include "matlab/translating/mtlb_qzm_host.hpp"
#include "matlab/translating/mtlb_scicoslab_host.hpp"

namespace {
[[noreturn]] void finding(const char* what, const std::string& detail) {
  std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
  std::abort();
}

const quillon::Mtlb_host::host_dictionary& host(std::uint8_t k) {
  using namespace quillon;
  switch (k % 7) {
    case 0: return Mtlb_nsp_host::dictionary();
    case 1: return Mtlb_scicoslab_host::dictionary();
    case 2: return Mtlb_calvex_host::dictionary();
    case 3: return Mtlb_qzm_host::dictionary();
    case 4: return Mtlb_octave_host::dictionary();
    case 5: return Mtlb_modelica_host::dictionary();
    default: return Mtlb_matlab_host::dictionary();
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const Mtlb_make_host_print::printer pr(host(data[0]));
  const std::optional<std::string> parts = pr.translate_in_parts("fuzz.m", text, 1, 2);
  if (!parts) return 0;
  std::string whole;
  try {
    whole = pr.translate_whole("fuzz.m", text);
  } catch (const std::exception& e) {
    finding("Printed in parts but the whole fails", e.what());
  }
  if (*parts != whole) finding("Parts print otherwise than the whole", text);
  return 0;
}
