// Mdl_model_passes: the model road from a model tree through every pass to the code-model compilation.
#pragma once
#include "mdl_file_format/parsing/mdl_ast.hpp"

namespace quillon::Mdl_model_passes {

// The deep, explicit, split and action passes, then the rename pass on the root system; the
// code-model compilation that takes the result is not built yet and fails saying so.
[[noreturn]] void treat_simulink_ast(const Mdl_ast::simulink_file& tree);

}  // namespace quillon::Mdl_model_passes
