// Printing with format strings: conversions of values to text and the directives that
// drive a formatter.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "basics/errors.hpp"
#include "basics/format.hpp"

namespace quillon::Format::detail {

// Every mismatch is reported as Invalid_argument with the "Format: " prefix, so callers see one
// error kind whatever the reason.
void format_does_not_match_its_arguments(const char* why) {
  throw Invalid_argument(std::string("Format: ") + why);
}

// A null pointer cannot become a string_view, so it is rejected here, before any text conversion
// reads it.
std::string_view checked_text(const char* s) {
  if (s == nullptr) throw Invalid_argument("Format: null pointer given for a text conversion");
  return s;
}

// This is the run-time form of the compile-time check. The thrown message quotes the whole format
// and the reason check_format returned.
void require_format(std::string_view fmt, bool boxes, const arg_type* types, std::size_t count) {
  if (const char* why = check_format(fmt, boxes, types, count))
    throw Invalid_argument("Format: format \"" + std::string(fmt) + "\" does not match its arguments: " + why);
}

namespace {

// Only the width and '-' are used. For example, width 5 with "ab" gives a fill of 3: "   ab", or
// "ab   " with '-'. An absent width (-1), a width of 0, or a text longer than the width adds no
// fill, and the text is never cut.
void pad(std::string& out, std::string_view text, const conversion& cv) {
  std::size_t width = cv.width > 0 ? static_cast<std::size_t>(cv.width) : 0;
  std::size_t fill = width > text.size() ? width - text.size() : 0;
  if (!cv.minus) out.append(fill, ' ');
  out.append(text);
  if (cv.minus) out.append(fill, ' ');
}

// Escapes of quoted texts and characters: control bytes and 127 escaped, others as they are.
void escape_byte(std::string& out, unsigned char c, char quote) {
  // Named escapes come first, so a backslash is doubled before the quote test. The quote is '"'
  // for %S and '\'' for %C.
  switch (c) {
    case '\\': out += "\\\\"; return;
    case '\n': out += "\\n"; return;
    case '\t': out += "\\t"; return;
    case '\r': out += "\\r"; return;
    case '\b': out += "\\b"; return;
    default: break;
  }
  if (c == static_cast<unsigned char>(quote)) {
    out += '\\';
    out += quote;
  } else if (c < 32 || c == 127) {
    // Five bytes hold a backslash, three octal-width digits and the terminator. For example, byte
    // 1 becomes "\001".
    char digits[5];
    std::snprintf(digits, sizeof digits, "\\%03u", static_cast<unsigned>(c));
    out += digits;
  } else {
    out += static_cast<char>(c);
  }
}

// The printf conversion text "%<flags><width>.<precision>" followed by `tail`.
struct c_format {
  // Width digits are written below offset 20 and precision digits below offset 32, which leaves
  // the rest for the tail and its terminator. For example, '-' with width 8, precision 3 and tail
  // "lld" gives "%-8.3lld".
  char text[40];
  c_format(const conversion& cv, const char* tail) {
    char* p = text;
    *p++ = '%';
    if (cv.minus) *p++ = '-';
    if (cv.zero) *p++ = '0';
    if (cv.plus) *p++ = '+';
    if (cv.space) *p++ = ' ';
    if (cv.hash) *p++ = '#';
    if (cv.width >= 0) p = std::to_chars(p, text + 20, cv.width).ptr;
    if (cv.precision >= 0) {
      *p++ = '.';
      p = std::to_chars(p, text + 32, cv.precision).ptr;
    }
    while (*tail) *p++ = *tail++;
    *p = 0;
  }
};

// The text is first formatted into a stack buffer. When snprintf reports n >= 64, the string grows
// by n+1 bytes, because snprintf writes a terminator, then is cut back to n. A negative n means
// the C library rejected the format.
template <class T>
void c_print(std::string& out, const c_format& format, T value) {
  char small[64];
  int n = std::snprintf(small, sizeof small, format.text, value);
  if (n < 0) throw Invalid_argument(std::string("Format: bad conversion ") + format.text);
  if (static_cast<std::size_t>(n) < sizeof small) {
    out.append(small, static_cast<std::size_t>(n));
    return;
  }
  std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(n) + 1);
  std::snprintf(out.data() + at, static_cast<std::size_t>(n) + 1, format.text, value);
  out.resize(at + static_cast<std::size_t>(n));
}

// With no flag, width or precision, %d and %i skip snprintf and use to_chars instead.
bool plain(const conversion& cv) {
  return !cv.minus && !cv.zero && !cv.plus && !cv.space && !cv.hash && cv.width < 0 && cv.precision < 0;
}

// Appends the text of a value conversion (not %a / %t).
void convert(std::string& out, const conversion& cv, const arg& a) {
  switch (cv.letter) {
    case 'd':
    case 'i': {
      if (plain(cv)) {
        char digits[24];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, a.i).ptr);
        return;
      }
      c_print(out, c_format(cv, "lld"), static_cast<long long>(a.i));
      return;
    }
    case 'u':
    case 'x':
    case 'X':
    case 'o': {
      // The "ll" prefix matches the unsigned long long that is passed.
      const char tail[] = {'l', 'l', cv.letter, 0};
      c_print(out, c_format(cv, tail), static_cast<unsigned long long>(a.u));
      return;
    }
    case 'f':
    case 'e':
    case 'g': {
      // NaN and infinities are spelled here instead of by the C library. They are padded like
      // texts, so '0', '+' and the precision do not apply to them.
      if (std::isnan(a.f)) return pad(out, "nan", cv);
      if (std::isinf(a.f)) return pad(out, a.f < 0 ? "-inf" : "inf", cv);
      const char tail[] = {cv.letter, 0};
      c_print(out, c_format(cv, tail), a.f);
      return;
    }
    case 's': return pad(out, a.s, cv);
    case 'S': {
      std::string q = "\"";
      for (char c : a.s) escape_byte(q, static_cast<unsigned char>(c), '"');
      q += '"';
      return pad(out, q, cv);
    }
    // The byte is appended as is. validate already forbids any width or flag on %c.
    case 'c': out += a.c; return;
    case 'C':
      out += '\'';
      escape_byte(out, static_cast<unsigned char>(a.c), '\'');
      out += '\'';
      return;
    case 'B':
    case 'b': return pad(out, a.b ? "true" : "false", cv);
    default: throw Invalid_argument("Format: unexpected conversion");
  }
}

