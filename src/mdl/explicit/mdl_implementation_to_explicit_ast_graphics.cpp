// A block's graphical properties, full fonts and masks for the explicit model.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_graphics.hpp"

#include <algorithm>
#include <array>
#include <string_view>
#include <variant>

#include "basics/format.hpp"
#include "basics/overloaded.hpp"
#include "basics/hash_table.hpp"
#include "configuration/configuration.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/explicit/mdl_basics_to_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_to_explicit_ast_messages.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

namespace DB = Mdl_basics_deep_ast;
namespace BE = Mdl_basics_explicit_ast;
namespace IE = Mdl_implementation_explicit_ast;

namespace {

// Stores value in an empty optional slot; if the slot is already filled,
// duplicated_block_specification_error is called with name first, and the assignment then runs.
template <class T, class U>
void fill(std::optional<T>& slot, U&& value, const char* name) {
  if (slot) duplicated_block_specification_error(name);
  slot = std::forward<U>(value);
}

// The slot and the message name of every graphical item.
void fill_graphical(deep_block_properties& p, const DB::deep_block_graphical_default& item) {
  // Sends each graphical item to its own slot, so a second item of the same kind is reported under
  // the message name written beside it.
  std::visit(
      overloaded{
          [&](const DB::Deep_block_mirror& x) { fill(p.mirror, x.mirror, "mirror"); },
          [&](const DB::Deep_block_name_placement& x) { fill(p.name_placement, x.placement, "name placement"); },
          [&](const DB::Deep_block_orientation& x) {
            // Orientation is turned into a (mirror, rotation) pair when stored, so the slot holds
            // that pair and not the deep enum.
            fill(p.orientation, explicit_orientation(x.orientation), "orientation");
          },
          [&](const DB::Deep_block_rotation& x) { fill(p.rotation, x.rotation, "rotation"); },
          [&](const DB::Deep_block_show_name& x) { fill(p.show_name, x.show, "show name"); },
          [&](const DB::Deep_block_hide_automatic_name& x) {
            fill(p.hide_automatic_name, x.hide, "hide automatic name");
          },
          [&](const DB::Deep_block_zorder& x) { fill(p.zorder, x.zorder, "zorder"); },
          [&](const DB::Deep_block_ports& x) { fill(p.ports, x.ports, "ports"); },
          [&](const DB::Deep_block_ports_description& x) {
            fill(p.ports_description, x.description, "ports description");
          },
          [&](const DB::Deep_block_font_and_color& x) {
            // Font and colour items form a nested variant, and each of the four kinds fills its
            // own slot.
            std::visit(overloaded{
                           [&](const DB::Deep_background& c) { fill(p.background_color, c.color, "background color"); },
                           [&](const DB::Deep_drop_shadow& d) { fill(p.drop_shadow, d.shadow, "drop shadow"); },
                           [&](const DB::Deep_font& f) { fill(p.font, f.font, "font"); },
                           [&](const DB::Deep_foreground& c) { fill(p.foreground_color, c.color, "foreground color"); },
                       },
                       x.item);
          },
      },
      item);
}

// The own value wins whenever it is present, even if an inherited one exists; if both are empty
// the result is empty.
template <class T>
std::optional<T> either(const std::optional<T>& own, const std::optional<T>& inherited) {
  return own ? own : inherited;
}

}  // namespace

// ---- Fonts ------------------------------------------------------------------------------------

Full_deep_font::t Full_deep_font::of_deep_font(const DB::deep_font& font) {
  // A Full_deep_font needs name, angle, size and weight all present;
  // explicit_font_of_full_deep_font depends on this when it dereferences them.
  if (!font.deep_font_name || !font.deep_font_angle || !font.deep_font_size || !font.deep_font_weight)
    explicit_error("Full_deep_font.of_deep_font: deep font argument is not full");
  return t(font);
}

// Fills each field the given font leaves empty from full; e.g. a font giving only size 12, over a
// full font of size 10, keeps size 12 and takes name, angle and weight from full. Since full has
// every field, the check in of_deep_font always passes here.
Full_deep_font::t full_deep_font_of_deep_font(const Full_deep_font::t& full, const DB::deep_font& font) {
  const DB::deep_font& f = full.font();
  return Full_deep_font::of_deep_font(DB::deep_font{
      either(font.deep_font_name, f.deep_font_name),
      either(font.deep_font_angle, f.deep_font_angle),
      either(font.deep_font_size, f.deep_font_size),
      either(font.deep_font_weight, f.deep_font_weight),
  });
}

