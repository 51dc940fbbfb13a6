// Slx_xml_check: the subset of XML the SLX reader accepts: an XML declaration, no document type
// declaration, no processing instruction outside the root element.
#pragma once
#include <optional>
#include <string>

#include "xml/parsing/xml_ast.hpp"

namespace quillon::Slx_xml_check {

// A plain failure (status 85), not Say::Error.
[[noreturn]] void check_error(const std::string& message);
void check_misc(const Xml_ast::misc& m);
void check_misc_star(const Xml_ast::misc_star& ms);
void check_xml_decl_option(const std::optional<Xml_ast::xml_decl>& decl);
void check_doc_type_decl_option(const std::optional<Xml_ast::doc_type_decl>& decl);
void check_prolog(const Xml_ast::prolog& p);
std::optional<Xml_ast::encoding_name> get_encoding_from_xml_decl_option(const std::optional<Xml_ast::xml_decl>& decl);
// The encoding name as written, if any.
std::optional<Xml_ast::encoding_name> get_encoding(const Xml_ast::prolog& p);

}  // namespace quillon::Slx_xml_check
