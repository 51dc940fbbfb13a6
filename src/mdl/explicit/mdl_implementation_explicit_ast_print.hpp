// Mdl_implementation_explicit_ast_print: the structural printers of the explicit model, printer_t and
// print_t for every type t; those of the types generic in a type parameter take its printer first.
#pragma once
#include <utility>

#include "basics/hash_table_print.hpp"
#include "basics/og_printer.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"

// The X-macro list of every non-generic type of the explicit model. Each entry is passed to X
// once, and both the declarations below and the definitions in the compiled source expand this
// same list, so adding or removing a name here changes both together. explicit_line_model is left
// out of the list because its printer is declared and defined on its own.
#define QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_TYPES(X)                                                   \
  X(explicit_block_name) X(explicit_model_version) X(explicit_matlab_function_script)                     \
  X(explicit_block_graphical) X(explicit_block_optional_graphical) X(explicit_binding_table)              \
  X(explicit_block_parameters) X(explicit_block_all_bindings) X(explicit_annotation) X(explicit_annotations) \
  X(simple_block_activation) X(explicit_simple_block_activation) X(explicit_action_type)                  \
  X(explicit_trigger_type) X(explicit_matlab_function_data_desc) X(explicit_matlab_function_parameter_data_desc) \
  X(explicit_matlab_function_argument) X(explicit_matlab_function_arguments) X(explicit_matlab_function_return) \
  X(explicit_matlab_function_returns) X(explicit_matlab_function_desc) X(explicit_s_function_type)        \
  X(explicit_block_sid) X(explicit_block_body) X(explicit_system_connectors) X(explicit_system_connector)  \
  X(explicit_matdata_section_item) X(explicit_model_matdata) X(explicit_model_matdatas)                   \
  X(explicit_model_workspace) X(explicit_model_configuration) X(explicit_directed_connector_port)          \
  X(explicit_connection_connector_port) X(explicit_connection_connector_desc) X(connection_port_value)    \
  X(explicit_relative_points) X(explicit_absolute_point) X(explicit_directed_points)                      \
  X(explicit_connection_points) X(explicit_connection_connector) X(explicit_connection_branches)          \
  X(explicit_connection_branch) X(explicit_connection_branch_child) X(explicit_connection_connectors)     \
  X(explicit_directed_connectors) X(explicit_line) X(explicit_lines)

namespace quillon::Mdl_implementation_explicit_ast_print {

// Each entry serves two roles: it is the suffix of the printer_ and print_ names, and it is the
// type name inside Mdl_implementation_explicit_ast. An entry must therefore name a type that
// exists in that namespace, with the same spelling.
#define QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_DECLARE(name) \
  QUILLON_PRINTERS_DECLARE(name, Mdl_implementation_explicit_ast::name)
// Declares a printer and a print function for each listed type. Their bodies come from
// QUILLON_PRINTERS_DEFINE, applied to the same list in the compiled source.
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_TYPES(QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_DECLARE)
#undef QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_DECLARE

// Generic in one type parameter P, whose printer pp prints every value of P met inside.
#define QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(name)                                         \
  template <class PP, class P>                                                                             \
  void printer_##name(PP&& pp, Og_printer::context c, Format::formatter& f,                                \
                      const Mdl_implementation_explicit_ast::name<P>& v) {                                 \
    Og_printer::with(Og_printer::for_type<P>(std::forward<PP>(pp)))(c, f, v);                              \
  }                                                                                                        \
  template <class PP, class P>                                                                             \
  void print_##name(PP&& pp, Format::formatter& f, const Mdl_implementation_explicit_ast::name<P>& v) {    \
    printer_##name(std::forward<PP>(pp), Og_printer::context::Context_plain, f, v);                        \
  }
// The line printer first.
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(explicit_system)
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(explicit_blocks)
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(explicit_block)
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(explicit_block_desc)
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(explicit_block_sub_system_desc)
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(explicit_sub_system_activation)
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(sub_system_activation)
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(explicit_model)
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(explicit_model_body)
// The block-type printer first.
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(explicit_simple_block_desc)
// The port-designator printer first.
QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS(explicit_connector_port)
#undef QUILLON_MDL_IMPLEMENTATION_EXPLICIT_AST_POLY_PRINTERS

// The connectors printer, then the points printer.
template <class PC, class PQ, class C, class Q>
void printer_explicit_line_body(PC&& pc, PQ&& pq, Og_printer::context c, Format::formatter& f,
                                const Mdl_implementation_explicit_ast::explicit_line_body<C, Q>& v) {
  // Each element printer is tied to its own type parameter with for_type, so values of type C go
  // to pc and values of type Q go to pq. The order of the arguments follows the order of the
  // template parameters, connectors first and points second. Each forwarded printer is used only
  // once here, so forwarding it does not move a value that is read again later.
  Og_printer::with(Og_printer::for_type<C>(std::forward<PC>(pc)), Og_printer::for_type<Q>(std::forward<PQ>(pq)))(c, f,
                                                                                                               v);
}
// Works like the print_ functions of the generic macro above, but for the two-parameter line body.
// Callers pass the connectors printer and the points printer in the same order as in
// printer_explicit_line_body.
template <class PC, class PQ, class C, class Q>
void print_explicit_line_body(PC&& pc, PQ&& pq, Format::formatter& f,
                              const Mdl_implementation_explicit_ast::explicit_line_body<C, Q>& v) {
  // The top-level value is always printed in Context_plain. Only printer_explicit_line_body lets a
  // caller choose the context, for a line body printed inside another value.
  printer_explicit_line_body(std::forward<PC>(pc), std::forward<PQ>(pq), Og_printer::context::Context_plain, f, v);
}

// printer_explicit_model with the explicit line printer.
QUILLON_PRINTERS_DECLARE(explicit_line_model, Mdl_implementation_explicit_ast::explicit_line_model)

}  // namespace quillon::Mdl_implementation_explicit_ast_print
