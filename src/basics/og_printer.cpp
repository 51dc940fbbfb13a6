// Structural printers: base printers and the layout pieces, written through the box pretty-printer.
#include "basics/og_printer.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#include "basics/format.hpp"

namespace quillon::Og_printer {

namespace {
// A field value follows "name =" and a constructor argument follows the constructor name, so both
// need a breakable space before them.
bool spaced(context c) { return c == context::Context_field || c == context::Context_argument; }
// Plain and component values open their own box around their brackets; field values and arguments
// stay inside the box their caller opened.
bool boxed(context c) { return c == context::Context_plain || c == context::Context_component; }

// Appending piece by piece: operator+ on a literal and a string trips a false -Wrestrict in g++ 12.
std::string concat(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string s;
  s.reserve(a.size() + b.size() + c.size());
  s.append(a).append(b).append(c);
  return s;
}

std::string qualified_name(std::string_view module, std::string_view name) { return concat(module, ".", name); }

// A negative number as a single constructor argument is parenthesised.
void number(context c, Format::formatter& f, const std::string& digits, bool negative) {
  if (c == context::Context_argument && negative) {
    layout::space_parens_open(f);
    layout::text(f, digits);
    layout::space_parens_close(f);
  } else {
    layout::atom(c, f, digits);
  }
}

// Only the sign picks the parenthesised form; for example, -5 as a single argument prints as "
// (-5)", while 5 prints as " 5".
void signed_integer(context c, Format::formatter& f, std::int64_t v) { number(c, f, std::to_string(v), v < 0); }
}  // namespace

std::string escape_string(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char ch : s) {
    // Only double quote, single quote and backslash gain a backslash before them, so a"b becomes
    // a\"b; every other byte passes through unchanged.
    if (ch == '"' || ch == '\'' || ch == '\\') r += '\\';
    r += ch;
  }
  return r;
}

std::string escape_char(char c) {
  if (c == '"' || c == '\'' || c == '\\') return std::string{'\\', c};
  return std::string(1, c);
}

void break_back(Format::formatter& f, int n) { layout::brk(f, n, -2); }

void printer_Unit(context c, Format::formatter& f, std::monostate) { layout::atom(c, f, "()"); }
void printer_Bool(context c, Format::formatter& f, bool v) { layout::atom(c, f, v ? "true" : "false"); }
void printer_Char(context c, Format::formatter& f, char v) { layout::atom(c, f, concat("'", escape_char(v), "'")); }
void printer_String(context c, Format::formatter& f, std::string_view v) {
  layout::atom(c, f, concat("\"", escape_string(v), "\""));
}
void printer_Int(context c, Format::formatter& f, std::int64_t v) { signed_integer(c, f, v); }
void printer_Int32(context c, Format::formatter& f, std::int32_t v) { signed_integer(c, f, v); }
void printer_Int64(context c, Format::formatter& f, std::int64_t v) { signed_integer(c, f, v); }
void printer_Nativeint(context c, Format::formatter& f, std::int64_t v) { signed_integer(c, f, v); }

void printer_Float(context c, Format::formatter& f, double v) {
  std::string digits;
  if (std::isnan(v)) {
    digits = "nan";
  } else if (std::isinf(v)) {
    digits = v < 0 ? "-inf" : "inf";
  } else {
    // "%f" in the C locale, whatever locale the process runs in.
    char buf[400];
    // Fixed notation with precision 6 gives six decimals, so 1.5 gives "1.500000". The 400-byte
    // buffer holds the longest finite double, which has about 309 integer digits plus a sign,
    // point and six decimals.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 6);
    digits.assign(buf, r.ptr);
  }
  // The sign bit decides negativity, so -0.0 is parenthesised as an argument. NaN is never treated
  // as negative, whatever its sign bit.
  number(c, f, digits, !std::isnan(v) && std::signbit(v));
}

