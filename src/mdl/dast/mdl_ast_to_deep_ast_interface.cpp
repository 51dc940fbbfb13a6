// Mdl_ast_to_deep_ast: the blocks of a block-interface file, and the library references they name.
#include <array>
#include <utility>

#include "basics/assoc.hpp"
#include "basics/format.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

namespace quillon::Mdl_ast_to_deep_ast {

namespace A = Mdl_ast;
namespace D = Mdl_deep_ast;
using Mdl_block_types::block_type;

// Converts each block in order and keeps the interface identifier and the file name.
D::deep_interface deep_interface_section(const std::string& file_name, const A::interface& section) {
  D::deep_interface_blocks blocks;
  blocks.reserve(section.interface_blocks.size());
  for (const A::interface_block& b : section.interface_blocks) blocks.push_back(deep_interface_block(b));
  return D::deep_interface{section.interface_ident, file_name, std::move(blocks)};
}

// Each block starts as a plain Simulink block of its type. Only a SubSystem or an S_Function that
// has a source type becomes a reference. For any other block type, the source fields are ignored,
// and a SubSystem without a source type stays plain.
D::deep_interface_block deep_interface_block(const A::interface_block& block) {
  const block_type type = block.interface_block_type;
  D::deep_interface_block_desc desc = D::Deep_interface_block_simulink{type};
  // If a source type is present but the source path is missing, deep_block_reference_type rejects
  // the block.
  if (type == block_type::SubSystem && block.interface_block_source_type)
    desc = D::Deep_interface_block_sub_system{
        deep_block_reference_type(type, block.interface_block_source_type, block.interface_block_source_path)};
  else if (type == block_type::S_Function && block.interface_block_source_type)
    desc = D::Deep_interface_block_s_function{
        deep_block_reference_type(type, block.interface_block_source_type, block.interface_block_source_path)};
  // Ports are converted before the parameters, so a port error is reported first.
  Mdl_basics_deep_ast::deep_ports_description ports = deep_ports_description(block.interface_block_ports_description);
  D::deep_interface_block_bindings parameters;
  parameters.reserve(block.interface_block_parameters.size());
  for (const A::interface_block_parameter& p : block.interface_block_parameters)
    parameters.push_back(deep_interface_block_parameter(p));
  return D::deep_interface_block{std::move(desc), std::move(ports), std::move(parameters)};
}

// Keeps the parameter name and converts its value text into one of the fixed parameter types.
D::deep_interface_block_binding deep_interface_block_parameter(const A::interface_block_parameter& parameter) {
  return D::deep_interface_block_binding{parameter.bound_ident,
                                         deep_interface_block_parameter_type(parameter.bound_value)};
}

// Only the six names in the table are accepted. Any other name is an error, and the message names
// the unknown type.
D::deep_interface_block_parameter_type deep_interface_block_parameter_type(const Ident::ident& type) {
  using P = D::deep_interface_block_parameter_type;
  // clang-format off
  static constexpr std::array<std::pair<std::string_view, P>, 6> table{{
      {"boolean", P::Parameter_type_bool},
      {"string", P::Parameter_type_string},
      {"enum", P::Parameter_type_enum},
      {"matrix", P::Parameter_type_matrix},
      {"list", P::Parameter_type_list},
      {"rectangle", P::Parameter_type_rectangle},
  }};
  // clang-format on
  if (std::optional<P> t = assoc(table, type.name)) return *t;
  Mdl_deep_basics::deep_error(Format::sprintf("unknown block interface parameter type '%s'", type.name));
}

D::deep_block_reference_type deep_block_reference_type(block_type type,
                                                       const std::optional<Ast_types::mdl_name>& source_type,
                                                       const std::optional<Ast_types::mdl_path>& source_path) {
  // The block type's name is used only in the two error messages.
  const std::string& name = Mdl_block_types_tables::string_of_block_type(type);
  if (!source_type) Mdl_deep_basics::deep_error(Format::sprintf("no BlockSourceType for '%s'", name));
  if (!source_path) Mdl_deep_basics::deep_error(Format::sprintf("no BlockSourceBlock for '%s'", name));
  return D::deep_block_reference_type{*source_type, *source_path};
}

}  // namespace quillon::Mdl_ast_to_deep_ast
