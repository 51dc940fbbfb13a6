// Xml_stateflow_to_mdl_stateflow: the explicit Stateflow section of an SLX model turned into the
// model tree's nested Stateflow section.
#pragma once
#include "mdl_file_format/parsing/mdl_ast_stateflow.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_stateflow.hpp"

namespace quillon::Xml_stateflow_to_mdl_stateflow {

// Every element keeps its identifier and its place in the nesting; what the model tree has no
// place for is dropped with a warning, a child kind out of its place ends the translation.
Mdl_ast::stateflow_section stateflow_section_of_explicit_stateflow_section(
    const Xml_explicit_ast::explicit_stateflow_section& section);

}  // namespace quillon::Xml_stateflow_to_mdl_stateflow
