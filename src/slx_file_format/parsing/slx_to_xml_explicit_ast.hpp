// Slx_to_xml_explicit_ast: the SLX road up to the explicit SLX tree: the deep road, then the
// classification.
#pragma once
#include "basics/path.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_model.hpp"

namespace quillon::Slx_to_xml_explicit_ast {

Xml_explicit_ast::explicit_xml_model read_slx_file(const Path::file_name& archive);
// A bare block diagram, without annexes.
Xml_explicit_ast::explicit_xml_model read_xml_file(const Path::file_name& f);

}  // namespace quillon::Slx_to_xml_explicit_ast
