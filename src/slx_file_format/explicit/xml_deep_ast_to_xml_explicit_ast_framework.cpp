// The classification's shared pieces: messages, element and attribute checks, text rules, P
// elements, and the readers of naturals, dimensions and block SIDs.
#include <limits>
#include <variant>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "infra/ast_types.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast_children.hpp"
#include "slx_file_format/parsing/mdl_entry_parsers.hpp"

namespace quillon::Xml_deep_ast_to_xml_explicit_ast {

// Every message of this stage carries the same prefix.
std::string here(const std::string& text) { return Format::sprintf("xml deep ast to xml explicit ast: %s", text); }

// Throws Say::Error. Every check in this stage fails through this exception, so code after a call
// to it is never reached.
void fatal_error(const std::string& text) { throw Say::Error(here(text)); }

void warning(const std::string& text) {
  if (!Configuration::get_warnings()) return;
  Configuration::warning(here(text));
}

// When debug output is off, the printer is never handed on, so the formatting inside callers'
// lambdas is skipped.
void fdebug(const Configuration::message_printer& printer) {
  if (!Configuration::get_debug()) return;
  Configuration::fdebug([&](Format::formatter& f) { Format::fprintf(f, "xml deep ast to xml explicit ast: %t", printer); });
}

void unknown_attribute_list_for_tag(const std::string& tag) {
  fatal_error(Format::sprintf("unknown attribute list for tag %S", tag));
}

void unknown_attribute_list_for_element(const std::string& name) {
  fatal_error(Format::sprintf("unknown attribute list for element name %S", name));
}

void tag_not_supported(const std::string& child, std::string_view parent) {
  fatal_error(Format::sprintf("``%s'' tag inside ``%s'' tag: not supported", child, std::string(parent)));
}

void unknown_attributes_list(const std::string& tag) {
  fatal_error(Format::sprintf("%S tag with an unknown attributes list", tag));
}

// The element name must equal tag exactly. Attributes and children are moved out for the caller to
// check.
std::pair<XD::deep_attributes, XD::deep_children> check_deep_element(std::string_view tag, XD::deep_element e) {
  if (e.de_name != tag) fatal_error(Format::sprintf("%S tag read, but %S tag was expected", e.de_name, std::string(tag)));
  return {std::move(e.de_attributes), std::move(e.de_children)};
}

void check_no_attributes(std::string_view name, const XD::deep_attributes& attributes) {
  if (!attributes.empty()) unknown_attribute_list_for_element(std::string(name));
}

// Attributes are checked by position, so callers fix the order: a right name at the wrong index is
// still fatal.
std::string check_deep_attribute(std::string_view tag, std::string_view expected, XD::deep_attribute a) {
  if (a.da_name != expected)
    fatal_error(Format::sprintf("%S attribute read, but %S attribute was expected for tag %S", a.da_name,
                                std::string(expected), std::string(tag)));
  return std::move(a.da_value);
}

// Only space, tab, newline and carriage return count as blank. Empty text counts as blank too.
bool is_whitespaces(std::string_view text) {
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
  return true;
}

// Keeps the element children in their order. A first pass rejects any text that is not blank
// before any element is moved; blank text is then dropped.
std::vector<XD::deep_element> with_elements(XD::deep_children children) {
  std::vector<XD::deep_element> elements;
  for (const auto& c : children)
    if (const std::string* t = text_of_child(c); t && !is_whitespaces(*t)) fatal_error("non whitespaces char_data");
  elements.reserve(children.size());
  for (auto& c : children)
    if (!text_of_child(c)) elements.push_back(take_element(std::move(c)));
  return elements;
}

std::string string_of_children(std::string_view tag, XD::deep_children children) {
  if (children.empty()) return {};
  // The text is returned only when the one child is text. An element child, or two or more
  // children such as text followed by an element, reaches the fatal error.
  if (children.size() == 1)
    if (std::string* t = text_of_child(children.front())) return std::move(*t);
  fatal_error(Format::sprintf("an element was read inside a %S tag", std::string(tag)));
}

// Reads a P element into a binding whose name is its first attribute, Name. There are three
// accepted shapes. Name alone gives the text content as the value. Name plus Class gives the text
// with a parsed parameter class. Name plus Ref gives the Ref attribute's text as the value. Any
// other attribute list is fatal. prefix appears only in the debug message.
XE::explicit_binding binding_of_element(std::string_view prefix, std::string_view context, XD::deep_element e) {
  fdebug([&](Format::formatter& f) {
    Format::fprintf(f, "explicit_binding_of_element: %S", std::string(prefix) + std::string(context));
  });
  auto [attributes, children] = check_deep_element("P", std::move(e));
  if (attributes.empty()) fatal_error(Format::sprintf("%S tag without attribute", std::string("P")));
  const auto incorrect = [] { fatal_error("P tag does not have a correct attributes list"); };
  if (attributes[0].da_name != "Name") incorrect();
  XE::explicit_document_value value;
  if (attributes.size() == 1) {
    value = XE::Ddv{string_of_children("P", std::move(children))};
  } else if (attributes.size() == 2 && attributes[1].da_name == "Class") {
    std::string text = string_of_children("P", std::move(children));
    value = XE::Ddv_classified{Mdl_entry_parsers::parameter_class_of_string(attributes[1].da_value), std::move(text)};
  } else if (attributes.size() == 2 && attributes[1].da_name == "Ref") {
    // A reference carries its value in the attribute, so content would be ignored; it is rejected
    // instead.
    if (!children.empty())
      fatal_error(Format::sprintf("found reference P tag named as %S with children", attributes[0].da_value));
    value = XE::Ddv{std::move(attributes[1].da_value)};
  } else {
    incorrect();
  }
  return {Ast_types::ident_from_string(attributes[0].da_value), std::move(value)};
}

XE::explicit_binding explicit_binding_of_element(std::string_view context, XD::deep_element e) {
  return binding_of_element({}, context, std::move(e));
}

// Every child that is not blank text must be a P element. Each one becomes a binding, in document
// order.
XE::explicit_bindings explicit_bindings(std::string_view context, XD::deep_children children) {
  std::vector<XD::deep_element> elements = with_elements(std::move(children));
  XE::explicit_bindings bindings;
  bindings.reserve(elements.size());
  for (auto& e : elements) bindings.push_back(binding_of_element("explicit_bindings: ", context, std::move(e)));
  return bindings;
}

// Rewrites an attribute a="v" as <P Name="a">v</P>, so binding_of_element reads it as a plain
// binding.
XD::deep_element deep_element_of_attribute(XD::deep_attribute a) {
  XD::deep_children children;
  children.push_back(Intercal::In_left<XD::char_data>{std::move(a.da_value)});
  return {"P", {{"Name", std::move(a.da_name)}}, std::move(children)};
}

XD::deep_child child_of_attribute(XD::deep_attribute a) {
  return Intercal::In_right<Box<XD::deep_element>>{Box<XD::deep_element>(deep_element_of_attribute(std::move(a)))};
}

std::int64_t unatural_of_string(const std::string& text) {
  // The platform's reading accepts a "+" that a natural may not carry.
  if (text.empty() || text[0] != '+') {
    // Examples: "12" gives 12, "-3" is rejected as negative, and "+5" never reaches int_of_string.
    // Text that int_of_string cannot read also ends in the fatal error.
    try {
      const std::int64_t n = int_of_string(text);
      if (n >= 0) return n;
    } catch (const Failure&) {
    }
  }
  fatal_error(Format::sprintf("%S is not a natural", text));
}

std::int64_t ssid_value(const std::string& text) { return unatural_of_string(text); }

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

void skip_blanks(std::string_view text, std::size_t& i) {
  while (i < text.size() && is_blank(text[i])) ++i;
}

// An optionally signed decimal integer in 0 .. max_int; "-0" is 0.
std::optional<std::int64_t> scan_decimal(std::string_view text, std::size_t& i) {
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t first = i;
  std::int64_t n = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int d = text[i] - '0';
    // This test keeps n * 10 + d within max_int before the multiplication can overflow.
    if (n > (max_int - d) / 10) return std::nullopt;
    n = n * 10 + d;
  }
  // A lone sign, or no digits at all, fails. So does a negative value other than 0.
  if (i == first || (negative && n != 0)) return std::nullopt;
  return n;
}

}  // namespace

// Reads "rows*columns", with blanks allowed around each number and around the star. For example, "
// 2 * 3 " gives {2, 3}. "3" fails because there is no star, and "1*2x" fails because text is left
// over.
XE::explicit_dimension dimension_of_string(const std::string& text) {
  std::size_t i = 0;
  skip_blanks(text, i);
  const auto rows = scan_decimal(text, i);
  skip_blanks(text, i);
  // The star only counts after a valid rows value, so when columns is set, rows is set too.
  const bool star = rows && i < text.size() && text[i] == '*';
  if (star) ++i;
  skip_blanks(text, i);
  const auto columns = star ? scan_decimal(text, i) : std::nullopt;
  skip_blanks(text, i);
  if (!columns || i != text.size()) fatal_error(Format::sprintf("invalid dimension specification %S", text));
  return {*rows, *columns};
}

Mdl_ast::block_sid block_sid_value(const std::string& text) { return Mdl_entry_parsers::block_sid_value_parser(text); }

}  // namespace quillon::Xml_deep_ast_to_xml_explicit_ast
