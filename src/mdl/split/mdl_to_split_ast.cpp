// The split pass's driver: only the model body's root system is replaced.
#include "mdl/split/mdl_to_split_ast.hpp"

#include <variant>

#include "mdl/explicit/mdl_to_explicit_ast.hpp"
#include "mdl/split/mdl_split.hpp"

namespace quillon::Mdl_to_split_ast {

namespace E = quillon::Mdl_explicit_ast;
namespace S = quillon::Mdl_split_ast;
using E_line = Mdl_implementation_explicit_ast::explicit_line;

// Dispatches on the file's kind: a model or a library keeps its kind and has its model rewritten
// by Mdl_split::split_model; any other file is taken as an interface table and rewrapped around
// the same interface.
S::split_simulink_file pass(const E::explicit_line_simulink_file& file) {
  if (const auto* m = std::get_if<E::Explicit_model<E_line>>(&file))
    return E::Explicit_model<S::split_link>{Mdl_split::split_model(m->model)};
  if (const auto* l = std::get_if<E::Explicit_library<E_line>>(&file))
    return E::Explicit_library<S::split_link>{Mdl_split::split_model(l->model)};
  // std::get throws std::bad_variant_access if the file holds none of the three checked kinds.
  return E::Explicit_interface<S::split_link>{std::get<E::Explicit_interface<E_line>>(file).interface};
}

// The explicit pass runs first because the split pass takes files of explicit lines.
S::split_simulink_file treat_simulink_ast(const Mdl_ast::simulink_file& file) {
  const E::explicit_line_simulink_file explicit_file = Mdl_to_explicit_ast::treat_simulink_ast(file);
  return pass(explicit_file);
}

S::split_simulink_file read_mdl_file(const std::string& file_name) {
  const E::explicit_line_simulink_file explicit_file = Mdl_to_explicit_ast::read_mdl_file(file_name);
  return pass(explicit_file);
}

}  // namespace quillon::Mdl_to_split_ast