Full_deep_font::t full_deep_font_of_deep_font_option(const Full_deep_font::t& full,
                                                     const std::optional<DB::deep_font>& font) {
  // With no font, full is returned as it is.
  return font ? full_deep_font_of_deep_font(full, *font) : full;
}

BE::explicit_font explicit_font_of_full_deep_font(const Full_deep_font::t& full) {
  const DB::deep_font& f = full.font();
  // The four dereferences rely on the completeness check in Full_deep_font::of_deep_font.
  return BE::explicit_font{*f.deep_font_name, *f.deep_font_angle, *f.deep_font_size, *f.deep_font_weight};
}

BE::explicit_font explicit_font_of_deep_font(const Full_deep_font::t& full, const DB::deep_font& font) {
  return explicit_font_of_full_deep_font(full_deep_font_of_deep_font(full, font));
}

BE::explicit_font explicit_font_of_deep_font_option(const Full_deep_font::t& full,
                                                    const std::optional<DB::deep_font>& font) {
  return explicit_font_of_full_deep_font(full_deep_font_of_deep_font_option(full, font));
}

const Full_deep_font::t& default_full_deep_font() {
  // A function-local static, so the configured default font is read and checked once, on the first
  // call, and that result is reused afterwards.
  static const Full_deep_font::t font =
      Full_deep_font::of_deep_font(Mdl_ast_to_deep_ast::deep_font(Configuration::get_default_font()));
  return font;
}

Full_deep_font::t default_full_deep_font_of_deep_font(const DB::deep_font& font) {
  return full_deep_font_of_deep_font(default_full_deep_font(), font);
}

Full_deep_font::t default_full_deep_font_of_deep_font_option(const std::optional<DB::deep_font>& font) {
  return full_deep_font_of_deep_font_option(default_full_deep_font(), font);
}

// ---- Block properties ---------------------------------------------------------------------------

std::pair<deep_block_properties, DB::deep_bindings> separate_deep_block_properties(const DB::deep_block_items& items) {
  // Graphical items go through the same fill helpers as block defaults, so a property given twice
  // on one block is reported as a duplicate.
  deep_block_properties p;
  DB::deep_bindings bindings;
  // The table is created with the configured mean number of bindings per block as its size
  // argument; it only tracks which identifiers have been bound.
  auto seen = Hash_table::create<Ident::ident, bool>(static_cast<std::size_t>(Configuration::get_mean_block_bindings()));
  for (const DB::deep_block_item& item : items) {
    std::visit(overloaded{
                   [&](const DB::Deep_block_position& x) { fill(p.position, x.position, "position"); },
                   [&](const DB::Deep_block_sid& x) { fill(p.sid, x.sid, "sid"); },
                   [&](const DB::Deep_block_state& x) { fill(p.state, x.state, "state"); },
                   [&](const DB::Deep_block_tag& x) { fill(p.tag, x.tag, "tag"); },
                   [&](const DB::Deep_block_graphical_default& x) { fill_graphical(p, x.item); },
                   [&](const DB::Deep_block_binding& x) {
                     const Ident::ident& id = x.binding.bound_ident;
                     // A second binding of the same identifier is reported as a duplicated
                     // specification, with the identifier named in the message.
                     if (seen.mem(id))
                       duplicated_block_specification_error(Format::sprintf("binding (%S)", id.name));
                     seen.add(id, true);
                     bindings.push_back(x.binding);
                   },
               },
               item);
  }
  // Bindings are collected in item order and then reversed, so items binding a, b, c return c, b,
  // a.
  std::reverse(bindings.begin(), bindings.end());
  return {std::move(p), std::move(bindings)};
}

