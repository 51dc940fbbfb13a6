// Mdl_basics_to_explicit_ast: the "Inheritance: %s" error and the small conversions and names that the
// explicit pass, the later passes and the code-model compiler share.
#pragma once
#include <string>
#include <vector>

#include "mdl/explicit/mdl_basics_explicit_ast.hpp"

namespace quillon::Mdl_basics_to_explicit_ast {

// Raises Say::Error with "Inheritance: " in front of the message.
[[noreturn]] void explicit_error(const std::string& message);

// The text of a Deep_string; any other value is the error "Unknown string for %s" (the name).
std::string string_of_deep_value(const std::string& name, const Mdl_basics_deep_ast::deep_value& v);

// The conversions of the deep model, offered here unchanged.
bool bool_of_deep_value(const std::string& name, const Mdl_basics_deep_ast::deep_value& v);
Ast_types::natural natural_of_deep_value(const std::string& name, const Mdl_basics_deep_ast::deep_value& v);
// The elements of a Deep_vector, each by natural_of_deep_value; any other value is the error
// "Unknown value list for %s" (the name).
std::vector<Ast_types::natural> natural_list_of_deep_value(const std::string& name,
                                                           const Mdl_basics_deep_ast::deep_value& v);
// natural_list_of_deep_value of the name "ports".
std::vector<Ast_types::natural> natural_list_of_ports(const Mdl_basics_deep_ast::deep_value& v);

const std::string& string_of_block_type(Mdl_block_types::block_type t);
// "%s, %s": the source type's text and the source path's text.
std::string name_of_explicit_block_reference_type(const Mdl_basics_explicit_ast::explicit_block_reference_type& r);
// The BlockType name of a regular type; the reference's name of a reference type.
std::string name_of_explicit_block_type(const Mdl_basics_explicit_ast::explicit_block_type& t);
// The BlockType name of a regular type; the source type's text alone for a reference type.
std::string name_of_explicit_block_source_type(const Mdl_basics_explicit_ast::explicit_block_type& t);

}  // namespace quillon::Mdl_basics_to_explicit_ast
