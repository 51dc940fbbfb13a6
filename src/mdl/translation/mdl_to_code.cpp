// Mdl_to_code: every pass, then the model compilation.
#include "mdl/translation/mdl_to_code.hpp"

#include "mdl/action/mdl_to_rename_ast.hpp"
#include "mdl/translation/model_to_code.hpp"

namespace quillon::Mdl_to_code {

// Turns a renamed Simulink file into code: pass compiles the model of a model or library file
// through Model_to_code, and treat_simulink_ast and read_mdl_file feed it from a parsed tree or
// from a file name after renaming.
Instructions::code pass(const Mdl_rename_ast::rename_simulink_file& file) {
  return std::visit(
      [](const auto& f) -> Instructions::code {
        using F = std::decay_t<decltype(f)>;
        if constexpr (std::is_same_v<F, Mdl_explicit_ast::Explicit_interface<Mdl_rename_ast::rename_link>>)
          return Concat_list::list<Instructions::instruction>({});
        else
          return Model_to_code::compile_model(f.model);
      },
      file);
}

// Renames the parsed tree first, then compiles the result.
Instructions::code treat_simulink_ast(const Mdl_ast::simulink_file& tree) {
  return pass(Mdl_to_rename_ast::treat_simulink_ast(tree));
}

// Reads and renames the named file, then compiles it.
Instructions::code read_mdl_file(const std::string& file_name) {
  return pass(Mdl_to_rename_ast::read_mdl_file(file_name));
}

}  // namespace quillon::Mdl_to_code
