// Slx_to_xml_deep_ast: the read result reduced to the deep tree between two phase lines.
#include "slx_file_format/parsing/slx_to_xml_deep_ast.hpp"

#include <utility>

#include "configuration/configuration.hpp"
#include "slx_file_format/dast/xml_ast_to_xml_deep_ast.hpp"
#include "slx_file_format/parsing/slx_to_xml_ast.hpp"

namespace quillon::Slx_to_xml_deep_ast {

namespace {

// The read result is moved into the conversion, so the parsed tree is handed over rather than kept
// beside the deep model; the debug lines mark the end of each phase.
Xml_deep_ast::xml_deep_model deep_model(Slx_to_xml_ast::read_result&& read) {
  Configuration::debug("slx: parsing phase done");
  Xml_deep_ast::xml_deep_model deep = Xml_ast_to_xml_deep_ast::xml_ast_to_xml_deep_ast(std::move(read));
  Configuration::debug("slx: deep phase done");
  return deep;
}

}  // namespace

// Both readers share deep_model, so an archive and a bare diagram print the same phase lines.
Xml_deep_ast::xml_deep_model read_slx_file(const Path::file_name& archive) {
  return deep_model(Slx_to_xml_ast::read_slx_file(archive));
}

Xml_deep_ast::xml_deep_model read_xml_file(const Path::file_name& f) {
  return deep_model(Slx_to_xml_ast::read_xml_file(f));
}

}  // namespace quillon::Slx_to_xml_deep_ast
