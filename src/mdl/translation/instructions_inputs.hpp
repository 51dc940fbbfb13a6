// The types that the code model carries unchanged from the explicit model and the rename pass:
// masks, link ends and physical connection ports.
#pragma once
#include "mdl/action/mdl_rename_ast.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