namespace layout {

void text(Format::formatter& f, std::string_view s) { Format::pp_print_string(f, s); }
void brk(Format::formatter& f, int spaces, int offset) { Format::pp_print_break(f, spaces, offset); }
void open_hv(Format::formatter& f, int indent) { Format::pp_open_hvbox(f, indent); }
void open_b(Format::formatter& f, int indent) { Format::pp_open_box(f, indent); }
void close(Format::formatter& f) { Format::pp_close_box(f); }

void atom(context c, Format::formatter& f, std::string_view s) {
  if (spaced(c)) brk(f, 1, 0);
  text(f, s);
}

// In a boxed context the record owns an hv box indented by 2, which record_close closes. Otherwise
// " {" continues the caller's line. The inner hv box at 0 holds the fields. record_close must get
// the same context so that the opened and closed boxes pair up.
void record_open(context c, Format::formatter& f, const char* qualifier) {
  if (boxed(c)) {
    open_hv(f, 2);
    text(f, "{");
  } else {
    text(f, " {");
  }
  brk(f, 1, 0);
  open_hv(f, 0);
  // The module name and a dot come first, as in "{ Location.loc_start = ...". The zero-width break
  // lets the first field start on the next line.
  if (qualifier != nullptr) {
    text(f, concat(qualifier, "."));
    brk(f, 0, 0);
  }
}

void field_open(Format::formatter& f, std::string_view name, bool first) {
  // Every field after the first gets a breakable space, and each field sits in its own box
  // indented by 2 under its name.
  if (!first) brk(f, 1, 0);
  open_hv(f, 2);
  text(f, concat(name, " ="));
}

void field_close(Format::formatter& f) {
  // Every field ends with ";", including the last, as in "{ a = 1; b = 2; }".
  text(f, ";");
  close(f);
}

void record_close(context c, Format::formatter& f) {
  // This closes the fields' box, then breaks with offset -2 so that a "}" on a new line lines up
  // with the "{" instead of the fields.
  close(f);
  brk(f, 1, -2);
  text(f, "}");
  if (boxed(c)) close(f);
}

void constant_constructor(context c, Format::formatter& f, std::string_view module, std::string_view name) {
  atom(c, f, qualified_name(module, name));
}

void constructor_open(context c, Format::formatter& f, std::string_view module, std::string_view name,
                      std::size_t arity) {
  // As a constructor argument, a nested constructor is wrapped in " (" ... ")", which
  // constructor_close closes. As a field value, it only needs a breakable space.
  if (c == context::Context_argument) {
    text(f, " (");
    brk(f, 0, 0);
  } else if (c == context::Context_field) {
    brk(f, 1, 0);
  }
  open_hv(f, 2);
  text(f, qualified_name(module, name));
  // Two or more arguments are printed as a parenthesised list joined by component_separator. A
  // single argument is printed in Context_argument, which parenthesises it when it needs it.
  // constructor_close tests the same arity so the boxes pair up.
  if (arity >= 2) {
    text(f, " (");
    brk(f, 0, 0);
    open_hv(f, 0);
  }
}

void constructor_close(context c, Format::formatter& f, std::size_t arity) {
  if (arity >= 2) {
    close(f);
    brk(f, 0, -2);
    text(f, ")");
  }
  close(f);
  if (c == context::Context_argument) {
    brk(f, 0, -2);
    text(f, ")");
  }
}

void component_separator(Format::formatter& f) {
  text(f, ",");
  brk(f, 1, 0);
}

void tuple_open(context c, Format::formatter& f) {
  // A plain tuple prints with no parentheses at all, while a tuple inside another tuple opens its
  // own box and parentheses. For example, (1, (2, 3)) at Context_plain prints as "1, (2, 3)".
  switch (c) {
    case context::Context_plain:
      break;
    case context::Context_field:
      brk(f, 1, 0);
      break;
    case context::Context_argument:
      text(f, " (");
      brk(f, 0, 0);
      break;
    case context::Context_component:
      open_hv(f, 2);
      text(f, "(");
      brk(f, 0, 0);
      break;
  }
  open_hv(f, 0);
}

void tuple_close(context c, Format::formatter& f) {
  close(f);
  // The closes happen in reverse order of tuple_open: the components' box, then the ")" for
  // argument and component contexts, then the component's own box.
  if (c == context::Context_argument || c == context::Context_component) {
    brk(f, 0, -2);
    text(f, ")");
  }
  if (c == context::Context_component) close(f);
}

void wrapper_open(context c, Format::formatter& f, std::string_view keyword) {
  if (c == context::Context_argument) {
    // "Some" is preceded by a breakable space, "ref" and "lazy" by a plain one.
    if (keyword == "Some") {
      brk(f, 1, 0);
      text(f, "(");
    } else {
      text(f, " (");
    }
    brk(f, 0, 0);
  } else if (c == context::Context_field) {
    brk(f, 1, 0);
  }
  open_hv(f, 2);
  text(f, keyword);
}

void wrapper_close(context c, Format::formatter& f) {
  close(f);
  if (c == context::Context_argument) {
    brk(f, 0, -2);
    text(f, ")");
  }
}

// Outside a boxed context the opening bracket follows the caller's text after a plain space, as in
// "x = [".
void sequence_open(context c, Format::formatter& f, std::string_view opening) {
  if (boxed(c)) {
    open_hv(f, 2);
    text(f, opening);
  } else {
    text(f, concat(" ", opening));
  }
  brk(f, 1, 0);
  // A packing box lets as many elements as fit share a line, unlike the hv boxes of records and
  // tuples.
  open_b(f, 0);
}

void element_separator(Format::formatter& f) { brk(f, 1, 0); }

void sequence_close(context c, Format::formatter& f, std::string_view closing) {
  close(f);
  break_back(f, 1);
  text(f, closing);
  if (boxed(c)) close(f);
}

void space_parens_open(Format::formatter& f) {
  text(f, " (");
  brk(f, 0, 0);
}

void space_parens_close(Format::formatter& f) {
  brk(f, 0, -2);
  text(f, ")");
}

// An unsigned value can never be negative, so it is never parenthesised.
void unsigned_integer(context c, Format::formatter& f, std::uint64_t v) { atom(c, f, std::to_string(v)); }

}  // namespace layout
}  // namespace quillon::Og_printer
