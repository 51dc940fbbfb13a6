// The name and target checks of the XML reader: single bytes, no transcoding.
#include "xml/parsing/xml_basics_ast.hpp"

#include "basics/errors.hpp"
#include "basics/format.hpp"

namespace quillon::Xml_basics_ast {

namespace {
// Both constructors call this first, so an empty text fails as Invalid_argument, naming the check,
// before any rule reads its first byte.
void require_text(std::string_view s, const char* check) {
  if (s.empty()) throw Invalid_argument(Format::sprintf("Xml_basics_ast.%s: empty text", check));
}
}  // namespace

bool valid_start_char(char c) {
  const auto b = static_cast<unsigned char>(c);
  return !(b == '-' || b == '.' || (b >= '0' && b <= '9') || b == 0xB7);
}

// s.front() reads the first byte unchecked, so s must not be empty; to_xml_name ensures this
// through require_text. Only the first byte is tested.
bool is_xml_name(std::string_view s) { return s != "xml" && valid_start_char(s.front()); }

xml_name to_xml_name(std::string s) {
  require_text(s, "to_xml_name");
  if (!is_xml_name(s)) throw Failure(Format::sprintf("%S is not a valid xml name", s));
  return s;
}

bool is_pi_target(std::string_view s) { return s != "xml" && !s.starts_with("xml-"); }

pi_target to_pi_target(std::string s) {
  require_text(s, "to_pi_target");
  if (!is_pi_target(s)) throw Failure(Format::sprintf("%S is not a valid pi target", s));
  return s;
}

}  // namespace quillon::Xml_basics_ast