deep_block_properties inherit_intrinsic_properties(const DB::deep_block_graphical_defaults& defaults,
                                                   const deep_block_properties& own) {
  // The defaults as a block's own graphical items would give them.
  deep_block_properties inherited;
  // Block defaults are read as if they were the block's own graphical items, so a duplicated
  // default kind is reported in the same way.
  for (const auto& d : defaults) fill_graphical(inherited, d);
  // The defaults' font is completed from the configured default font, and the block's own font is
  // completed from that result, so the returned font always has all four fields.
  const Full_deep_font::t defaults_font = default_full_deep_font_of_deep_font_option(inherited.font);
  // Position, sid, state and tag never appear in graphical defaults, so for those fields either
  // returns the block's own value.
  return deep_block_properties{
      either(own.background_color, inherited.background_color),
      either(own.drop_shadow, inherited.drop_shadow),
      either(own.foreground_color, inherited.foreground_color),
      full_deep_font_of_deep_font_option(defaults_font, own.font).font(),
      either(own.mirror, inherited.mirror),
      either(own.name_placement, inherited.name_placement),
      either(own.orientation, inherited.orientation),
      either(own.ports, inherited.ports),
      either(own.ports_description, inherited.ports_description),
      either(own.position, inherited.position),
      either(own.rotation, inherited.rotation),
      either(own.show_name, inherited.show_name),
      either(own.hide_automatic_name, inherited.hide_automatic_name),
      either(own.sid, inherited.sid),
      either(own.state, inherited.state),
      either(own.tag, inherited.tag),
      either(own.zorder, inherited.zorder),
  };
}

std::pair<bool, std::int64_t> explicit_orientation(DB::deep_orientation orientation) {
  // right gives (false, 0), left (true, 0), up (false, 270) and down (true, 270): the first member
  // goes to mirror and the second to rotation.
  switch (orientation) {
    case DB::deep_orientation::Orientation_right: return {false, 0};
    case DB::deep_orientation::Orientation_left: return {true, 0};
    case DB::deep_orientation::Orientation_up: return {false, 270};
    case DB::deep_orientation::Orientation_down: return {true, 270};
  }
  // Reached only by a value outside the four enumerators, which is then treated like right.
  return {false, 0};
}

deep_block_properties correct_intrinsic_properties(const BE::explicit_block_name& name,
                                                   const BE::explicit_block_type& type,
                                                   const deep_block_properties& properties) {
  const bool mirror = properties.mirror.has_value();
  const bool rotation = properties.rotation.has_value();
  // With no orientation, mirror and rotation must both be present or both absent, and the
  // properties pass through unchanged.
  if (!properties.orientation && mirror == rotation) return properties;
  // An orientation given alone is replaced by its mirror and rotation; e.g. down becomes mirror
  // true with rotation 270, and orientation is cleared.
  if (properties.orientation && !mirror && !rotation) {
    deep_block_properties p = properties;
    p.mirror = properties.orientation->first;
    p.rotation = properties.orientation->second;
    p.orientation.reset();
    return p;
  }
  // Reached when orientation appears together with mirror or rotation, or when exactly one of
  // mirror and rotation is set without orientation.
  explicit_error(Format::sprintf("Incorrectly defined orientation of block %S (with block type %S).", name.name,
                                 Mdl_basics_to_explicit_ast::name_of_explicit_block_type(type)));
}

void check_required_properties(const BE::explicit_block_name& name, const deep_block_properties& p) {
  // These seven are required, and make_explicit_block_graphical reads them with value() on that
  // basis.
  if (p.background_color && p.foreground_color && p.font && p.mirror && p.position && p.rotation && p.show_name)
    return;
  // The message lists every absent one of these nine abbreviations in this order; e.g. missing
  // rotation and font yields "rot font ".
  const std::array<std::pair<bool, const char*>, 9> listed{{
      {p.background_color.has_value(), "bg "},
      {p.foreground_color.has_value(), "fg "},
      {p.show_name.has_value(), "sn "},
      {p.position.has_value(), "pos "},
      {p.rotation.has_value(), "rot "},
      {p.mirror.has_value(), "mir "},
      {p.ports.has_value(), "ports "},
      {p.ports_description.has_value(), "ports description "},
      {p.font.has_value(), "font "},
  }};
  std::string missing;
  for (const auto& [present, abbreviation] : listed)
    if (!present) missing += abbreviation;
  const std::string source = Configuration::get_source_file();
  explicit_error(Format::sprintf("In file %S, block %s, property '%s' is missing", source, name.name, missing));
}

// Calls value() on fields that check_required_properties has required; ports default to an empty
// deep_block_ports and ports description falls back to interface_ports.
IE::explicit_block_graphical make_explicit_block_graphical(const deep_block_properties& p,
                                                           const BE::explicit_ports_description& interface_ports) {
  return IE::explicit_block_graphical{
      p.background_color.value(),
      p.foreground_color.value(),
      p.mirror.value(),
      p.ports.value_or(DB::deep_block_ports{}),
      p.ports_description.value_or(interface_ports),
      p.position.value(),
      p.rotation.value(),
      p.show_name.value(),
  };
}

