// The explicit pass's driver.
#include "mdl/explicit/mdl_to_explicit_ast.hpp"

#include <variant>

#include "configuration/say.hpp"
#include "mdl/dast/mdl_deep_ast_print.hpp"
#include "mdl/dast/mdl_to_deep_ast.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_model.hpp"
#include "mdl/explicit/mdl_interface_to_explicit_ast.hpp"
#include "mdl_file_format/parsing/mdl_to_ast.hpp"

namespace quillon::Mdl_to_explicit_ast {

// An interface file is converted on its own, and nothing else is loaded for it. Any other deep
// file is read as the Deep_implementation alternative, and std::get throws std::bad_variant_access
// if the file holds something else.
Mdl_explicit_ast::explicit_line_simulink_file pass(const Mdl_deep_ast::deep_simulink_file& file) {
  Say::fdebug([&file](Format::formatter& ppf) { Mdl_deep_ast_print::print_deep_simulink_file(ppf, file); });
  if (const auto* interface = std::get_if<Mdl_deep_ast::Deep_interface>(&file))
    return Mdl_interface_to_explicit_ast::interface_to_explicit_ast(interface->interface);
  // Only models and libraries reach this load, so converting an interface file does not require
  // the configured interfaces to be readable.
  const Mdl_interface_explicit_ast::explicit_interfaces interfaces = Mdl_interface_to_explicit_ast::load_simulink_interfaces();
  return Mdl_implementation_to_explicit_ast::implementation_to_explicit_line_ast(
      interfaces, std::get<Mdl_deep_ast::Deep_implementation>(file).implementation);
}

// The deep pass runs first, so its errors are reported before any interface is loaded or any block
// is converted.
Mdl_explicit_ast::explicit_line_simulink_file treat_simulink_ast(const Mdl_ast::simulink_file& file) {
  return pass(Mdl_to_deep_ast::pass(file));
}

// The file name goes only to the deep reader; the rest is pass applied to the deep file that
// reader returns.
Mdl_explicit_ast::explicit_line_simulink_file read_mdl_file(const std::string& file_name) {
  return pass(Mdl_to_deep_ast::read_mdl_file(file_name));
}

}  // namespace quillon::Mdl_to_explicit_ast