// Runs a box or tag description ("hv %d") over its arguments into the text it stands for.
std::string description(std::string_view spec, const arg* args, std::size_t count, std::size_t& next) {
  // Each conversion takes the next argument through the shared counter `next`. This keeps later
  // conversions of the format aligned with their arguments. For example, "hv %d" with 2 gives "hv
  // 2".
  std::string out;
  reader rd(spec, true, true);
  for (item it = rd.next(); it.kind != item_kind::end; it = rd.next()) {
    if (it.kind == item_kind::literal) out.append(it.text);
    else if (it.kind == item_kind::conversion && next < count) convert(out, it.conv, args[next++]);
    else throw Invalid_argument("Format: bad box or tag description");
  }
  return out;
}

}  // namespace

namespace {

// Prints the items of one format in turn; `text` is an item's literal text or description.
struct item_printer {
  formatter& ppf;
  const arg* args;
  std::size_t count;
  std::size_t next = 0;
  // Whatever item comes next consumes this size. If that item is not a text, the size is dropped.
  std::optional<std::int64_t> size = {};  // set by @<n> for the text right after it
  std::string converted = {};

  void print(const op& o, std::string_view text) {
    // The size is reset before the switch, so "@<3>xyz" prints "xyz" as 3 columns, but a later
    // item falls back to its own length.
    std::optional<std::int64_t> this_size = size;
    size.reset();
    switch (o.kind) {
      case item_kind::literal:
        ppf.print_as(this_size.value_or(static_cast<std::int64_t>(text.size())), text);
        break;
      case item_kind::conversion: {
        if (next >= count) throw Invalid_argument("Format: missing argument");
        // %a takes two arguments, the printer and then its value. The bound is checked after
        // `next` moves past both.
        if (o.letter == 'a') {
          const arg& p = args[next];
          next += 2;
          if (!p.print_next || next > count) throw Invalid_argument("Format: bad %a argument");
          p.print_next(ppf, p.pack);
        } else if (o.letter == 't') {
          const arg& p = args[next++];
          if (!p.print_alone) throw Invalid_argument("Format: bad %t argument");
          p.print_alone(ppf, p.pack);
        } else {
          const arg& v = args[next++];
          std::string_view printed;
          // Without a width, pad would add nothing, so the argument's text is printed directly
          // without copying it into `converted`.
          if (o.letter == 's' && o.x < 0) {
            printed = v.s;
          } else {
            conversion cv;
            cv.letter = o.letter;
            cv.minus = o.flags & flag_minus;
            cv.zero = o.flags & flag_zero;
            cv.plus = o.flags & flag_plus;
            cv.space = o.flags & flag_space;
            cv.hash = o.flags & flag_hash;
            cv.width = o.x;
            cv.precision = o.y;
            // `converted` is reused from one conversion to the next. It must be cleared, because
            // convert appends.
            converted.clear();
            convert(converted, cv, v);
            printed = converted;
          }
          ppf.print_as(this_size.value_or(static_cast<std::int64_t>(printed.size())), printed);
        }
        break;
      }
      case item_kind::open_box: {
        // A description without conversions was already parsed into its kind and indent. A
        // described one is evaluated now. For example, "@[<%s 2>" with "hov" becomes "hov 2", a
        // hov box with indent 2. If the resulting text is not a valid description, Failure is
        // thrown.
        if (!(o.flags & described)) {
          ppf.open_box_gen(o.x, o.box);
          break;
        }
        const std::string d = description(text, args, count, next);
        const auto box = parse_box_description(d);
        if (!box) throw Failure("invalid box description \"" + d + "\"");
        ppf.open_box_gen(box->indent, box->kind);
        break;
      }
      case item_kind::open_tag: ppf.open_tag(description(text, args, count, next)); break;
      case item_kind::close_box: ppf.close_box(); break;
      case item_kind::close_tag: ppf.close_tag(); break;
      case item_kind::brk: ppf.print_break(o.x, o.y); break;
      case item_kind::force_newline: ppf.force_newline(); break;
      case item_kind::flush_newline: ppf.print_newline(); break;
      case item_kind::flush: ppf.print_flush(); break;
      // The size is stored for the next item only; see the reset at the start of print.
      case item_kind::magic_size: size = o.x; break;
      case item_kind::error:
      case item_kind::end: break;
    }
  }
};

}  // namespace

