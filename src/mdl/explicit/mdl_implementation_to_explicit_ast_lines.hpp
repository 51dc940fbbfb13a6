// Mdl_implementation_to_explicit_ast (lines): a system's lines and annotations made explicit:
// directed lines checked for their ends, connection lines rebuilt as branch trees, annotations
// completed from the model's annotation defaults.
#pragma once
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_graphics.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

// ---- Lines --------------------------------------------------------------------------------------

// In the reverse of the deep order; the line defaults' z-order is traced once per call.
Mdl_implementation_explicit_ast::explicit_lines explicit_lines(const Mdl_basics_deep_ast::deep_model_defaults& defaults,
                                                               const std::vector<Mdl_basics_deep_ast::deep_line>& lines);

// The directed line, or nothing (after a warning) when it has no source, or neither target nor branches.
std::optional<Mdl_implementation_explicit_ast::explicit_line> explicit_line_directed_body(
    const Full_deep_font::t& line_default_font, const Mdl_basics_deep_ast::deep_line_body& body);
Mdl_implementation_explicit_ast::explicit_line_body<Mdl_implementation_explicit_ast::explicit_directed_connectors,
                                                    Mdl_implementation_explicit_ast::explicit_directed_points>
explicit_line_body(const Full_deep_font::t& line_default_font,
                   Mdl_implementation_explicit_ast::explicit_directed_connectors connectors,
                   const Mdl_basics_deep_ast::deep_line_body& body);
Mdl_implementation_explicit_ast::explicit_line explicit_line_connection_body(const Full_deep_font::t& line_default_font,
                                                                            const Mdl_basics_deep_ast::deep_line_body& body);

// A branch's own side (the end at which it meets its parent) and its body.
using connection_branch_pair =
    std::pair<Mdl_basics_deep_ast::deep_connection_type_side, std::reference_wrapper<const Mdl_basics_deep_ast::deep_branch_body>>;
using connection_branch_pairs = std::vector<connection_branch_pair>;

// (source-side pairs, target-side pairs) by the side of the parent they hang at, each in the
// reverse of the deep order; a directed branch is an error.
std::pair<connection_branch_pairs, connection_branch_pairs> partition_line_connection_branches(
    const Mdl_basics_deep_ast::deep_branches& branches);
Mdl_implementation_explicit_ast::explicit_connection_connector make_explicit_line_connection_connector(
    const std::optional<Mdl_basics_deep_ast::deep_line_connector>& port, const connection_branch_pairs& branches);
Mdl_implementation_explicit_ast::explicit_connection_connector_port make_explicit_line_connection_connector_port(
    const Mdl_basics_deep_ast::deep_line_connector& connector);
Mdl_implementation_explicit_ast::explicit_connection_branch make_explicit_line_connection_branch(
    const connection_branch_pair& branch);

// Points start at the port when the end has one, else at the first point, given absolutely.
std::optional<Mdl_implementation_explicit_ast::explicit_connection_points> make_explicit_connection_points_option(
    const Mdl_implementation_explicit_ast::explicit_connection_connector& start,
    const std::optional<Mdl_basics_deep_ast::deep_points>& points);
std::optional<Mdl_implementation_explicit_ast::explicit_connection_points> explicit_absolute_connection_points_option(
    const std::optional<Mdl_basics_deep_ast::deep_points>& points);
std::optional<Mdl_implementation_explicit_ast::explicit_connection_points> explicit_relative_connection_points_option(
    const std::optional<Mdl_basics_deep_ast::deep_points>& points);
// The points must not be empty.
Mdl_implementation_explicit_ast::explicit_connection_points explicit_absolute_points_of_deep_points(
    const Mdl_basics_deep_ast::deep_points& points);

Mdl_implementation_explicit_ast::explicit_directed_connector_port make_explicit_connector_port(
    const Ast_types::mdl_name& block, const Mdl_ast::port_value& port);
Mdl_implementation_explicit_ast::explicit_directed_connector_port explicit_connector_port_of_deep_port(
    const Mdl_basics_deep_ast::deep_line_connector& connector);

// ---- Annotations --------------------------------------------------------------------------------

Mdl_implementation_explicit_ast::explicit_annotation explicit_annotation(
    const Mdl_basics_deep_ast::deep_model_defaults& defaults, const Mdl_basics_deep_ast::deep_annotation& annotation);

struct model_annotation_graphical_fields {
  std::optional<Mdl_basics_deep_ast::deep_font> default_font;
  Mdl_basics_deep_ast::deep_font_and_colors default_font_and_colors;
  Mdl_basics_deep_ast::deep_annotation_graphical_defaults other_defaults;
};
// A second default font is the error "Duplicated default font for annotations specification".
model_annotation_graphical_fields fields_of_model_annotation_graphical_defaults(
    const Mdl_basics_deep_ast::deep_annotation_graphical_defaults& defaults);

// The annotation's own items, one per kind, the later winning, last first; then the model's items
// of the kinds the annotation does not give, in the model's order.
Mdl_basics_deep_ast::deep_annotation_graphical_defaults inherit_annotation_graphical_defaults(
    const Mdl_basics_deep_ast::deep_annotation_graphical_defaults& model,
    const Mdl_basics_deep_ast::deep_annotation_graphical_defaults& own);
Mdl_basics_deep_ast::deep_font_and_colors inherit_annotation_graphical(const Mdl_basics_deep_ast::deep_font_and_colors& model,
                                                                       const Mdl_basics_deep_ast::deep_font_and_colors& own);

}  // namespace quillon::Mdl_implementation_to_explicit_ast
