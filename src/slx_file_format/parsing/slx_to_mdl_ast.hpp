// Slx_to_mdl_ast: the whole SLX road, from an .slx archive or a bare .xml block diagram to the
// model tree that the .mdl reader builds.
#pragma once
#include "basics/path.hpp"
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Slx_to_mdl_ast {

// The result carries the name as given, "./" included.
Mdl_ast::simulink_file read_slx_file(const Path::file_name& archive);
// A bare block diagram, without annexes.
Mdl_ast::simulink_file read_xml_file(const Path::file_name& f);

}  // namespace quillon::Slx_to_mdl_ast
