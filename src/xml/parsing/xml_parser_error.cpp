// The XML grammar's error messages.
#include "xml/parsing/xml_parser_error.hpp"

#include "basics/format.hpp"

namespace quillon::Xml_parser_error {

namespace {
// One call operator per alternative of error, so std::visit picks the sentence by the value's
// kind; each writes only the value's text fields, with no span.
struct message_writer {
  Format::formatter& ppf;
  void operator()(const Invalid_xml_name& e) const { Format::fprintf(ppf, "Invalid XML name %S.", e.text); }
  void operator()(const Tag_name_mismatch& e) const {
    Format::fprintf(ppf, "Invalid markup: opening (%S) and closing (%S) tag names do not match.", e.opening, e.closing);
  }
  void operator()(const Invalid_att_type& e) const {
    Format::fprintf(ppf, "Invalid attribute type declaration %S.", e.text);
  }
  void operator()(const Invalid_content_spec& e) const {
    Format::fprintf(ppf, "Invalid content specification declaration %S.", e.text);
  }
};

// Builds the exception's text by handing report_error to asprintf through %a, so it matches what
// report_error prints elsewhere.
std::string message_of(const error& value) {
  return Format::asprintf("%a", [](Format::formatter& ppf, const error& v) { report_error(ppf, v); }, value);
}
}  // namespace

// The message is built from v before v is moved into value; this holds because the base is
// initialised before the members.
Error::Error(error v, const Lexing::position& s, const Lexing::position& e)
    : Exception(message_of(v)), value(std::move(v)), start(s), end(e) {}

std::string Error::generic_form() const { return "Xml_parser_error.Error(_, _, _)"; }

// An alternative added to error with no operator() in message_writer makes this visit fail to
// compile.
void report_error(Format::formatter& ppf, const error& value) { std::visit(message_writer{ppf}, value); }

}  // namespace quillon::Xml_parser_error
