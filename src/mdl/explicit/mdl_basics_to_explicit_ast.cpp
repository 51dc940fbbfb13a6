// The "Inheritance: %s" error and the conversions and names shared from the explicit pass on.
#include "mdl/explicit/mdl_basics_to_explicit_ast.hpp"

#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

namespace quillon::Mdl_basics_to_explicit_ast {

// Every failure in this module's own conversions ends here, so the message reaches Say::Error with
// the prefix added. For example, "Unknown string for Name" is raised as "Inheritance: Unknown
// string for Name".
void explicit_error(const std::string& message) { throw Say::Error(Format::sprintf("Inheritance: %s", message)); }

std::string string_of_deep_value(const std::string& name, const Mdl_basics_deep_ast::deep_value& v) {
  if (const auto* s = std::get_if<Mdl_basics_deep_ast::Deep_string>(&v)) return s->text;
  // explicit_error never returns, so a value that is not a string leaves only by the exception,
  // and the end of the function is never reached without a return.
  explicit_error(Format::sprintf("Unknown string for %s", name));
}

// Delegates unchanged to the deep model's conversion, so any failure here comes from that module
// with its own message.
bool bool_of_deep_value(const std::string& name, const Mdl_basics_deep_ast::deep_value& v) {
  return Mdl_deep_basics::bool_of_deep_value(name, v);
}

Ast_types::natural natural_of_deep_value(const std::string& name, const Mdl_basics_deep_ast::deep_value& v) {
  return Mdl_deep_basics::natural_of_deep_value(name, v);
}

std::vector<Ast_types::natural> natural_list_of_deep_value(const std::string& name,
                                                           const Mdl_basics_deep_ast::deep_value& v) {
  // The vector alternative is held in a Box, so the test looks for Box<Deep_vector> and the
  // elements are reached through ->.
  const auto* vector = std::get_if<Box<Mdl_basics_deep_ast::Deep_vector>>(&v);
  if (vector == nullptr) explicit_error(Format::sprintf("Unknown value list for %s", name));
  std::vector<Ast_types::natural> naturals;
  // Every element is converted under the list's own name, and the first bad element aborts the
  // whole list; for example, [1, "x"] under "ports" fails naming ports. An empty vector gives an
  // empty list.
  for (const auto& x : (*vector)->values) naturals.push_back(natural_of_deep_value(name, x));
  return naturals;
}

std::vector<Ast_types::natural> natural_list_of_ports(const Mdl_basics_deep_ast::deep_value& v) {
  return natural_list_of_deep_value("ports", v);
}

const std::string& string_of_block_type(Mdl_block_types::block_type t) {
  return Mdl_block_types_tables::string_of_block_type(t);
}

std::string name_of_explicit_block_reference_type(const Mdl_basics_explicit_ast::explicit_block_reference_type& r) {
  return Format::sprintf("%s, %s", r.deep_block_source_type.name, r.deep_block_source_path.path);
}

// A reference block is named from its source type and its path. Any other alternative is read as
// the regular type through std::get.
std::string name_of_explicit_block_type(const Mdl_basics_explicit_ast::explicit_block_type& t) {
  if (const auto* r = std::get_if<Mdl_basics_explicit_ast::Explicit_block_reference_type>(&t))
    return name_of_explicit_block_reference_type(r->reference);
  return string_of_block_type(std::get<Mdl_basics_explicit_ast::Explicit_block_regular_type>(t).block_type);
}

// Uses the same regular branch as name_of_explicit_block_type, so the two names differ only for
// reference blocks, where the path is dropped.
std::string name_of_explicit_block_source_type(const Mdl_basics_explicit_ast::explicit_block_type& t) {
  if (const auto* r = std::get_if<Mdl_basics_explicit_ast::Explicit_block_reference_type>(&t))
    return r->reference.deep_block_source_type.name;
  return string_of_block_type(std::get<Mdl_basics_explicit_ast::Explicit_block_regular_type>(t).block_type);
}

}  // namespace quillon::Mdl_basics_to_explicit_ast
