// libFuzzer target of the whole XML reader over a text: the grammar and the expansion. Only the
// lexer's and grammar's errors, the syntax error and plain failures may come out, every document
// read keeps the expanded tree's invariants, and reading gives what the two stages one after the
// other give. The expansion gets a small budget.
// fuzz-link: quillon_xml_expand
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "xml/expand/xml.hpp"
#include "xml/expand/xml_expand.hpp"
#include "xml/parsing/xml_configuration.hpp"
#include "xml/parsing/xml_lexer_error.hpp"
#include "xml/parsing/xml_parser_error.hpp"
#include "xml/parsing/xml_to_ast.hpp"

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

// The document printed whole, or the error's kind and text; then the budget left.
template <class Read>
std::string outcome(const Read& read) {
  Xml_expand::budget spent(1 << 20);
  std::string s;
  try {
    const A::raw_document doc = read(spent);
    check(doc.element);
    s = Format::asprintf("%a", Xml::print_document, doc);
  } catch (const Xml_lexer::Error& e) {
    s = "lexer " + e.message();
  } catch (const Xml_parser_error::Error& e) {
    s = "parser " + e.message();
  } catch (const Parsing::Parse_error&) {
    s = "syntax";
  } catch (const Failure& e) {
    s = "failure " + e.message();
  }
  return s + " " + std::to_string(spent.left());
}

}  // namespace

// The reader, which expands a document without an internal subset while reading it, must give
// what the two stages one after the other give.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (Xml_configuration::set_no_warnings(), true);
  (void)quiet;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string read = outcome([&](Xml_expand::budget& spent) { return Xml::parse_text(bytes, "fuzz.xml", spent); });
  const std::string staged = outcome([&](Xml_expand::budget& spent) {
    return Xml_expand::to_document(Xml_to_ast::parse_text(bytes, "fuzz.xml"), spent);
  });
  require(read == staged);
  return 0;
}
