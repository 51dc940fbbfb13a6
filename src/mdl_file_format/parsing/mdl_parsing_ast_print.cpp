// The structural printers of the parsing tree, compiled once.
#include "mdl_file_format/parsing/mdl_parsing_ast_print.hpp"

#include "basics/format.hpp"
#include "mdl_file_format/parsing/mdl_ast_print.hpp"

namespace quillon::Mdl_parsing_ast_print {

// Reference numbers and nodes.
QUILLON_PRINTERS_DEFINE(stateflow_machine_ref, Mdl_parsing_ast::stateflow_machine_ref)
QUILLON_PRINTERS_DEFINE(stateflow_chart_ref, Mdl_parsing_ast::stateflow_chart_ref)
QUILLON_PRINTERS_DEFINE(stateflow_data_ref, Mdl_parsing_ast::stateflow_data_ref)
QUILLON_PRINTERS_DEFINE(stateflow_event_ref, Mdl_parsing_ast::stateflow_event_ref)
QUILLON_PRINTERS_DEFINE(stateflow_junction_ref, Mdl_parsing_ast::stateflow_junction_ref)
QUILLON_PRINTERS_DEFINE(stateflow_transition_ref, Mdl_parsing_ast::stateflow_transition_ref)
QUILLON_PRINTERS_DEFINE(stateflow_target_ref, Mdl_parsing_ast::stateflow_target_ref)
QUILLON_PRINTERS_DEFINE(stateflow_chart_file_number_ref, Mdl_parsing_ast::stateflow_chart_file_number_ref)
QUILLON_PRINTERS_DEFINE(stateflow_link_node, Mdl_parsing_ast::stateflow_link_node)
QUILLON_PRINTERS_DEFINE(stateflow_tree_node, Mdl_parsing_ast::stateflow_tree_node)

// Flat Stateflow items and sections.
QUILLON_PRINTERS_DEFINE(mdl_stateflow_item, Mdl_parsing_ast::mdl_stateflow_item)
QUILLON_PRINTERS_DEFINE(mdl_stateflow_items, Mdl_parsing_ast::mdl_stateflow_items)
QUILLON_PRINTERS_DEFINE(mdl_stateflow_section_item, Mdl_parsing_ast::mdl_stateflow_section_item)
QUILLON_PRINTERS_DEFINE(mdl_stateflow_section_items, Mdl_parsing_ast::mdl_stateflow_section_items)
QUILLON_PRINTERS_DEFINE(mdl_stateflow_section, Mdl_parsing_ast::mdl_stateflow_section)

// File: the model tree's generic printers, given the printer of the flat section.
void printer_simulink_file_contents(Og_printer::context c, Format::formatter& f,
                                    const Mdl_parsing_ast::simulink_file_contents& v) {
  // The generic model-tree printer is given the flat section's printer, so Stateflow sections
  // print as the numbered objects that were read, not as an assembled tree.
  Mdl_ast_print::printer_poly_simulink_file_contents(printer_mdl_stateflow_section, c, f, v);
}
// The print form starts in the plain context; the printer form takes the context from an enclosing
// printer.
void print_simulink_file_contents(Format::formatter& f, const Mdl_parsing_ast::simulink_file_contents& v) {
  printer_simulink_file_contents(Og_printer::context::Context_plain, f, v);
}
// The whole file prints the same way, with the flat section's printer passed to the generic file
// printer.
void printer_simulink_file(Og_printer::context c, Format::formatter& f, const Mdl_parsing_ast::simulink_file& v) {
  Mdl_ast_print::printer_poly_simulink_file(printer_mdl_stateflow_section, c, f, v);
}
// Top-level printing of a whole file, starting from the plain context.
void print_simulink_file(Format::formatter& f, const Mdl_parsing_ast::simulink_file& v) {
  printer_simulink_file(Og_printer::context::Context_plain, f, v);
}
}  // namespace quillon::Mdl_parsing_ast_print
