// Ast_types: conversions between plain text and the wrapped model texts and numbers.
#include "infra/ast_types.hpp"

#include <cstddef>

#include "basics/errors.hpp"

namespace quillon::Ast_types {

namespace {
// Only ASCII letters, digits and underscore pass. Every byte of a multibyte UTF-8 character fails
// on its own, so valid_ident_name turns the two bytes of "é" into "__".
bool is_ident_byte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
// Only space, tab, line feed and carriage return count as blanks; vertical tab and form feed do
// not.
bool is_scan_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

[[noreturn]] void not_a_boolean(const std::string& s) { throw Failure("``" + s + "'' is not a valid boolean"); }
}  // namespace

mdl_name mdl_name_of_string(const std::string& s) { return Mdl_name{s}; }
// Carriage returns are removed before wrapping, which keeps the Mdl_path rule that no path holds
// one.
mdl_path mdl_path_of_string(const std::string& s) { return Mdl_path{crlf_normalization(s)}; }
mdl_text mdl_text_of_string(const std::string& s) { return Mdl_text{s}; }
mdl_code mdl_code_of_string(const std::string& s) { return Mdl_code{Mdl_text{s}}; }
mdl_shallow_code mdl_shallow_code_of_string(const std::string& s) { return Mdl_shallow_code{Mdl_text{s}}; }

// The comparison is exact and case-sensitive: "On" or "off " fails with a Failure.
mdl_bool mdl_bool_of_string(const std::string& s) {
  if (s != "on" && s != "off") not_a_boolean(s);
  return Mdl_bool{s};
}

bool bool_of_mdl_string(const std::string& s) {
  if (s == "on") return true;
  if (s == "off") return false;
  // not_a_boolean never returns, so control cannot fall off the end without a value.
  not_a_boolean(s);
}

bool bool_of_mdl_bool(const mdl_bool& b) {
  if (b.value == "on") return true;
  if (b.value == "off") return false;
  // No conversion builds such a value: a broken invariant, reported as an internal error.
  throw Invalid_argument("Ast_types.bool_of_mdl_bool: " + b.value);
}

mdl_port_number mdl_port_number_of_natural(natural n) {
  // natural has no negative values, so 0 is the only value rejected here.
  if (n.to_int() == 0) throw Failure(std::to_string(n.to_int()) + " is not a valid mdl port number");
  return Mdl_port_number{n};
}

mdl_port_number mdl_port_number_of_int(std::int64_t n) {
  // The check happens before to_natural, so a negative value never reaches it. For example, -3
  // fails as "non positive integer -3 is not a valid mdl port number".
  if (n < 1) throw Failure("non positive integer " + std::to_string(n) + " is not a valid mdl port number");
  return Mdl_port_number{Unatural_types::to_natural(n)};
}

natural natural_of_mdl_port_number(const mdl_port_number& p) { return p.number; }
std::int64_t int_of_mdl_port_number(const mdl_port_number& p) { return p.number.to_int(); }
std::string string_of_mdl_port_number(const mdl_port_number& p) { return std::to_string(p.number.to_int()); }

// These return references into their argument, which must outlive each use of the result.
const std::string& string_of_mdl_name(const mdl_name& n) { return n.name; }
const std::string& string_of_mdl_path(const mdl_path& p) { return p.path; }
const std::string& string_of_mdl_bool(const mdl_bool& b) { return b.value; }
const std::string& string_of_mdl_text(const mdl_text& t) { return t.text; }
const std::string& string_of_ident(const Ident::ident& i) { return i.name; }
const std::string& string_of_mdl_code(const mdl_code& c) { return c.code.text; }
const std::string& string_of_mdl_shallow_code(const mdl_shallow_code& c) { return c.code.text; }
const mdl_text& mdl_text_of_mdl_code(const mdl_code& c) { return c.code; }

mdl_text mdl_text_of_ident(const Ident::ident& i) { return Mdl_text{i.name}; }
mdl_text mdl_text_of_mdl_name(const mdl_name& n) { return Mdl_text{n.name}; }
mdl_name mdl_name_of_ident(const Ident::ident& i) { return Mdl_name{i.name}; }

// The scan " %[a-zA-Z_0-9] %!": blanks, the run, blanks, then the end of the text.
Ident::ident ident_from_string(const std::string& s) {
  // Trace for "  ab_1 \n": start is 2, end is 6, the trailing blanks bring i to 8, which equals
  // the size, so the result is "ab_1". For "a b": end is 1, the blank brings i to 2, and 'b' is
  // neither blank nor end, so it fails at char number 2. Empty or all-blank text gives an empty
  // ident.
  std::size_t i = 0;
  while (i < s.size() && is_scan_blank(s[i])) ++i;
  const std::size_t start = i;
  while (i < s.size() && is_ident_byte(s[i])) ++i;
  const std::size_t end = i;
  while (i < s.size() && is_scan_blank(s[i])) ++i;
  if (i != s.size())
    throw Failure("``" + s + "'' is not a valid ident: scanf: bad input at char number " + std::to_string(i) +
                  ": end of input not found");
  return Ident::Ident{s.substr(start, end - start)};
}

Ident::ident ident_from_mdl_name(const mdl_name& n) { return ident_from_string(n.name); }
// Blanks are replaced too, so " a" becomes the ident "_a" instead of "a".
Ident::ident ident_from_any_string(const std::string& s) { return ident_from_string(valid_ident_name(s)); }

std::string valid_ident_name(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (!is_ident_byte(c)) c = '_';
  return r;
}

// Removes lone carriage returns as well as those before a line feed: "a\rb" gives "ab". The
// reserve is an upper bound, since the result is never longer than the input.
std::string crlf_normalization(const std::string& s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s)
    if (c != '\r') r += c;
  return r;
}

}  // namespace quillon::Ast_types
