// Mdl_ast_to_deep_ast: positions, colours, fonts, block, line and annotation defaults, and annotations.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "basics/assoc.hpp"
#include "basics/conversions.hpp"
#include "basics/format.hpp"
#include "basics/overloaded.hpp"
#include "basics/scan.hpp"
#include "configuration/configuration.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"

namespace quillon::Mdl_ast_to_deep_ast {

namespace A = Mdl_ast;
namespace B = Mdl_basics_deep_ast;

// Requires exactly four numbers and keeps them in the given order. Any other count is rejected,
// and the message names the count received.
B::deep_position deep_position(const A::position& numbers) {
  if (numbers.size() != 4)
    Mdl_deep_basics::deep_error(
        Format::sprintf("incorrect number of coordinates:\n need 4 natural numbers, but got %d", numbers.size()));
  return B::deep_position{numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Two numbers give a point with no maximum corner. Four numbers give the point plus a maximum
// corner taken from the third and fourth numbers. Three or five numbers are rejected.
B::deep_annotation_position deep_annotation_position(const A::position& numbers) {
  if (numbers.size() == 2) return B::deep_annotation_position{numbers[0], numbers[1], std::nullopt};
  if (numbers.size() == 4)
    return B::deep_annotation_position{numbers[0], numbers[1], B::deep_annotation_max_position{numbers[2], numbers[3]}};
  Mdl_deep_basics::deep_error(Format::sprintf(
      "incorrect number of coordinates for annotation position:\n need 2 natural numbers, but got %d", numbers.size()));
}

// Looks the name up in the table first. Both the Gray and Grey spellings map to one colour, and
// "paleyellow" maps to the same colour as "yellow". Any text not in the table is parsed as an RGB
// triple.
B::deep_color deep_color(const std::string& text) {
  // clang-format off
  static const std::array<std::pair<std::string_view, B::deep_color>, 23> table{{
      {"black", B::Deep_black{}},
      {"blue", B::Deep_blue{}},
      {"cyan", B::Deep_cyan{}},
      {"darkBlue", B::Deep_darkblue{}},
      {"darkGray", B::Deep_darkgrey{}},
      {"darkGrey", B::Deep_darkgrey{}},
      {"darkGreen", B::Deep_darkgreen{}},
      {"darkRed", B::Deep_darkred{}},
      {"gray", B::Deep_grey{}},
      {"grey", B::Deep_grey{}},
      {"green", B::Deep_green{}},
      {"lightBlue", B::Deep_lightblue{}},
      {"lightGray", B::Deep_lightgrey{}},
      {"lightGrey", B::Deep_lightgrey{}},
      {"lightGreen", B::Deep_lightgreen{}},
      {"lightRed", B::Deep_lightred{}},
      {"magenta", B::Deep_magenta{}},
      {"orange", B::Deep_orange{}},
      {"paleyellow", B::Deep_yellow{}},
      {"purple", B::Deep_purple{}},
      {"red", B::Deep_red{}},
      {"white", B::Deep_white{}},
      {"yellow", B::Deep_yellow{}},
  }};
  // clang-format on
  if (std::optional<B::deep_color> c = assoc(table, text)) return *c;
  return rgb_color_of_string(text);
}

// Reads a bracketed triple of floats, so "[0.5, 0.5, 1]" gives red 0.5, green 0.5 and blue 1.
// Unreadable text only warns and yields white, unlike unknown font or orientation names, which are
// errors.
B::deep_color rgb_color_of_string(const std::string& text) {
  auto read = [](const std::string& t) -> B::deep_color {
    B::rgb_color rgb{};
    try {
      Scan::sscanf(t, " [ %f , %f , %f ] ", rgb.red, rgb.green, rgb.blue);
    } catch (const Scan::Error&) {
      Mdl_deep_basics::deep_warning(Format::sprintf("unknown color '%s', using white", t));
      return B::Deep_white{};
    }
    return B::Deep_rgb{rgb};
  };
  // Runs read through a debug wrapper whose label names the input text, and returns read's colour.
  return Configuration::fdebug_call(Format::sprintf("rgb_color_of_string %S", text), read, text);
}

// Only the three names in the table are accepted. Any other text is an error rather than falling
// back to a default.
B::deep_font_angle deep_font_angle(const std::string& text) {
  using F = B::deep_font_angle;
  // clang-format off
  static constexpr std::array<std::pair<std::string_view, F>, 3> table{{
      {"italic", F::Angle_italic},
      {"normal", F::Angle_normal},
      {"oblique", F::Angle_oblique},
  }};
  // clang-format on
  if (std::optional<F> a = assoc(table, text)) return *a;
  Mdl_deep_basics::deep_error(Format::sprintf("unknown font angle '%s'", text));
}

B::deep_font_weight deep_font_weight(const std::string& text) {
  using F = B::deep_font_weight;
  // clang-format off
  static constexpr std::array<std::pair<std::string_view, F>, 3> table{{
      {"bold", F::Weight_bold},
      {"light", F::Weight_light},
      {"normal", F::Weight_normal},
  }};
  // clang-format on
  if (std::optional<F> w = assoc(table, text)) return *w;
  Mdl_deep_basics::deep_error(Format::sprintf("unknown font weight '%s'", text));
}

// Converts the weight before the angle, so a bad weight is reported even when the angle is also
// bad. The result has all four fields set.
B::deep_font deep_font(const Ast_types::mdl_font& font) {
  const B::deep_font_weight weight = deep_font_weight(font.mdl_font_weight);
  const B::deep_font_angle angle = deep_font_angle(font.mdl_font_angle);
  return B::deep_font{font.mdl_font_name, angle, font.mdl_font_size, weight};
}

// The font starts with every field unset, and each item fills one field. For example, [Font_name
// "sans", Font_size 10] sets the name and size and leaves the angle and weight unset. A second
// item of the same kind is an error.
B::deep_font deep_font_of_font_items(const A::font_items& items) {
  B::deep_font font;
  for (const A::font_item& item : items) {
    std::visit(
        overloaded{
            [&](const A::Font_angle& a) {
              // The repeat check runs before conversion, so a second angle is rejected before its
              // text is examined.
              if (font.deep_font_angle)
                Mdl_deep_basics::deep_error(Format::sprintf("duplicated font angle specification (%s)", a.angle));
              font.deep_font_angle = deep_font_angle(a.angle);
            },
            [&](const A::Font_name& n) {
              if (font.deep_font_name)
                Mdl_deep_basics::deep_error(Format::sprintf("duplicated font name specification (%s)", n.name));
              font.deep_font_name = n.name;
            },
            [&](const A::Font_size& s) {
              if (font.deep_font_size)
                Mdl_deep_basics::deep_error(
                    Format::sprintf("duplicated font size specification (%s)", std::to_string(s.size)));
              font.deep_font_size = s.size;
            },
            [&](const A::Font_weight& w) {
              if (font.deep_font_weight)
                Mdl_deep_basics::deep_error(Format::sprintf("duplicated font weight specification (%s)", w.weight));
              font.deep_font_weight = deep_font_weight(w.weight);
            },
        },
        item);
  }
  return font;
}

// Reverses the list before building the font. Any repeated kind is an error, so the reversal never
// changes a successful result; it only changes which item an error names.
B::deep_font deep_font_of_font_items_in_reverse(const A::font_items& source_order) {
  return deep_font_of_font_items(A::font_items(source_order.rbegin(), source_order.rend()));
}

// Converts one non-font setting. Font items must be gathered into one font through
// deep_font_of_font_items first, so passing one here throws Invalid_argument.
B::deep_font_and_color deep_font_and_color(const A::font_and_color& setting) {
  return std::visit(
      overloaded{
          [](const A::Background& b) -> B::deep_font_and_color { return B::Deep_background{deep_color(b.color)}; },
          [](const A::Drop_shadow& d) -> B::deep_font_and_color {
            return B::Deep_drop_shadow{Ast_types::bool_of_mdl_bool(d.shadow)};
          },
          [](const A::Font_item&) -> B::deep_font_and_color {
            throw Invalid_argument("deep_font_and_color: font items are gathered into one font");
          },
          [](const A::Foreground& f) -> B::deep_font_and_color { return B::Deep_foreground{deep_color(f.color)}; },
      },
      setting);
}

B::deep_orientation deep_orientation(const std::string& text) {
  using O = B::deep_orientation;
  // clang-format off
  static constexpr std::array<std::pair<std::string_view, O>, 4> table{{
      {"right", O::Orientation_right},
      {"left", O::Orientation_left},
      {"up", O::Orientation_up},
      {"down", O::Orientation_down},
  }};
  // clang-format on
  if (std::optional<O> o = assoc(table, text)) return *o;
  Mdl_deep_basics::deep_error(Format::sprintf("unknown orientation '%s'", text));
}

B::deep_placement deep_placement(const std::string& text) {
  using P = B::deep_placement;
  // clang-format off
  static constexpr std::array<std::pair<std::string_view, P>, 2> table{{
      {"normal", P::Deep_placement_normal},
      {"alternate", P::Deep_placement_alternate},
  }};
  // clang-format on
  if (std::optional<P> p = assoc(table, text)) return *p;
  Mdl_deep_basics::deep_error(Format::sprintf("unknown placement '%s'", text));
}

// The text is read as an integer by int_of_string, and any failure is whatever int_of_string does.
std::int64_t deep_zorder(const std::string& text) { return int_of_string(text); }

// A font-and-colour default goes through deep_font_and_color, so a font item here throws. Callers
// must take font items out first.
B::deep_block_graphical_default deep_block_graphical_default(const A::block_graphical_default& item) {
  using R = B::deep_block_graphical_default;
  return std::visit(
      overloaded{
          [](const A::Block_mirror& m) -> R { return B::Deep_block_mirror{Ast_types::bool_of_mdl_bool(m.mirror)}; },
          [](const A::Block_name_placement& p) -> R {
            return B::Deep_block_name_placement{deep_placement(p.placement)};
          },
          [](const A::Block_orientation& o) -> R { return B::Deep_block_orientation{deep_orientation(o.orientation)}; },
          [](const A::Block_rotation& r) -> R { return B::Deep_block_rotation{r.rotation}; },
          [](const A::Block_show_name& s) -> R { return B::Deep_block_show_name{Ast_types::bool_of_mdl_bool(s.show)}; },
          [](const A::Block_hide_automatic_name& h) -> R {
            return B::Deep_block_hide_automatic_name{Ast_types::bool_of_mdl_bool(h.hide)};
          },
          [](const A::Block_zorder& z) -> R { return B::Deep_block_zorder{deep_zorder(z.zorder)}; },
          [](const A::Block_font_and_color& f) -> R {
            return B::Deep_block_font_and_color{deep_font_and_color(f.item)};
          },
      },
      item);
}

// Separates font items from the other defaults. The result always starts with one font entry,
// which has every field unset when there are no font items, followed by the other defaults in
// reverse order. For example, [Orientation, FontName, Mirror] gives [Font, Mirror, Orientation].
B::deep_block_graphical_defaults deep_model_block_graphical_defaults(const A::block_graphical_defaults& section) {
  A::font_items font_items;
  B::deep_block_graphical_defaults converted;
  for (const A::block_graphical_default& item : section) {
    const auto* f = std::get_if<A::Block_font_and_color>(&item);
    // Only a font item inside a font-and-colour default is gathered. Background, foreground and
    // drop-shadow settings are converted in place.
    const auto* font_item = f == nullptr ? nullptr : std::get_if<A::Font_item>(&f->item);
    if (font_item != nullptr)
      font_items.push_back(font_item->item);
    else
      converted.push_back(deep_block_graphical_default(item));
  }
  B::deep_block_graphical_defaults r;
  // Reserves room for the extra leading font entry.
  r.reserve(converted.size() + 1);
  r.push_back(B::Deep_block_font_and_color{B::Deep_font{deep_font_of_font_items_in_reverse(font_items)}});
  r.insert(r.end(), converted.rbegin(), converted.rend());
  return r;
}

// Converts each binding in order and keeps the block type unchanged.
B::deep_block_parameter_defaults make_deep_block_parameter_defaults(const A::block_parameter_defaults& defaults) {
  B::deep_bindings bindings;
  bindings.reserve(defaults.parameter_defaults.size());
  for (const A::binding& b : defaults.parameter_defaults) bindings.push_back(Mdl_deep_basics::deep_binding(b));
  return B::deep_block_parameter_defaults{defaults.block_type, std::move(bindings)};
}

// Gives a block type with no parameter bindings.
B::deep_block_parameter_defaults make_default_deep_block_parameter_defaults(Mdl_block_types::block_type block_type) {
  return B::deep_block_parameter_defaults{block_type, {}};
}

// Gathers any number of font items, and repeats of one kind are later rejected by
// deep_font_of_font_items. At most one zorder is allowed. Unlike the block and annotation
// defaults, nothing is reversed here.
B::deep_line_graphical_defaults deep_line_graphical_defaults(const A::line_graphical_defaults& section) {
  A::font_items font_items;
  std::optional<std::string> zorder;
  for (const A::line_graphical_default& item : section) {
    std::visit(overloaded{
                   [&](const A::Line_font_item& f) { font_items.push_back(f.item); },
                   [&](const A::Line_zorder_item& z) {
                     if (zorder) Mdl_deep_basics::deep_error("multiple zorder in line");
                     zorder = z.zorder;
                   },
               },
               item);
  }
  B::deep_font font = deep_font_of_font_items(font_items);
  std::optional<std::int64_t> z;
  // The zorder text is converted only after the loop, so "multiple zorder" is reported before a
  // bad number.
  if (zorder) z = deep_zorder(*zorder);
  return B::deep_line_graphical_defaults{std::move(font), z};
}

// Passes every other alternative through unchanged. Font and colour settings must be handled by
// the caller, so here they throw Invalid_argument.
B::deep_annotation_graphical_default deep_annotation_graphical_default(const A::annotation_graphical_default& item) {
  using R = B::deep_annotation_graphical_default;
  return std::visit(overloaded{
                        [](const A::Font_and_color<A::font_and_color>&) -> R {
                          throw Invalid_argument("deep_annotation_graphical_default: a font or colour setting");
                        },
                        [](const auto& other) -> R { return other; },
                    },
                    item);
}

// Works like the block defaults: one font entry comes first, followed by the remaining entries in
// reverse order. Background, foreground and drop-shadow settings are converted here rather than
// passed through.
B::deep_annotation_graphical_defaults deep_annotation_graphical_defaults(
    const A::annotation_graphical_defaults& section) {
  A::font_items font_items;
  B::deep_annotation_graphical_defaults others;
  for (const A::annotation_graphical_default& item : section) {
    if (const auto* fc = std::get_if<A::Font_and_color<A::font_and_color>>(&item)) {
      if (const auto* f = std::get_if<A::Font_item>(&fc->item))
        font_items.push_back(f->item);
      else
        others.push_back(A::Font_and_color<B::deep_font_and_color>{deep_font_and_color(fc->item)});
    } else {
      others.push_back(deep_annotation_graphical_default(item));
    }
  }
  B::deep_annotation_graphical_defaults r;
  r.reserve(others.size() + 1);
  r.push_back(A::Font_and_color<B::deep_font_and_color>{B::Deep_font{deep_font_of_font_items_in_reverse(font_items)}});
  r.insert(r.end(), others.rbegin(), others.rend());
  return r;
}

// Only warns, and the annotation is kept.
void annotation_bind_warning(const A::binding& binding) {
  Mdl_deep_basics::deep_warning(Format::sprintf("Unknown annotation property '%s'.", binding.bound_ident.name));
}

// Gathers one annotation's items. The sid, auto size and word wrap items are only checked for
// repeats, and their values are not kept. Font items and font-and-colour settings stay
// unconverted, and deep_annotations converts them later.
annotation_fields deep_annotation_fields(const A::annotation_items& items) {
  annotation_fields r;
  bool sid = false, auto_size = false, word_wrap = false, zorder = false;
  // The message names the repeated item.
  auto once = [](bool& seen, const char* message) {
    if (seen) Mdl_deep_basics::deep_error(message);
    seen = true;
  };
  for (const A::annotation_item& item : items) {
    std::visit(overloaded{
                   [&](const A::Annotation_name& n) {
                     // This is a local copy, because the field's own presence marks a repeat.
                     // Assigning r.name below records the first occurrence.
                     bool seen = r.name.has_value();
                     once(seen, "multiple annotation name definition");
                     r.name = n.name;
                   },
                   [&](const A::Annotation_sid&) { once(sid, "multiple annotation sid definition"); },
                   [&](const A::Annotation_position& p) {
                     // As with the name, r.position itself records the first occurrence.
                     bool seen = r.position.has_value();
                     once(seen, "multiple annotation position definition");
                     r.position = deep_annotation_position(p.position);
                   },
                   [&](const A::Annotation_auto_size&) { once(auto_size, "multiple annotation auto size definition"); },
                   [&](const A::Annotation_word_wrap&) { once(word_wrap, "multiple annotation word wrap definition"); },
                   [&](const A::Annotation_zorder& z) {
                     once(zorder, "multiple annotation zorder definition");
                     // A bad zorder still fails here, even though the value is discarded.
                     deep_zorder(z.zorder);  // read for its failure only: the deep annotation has no zorder
                   },
                   [&](const A::Annotation_graphical_default& g) {
                     // Each default is sorted three ways: non-colour defaults are converted now,
                     // font items are gathered, and the other colour settings are kept for later.
                     const auto* fc = std::get_if<A::Font_and_color<A::font_and_color>>(&g.item);
                     if (fc == nullptr)
                       r.graphical_defaults.push_back(deep_annotation_graphical_default(g.item));
                     else if (const auto* f = std::get_if<A::Font_item>(&fc->item))
                       r.font_items.push_back(f->item);
                     else
                       r.font_and_colors.push_back(fc->item);
                   },
                   [&](const A::Annotation_binding& b) { annotation_bind_warning(b.binding); },
               },
               item);
  }
  return r;
}

// Builds annotations in input order. An annotation with no name, or with empty text, is dropped
// with a warning before its position is checked, so it never raises the missing-position error.
std::vector<B::deep_annotation> deep_annotations(const A::annotations& annotations) {
  std::vector<B::deep_annotation> r;
  for (const A::annotation& a : annotations) {
    annotation_fields f = deep_annotation_fields(a.items);
    if (!f.name || f.name->text.empty()) {
      Configuration::warning("an annotation without text was dropped");
      continue;
    }
    // A position is required only for annotations that are kept.
    if (!f.position) Mdl_deep_basics::deep_error("annotation position was missing");
    B::deep_font_and_colors graphical;
    graphical.reserve(f.font_and_colors.size());
    for (const A::font_and_color& s : f.font_and_colors) graphical.push_back(deep_font_and_color(s));
    // Unlike the block and annotation defaults, the font items are used in their gathered order,
    // without reversal.
    B::deep_font font = deep_font_of_font_items(f.font_items);
    r.push_back(B::deep_annotation{std::move(*f.name), *f.position, std::move(font), std::move(graphical),
                                   std::move(f.graphical_defaults)});
  }
  return r;
}

}  // namespace quillon::Mdl_ast_to_deep_ast
