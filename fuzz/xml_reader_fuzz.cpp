// libFuzzer target of the whole XML reader over a text: the grammar and the expansion. Only the
// lexer's and grammar's errors, the syntax error and plain failures may come out, and every
// document read keeps the expanded tree's invariants. The expansion gets a small budget.
// fuzz-link: quillon_xml_expand
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "basics/errors.hpp"
#include "xml/expand/xml.hpp"
#include "xml/parsing/xml_configuration.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_parser_error.hpp"

namespace {
using namespace quillon;
namespace A = Xml_ast;
namespace B = Xml_basics_ast;

void require(bool holds) {
  if (!holds) std::abort();
}

void check_tag(const A::tag& t) {
  for (const auto& a : t.tag_attributes)
    require(a.tag_attribute_value.empty() ||
            (a.tag_attribute_value.size() == 1 && std::holds_alternative<B::Att_value_text>(a.tag_attribute_value[0])));
}

void check(const A::element& e) {
  if (const auto* empty = std::get_if<A::Empty_element_tag>(&e)) return check_tag(empty->value);
  const auto& c = std::get<A::Content_element_tag>(e);
  check_tag(c.tag);
  Intercal::iter([](const A::char_data&) {},
                 [](const A::tag_child& child) {
                   require(!std::holds_alternative<A::Child_reference>(child));
                   if (const auto* el = std::get_if<A::Child_element>(&child)) check(*el->value);
                 },
                 c.content.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (Xml_configuration::set_no_warnings(), true);
  (void)quiet;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Xml_expand::budget spent(1 << 20);
  try {
    check(Xml::parse_text(bytes, "fuzz.xml", spent).element);
  } catch (const Xml_lexer::Error&) {
  } catch (const Xml_parser_error::Error&) {
  } catch (const Parsing::Parse_error&) {
  } catch (const Failure&) {
  }
  return 0;
}
