// Slx_xml_check: the prolog checks, each a plain failure.
#include "slx_file_format/dast/slx_xml_check.hpp"

#include "basics/errors.hpp"

namespace quillon::Slx_xml_check {

// This throws a plain Failure rather than Say::Error, so callers catching Say::Error will not see
// these checks.
void check_error(const std::string& message) { throw Failure(message); }

void check_misc(const Xml_ast::misc& m) {
  // Only processing instructions are refused; comments and blank space in a misc list pass.
  if (std::holds_alternative<Xml_ast::Misc_pi>(m)) check_error("Processing instructions not supported");
}

void check_misc_star(const Xml_ast::misc_star& ms) {
  for (const Xml_ast::misc& m : ms) check_misc(m);
}

void check_xml_decl_option(const std::optional<Xml_ast::xml_decl>& decl) {
  if (!decl) check_error("Missing XML declaration");
}

void check_doc_type_decl_option(const std::optional<Xml_ast::doc_type_decl>& decl) {
  if (decl) check_error("Document type declaration not supported");
}

// The declaration is checked first, so a document with neither a declaration nor a valid DTD
// reports "Missing XML declaration".
void check_prolog(const Xml_ast::prolog& p) {
  check_xml_decl_option(p.xml_decl);
  check_misc_star(p.xml_misc_star);
  check_doc_type_decl_option(p.xml_doc_type_decl);
  check_misc_star(p.xml_misc_star_trailing);
}

std::optional<Xml_ast::encoding_name> get_encoding_from_xml_decl_option(const std::optional<Xml_ast::xml_decl>& decl) {
  // The check runs again here so the dereference below never happens on an absent declaration. An
  // empty result therefore means a declaration with no encoding.
  check_xml_decl_option(decl);
  return decl->xml_encoding_decl;
}

std::optional<Xml_ast::encoding_name> get_encoding(const Xml_ast::prolog& p) {
  return get_encoding_from_xml_decl_option(p.xml_decl);
}

}  // namespace quillon::Slx_xml_check
