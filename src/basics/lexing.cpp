// Lexing: the table of file names that positions share, and how a name prints.
#include "basics/lexing.hpp"

#include <mutex>
#include <unordered_set>

#include "basics/og_printer.hpp"

namespace quillon::Lexing {

namespace {
struct name_hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
struct name_table {
  std::mutex lock;
  // A node-based set: a name's address never moves once it is in.
  std::unordered_set<std::string, name_hash, std::equal_to<>> names;
};
// Never destroyed: positions in static values may be read while the program ends.
name_table& table() {
  static name_table* const t = new name_table;
  return *t;
}
}  // namespace

const std::string& file_name::empty() noexcept {
  static const std::string none;
  return none;
}

const std::string* file_name::intern(std::string_view s) {
  if (s.empty()) return nullptr;
  name_table& t = table();
  const std::lock_guard<std::mutex> hold(t.lock);
  auto it = t.names.find(s);
  if (it == t.names.end()) it = t.names.emplace(s).first;
  return &*it;
}

void quillon_print(Og_printer::context c, Format::formatter& f, file_name n) { Og_printer::printer_String(c, f, *n); }

}  // namespace quillon::Lexing
