// A system's lines and annotations made explicit.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_lines.hpp"

#include <algorithm>
#include <variant>

#include "basics/format.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_messages.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

namespace DB = Mdl_basics_deep_ast;
namespace IE = Mdl_implementation_explicit_ast;

namespace {

// Stops conversion with explicit_error; `side` is the end of a branch that already meets its
// parent (the end named by its own side is the other one), so the message reports a branch
// reaching both up and down through that end.
[[noreturn]] void generation_skipping_error(const char* side) {
  explicit_error(Format::sprintf(
      "a generation skipping connection is not allowed:\na connection line branch with %s side cannot connect to "
      "parent node and child node",
      side));
}

// Each item of `own` in front, after removing every item of its kind (its constructor).
template <class Item>
std::vector<Item> inherit_by_kind(const std::vector<Item>& model, const std::vector<Item>& own) {
  // Copies the model, then puts each own item at the front after erasing every item of the same
  // alternative. For model [A1, B1] and own [A2, C1], A2 gives [A2, B1] and C1 gives [C1, A2, B1].
  // For own [A2, A3], A3 erases A2, so the result is [A3, B1].
  std::vector<Item> r = model;
  for (const Item& x : own) {
    // index() compares only which variant alternative is held, never the value, so two items of
    // one kind with different contents still replace each other.
    std::erase_if(r, [&](const Item& y) { return y.index() == x.index(); });
    r.insert(r.begin(), x);
  }
  return r;
}

}  // namespace

// ---- Lines --------------------------------------------------------------------------------------

IE::explicit_directed_connector_port make_explicit_connector_port(const Ast_types::mdl_name& block,
                                                                  const Mdl_ast::port_value& port) {
  // Keeps the block name and port value exactly as given, with no check that the port kind suits a
  // directed line.
  return IE::explicit_directed_connector_port{block, port};
}

IE::explicit_directed_connector_port explicit_connector_port_of_deep_port(const DB::deep_line_connector& connector) {
  return make_explicit_connector_port(connector.line_connector_block, connector.line_connector_port);
}

IE::explicit_line_body<IE::explicit_directed_connectors, IE::explicit_directed_points> explicit_line_body(
    const Full_deep_font::t& line_default_font, IE::explicit_directed_connectors connectors,
    const DB::deep_line_body& body) {
  // The line's own z-order is traced and then dropped; it has no place in the explicit body.
  explicit_deep_zorder_dropped("line", body.deep_line_zorder);
  // Each font field comes from the line's font when present, else from the line default font.
  return {body.deep_line_name, std::move(connectors),
          explicit_font_of_deep_font_option(line_default_font, body.deep_line_font), body.deep_line_labels,
          body.deep_line_points};
}

std::optional<IE::explicit_line> explicit_line_directed_body(const Full_deep_font::t& line_default_font,
                                                             const DB::deep_line_body& body) {
  // The source is checked first, so a line with neither source nor target gets only the source
  // warning.
  if (!body.deep_line_source) {
    explicit_warning("Line directed without source was dropped");
    return std::nullopt;
  }
  // A line with a source and branches but no target is kept, with its target left empty.
  if (!body.deep_line_target && body.deep_line_branches.empty()) {
    explicit_warning("Line directed without target or branches was dropped");
    return std::nullopt;
  }
  std::optional<IE::explicit_directed_connector_port> target;
  if (body.deep_line_target) target = explicit_connector_port_of_deep_port(*body.deep_line_target);
  // The deep branches are carried over unchanged; only the source and target ports are rebuilt.
  IE::explicit_directed_connectors connectors{explicit_connector_port_of_deep_port(*body.deep_line_source),
                                              std::move(target), body.deep_line_branches};
  return IE::Explicit_line_directed{explicit_line_body(line_default_font, std::move(connectors), body)};
}

std::pair<connection_branch_pairs, connection_branch_pairs> partition_line_connection_branches(
    const DB::deep_branches& branches) {
  // Walking backwards puts each side's pairs in the reverse of the deep order: branches [b1 at
  // src, b2 at dst, b3 at src] give first [b3, b1] and second [b2].
  std::pair<connection_branch_pairs, connection_branch_pairs> sides;
  for (auto it = branches.rbegin(); it != branches.rend(); ++it) {
    const auto* connection = std::get_if<Box<DB::Deep_branch_connection>>(&*it);
    if (connection == nullptr) explicit_error("Directed branch in connection line");
    const DB::deep_connection_type& type = (*connection)->connection;
    connection_branch_pairs& side =
        type.deep_connection_type_parent == DB::deep_connection_type_side::Deep_side_src ? sides.first : sides.second;
    // The pair holds a reference into `branches`, so it is valid only while the deep branch list
    // it came from is alive.
    side.emplace_back(type.deep_connection_type_self, std::cref((*connection)->body));
  }
  return sides;
}

