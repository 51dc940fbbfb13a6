// Scan: reading values out of a text by a small pattern language, over a buffer that keeps its place.
//
//   double r, g, b;
//   Scan::sscanf(text, " [ %f , %f , %f ] ", r, g, b);
//
// Pattern language:
//   a blank       any run of white space (space, tab, line feed, carriage return), none included
//   %d            an optionally signed decimal integer; `_` may follow the first digit anywhere
//   %f            an optionally signed decimal number with optional fraction and exponent
//   %s            a word: the run, possibly empty, of bytes up to white space or the end
//   %s@c          everything up to the next byte c, which is consumed (c missing: end of input)
//   %c            any one byte
//   %[set]        the run, possibly empty, of bytes of the set (ranges a-z; a leading ^ negates)
//   %r            a custom reader: takes a Scan::reader argument and stores what it returns
//   %!            the end of the text
//   %%            a literal %
//   other bytes   themselves
// Blanks are never skipped by a conversion itself.
//
// A failure is Scan::End_of_input when the text ended where something was expected, else
// Scan::Mismatch; both carry our description of it, which callers quote in their messages.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "basics/errors.hpp"

namespace quillon::Scan {

class Error : public quillon::Exception {
 public:
  using Exception::Exception;
};
// "end of input where %s was expected"
class End_of_input : public Error {
 public:
  using Error::Error;
};
// "%C where %s was expected", or the failure of a conversion ("int_of_string")
class Mismatch : public Error {
 public:
  using Error::Error;
};

// A text and the place reached in it; custom readers and step-by-step readers share one.
class buffer {
 public:
  explicit buffer(std::string text) : text_(std::move(text)) {}
  bool at_end() const { return pos_ >= text_.size(); }
  // The next byte, not consumed; End_of_input naming `expected` at the end.
  char peek(std::string_view expected) const;
  // The next byte, consumed; End_of_input naming `expected` at the end.
  char next(std::string_view expected);
  std::size_t position() const { return pos_; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

// End_of_input at the end of the buffer, else Mismatch quoting the next byte.
[[noreturn]] void fail_expected(const buffer& b, std::string_view expected);
std::string end_of_input_description(std::string_view expected);
std::string mismatch_description(char found, std::string_view expected);

// A custom reader for %r: reads from the buffer and returns the text it read.
struct reader {
  std::function<std::string(buffer&)> read;
  std::string& result;
};

using target = std::variant<std::int64_t*, double*, std::string*, char*, const reader*>;

// Reads the pattern from the buffer's place on, storing each conversion in the next target.
// A pattern that does not fit its targets is Invalid_argument (a programming error).
void scan_targets(buffer& b, std::string_view pattern, const std::vector<target>& targets);

namespace detail {
inline target as_target(std::int64_t& x) { return &x; }
inline target as_target(double& x) { return &x; }
inline target as_target(std::string& x) { return &x; }
inline target as_target(char& x) { return &x; }
inline target as_target(const reader& x) { return &x; }
}  // namespace detail

template <class... Out>
void bscanf(buffer& b, std::string_view pattern, Out&&... out) {
  scan_targets(b, pattern, std::vector<target>{detail::as_target(out)...});
}

template <class... Out>
void sscanf(std::string text, std::string_view pattern, Out&&... out) {
  buffer b(std::move(text));
  bscanf(b, pattern, std::forward<Out>(out)...);
}

}  // namespace quillon::Scan
