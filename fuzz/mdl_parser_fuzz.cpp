// libFuzzer target of the .mdl lexer and grammar: the first byte picks the whole-file entry or a
// value entry, the rest is the text. Every refusal must be one of the reader's own errors.
#include <cstddef>
#include <cstdint>
#include <string>

#include "basics/errors.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  if (size == 0) return 0;
  Mdl_lexer::lexbuf buf(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), "fuzz.mdl");
  try {
    switch (data[0] % 6) {
      case 0: Mdl_parser::slx_model_value_entry(buf); break;
      case 1: Mdl_parser::integer_matrix_entry(buf); break;
      case 2: Mdl_parser::slx_port_connector_entry(buf); break;
      case 3: Mdl_parser::vendor_configuration_longident_entry(buf); break;
      default: Mdl_parser::mdl_file(buf); break;
    }
  } catch (const Mdl_lexer::Error&) {
  } catch (const Mdl_parse_error::Error&) {
  } catch (const Failure&) {
    // port numbers below 1, texts that are not identifiers, nesting beyond the limit
  }
  return 0;
}
