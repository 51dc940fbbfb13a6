// Scan: the pattern interpreter and the buffer's reading steps.
#include "basics/scan.hpp"

#include "basics/conversions.hpp"
#include "basics/format.hpp"

namespace quillon::Scan {

namespace {

// Only these four bytes count as white space; other control bytes and non-ASCII bytes are never
// skipped.
bool is_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads zero or more blanks; the at_end test runs first, so the empty description passed to peek
// is never used in an error.
void skip_white(buffer& b) {
  while (!b.at_end() && is_white(b.peek(""))) b.next("");
}

// The optional sign and the digits (with `_` after the first) of a number.
void read_sign_and_digits(buffer& b, std::string& out) {
  // The sign is optional but a digit must follow it: at the end of text peek throws End_of_input
  // naming "a digit", and any other byte (an underscore too) gives Mismatch. For "-1_000x" the
  // text collected is "-1_000" and the buffer stops at 'x'.
  if (!b.at_end() && (b.peek("") == '+' || b.peek("") == '-')) out += b.next("");
  if (!is_digit(b.peek("a digit"))) fail_expected(b, "a digit");
  out += b.next("a digit");
  while (!b.at_end() && (is_digit(b.peek("")) || b.peek("") == '_')) out += b.next("");
}

void read_digits(buffer& b, std::string& out) {
  while (!b.at_end() && (is_digit(b.peek("")) || b.peek("") == '_')) out += b.next("");
}

// The collected text, underscores included, goes to int_of_string as it stands; a Failure from it
// is rethrown as Mismatch with the same message, so callers only have to catch Scan errors.
std::int64_t read_int(buffer& b) {
  std::string text;
  read_sign_and_digits(b, text);
  try {
    return int_of_string(text);
  } catch (const Failure& f) {
    throw Mismatch(f.message());
  }
}

// The fraction may have no digits ("3." is read), but an exponent marker must be followed by an
// optional sign and at least one digit. For "2.5e-3," the text is "2.5e-3" and the comma is left
// in the buffer.
double read_float(buffer& b) {
  std::string text;
  read_sign_and_digits(b, text);
  if (!b.at_end() && b.peek("") == '.') {
    text += b.next("");
    read_digits(b, text);
  }
  if (!b.at_end() && (b.peek("") == 'e' || b.peek("") == 'E')) {
    text += b.next("");
    if (!b.at_end() && (b.peek("") == '+' || b.peek("") == '-')) text += b.next("");
    if (!is_digit(b.peek("a digit"))) fail_expected(b, "a digit");
    read_digits(b, text);
  }
  try {
    return float_of_string(text);
  } catch (const Failure& f) {
    throw Mismatch(f.message());
  }
}

// The bytes of a %[...] set: the text between the brackets, with ranges and a leading ^.
struct char_set {
  // Range ends are compared as unsigned bytes, so ranges of bytes above 127 order as expected; the
  // loop stops at the first member that matches. With members "a-z_", 'q' matches the range and
  // '_' matches as a single byte; a '-' that is first or last, as in "a-", is an ordinary member
  // because no byte follows it.
  bool negated = false;
  std::string members;
  bool contains(char c) const {
    bool in = false;
    for (std::size_t i = 0; i < members.size() && !in; ++i) {
      if (i + 2 < members.size() && members[i + 1] == '-') {
        in = static_cast<unsigned char>(c) >= static_cast<unsigned char>(members[i]) &&
             static_cast<unsigned char>(c) <= static_cast<unsigned char>(members[i + 2]);
        i += 2;
      } else {
        in = c == members[i];
      }
    }
    return in != negated;
  }
};

// A pattern that does not fit its targets is a programming error, so it gets Invalid_argument
// rather than one of the Scan error classes that describe the text.
[[noreturn]] void bad_pattern(std::string_view pattern) {
  throw Invalid_argument("Scan: the pattern \"" + std::string(pattern) + "\" does not fit its targets");
}

// The variant must hold exactly T*, with no conversion between target types; k moves to the next
// target only when the type matches.
template <class T>
T* target_of(const std::vector<target>& targets, std::size_t& k, std::string_view pattern) {
  if (k >= targets.size()) bad_pattern(pattern);
  T* const* p = std::get_if<T*>(&targets[k]);
  if (p == nullptr) bad_pattern(pattern);
  ++k;
  return *p;
}

}  // namespace

char buffer::peek(std::string_view expected) const {
  if (at_end()) throw End_of_input(end_of_input_description(expected));
  return text_[pos_];
}

char buffer::next(std::string_view expected) {
  const char c = peek(expected);
  ++pos_;
  return c;
}

std::string end_of_input_description(std::string_view expected) {
  return Format::sprintf("end of input where %s was expected", expected);
}

std::string mismatch_description(char found, std::string_view expected) {
  return Format::sprintf("%C where %s was expected", found, expected);
}

// At the end of the buffer, peek throws End_of_input itself, so Mismatch is only raised when there
// is a byte to quote.
void fail_expected(const buffer& b, std::string_view expected) {
  const char found = b.peek(expected);
  throw Mismatch(mismatch_description(found, expected));
}

// k counts the targets used so far and i is the place in the pattern; both only move forward.
void scan_targets(buffer& b, std::string_view pattern, const std::vector<target>& targets) {
  std::size_t k = 0;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char p = pattern[i++];
    if (p == ' ') {
      skip_white(b);
      continue;
    }
    // This branch matches any byte other than '%' literally, and also "%%", whose second '%' is
    // skipped here. A lone '%' at the end of the pattern falls through and hits the check below.
    if (p != '%' || (i < pattern.size() && pattern[i] == '%')) {
      if (p == '%') ++i;
      const std::string expected = Format::sprintf("%C", p);
      if (b.peek(expected) != p) fail_expected(b, expected);
      b.next(expected);
      continue;
    }
    if (i >= pattern.size()) bad_pattern(pattern);
    const char conv = pattern[i++];
    switch (conv) {
      case 'd': {
        std::int64_t* out = target_of<std::int64_t>(targets, k, pattern);
        *out = read_int(b);
        break;
      }
      case 'f': {
        double* out = target_of<double>(targets, k, pattern);
        *out = read_float(b);
        break;
      }
      case 'c': {
        char* out = target_of<char>(targets, k, pattern);
        *out = b.next("a character");
        break;
      }
      case 's': {
        std::string* out = target_of<std::string>(targets, k, pattern);
        out->clear();
        // "%s@c" needs two more pattern bytes. If '@' is the last byte of the pattern, %s reads a
        // word instead and the '@' is then matched as a literal byte on the next pass.
        if (i + 1 < pattern.size() && pattern[i] == '@') {
          const char stop = pattern[i + 1];
          i += 2;
          const std::string expected = Format::sprintf("%C", stop);
          // The stop byte is consumed but not stored; if the text ends before it, next throws
          // End_of_input naming the stop byte.
          for (char c = b.next(expected); c != stop; c = b.next(expected)) *out += c;
        } else {
          while (!b.at_end() && !is_white(b.peek(""))) *out += b.next("");
        }
        break;
      }
      case '[': {
        char_set set;
        if (i < pattern.size() && pattern[i] == '^') {
          set.negated = true;
          ++i;
        }
        // The search starts one byte past the set's first byte, so "%[]a]" has the members "]a".
        // For a bare "%[" the start is past the end and find gives npos.
        const std::size_t close = pattern.find(']', i + 1);  // a ']' first in the set is a member
        if (close == std::string_view::npos) bad_pattern(pattern);
        set.members = std::string(pattern.substr(i, close - i));
        i = close + 1;
        std::string* out = target_of<std::string>(targets, k, pattern);
        out->clear();
        while (!b.at_end() && set.contains(b.peek(""))) *out += b.next("");
        break;
      }
      // The reader reads from the same buffer, so the place it reaches is where the pattern goes
      // on; result is a reference, so it can be written through the const reader.
      case 'r': {
        const reader* r = target_of<const reader>(targets, k, pattern);
        r->result = r->read(b);
        break;
      }
      // Takes no target; any byte left is reported as a Mismatch that quotes it.
      case '!':
        if (!b.at_end()) throw Mismatch(mismatch_description(b.peek(""), "end of input"));
        break;
      default:
        bad_pattern(pattern);
    }
  }
  // Unused targets are caught only after the whole pattern has run, so a text mismatch found
  // earlier is reported first.
  if (k != targets.size()) bad_pattern(pattern);
}

}  // namespace quillon::Scan
