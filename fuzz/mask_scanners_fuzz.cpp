// libFuzzer target of the mask reader's text scanners. The first byte picks the scanner: 0 (mod 4)
// a style text, 1 a MaskVariables text for as many prompts as the second byte says (mod 8), 2 an
// initialisation script with as many parameters, 3 a list text split at "|" (the pieces joined
// again give the text back). Every refusal must be the mask error (Say::Error); any other
// exception, a crash or a sanitizer report is a finding.
// fuzz-link: quillon_mdl_dast
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "configuration/say.hpp"
#include "mdl/dast/mdl_deep_mask.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  if (size < 2) return 0;
  const int scanner = data[0] % 4;
  const std::size_t count = data[1] % 8;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  std::vector<std::string> prompts;
  for (std::size_t i = 0; i < count; ++i) prompts.push_back("p" + std::to_string(i));
  try {
    switch (scanner) {
      case 0:
        Mdl_deep_mask::deep_mask_parameter_style_of_string(text);
        break;
      case 1: {
        const Mdl_deep_mask::loop_mask_parameters parameters = Mdl_deep_mask::get_mask_variables(text, prompts);
        if (parameters.size() != count) std::abort();
        break;
      }
      case 2: {
        const Mdl_deep_mask::loop_mask_parameters parameters = Mdl_deep_mask::get_mask_variables("", prompts);
        Mdl_deep_mask::substitute_variables_in_script(parameters, Ast_types::mdl_shallow_code_of_string(text));
        break;
      }
      default: {
        std::string joined;
        for (const std::string& piece : Mdl_deep_mask::split_string_at_pipe(text)) joined += piece + "|";
        if (joined.substr(0, joined.size() - 1) != text) std::abort();
        break;
      }
    }
  } catch (const Say::Error&) {
  }
  return 0;
}
