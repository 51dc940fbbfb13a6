// Mdl_parsing_ast_print: the structural printers of the parsing tree, printer_t and print_t for every type t.
#pragma once
#include "basics/og_printer.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast.hpp"

// Model-tree values inside print as the model tree's printers print them; the file types are
// the model tree's generic ones over the flat Stateflow section.
namespace quillon::Mdl_parsing_ast_print {

// Reference numbers and nodes.
QUILLON_PRINTERS_DECLARE(stateflow_machine_ref, Mdl_parsing_ast::stateflow_machine_ref)
QUILLON_PRINTERS_DECLARE(stateflow_chart_ref, Mdl_parsing_ast::stateflow_chart_ref)
QUILLON_PRINTERS_DECLARE(stateflow_data_ref, Mdl_parsing_ast::stateflow_data_ref)
QUILLON_PRINTERS_DECLARE(stateflow_event_ref, Mdl_parsing_ast::stateflow_event_ref)
QUILLON_PRINTERS_DECLARE(stateflow_junction_ref, Mdl_parsing_ast::stateflow_junction_ref)
QUILLON_PRINTERS_DECLARE(stateflow_transition_ref, Mdl_parsing_ast::stateflow_transition_ref)
QUILLON_PRINTERS_DECLARE(stateflow_target_ref, Mdl_parsing_ast::stateflow_target_ref)
QUILLON_PRINTERS_DECLARE(stateflow_chart_file_number_ref, Mdl_parsing_ast::stateflow_chart_file_number_ref)
QUILLON_PRINTERS_DECLARE(stateflow_link_node, Mdl_parsing_ast::stateflow_link_node)
QUILLON_PRINTERS_DECLARE(stateflow_tree_node, Mdl_parsing_ast::stateflow_tree_node)

// Flat Stateflow items and sections.
QUILLON_PRINTERS_DECLARE(mdl_stateflow_item, Mdl_parsing_ast::mdl_stateflow_item)
QUILLON_PRINTERS_DECLARE(mdl_stateflow_items, Mdl_parsing_ast::mdl_stateflow_items)
QUILLON_PRINTERS_DECLARE(mdl_stateflow_section_item, Mdl_parsing_ast::mdl_stateflow_section_item)
QUILLON_PRINTERS_DECLARE(mdl_stateflow_section_items, Mdl_parsing_ast::mdl_stateflow_section_items)
QUILLON_PRINTERS_DECLARE(mdl_stateflow_section, Mdl_parsing_ast::mdl_stateflow_section)

// File.
QUILLON_PRINTERS_DECLARE(simulink_file_contents, Mdl_parsing_ast::simulink_file_contents)
QUILLON_PRINTERS_DECLARE(simulink_file, Mdl_parsing_ast::simulink_file)
}  // namespace quillon::Mdl_parsing_ast_print
