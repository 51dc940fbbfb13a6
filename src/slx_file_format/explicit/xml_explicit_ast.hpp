// Explicit SLX tree (Xml_explicit_ast): the typed form of one SLX or XML model between the deep
// XML tree and the model tree; its layers are in the four headers included here.
#pragma once
#include "slx_file_format/explicit/xml_explicit_ast_model.hpp"      // model, sections, defaults
#include "slx_file_format/explicit/xml_explicit_ast_stateflow.hpp"  // Stateflow annex
#include "slx_file_format/explicit/xml_explicit_ast_systems.hpp"    // systems, blocks, lines
#include "slx_file_format/explicit/xml_explicit_ast_values.hpp"     // values, objects, arrays
