// Slx_to_mdl_ast: the explicit SLX road followed by the conversion into the model tree.
#include "slx_file_format/parsing/slx_to_mdl_ast.hpp"

#include "configuration/configuration.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_to_mdl_ast.hpp"
#include "slx_file_format/parsing/slx_to_xml_explicit_ast.hpp"

namespace quillon::Slx_to_mdl_ast {

namespace {

// The source name is kept as the caller gave it, and the debug line marks the end of the explicit
// phase before the conversion starts.
Mdl_ast::simulink_file converted(const Path::file_name& source, const Xml_explicit_ast::explicit_xml_model& model) {
  Configuration::debug("slx: explict phase done");
  return {source, Xml_explicit_ast_to_mdl_ast::explicit_xml_ast_to_mdl_ast(model)};
}

}  // namespace

// Extraction and its clean-up happen inside the explicit road; only the conversion runs here.
Mdl_ast::simulink_file read_slx_file(const Path::file_name& archive) {
  return converted(archive, Slx_to_xml_explicit_ast::read_slx_file(archive));
}

Mdl_ast::simulink_file read_xml_file(const Path::file_name& f) {
  return converted(f, Slx_to_xml_explicit_ast::read_xml_file(f));
}

}  // namespace quillon::Slx_to_mdl_ast