void print_items(formatter& ppf, std::string_view fmt, const compiled_format* compiled, const arg* args,
                 std::size_t count) {
  item_printer p{ppf, args, count};
  if (compiled) {
    for (std::size_t i = 0; i < compiled->count; ++i) {
      const op& o = compiled->ops[i];
      // Only these kinds keep an offset and length into fmt in x and y. For other kinds, x and y
      // are numbers. So fmt must be the same string the ops were compiled from.
      const bool has_text = o.kind == item_kind::literal || o.kind == item_kind::open_tag ||
                            (o.kind == item_kind::open_box && (o.flags & described));
      p.print(o, has_text ? fmt.substr(static_cast<std::size_t>(o.x), static_cast<std::size_t>(o.y)) : std::string_view());
    }
    return;
  }
  // A format longer than the compiled capacity is read again here on every call, and its reading
  // errors become exceptions.
  reader rd(fmt, true);
  for (item it = rd.next(); it.kind != item_kind::end; it = rd.next()) {
    if (it.kind == item_kind::error) throw Invalid_argument(std::string("Format: ") + it.error);
    p.print(to_op(it, fmt), it.text);
  }
}

std::string print_plain(std::string_view fmt, const arg* args, std::size_t count) {
  std::string out;
  // With boxes off, '@' is plain text. A "%!" still yields a flush item, which this loop passes
  // over.
  reader rd(fmt, false);
  std::size_t next = 0;
  for (item it = rd.next(); it.kind != item_kind::end; it = rd.next()) {
    if (it.kind == item_kind::literal) {
      out.append(it.text);
    } else if (it.kind == item_kind::conversion) {
      const conversion& cv = it.conv;
      if (next >= count) throw Invalid_argument("Format: missing argument");
      if (cv.letter == 'a' || cv.letter == 't') {
        const arg& p = args[next];
        next += cv.letter == 'a' ? 2 : 1;
        auto print = cv.letter == 'a' ? p.print_next : p.print_alone;
        if (!print || next > count) throw Invalid_argument("Format: bad printer argument");
        // The printer's output goes through a formatter made over `out`. That formatter is flushed
        // before the next item is appended to `out`.
        auto ppf = formatter_of_buffer(out);
        print(*ppf, p.pack);
        ppf->print_flush();
      } else {
        convert(out, cv, args[next++]);
      }
    } else if (it.kind == item_kind::error) {
      throw Invalid_argument(std::string("Format: ") + it.error);
    }
  }
  return out;
}

}  // namespace quillon::Format::detail
