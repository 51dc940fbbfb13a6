// Lexing: the lexer's position in a source (file, line, line start, offset).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "basics/describe.hpp"

namespace quillon::Format {
class formatter;
}
namespace quillon::Og_printer {
enum class context;
}

namespace quillon::Lexing {

// A file name kept once for the whole run: a position holds only its address, so copying or
// dropping a position touches no counter, and equal names have one address. Names are never
// freed (a run reads few sources), so a position may outlive the reading that made it. The
// empty name has no address: a position made without a name costs nothing.
class file_name {
 public:
  constexpr file_name() noexcept = default;
  file_name(std::string_view s) : p_(intern(s)) {}
  file_name(const std::string& s) : p_(intern(s)) {}
  file_name(const char* s) : p_(intern(s)) {}
  const std::string& operator*() const noexcept { return p_ != nullptr ? *p_ : empty(); }
  const std::string* operator->() const noexcept { return &**this; }
  const std::string& get() const noexcept { return **this; }
  friend bool operator==(file_name a, file_name b) noexcept { return a.p_ == b.p_; }

 private:
  static const std::string& empty() noexcept;
  static const std::string* intern(std::string_view s);
  const std::string* p_ = nullptr;
};
static_assert(std::is_trivially_copyable_v<file_name>);

// The structural printer prints a file name as its text.
void quillon_print(Og_printer::context c, Format::formatter& f, file_name n);

// Whole-value files store a file name as its text.
inline const std::string& quillon_marshal_as(file_name n) { return *n; }
inline file_name quillon_marshal_of(std::type_identity<file_name>, const std::string& s) { return s; }

struct position {
  file_name pos_fname;
  std::int64_t pos_lnum;   // the line number, from 1
  std::int64_t pos_bol;    // offset of the line's first character
  std::int64_t pos_cnum;   // offset of the character
};
QUILLON_RECORD(Lexing, position, (pos_fname, pos_lnum, pos_bol, pos_cnum))
// Positions print inside every location: without the module name before their first field.
constexpr bool quillon_print_unqualified(const position*) { return true; }

}  // namespace quillon::Lexing

template <>
struct std::hash<quillon::Lexing::file_name> {
  std::size_t operator()(quillon::Lexing::file_name n) const noexcept { return std::hash<std::string>{}(*n); }
};