IE::explicit_block_optional_graphical make_explicit_block_optional_graphical(const deep_block_properties& p) {
  // The font is always turned into a full explicit font, and an absent font becomes the configured
  // default font.
  return IE::explicit_block_optional_graphical{
      p.drop_shadow,
      explicit_font_of_deep_font_option(default_full_deep_font(), p.font),
      p.name_placement,
      p.hide_automatic_name,
      p.state,
      p.tag,
  };
}

explicit_block_graphics resolve_explicit_block_graphics(
    const DB::deep_block_graphical_defaults& defaults, const BE::explicit_block_name& name,
    const BE::explicit_block_type& type, const DB::deep_block_items& items,
    const std::function<void(const DB::deep_bindings&)>& between,
    const std::function<BE::explicit_ports_description()>& interface_ports) {
  // Steps run in order: split own properties from bindings, fill gaps from defaults, normalise
  // orientation, hand the bindings to between, then check required properties.
  auto [own, bindings] = separate_deep_block_properties(items);
  const deep_block_properties inherited = inherit_intrinsic_properties(defaults, own);
  const deep_block_properties corrected = correct_intrinsic_properties(name, type, inherited);
  // between sees the bindings before the required-property check, so its work happens even for a
  // block that check then reports.
  between(bindings);
  check_required_properties(name, corrected);
  // zorder is not carried into the explicit model; explicit_deep_zorder_dropped is told about the
  // block's zorder when it is dropped.
  explicit_deep_zorder_dropped("block", corrected.zorder);
  // interface_ports is called only when the block has no ports description of its own.
  const BE::explicit_ports_description ports =
      corrected.ports_description ? *corrected.ports_description : interface_ports();
  return explicit_block_graphics{
      make_explicit_block_graphical(corrected, ports),
      make_explicit_block_optional_graphical(corrected),
      std::move(bindings),
  };
}

// ---- Masks --------------------------------------------------------------------------------------

BE::explicit_mask_parameter explicit_mask_parameter(BE::explicit_mask_parameter_rank rank,
                                                    const DB::deep_mask_parameter& parameter) {
  // A parameter without an evaluation setting counts as Eval.
  const DB::deep_mask_parameter_evaluation evaluation =
      parameter.deep_mask_parameter_evaluation.value_or(DB::deep_mask_parameter_evaluation::Eval);
  const DB::deep_mask_parameter_style& style = parameter.deep_mask_parameter_style;
  // Only edit, min and max styles can hold an evaluated value; every other style's text is kept
  // quoted.
  const bool evaluable = std::holds_alternative<DB::Deep_mask_parameter_edit>(style) ||
                         std::holds_alternative<DB::Deep_mask_parameter_min>(style) ||
                         std::holds_alternative<DB::Deep_mask_parameter_max>(style);
  const Ast_types::mdl_text& text = parameter.deep_mask_parameter_value.value;
  BE::explicit_mask_parameter_value value = BE::Explicit_mask_parameter_quote{text};
  // E.g. an edit-style parameter with no evaluation setting becomes Eval text, while a min-style
  // parameter set to anything other than Eval stays quoted.
  if (evaluable && evaluation == DB::deep_mask_parameter_evaluation::Eval) value = BE::Explicit_mask_parameter_eval{text};
  return BE::explicit_mask_parameter{
      parameter.deep_mask_parameter_ident,
      rank,
      parameter.deep_mask_parameter_style,
      parameter.deep_mask_parameter_prompt,
      std::move(value),
      evaluation,
      parameter.deep_mask_parameter_enable,
      parameter.deep_mask_parameter_visible,
  };
}

BE::explicit_mask_parameters explicit_mask_parameters(const DB::deep_mask_parameters& parameters) {
  BE::explicit_mask_parameters r;
  r.reserve(parameters.size());
  // Ranks start at 0 and follow list order, so the third parameter gets rank 2.
  BE::explicit_mask_parameter_rank rank = 0;
  for (const auto& p : parameters) r.push_back(explicit_mask_parameter(rank++, p));
  return r;
}

BE::explicit_mask explicit_mask(const DB::deep_mask& mask) {
  // Mask fields are copied as they are; only the parameters are converted, each with its rank.
  return BE::explicit_mask{
      mask.deep_mask_type,    mask.deep_mask_description, mask.deep_mask_initialisation, mask.deep_mask_display,
      explicit_mask_parameters(mask.deep_mask_parameters), mask.deep_mask_bindings,
  };
}

}  // namespace quillon::Mdl_implementation_to_explicit_ast
