// Mdl_ast_to_deep_ast, systems: blocks, connectors, annotations, lines with their nested branches, points.
#include <type_traits>
#include <variant>

#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast_structure.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"

namespace quillon::Mdl_ast_to_deep_ast {

namespace B = Mdl_basics_deep_ast;
namespace D = Mdl_deep_ast;
namespace A = Mdl_ast;

namespace {

// Fills an optional slot the first time; a second value for the same slot is reported with the
// given message as a deep error, which is how duplicate sources, targets, connection types are
// refused.
template <class T>
void set_once(std::optional<T>& slot, T value, const char* message) {
  if (slot) Mdl_deep_basics::deep_error(message);
  slot = std::move(value);
}

}  // namespace

// Converts a system's lists into one deep system; a block that is not the A::Block alternative is
// skipped with a warning, so the deep block list can be shorter than the source list, and
// connectors are kept as plain bindings.
D::deep_system deep_system(const A::system& system) {
  // Blocks, connectors, annotations, lines, bindings, position: errors are met in this order.
  std::vector<D::deep_block> blocks;
  blocks.reserve(system.system_blocks.size());
  for (const A::block& block : system.system_blocks) {
    if (const auto* b = std::get_if<A::Block>(&block))
      blocks.push_back(deep_block(b->items));
    else
      Say::warning("discarding a block vendor in system part of the model");
  }
  std::vector<D::deep_system_connector> connectors;
  connectors.reserve(system.system_connectors.size());
  for (const A::system_connector& connector : system.system_connectors)
    connectors.push_back(Mdl_deep_basics::deep_bindings(connector));
  std::vector<B::deep_annotation> annotations = deep_annotations(system.system_annotations);
  std::vector<B::deep_line> lines = deep_lines(system.system_lines);
  B::deep_bindings bindings = Mdl_deep_basics::deep_bindings(system.system_bindings);
  const B::deep_position position = deep_position(system.system_position);
  return D::deep_system{system.system_name, position,          std::move(bindings),   std::move(blocks),
                        std::move(lines),   std::move(annotations), std::move(connectors)};
}

std::vector<B::deep_line> deep_lines(const A::lines& lines) {
  std::vector<B::deep_line> result;
  result.reserve(lines.size());
  for (const A::line& line : lines) result.push_back(deep_line(line));
  return result;
}

// Folds the items of one line into a single body: a name, labels or points item replaces any
// earlier one, so the last wins; a source, a target or a zorder may appear only once; font items
// are only collected, in source order, for deep_line to turn into one font.
line_body_parts deep_line_body(const A::line_items& items) {
  line_body_parts parts{false, {}, B::deep_line_body{}};
  B::deep_line_body& body = parts.body;
  std::optional<std::int64_t> zorder;
  for (const A::line_item& item : items) {
    std::visit(
        [&](const auto& i) {
          using I = std::decay_t<decltype(i)>;
          if constexpr (std::is_same_v<I, A::Line_name>) {
            body.deep_line_name = i.name;
          } else if constexpr (std::is_same_v<I, A::Line_source>) {
            set_once(body.deep_line_source, i.source.connector, "multiple source in line");
          } else if constexpr (std::is_same_v<I, A::Line_target>) {
            // A target is either a connector, allowed once, or a nested branch; each branch is
            // inserted at the front, so branches b1, b2 in the source come out as b2, b1.
            if (const auto* c = std::get_if<A::Line_target_connector>(&i.target))
              set_once(body.deep_line_target, c->connector, "multiple destination in line");
            else
              body.deep_line_branches.insert(body.deep_line_branches.begin(),
                                             deep_branch(std::get<Box<A::Line_target_branch>>(i.target)->items));
          } else if constexpr (std::is_same_v<I, A::Line_type>) {
            // The mere presence of a line-type item makes the line a connection line; the item's
            // content is not read.
            parts.is_connection = true;
          } else if constexpr (std::is_same_v<I, A::Line_labels>) {
            body.deep_line_labels = i.labels;
          } else if constexpr (std::is_same_v<I, A::Line_points>) {
            body.deep_line_points = deep_points(i.points);
          } else {
            // The remaining alternative holds either a font item or a zorder item.
            if (const auto* font = std::get_if<A::Line_font_item>(&i.item)) {
              parts.font_items.push_back(font->item);
            } else {
              if (zorder) Mdl_deep_basics::deep_error("multiple zorder in line");
              zorder = deep_zorder(std::get<A::Line_zorder_item>(i.item).zorder);
            }
          }
        },
        item);
  }
  // Stored only after the loop, so a line with no zorder item keeps the field absent.
  body.deep_line_zorder = zorder;
  return parts;
}

// The font field stays absent when the line has no font items; otherwise the collected items go to
// a helper named for reading them in reverse. The line-type marker picks the connection
// constructor over the directed one.
B::deep_line deep_line(const A::line& line) {
  line_body_parts parts = deep_line_body(line.items);
  if (!parts.font_items.empty()) parts.body.deep_line_font = deep_font_of_font_items_in_reverse(parts.font_items);
  if (parts.is_connection) return B::Deep_line_connection{std::move(parts.body)};
  return B::Deep_line_directed{std::move(parts.body)};
}

// Does for a branch what deep_line_body does for a line: labels and points last win; source,
// target, zorder and connection type are allowed once; nested branches are inserted at the front.
// The connection type is returned apart so deep_branch can pick the constructor.
std::pair<std::optional<B::deep_connection_type>, B::deep_branch_body> deep_branch_body(
    const A::line_target_branch_items& items) {
  std::optional<B::deep_connection_type> connection_type;
  B::deep_branch_body body{};
  std::optional<std::int64_t> zorder;
  for (const A::line_target_branch_item& item : items) {
    std::visit(
        [&](const auto& i) {
          using I = std::decay_t<decltype(i)>;
          if constexpr (std::is_same_v<I, A::Line_target_branch_connection_type>) {
            set_once(connection_type, deep_connection_type(i.connection_type), "multiple connection types in branch");
          } else if constexpr (std::is_same_v<I, A::Line_target_branch_labels>) {
            body.deep_branch_labels = i.labels;
          } else if constexpr (std::is_same_v<I, A::Line_target_branch_points>) {
            body.deep_branch_points = deep_points(i.points);
          } else if constexpr (std::is_same_v<I, A::Line_target_branch_source>) {
            set_once(body.deep_branch_source, i.source.connector, "multiple source in branch");
          } else if constexpr (std::is_same_v<I, A::Line_target_branch_target>) {
            if (const auto* c = std::get_if<A::Line_target_connector>(&i.target))
              set_once(body.deep_branch_target, c->connector, "multiple destination in branch");
            else
              body.deep_branch_branches.insert(body.deep_branch_branches.begin(),
                                               deep_branch(std::get<Box<A::Line_target_branch>>(i.target)->items));
          } else {
            if (zorder) Mdl_deep_basics::deep_error("multiple zorder in branch");
            zorder = deep_zorder(i.zorder);
          }
        },
        item);
  }
  body.deep_branch_zorder = zorder;
  return {connection_type, std::move(body)};
}

// A branch with a connection type becomes Deep_branch_connection carrying it; one without becomes
// Deep_branch_directed.
B::deep_branch deep_branch(const A::line_target_branch_items& items) {
  auto [connection_type, body] = deep_branch_body(items);
  if (connection_type) return B::Deep_branch_connection{*connection_type, std::move(body)};
  return B::Deep_branch_directed{std::move(body)};
}

// The first word of the enumerator gives the parent side and the second the branch's own side:
// Dest_src gives parent destination and self source.
B::deep_connection_type deep_connection_type(A::connection_type type) {
  using S = B::deep_connection_type_side;
  switch (type) {
    case A::connection_type::Dest_src: return {S::Deep_side_dst, S::Deep_side_src};
    case A::connection_type::Dest_dest: return {S::Deep_side_dst, S::Deep_side_dst};
    case A::connection_type::Src_dest: return {S::Deep_side_src, S::Deep_side_dst};
    case A::connection_type::Src_src: return {S::Deep_side_src, S::Deep_side_src};
  }
  // Reached only when the value is none of the four enumerators.
  throw Invalid_argument("deep_connection_type");
}

// A row must hold exactly two numbers, x then y: [10, 20] gives x 10 and y 20, while a row of
// three numbers is refused with the size 3 in the message.
B::deep_point deep_point(const std::vector<std::int64_t>& row) {
  if (row.size() != 2)
    Mdl_deep_basics::deep_error(Format::sprintf("Invalid point definition %d", static_cast<std::int64_t>(row.size())));
  return B::deep_point{row[0], row[1]};
}

// Rows keep their order, and each one is checked by deep_point.
B::deep_points deep_points(const A::points& points) {
  B::deep_points result;
  result.reserve(points.size());
  for (const auto& row : points) result.push_back(deep_point(row));
  return result;
}

}  // namespace quillon::Mdl_ast_to_deep_ast