IE::explicit_connection_connector_port make_explicit_line_connection_connector_port(
    const DB::deep_line_connector& connector) {
  const Mdl_ast::port_value& port = connector.line_connector_port;
  IE::explicit_connection_connector_desc desc;
  // A connection line end accepts only left and right connection ports, and their number is
  // carried over as is.
  if (const auto* left = std::get_if<Mdl_ast::Port_lconn>(&port))
    desc = IE::Explicit_left_connector{IE::Connection_port_value{left->number}};
  else if (const auto* right = std::get_if<Mdl_ast::Port_rconn>(&port))
    desc = IE::Explicit_right_connector{IE::Connection_port_value{right->number}};
  else
    explicit_error("invalid connection line connector port");
  return IE::explicit_connection_connector_port{connector.line_connector_block, std::move(desc)};
}

IE::explicit_connection_connector make_explicit_line_connection_connector(
    const std::optional<DB::deep_line_connector>& port, const connection_branch_pairs& branches) {
  // An end is either a port or a set of branches; the two together are an error.
  if (port) {
    if (!branches.empty()) explicit_error("Connector port cannot have branches in connection line");
    return IE::Explicit_connection_connector_port{make_explicit_line_connection_connector_port(*port)};
  }
  // An end with neither gets a warning and becomes an empty branch set.
  if (branches.empty()) explicit_warning("Dangling connection line");
  IE::explicit_connection_branches children;
  children.reserve(branches.size());
  // This calls make_explicit_line_connection_branch, which partitions the child's own branches and
  // calls back here, so the recursion is as deep as the branch tree.
  for (const connection_branch_pair& b : branches) children.push_back(make_explicit_line_connection_branch(b));
  return IE::Explicit_connection_connector_branches{std::move(children)};
}

IE::explicit_connection_branch make_explicit_line_connection_branch(const connection_branch_pair& branch) {
  // `self` is the end at which the branch meets its parent, and the opposite end is the one that
  // may continue.
  const auto& [self, body_ref] = branch;
  const DB::deep_branch_body& body = body_ref.get();
  auto [source_side, target_side] = partition_line_connection_branches(body.deep_branch_branches);
  IE::explicit_connection_branch r;
  if (self == DB::deep_connection_type_side::Deep_side_dst) {
    // Met at its target end: only the source end may go on.
    if (body.deep_branch_target || !target_side.empty()) generation_skipping_error("target");
    // Points start absolutely when this source continuation is made of sub-branches, and relative
    // to the port otherwise.
    IE::explicit_connection_connector c = make_explicit_line_connection_connector(body.deep_branch_source, source_side);
    r.explicit_connection_branch_points = make_explicit_connection_points_option(c, body.deep_branch_points);
    r.explicit_connection_branch_child = IE::Explicit_connection_branch_source{std::move(c)};
  } else {
    // Met at its source end, only the target end may go on; a source port or any source-side
    // sub-branch is an error.
    if (body.deep_branch_source || !source_side.empty()) generation_skipping_error("source");
    IE::explicit_connection_connector c = make_explicit_line_connection_connector(body.deep_branch_target, target_side);
    // On the target path the points are always relative and optional, whatever the connector is.
    r.explicit_connection_branch_points = explicit_relative_connection_points_option(body.deep_branch_points);
    r.explicit_connection_branch_child = IE::Explicit_connection_branch_target{std::move(c)};
  }
  explicit_deep_zorder_dropped("connection line", body.deep_branch_zorder);
  return r;
}

IE::explicit_connection_points explicit_absolute_points_of_deep_points(const DB::deep_points& points) {
  // front() needs a non-empty list; explicit_absolute_connection_points_option checks this before
  // calling. The first point becomes the absolute start, and the remaining points are kept as deep
  // points.
  const DB::deep_point& start = points.front();
  return IE::Explicit_absolute_points{IE::explicit_absolute_point{start.deep_x, start.deep_y},
                                      DB::deep_points(points.begin() + 1, points.end())};
}

std::optional<IE::explicit_connection_points> explicit_absolute_connection_points_option(
    const std::optional<DB::deep_points>& points) {
  // Absolute points are required: absent points and an empty list are separate errors.
  if (!points) explicit_error("Missing absolute position of branch");
  if (points->empty()) explicit_error("Empty list of points in connection line");
  return explicit_absolute_points_of_deep_points(*points);
}

std::optional<IE::explicit_connection_points> explicit_relative_connection_points_option(
    const std::optional<DB::deep_points>& points) {
  // Absent points stay absent; a present list, even an empty one, is kept whole as relative
  // points.
  if (!points) return std::nullopt;
  return IE::Explicit_relative_points{*points};
}

std::optional<IE::explicit_connection_points> make_explicit_connection_points_option(
    const IE::explicit_connection_connector& start, const std::optional<DB::deep_points>& points) {
  // An end made of branches has no port to start from, so its points must exist and start
  // absolutely. A port end, or an empty branch set, gives relative points.
  if (std::holds_alternative<IE::Explicit_connection_connector_branches>(start))
    return explicit_absolute_connection_points_option(points);
  return explicit_relative_connection_points_option(points);
}

