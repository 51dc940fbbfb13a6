// Xml_explicit_ast_to_mdl_ast, diagram part: the whole explicit model, its sections, systems,
// blocks, ports, lines, branches, annotations and connectors turned into the model tree.
#pragma once
#include <optional>
#include <string>
#include <tuple>

#include "mdl_file_format/parsing/mdl_ast.hpp"
#include "slx_file_format/explicit/xml_explicit_ast.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_to_mdl_ast_values.hpp"

namespace quillon::Xml_explicit_ast_to_mdl_ast {

// The only entry used from outside: sets the source encoding from the declaration, then converts
// every section in order.
Mdl_ast::simulink_file_contents explicit_xml_ast_to_mdl_ast(const X::explicit_xml_model& model);

// The declared encoding as a name of the configuration's table; UTF-16 is refused.
std::string mdl_encoding_name_of_explicit_encoding(const X::explicit_encoding& e);
void fix_translated_file_encoding(const X::explicit_encoding& e);

Mdl_ast::poly_implementation<Mdl_ast::stateflow_section> implementation_section(
    const Ast_types::mdl_name& model_name, const X::explicit_blockdiagram& diagram);
Mdl_ast::model_section model_section(const Ast_types::mdl_name& model_name, const Mdl_ast::model_version& version,
                                     const X::explicit_section& section);

// Blocks are registered as their conversion starts, so a line sees the blocks of its own system,
// of its subsystems and those met earlier in the section.
Mdl_ast::system system(const sid_lookup& lookup, const sid_registration& registration,
                       const Ast_types::mdl_name& name, const X::explicit_system& s);
Mdl_ast::block block(const sid_lookup& lookup, const sid_registration& registration, const X::explicit_block& b);
Mdl_ast::block_item block_item_of_explicit_binding(const X::explicit_binding& b);
std::optional<Mdl_ast::block_mask_item> block_mask_item(const X::explicit_binding& b);
// Name and PortNumber once each; the other bindings come out in reverse order.
Mdl_ast::block_port block_port(const X::explicit_port& items);

Mdl_ast::line line(const sid_lookup& lookup, const X::explicit_line& l);
Mdl_ast::annotation annotation(const X::explicit_annotation& a);
Mdl_ast::bindings system_connector(const X::explicit_connector& c);

}  // namespace quillon::Xml_explicit_ast_to_mdl_ast
