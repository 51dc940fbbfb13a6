// Mdl_implementation_to_explicit_ast (graphics): a block's graphical properties resolved from its
// items, the model's block defaults and the configured default font; full fonts; masks.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "mdl/dast/mdl_basics_deep_ast.hpp"
#include "mdl/explicit/mdl_basics_explicit_ast.hpp"
#include "mdl/explicit/mdl_implementation_explicit_ast.hpp"

namespace quillon::Mdl_implementation_to_explicit_ast {

// ---- Fonts ------------------------------------------------------------------------------------

// A deep font whose four fields are all present; of_deep_font is the only way to make one.
namespace Full_deep_font {
class t {
 public:
  const Mdl_basics_deep_ast::deep_font& font() const { return font_; }

 private:
  explicit t(Mdl_basics_deep_ast::deep_font font) : font_(std::move(font)) {}
  Mdl_basics_deep_ast::deep_font font_;
  friend t of_deep_font(const Mdl_basics_deep_ast::deep_font& font);
};
// The explicit-phase error "Full_deep_font.of_deep_font: deep font argument is not full" when a
// field is absent.
t of_deep_font(const Mdl_basics_deep_ast::deep_font& font);
}  // namespace Full_deep_font

// Each field from the deep font when it has it, else from the full font.
Full_deep_font::t full_deep_font_of_deep_font(const Full_deep_font::t& full, const Mdl_basics_deep_ast::deep_font& font);
Full_deep_font::t full_deep_font_of_deep_font_option(const Full_deep_font::t& full,
                                                     const std::optional<Mdl_basics_deep_ast::deep_font>& font);
Mdl_basics_explicit_ast::explicit_font explicit_font_of_full_deep_font(const Full_deep_font::t& full);
Mdl_basics_explicit_ast::explicit_font explicit_font_of_deep_font(const Full_deep_font::t& full,
                                                                  const Mdl_basics_deep_ast::deep_font& font);
Mdl_basics_explicit_ast::explicit_font explicit_font_of_deep_font_option(
    const Full_deep_font::t& full, const std::optional<Mdl_basics_deep_ast::deep_font>& font);

// The configured default font made full, computed at the first use and kept for the run; an
// angle or weight the deep model does not know is a deep-phase error then.
const Full_deep_font::t& default_full_deep_font();
Full_deep_font::t default_full_deep_font_of_deep_font(const Mdl_basics_deep_ast::deep_font& font);
Full_deep_font::t default_full_deep_font_of_deep_font_option(const std::optional<Mdl_basics_deep_ast::deep_font>& font);

// ---- Block properties ---------------------------------------------------------------------------

// One slot per property, all absent at the start; the comment names the property as messages do.
struct deep_block_properties {
  std::optional<Mdl_basics_deep_ast::deep_color> background_color;                // "background color"
  std::optional<Mdl_basics_deep_ast::deep_drop_shadow> drop_shadow;               // "drop shadow"
  std::optional<Mdl_basics_deep_ast::deep_color> foreground_color;                // "foreground color"
  std::optional<Mdl_basics_deep_ast::deep_font> font;                             // "font"
  std::optional<Mdl_basics_deep_ast::deep_mirror> mirror;                         // "mirror"
  std::optional<Mdl_basics_deep_ast::deep_placement> name_placement;              // "name placement"
  std::optional<std::pair<bool, std::int64_t>> orientation;                       // "orientation", as (mirror, rotation)
  std::optional<Mdl_basics_deep_ast::deep_block_ports> ports;                     // "ports"
  std::optional<Mdl_basics_deep_ast::deep_ports_description> ports_description;  // "ports description"
  std::optional<Mdl_basics_deep_ast::deep_position> position;                     // "position"
  std::optional<Mdl_basics_deep_ast::deep_rotation> rotation;                     // "rotation"
  std::optional<bool> show_name;                                                  // "show name"
  std::optional<bool> hide_automatic_name;                                        // "hide automatic name"
  std::optional<Mdl_basics_deep_ast::deep_sid> sid;                               // "sid"
  std::optional<Mdl_basics_deep_ast::deep_state> state;                           // "state"
  std::optional<Mdl_basics_deep_ast::deep_tag> tag;                               // "tag"
  std::optional<Mdl_basics_deep_ast::deep_zorder> zorder;                         // "zorder"
};

// The properties, and the bindings in the reverse of their order among the items. A property or
// a binding identifier given twice is the error "Duplicated block %s specification".
std::pair<deep_block_properties, Mdl_basics_deep_ast::deep_bindings> separate_deep_block_properties(
    const Mdl_basics_deep_ast::deep_block_items& items);

// Every slot from the block, else from the block defaults (separated as a block's items are, with
// the same errors); the font completed from the block, the defaults, then the configuration.
deep_block_properties inherit_intrinsic_properties(const Mdl_basics_deep_ast::deep_block_graphical_defaults& defaults,
                                                   const deep_block_properties& properties);

// (mirror, rotation).
std::pair<bool, std::int64_t> explicit_orientation(Mdl_basics_deep_ast::deep_orientation orientation);

// The orientation folded into mirror and rotation; any mixture of the two forms is the error
// "Incorrectly defined orientation of block %S (with block type %S).".
deep_block_properties correct_intrinsic_properties(const Mdl_basics_explicit_ast::explicit_block_name& name,
                                                   const Mdl_basics_explicit_ast::explicit_block_type& type,
                                                   const deep_block_properties& properties);

// The error "In file %S, block %s, property '%s' is missing" when a required property is absent.
void check_required_properties(const Mdl_basics_explicit_ast::explicit_block_name& name,
                               const deep_block_properties& properties);

// The records of properties that have passed the checks; the ports description falls back to the
// interface entry's.
Mdl_implementation_explicit_ast::explicit_block_graphical make_explicit_block_graphical(
    const deep_block_properties& properties,
    const Mdl_basics_explicit_ast::explicit_ports_description& interface_ports_description);
Mdl_implementation_explicit_ast::explicit_block_optional_graphical make_explicit_block_optional_graphical(
    const deep_block_properties& properties);

struct explicit_block_graphics {
  Mdl_implementation_explicit_ast::explicit_block_graphical graphical;
  Mdl_implementation_explicit_ast::explicit_block_optional_graphical optional_graphical;
  Mdl_basics_deep_ast::deep_bindings bindings;  // in the reverse of their order among the items
};

// The whole resolution of one block, in order: separate, inherit the block defaults, check the
// orientation, `between` on the bindings, check the required properties, drop the z-order (debug
// trace), build the records. interface_ports is called only for a block without a ports description.
explicit_block_graphics resolve_explicit_block_graphics(
    const Mdl_basics_deep_ast::deep_block_graphical_defaults& defaults,
    const Mdl_basics_explicit_ast::explicit_block_name& name, const Mdl_basics_explicit_ast::explicit_block_type& type,
    const Mdl_basics_deep_ast::deep_block_items& items,
    const std::function<void(const Mdl_basics_deep_ast::deep_bindings&)>& between,
    const std::function<Mdl_basics_explicit_ast::explicit_ports_description()>& interface_ports);

// ---- Masks --------------------------------------------------------------------------------------

Mdl_basics_explicit_ast::explicit_mask explicit_mask(const Mdl_basics_deep_ast::deep_mask& mask);
// Ranks 0, 1, 2 ... in list order.
Mdl_basics_explicit_ast::explicit_mask_parameters explicit_mask_parameters(
    const Mdl_basics_deep_ast::deep_mask_parameters& parameters);
// Eval when the model gives no evaluation; the value is evaluated only for edit, min and max
// parameters under Eval, quoted otherwise.
Mdl_basics_explicit_ast::explicit_mask_parameter explicit_mask_parameter(
    Mdl_basics_explicit_ast::explicit_mask_parameter_rank rank, const Mdl_basics_deep_ast::deep_mask_parameter& parameter);

}  // namespace quillon::Mdl_implementation_to_explicit_ast