IE::explicit_line explicit_line_connection_body(const Full_deep_font::t& line_default_font,
                                                const DB::deep_line_body& body) {
  // Source-side and target-side branches feed the source and target connectors, and the points are
  // placed according to the source connector only.
  const auto [source_side, target_side] = partition_line_connection_branches(body.deep_line_branches);
  IE::explicit_connection_connector source = make_explicit_line_connection_connector(body.deep_line_source, source_side);
  IE::explicit_connection_connector target = make_explicit_line_connection_connector(body.deep_line_target, target_side);
  Mdl_basics_explicit_ast::explicit_font font = explicit_font_of_deep_font_option(line_default_font, body.deep_line_font);
  std::optional<IE::explicit_connection_points> points = make_explicit_connection_points_option(source, body.deep_line_points);
  explicit_deep_zorder_dropped("connection line", body.deep_line_zorder);
  return IE::Explicit_line_connection{{body.deep_line_name,
                                       IE::explicit_connection_connectors{std::move(source), std::move(target)},
                                       std::move(font), body.deep_line_labels, std::move(points)}};
}

IE::explicit_lines explicit_lines(const DB::deep_model_defaults& defaults, const std::vector<DB::deep_line>& lines) {
  const DB::deep_line_graphical_defaults& line_defaults = defaults.deep_model_line_graphical_defaults;
  // The model's line default font, completed from the configured default font, serves every line
  // in this call.
  const Full_deep_font::t line_default_font = default_full_deep_font_of_deep_font(line_defaults.deep_line_default_font);
  // Traced once per call, even when `lines` is empty.
  explicit_deep_zorder_dropped("line default", line_defaults.deep_line_default_zorder);
  IE::explicit_lines r;
  r.reserve(lines.size());
  for (const DB::deep_line& line : lines) {
    // A directed line may be dropped after a warning; a connection line is always kept or stops
    // with an error.
    if (const auto* directed = std::get_if<DB::Deep_line_directed>(&line)) {
      if (std::optional<IE::explicit_line> l = explicit_line_directed_body(line_default_font, directed->body))
        r.push_back(std::move(*l));
    } else {
      r.push_back(explicit_line_connection_body(line_default_font, std::get<DB::Deep_line_connection>(line).body));
    }
  }
  // The result is in the reverse of the deep order: deep [L1, L2 dropped, L3] gives [L3, L1].
  std::reverse(r.begin(), r.end());
  return r;
}

// ---- Annotations --------------------------------------------------------------------------------

model_annotation_graphical_fields fields_of_model_annotation_graphical_defaults(
    const DB::deep_annotation_graphical_defaults& defaults) {
  model_annotation_graphical_fields r;
  for (const DB::deep_annotation_graphical_default& item : defaults) {
    // Items that are not font-and-color entries go to other_defaults in their original order.
    const auto* font_and_color = std::get_if<Mdl_ast::Font_and_color<DB::deep_font_and_color>>(&item);
    if (font_and_color == nullptr) {
      r.other_defaults.push_back(item);
    } else if (const auto* font = std::get_if<DB::Deep_font>(&font_and_color->item)) {
      // Only a second Deep_font raises the duplicate error; other font-and-color entries may
      // repeat.
      if (r.default_font) duplicated_error("default font for annotations");
      r.default_font = font->font;
    } else {
      // Non-font font-and-color entries keep their order here and are later inherited by kind
      // against the annotation's own.
      r.default_font_and_colors.push_back(font_and_color->item);
    }
  }
  return r;
}

DB::deep_annotation_graphical_defaults inherit_annotation_graphical_defaults(
    const DB::deep_annotation_graphical_defaults& model, const DB::deep_annotation_graphical_defaults& own) {
  return inherit_by_kind(model, own);
}

DB::deep_font_and_colors inherit_annotation_graphical(const DB::deep_font_and_colors& model,
                                                      const DB::deep_font_and_colors& own) {
  return inherit_by_kind(model, own);
}

IE::explicit_annotation explicit_annotation(const DB::deep_model_defaults& defaults, const DB::deep_annotation& a) {
  const model_annotation_graphical_fields fields =
      fields_of_model_annotation_graphical_defaults(defaults.deep_model_annotation_graphical_defaults);
  // The fields are recomputed for each annotation. The default font is the model's annotation font
  // completed from the configuration, or the configured font alone when the model gives none. The
  // annotation's own font is then completed from it.
  const Full_deep_font::t default_font = default_full_deep_font_of_deep_font_option(fields.default_font);
  return IE::explicit_annotation{
      a.deep_annotation_name,
      a.deep_annotation_position,
      explicit_font_of_deep_font(default_font, a.deep_annotation_font),
      inherit_annotation_graphical(fields.default_font_and_colors, a.deep_annotation_graphical),
      inherit_annotation_graphical_defaults(fields.other_defaults, a.deep_annotation_graphical_defaults),
  };
}

}  // namespace quillon::Mdl_implementation_to_explicit_ast
