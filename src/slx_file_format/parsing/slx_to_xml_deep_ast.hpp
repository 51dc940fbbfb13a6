// Slx_to_xml_deep_ast: the SLX road up to the deep tree: the parts read, checked and reduced, with
// the phase lines of debug mode.
#pragma once
#include "basics/path.hpp"
#include "slx_file_format/dast/xml_deep_ast.hpp"

namespace quillon::Slx_to_xml_deep_ast {

Xml_deep_ast::xml_deep_model read_slx_file(const Path::file_name& archive);
// A bare block diagram, without annexes.
Xml_deep_ast::xml_deep_model read_xml_file(const Path::file_name& f);

}  // namespace quillon::Slx_to_xml_deep_ast
