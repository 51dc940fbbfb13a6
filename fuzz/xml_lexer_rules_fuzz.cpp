// libFuzzer target of the XML lexer's inner rules: the first byte picks the rule (with its quote
// or mode), the rest is the input. Only the lexer's error and its three plain failures may come
// out; a rule that succeeds must give text of the shape its construct allows.
// fuzz-link: quillon_xml_parsing
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "basics/errors.hpp"
#include "xml/parsing/intercal.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_lexer_rules.hpp"

namespace {
using namespace quillon;
namespace L = Xml_lexer;

void require(bool holds) {
  if (!holds) std::abort();
}

// Two texts are never adjacent and no text is empty.
void check_char_data(const Xml_parser::token& t) {
  bool after_text = false;
  for (const auto& item : Intercal::to_elements(std::get<Xml_parser::CharDataIntercal>(t).value)) {
    const auto* text = std::get_if<Intercal::In_left<std::string>>(&item);
    require(text == nullptr || (!after_text && !text->value.empty()));
    after_text = text != nullptr;
  }
}

void run(unsigned rule, L::lexbuf& buf) {
  switch (rule) {
    case 0:
      L::tag_attributes("a", {}, buf);
      break;
    case 1:
    case 2:
      L::in_att_value(rule == 1 ? '"' : '\'', {}, buf);
      break;
    case 3:
    case 4:
      check_char_data(L::in_char_data_or_references(rule == 4, {}, buf));
      break;
    case 5: {
      L::in_comment(buf);
      const std::string text = L::get_buffer_contents(buf.comment_buffer);
      require(text.find("--") == std::string::npos && !text.ends_with("-"));
      break;
    }
    case 6:
      L::in_pi(buf);
      break;
    case 7:
      L::in_cdata(buf);
      require(L::get_buffer_contents(buf.cdata_buffer).find("]]>") == std::string::npos);
      break;
    default:
      L::in_ignore(buf);
      require(L::get_buffer_contents(buf.ignore_buffer) + "]]>" == buf.contents().substr(0, buf.cursor()));
      break;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  L::lexbuf buf(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), "fuzz.xml");
  try {
    run(data[0] % 9u, buf);
  } catch (const L::Error&) {
  } catch (const L::Located_failure& e) {
    const std::string_view text = e.text;
    require(text == "lexing: empty token" || text == "Unterminated tag" || text == "Unterminated tag attribute");
    require(e.start.pos_cnum <= e.end.pos_cnum && e.end.pos_cnum <= static_cast<std::int64_t>(size - 1));
  }
  return 0;
}
