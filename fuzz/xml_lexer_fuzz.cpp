// libFuzzer target of the XML lexer's document rules: the token loop over the input. Only the
// lexer's error and its defined plain failures, placed within the input, may come out, and the
// positions never run backwards nor past the input.
// fuzz-link: quillon_xml_parsing
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "basics/errors.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_token_loop.hpp"

namespace {
using namespace quillon;
namespace L = Xml_lexer;

void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  L::token_loop loop(bytes, "fuzz.xml");
  std::int64_t last = 0;
  try {
    loop.run([](auto) {},
             [&](const auto&, const L::lexbuf& buf) {
               const Lexing::position& p = buf.lex_curr_p;
               require(p.pos_cnum >= last && p.pos_bol <= p.pos_cnum);
               require(p.pos_cnum <= static_cast<std::int64_t>(size));
               require(buf.lex_start_p.pos_cnum <= p.pos_cnum);
               last = p.pos_cnum;
             });
  } catch (const L::Error&) {
  } catch (const L::Located_failure& e) {
    const std::string& m = e.text;
    require(m == "lexing: empty token" || m == "Unterminated markup" || m == "Unterminated tag" ||
            m == "Unterminated tag attribute");
    require(e.start.pos_cnum <= e.end.pos_cnum && e.end.pos_cnum <= static_cast<std::int64_t>(size));
  }
  return 0;
}
