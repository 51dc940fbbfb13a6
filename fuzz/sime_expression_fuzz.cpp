// libFuzzer target of the Fcn-block expression reader: the input is an expression text, read,
// scoped, translated and printed, every stage dumped into a buffer. Every refusal must be a
// lexical error or a refused input index (Say::Error), a syntax error (Parsing::Parse_error), or a
// Failure (nesting beyond the limit, a translation refusal, an index beyond the integers).
// fuzz-link: quillon_simulink_embedded
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "simulink_embedded/mbd_deep_ast_pprint.hpp"
#include "simulink_embedded/mbd_treat.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillon;
  std::string dump;
  const std::unique_ptr<Format::formatter> ppf = Format::formatter_of_buffer(dump);
  const Mbd_treat::settings settings{true, true, true, ppf.get(), ppf.get()};
  Mbd_lexer::lexbuf lexbuf(std::string(reinterpret_cast<const char*>(data), size), "fuzz.sime");
  try {
    const Mbd_ast::expression read = Mbd_treat::parse(settings, std::string("fuzz.sime"), lexbuf);
    const Mbd_deep_ast::expression translated = Mbd_treat::treat_ast(settings, read);
    Format::fprintf(*ppf, "%a@.", Mbd_deep_ast_pprint::pprint, translated);
  } catch (const Say::Error&) {
  } catch (const Parsing::Parse_error&) {
  } catch (const Failure&) {
  }
  return 0;
}
