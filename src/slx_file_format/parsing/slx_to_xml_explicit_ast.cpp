// Slx_to_xml_explicit_ast: the deep model classified into the explicit SLX tree.
#include "slx_file_format/parsing/slx_to_xml_explicit_ast.hpp"

#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"
#include "slx_file_format/parsing/slx_to_xml_deep_ast.hpp"

namespace quillon::Slx_to_xml_explicit_ast {

// The deep model from the deep road goes straight into the classification as a temporary, so it is
// not kept once the explicit tree is built.
Xml_explicit_ast::explicit_xml_model read_slx_file(const Path::file_name& archive) {
  return Xml_deep_ast_to_xml_explicit_ast::xml_deep_ast_to_xml_explicit_ast(Slx_to_xml_deep_ast::read_slx_file(archive));
}

// The same path as read_slx_file, starting from a bare diagram.
Xml_explicit_ast::explicit_xml_model read_xml_file(const Path::file_name& f) {
  return Xml_deep_ast_to_xml_explicit_ast::xml_deep_ast_to_xml_explicit_ast(Slx_to_xml_deep_ast::read_xml_file(f));
}

}  // namespace quillon::Slx_to_xml_explicit_ast
