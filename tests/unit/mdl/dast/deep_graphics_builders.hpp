// Small builders of deep blocks' items, lines, branches, annotations and model defaults, so that the
// passes after the deep pass are tested without reading a model.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mdl/dast/mdl_basics_deep_ast.hpp"

namespace quillon::test::deep {

namespace DB = Mdl_basics_deep_ast;

// ---- Fonts and block items ------------------------------------------------------------------------

inline DB::deep_font font(std::optional<std::string> name = std::nullopt,
                          std::optional<DB::deep_font_angle> angle = std::nullopt,
                          std::optional<std::int64_t> size = std::nullopt,
                          std::optional<DB::deep_font_weight> weight = std::nullopt) {
  // All four parts are optional, so font() with no arguments gives a font with nothing set.
  return DB::deep_font{std::move(name), angle, size, weight};
}

// A graphical default becomes a block item only through this wrapper.
inline DB::deep_block_item item(DB::deep_block_graphical_default d) { return DB::Deep_block_graphical_default{std::move(d)}; }
inline DB::deep_block_graphical_default font_and_color(DB::deep_font_and_color c) {
  return DB::Deep_block_font_and_color{std::move(c)};
}
// Background, foreground and font defaults all pass through font_and_color, so they share one kind
// of block default.
inline DB::deep_block_graphical_default background(DB::deep_color c) { return font_and_color(DB::Deep_background{c}); }
inline DB::deep_block_graphical_default foreground(DB::deep_color c) { return font_and_color(DB::Deep_foreground{c}); }
inline DB::deep_block_graphical_default font_default(DB::deep_font f) { return font_and_color(DB::Deep_font{std::move(f)}); }
inline DB::deep_block_graphical_default mirror(bool m) { return DB::Deep_block_mirror{m}; }
inline DB::deep_block_graphical_default rotation(std::int64_t r) { return DB::Deep_block_rotation{r}; }
inline DB::deep_block_graphical_default orientation(DB::deep_orientation o) { return DB::Deep_block_orientation{o}; }
inline DB::deep_block_graphical_default show_name(bool s) { return DB::Deep_block_show_name{s}; }
inline DB::deep_block_graphical_default zorder(std::int64_t z) { return DB::Deep_block_zorder{z}; }

// The arguments are in the order xmin, ymin, xmax, ymax; the field order of deep_position is
// followed as given.
inline DB::deep_position box(std::int64_t xmin, std::int64_t ymin, std::int64_t xmax, std::int64_t ymax) {
  return DB::deep_position{xmin, ymin, xmax, ymax};
}
inline DB::deep_block_item position(const DB::deep_position& p) { return DB::Deep_block_position{p}; }
// The name becomes an Ident::ident and is bound to the value as a block binding.
inline DB::deep_block_item binding(const std::string& name, DB::deep_value v) {
  return DB::Deep_block_binding{DB::deep_binding{Ident::ident{name}, std::move(v)}};
}

// Everything a block needs but its font: position, colours, mirror, rotation, show name.
inline DB::deep_block_items complete_block_items() {
  // The block sits in a 30 by 30 box from (10,20) to (40,50), with a white background, a black
  // foreground, no mirror, rotation 0 and its name shown.
  return {position(box(10, 20, 40, 50)), item(background(DB::Deep_white{})), item(foreground(DB::Deep_black{})),
          item(mirror(false)),           item(rotation(0)),                  item(show_name(true))};
}

// ---- Lines and branches ---------------------------------------------------------------------------

inline Mdl_ast::port_value port(std::int64_t n) { return Mdl_ast::Port_number{Ast_types::mdl_port_number_of_int(n)}; }
// An lconn or rconn connection port keeps the port number as given, converted by
// mdl_port_number_of_int.
inline Mdl_ast::port_value lconn(std::int64_t n) { return Mdl_ast::Port_lconn{Ast_types::mdl_port_number_of_int(n)}; }
inline Mdl_ast::port_value rconn(std::int64_t n) { return Mdl_ast::Port_rconn{Ast_types::mdl_port_number_of_int(n)}; }
inline DB::deep_line_connector connector(const std::string& block, Mdl_ast::port_value p) {
  // The block is named by text, and the port value chooses between a numbered port, lconn and
  // rconn.
  return DB::deep_line_connector{Ast_types::Mdl_name{block}, std::move(p)};
}
inline DB::deep_points points(std::vector<std::pair<std::int64_t, std::int64_t>> xy) {
  DB::deep_points r;
  // The points are kept in the order given.
  for (const auto& [x, y] : xy) r.push_back(DB::deep_point{x, y});
  return r;
}

// A line or branch body with the given ends, branches and points; no name, labels, font or z-order.
inline DB::deep_line_body line_body(std::optional<DB::deep_line_connector> source,
                                    std::optional<DB::deep_line_connector> target, DB::deep_branches branches = {},
                                    std::optional<DB::deep_points> points = std::nullopt) {
  // The aggregate is positional, so the argument order here has to follow the fields of
  // deep_line_body. The four std::nullopt fields are the ones the comment above leaves empty.
  return DB::deep_line_body{std::nullopt,       std::move(source), std::move(target), std::move(branches),
                            std::nullopt,       std::move(points), std::nullopt,      std::nullopt};
}
inline DB::deep_branch_body branch_body(std::optional<DB::deep_line_connector> source,
                                        std::optional<DB::deep_line_connector> target, DB::deep_branches branches = {},
                                        std::optional<DB::deep_points> points = std::nullopt) {
  // A branch body has no name of its own, so it has six fields: four from the arguments and two
  // left empty.
  return DB::deep_branch_body{std::move(source), std::move(target), std::move(branches),
                              std::nullopt,      std::move(points), std::nullopt};
}

inline DB::deep_line directed(DB::deep_line_body body) { return DB::Deep_line_directed{std::move(body)}; }
inline DB::deep_line connection(DB::deep_line_body body) { return DB::Deep_line_connection{std::move(body)}; }

// A branch of a connection line hanging at its parent's `parent` end and meeting it with its `self` end.
inline DB::deep_branch connection_branch(DB::deep_connection_type_side parent, DB::deep_connection_type_side self,
                                         DB::deep_branch_body body) {
  // The two sides are stored as the pair {parent, self}, and the branch is held in a Box.
  return Box<DB::Deep_branch_connection>(DB::Deep_branch_connection{{parent, self}, std::move(body)});
}
inline DB::deep_branch directed_branch(DB::deep_branch_body body) {
  return Box<DB::Deep_branch_directed>(DB::Deep_branch_directed{std::move(body)});
}
// src and dst give short names for the two connection sides used in connection_branch.
inline constexpr DB::deep_connection_type_side src = DB::deep_connection_type_side::Deep_side_src;
inline constexpr DB::deep_connection_type_side dst = DB::deep_connection_type_side::Deep_side_dst;

// ---- Annotations and defaults ---------------------------------------------------------------------

using annotation_default = DB::deep_annotation_graphical_default;
inline annotation_default annotation_font_and_color(DB::deep_font_and_color c) {
  // An annotation's font-and-colour default uses the generic Mdl_ast::Font_and_color wrapper, not
  // the block's Deep_block_font_and_color.
  return Mdl_ast::Font_and_color<DB::deep_font_and_color>{std::move(c)};
}
inline annotation_default horizontal(Mdl_ast::horizontal_alignment a) { return Mdl_ast::Horizontal_alignment{a}; }
inline annotation_default vertical(Mdl_ast::vertical_alignment a) { return Mdl_ast::Vertical_alignment{a}; }

inline DB::deep_annotation annotation(const std::string& text, DB::deep_font f = {}, DB::deep_font_and_colors graphical = {},
                                      DB::deep_annotation_graphical_defaults defaults = {}) {
  // Every annotation is placed at (5,6), with the third position part left empty.
  return DB::deep_annotation{Ast_types::Mdl_text{text}, DB::deep_annotation_position{5, 6, std::nullopt}, std::move(f),
                             std::move(graphical), std::move(defaults)};
}

// Model defaults with the given block, annotation and line defaults; the rest empty.
inline DB::deep_model_defaults defaults(DB::deep_block_graphical_defaults blocks = {},
                                        DB::deep_annotation_graphical_defaults annotations = {},
                                        DB::deep_line_graphical_defaults lines = {}) {
  // Any fields other than the three set below keep their default-constructed values.
  DB::deep_model_defaults d;
  d.deep_model_block_graphical_defaults = std::move(blocks);
  d.deep_model_annotation_graphical_defaults = std::move(annotations);
  d.deep_model_line_graphical_defaults = std::move(lines);
  return d;
}

}  // namespace quillon::test::deep
