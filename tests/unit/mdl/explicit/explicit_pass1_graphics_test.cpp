// Block graphics: the separation of a block's items with the refusal of repeated ones, the block
// defaults, font completion, the orientation check, the required properties, the z-order trace,
// the two graphical records, and masks.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_graphics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "../dast/deep_graphics_builders.hpp"
#include "basics/unatural_types.hpp"
#include "configuration/say.hpp"
#include "explicit_pass1_errors.hpp"

namespace quillon::test::explicit_pass1_graphics_test {
namespace {
using test::error_of;
namespace X = Mdl_implementation_to_explicit_ast;
namespace DB = Mdl_basics_deep_ast;
namespace BE = Mdl_basics_explicit_ast;
namespace D = test::deep;
using angle = DB::deep_font_angle;
using weight = DB::deep_font_weight;

using BlockGraphics = test::ConfigurationTest;

// Every call through resolve names the block G, and the orientation and missing-property messages
// quote it as "G".
const BE::explicit_block_name G{"G"};
// Default block type for resolve. The orientation message quotes its type name as "Gain".
const BE::explicit_block_type gain = BE::Explicit_block_regular_type{Mdl_block_types::block_type::Gain};

// Handed to the resolver as the interface entry's ports description, with one regular input port.
// When the block gives no ports description item, the resolved description equals this one.
DB::deep_ports_description interface_ports() {
  DB::deep_ports_description d;
  d.number_of_regular_ports.port_nin = Unatural_types::to_natural(1);
  return d;
}

// Fixes the block name to G and ignores bindings with an empty callback. Defaults are empty and
// the type is gain unless a test passes others, so each test varies only the items, defaults or
// type it cares about.
X::explicit_block_graphics resolve(const DB::deep_block_items& items, const DB::deep_block_graphical_defaults& defaults = {},
                                   const BE::explicit_block_type& type = gain) {
  return X::resolve_explicit_block_graphics(defaults, G, type, items, [](const DB::deep_bindings&) {}, interface_ports);
}

// Takes items by value and appends more after them, so the caller's list is left alone. Order is
// kept, which matters for the duplicate checks and for binding order.
DB::deep_block_items with(DB::deep_block_items items, const DB::deep_block_items& more) {
  items.insert(items.end(), more.begin(), more.end());
  return items;
}

// The font expected when nothing sets one: Helvetica, normal angle, size 10, normal weight, which
// is also what the default full deep font converts to.
BE::explicit_font helvetica() { return {"Helvetica", angle::Angle_normal, 10, weight::Weight_normal}; }

// Each case gives one kind of item twice. Separating the items must stop at the repeat and name
// its kind. Differing values still count as a repeat: bindings of the same name with 1 and 2, sids
// "1" and "2", zorders 1 and 2, and two unlike fonts.
TEST_F(BlockGraphics, RepeatedItemsAreRefused) {
  struct duplicate_case {
    DB::deep_block_items items;
    std::string expected;
  };
  // Reused whole so the first case repeats an identical position item.
  const DB::deep_block_item position = D::position(D::box(1, 2, 3, 4));
  const std::vector<duplicate_case> cases = {
      {{position, position}, "during explicit phase, Duplicated block position specification"},
      {{D::binding("Gain", DB::Deep_int{"1"}), position, D::binding("Gain", DB::Deep_int{"2"})},
       "during explicit phase, Duplicated block binding (\"Gain\") specification"},
      {{D::item(D::mirror(true)), D::item(D::mirror(true))}, "during explicit phase, Duplicated block mirror specification"},
      {{D::item(D::orientation(DB::deep_orientation::Orientation_left)),
        D::item(D::orientation(DB::deep_orientation::Orientation_left))},
       "during explicit phase, Duplicated block orientation specification"},
      {{D::item(D::font_default(D::font("Arial"))), D::item(D::font_default(D::font()))},
       "during explicit phase, Duplicated block font specification"},
      {{D::item(D::background(DB::Deep_red{})), D::item(D::background(DB::Deep_red{}))},
       "during explicit phase, Duplicated block background color specification"},
      {{DB::Deep_block_sid{Mdl_ast::Sid_string{"1"}}, DB::Deep_block_sid{Mdl_ast::Sid_string{"2"}}},
       "during explicit phase, Duplicated block sid specification"},
      {{D::item(D::zorder(1)), D::item(D::zorder(2))}, "during explicit phase, Duplicated block zorder specification"},
  };
  // Only the reported message is compared, so its exact wording, including the quoted binding
  // name, is part of what is checked.
  for (const auto& c : cases) EXPECT_EQ(error_of([&] { X::separate_deep_block_properties(c.items); }), c.expected);
}

// The defaults list is checked for repeats on its own terms. complete_block_items already supplies
// the block's properties, yet two rotations among the defaults still fail.
TEST_F(BlockGraphics, APropertyRepeatedInTheDefaultsFailsEvenWhenTheBlockGivesIt) {
  const DB::deep_block_graphical_defaults defaults = {D::rotation(0), D::rotation(90)};
  EXPECT_EQ(error_of([&] { resolve(D::complete_block_items(), defaults); }),
            "during explicit phase, Duplicated block rotation specification");
}

// Bindings are gathered in the reverse of their order among the items: a, b, c come out as c, b,
// a. The position item between them does not disturb this and lands in the properties.
TEST_F(BlockGraphics, BindingsComeOutLastFirst) {
  const auto [properties, bindings] = X::separate_deep_block_properties(
      {D::binding("a", DB::Deep_int{"1"}), D::position(D::box(0, 0, 1, 1)), D::binding("b", DB::Deep_int{"2"}),
       D::binding("c", DB::Deep_int{"3"})});
  ASSERT_EQ(bindings.size(), 3u);
  EXPECT_EQ(bindings[0].bound_ident.name, "c");
  EXPECT_EQ(bindings[2].bound_ident.name, "a");
  EXPECT_TRUE(properties.position == D::box(0, 0, 1, 1));
  // No mirror item was given, so the property stays unset rather than defaulting.
  EXPECT_FALSE(properties.mirror);
}

// Each property is taken from the block first and from the defaults only if the block lacks it.
// Red foreground beats the blue default and a true mirror beats the false default. Grey background
// and hidden name come from the defaults alone.
TEST_F(BlockGraphics, PropertiesComeFromTheBlockThenTheDefaults) {
  const DB::deep_block_graphical_defaults defaults = {
      D::background(DB::Deep_grey{}), D::foreground(DB::Deep_blue{}), D::show_name(false), D::mirror(false),
      D::font_default(D::font(std::nullopt, std::nullopt, 12))};
  // The font is completed field by field: Arial and bold from the block, size 12 from the
  // defaults, normal angle from the configured Helvetica.
  const DB::deep_block_items items = {D::position(D::box(10, 20, 40, 50)), D::item(D::mirror(true)),
                                      D::item(D::rotation(90)), D::item(D::foreground(DB::Deep_red{})),
                                      D::item(D::font_default(D::font("Arial", std::nullopt, std::nullopt,
                                                                      weight::Weight_bold)))};
  const X::explicit_block_graphics g = resolve(items, defaults);
  EXPECT_TRUE(g.graphical.explicit_block_background_color == DB::deep_color(DB::Deep_grey{}));
  EXPECT_TRUE(g.graphical.explicit_block_foreground_color == DB::deep_color(DB::Deep_red{}));
  EXPECT_TRUE(g.graphical.explicit_block_mirror);
  EXPECT_EQ(g.graphical.explicit_block_rotation, 90);
  EXPECT_FALSE(g.graphical.explicit_block_show_name);
  EXPECT_TRUE(g.graphical.explicit_block_position == D::box(10, 20, 40, 50));
  // Without Ports anywhere: an empty list; without a ports description: the interface entry's.
  EXPECT_TRUE(g.graphical.explicit_block_ports.empty());
  EXPECT_TRUE(g.graphical.explicit_block_ports_description == interface_ports());
  // The block's own font fields, then the defaults', then the configured font.
  EXPECT_TRUE(g.optional_graphical.explicit_block_font ==
              (BE::explicit_font{"Arial", angle::Angle_normal, 12, weight::Weight_bold}));
  // Nothing gives a drop shadow or a state, so both stay empty.
  EXPECT_FALSE(g.optional_graphical.explicit_block_drop_shadow);
  EXPECT_FALSE(g.optional_graphical.explicit_block_state);
  // No bindings appear among the items, so none come out.
  EXPECT_TRUE(g.bindings.empty());
}

// complete_block_items supplies the required properties, and the added items fill the optional
// record and the ports.
TEST_F(BlockGraphics, OptionalRecordAndPortsFromTheBlock) {
  DB::deep_ports_description own_ports;
  own_ports.port_enable = true;
  // A single block port; the resolved list must equal it whole.
  const DB::deep_block_ports ports = {DB::deep_block_port{Ast_types::mdl_port_number_of_int(1), std::nullopt, {}}};
  const X::explicit_block_graphics g =
      resolve(with(D::complete_block_items(),
                   {D::item(DB::Deep_block_ports_description{own_ports}), D::item(DB::Deep_block_ports{ports}),
                    D::item(D::font_and_color(DB::Deep_drop_shadow{true})),
                    D::item(DB::Deep_block_name_placement{DB::deep_placement::Deep_placement_alternate}),
                    D::item(DB::Deep_block_hide_automatic_name{false}), DB::Deep_block_state{DB::Deep_int{"4"}},
                    DB::Deep_block_tag{DB::deep_tag{Ast_types::Mdl_name{"t"}, 2}}}));
  // The block's own ports description replaces the interface entry's.
  EXPECT_TRUE(g.graphical.explicit_block_ports_description == own_ports);
  EXPECT_TRUE(g.graphical.explicit_block_ports == ports);
  const auto& o = g.optional_graphical;
  EXPECT_EQ(o.explicit_block_drop_shadow, std::optional<bool>(true));
  EXPECT_EQ(o.explicit_block_name_placement, DB::deep_placement::Deep_placement_alternate);
  EXPECT_EQ(o.explicit_block_hide_automatic_name, std::optional<bool>(false));
  // The state keeps its deep value unchanged rather than being evaluated.
  EXPECT_TRUE(o.explicit_block_state == std::optional<DB::deep_value>(DB::Deep_int{"4"}));
  EXPECT_TRUE(o.explicit_block_tag == (DB::deep_tag{Ast_types::Mdl_name{"t"}, 2}));
  // No font is given by the block or the defaults, so the configured font is used as is.
  EXPECT_TRUE(o.explicit_block_font == helvetica());
}

// Each orientation maps to a fixed pair: right gives no mirror and 0, left gives mirror and 0, up
// gives no mirror and 270, down gives mirror and 270.
TEST_F(BlockGraphics, OrientationBecomesMirrorAndRotation) {
  using O = DB::deep_orientation;
  struct orientation_case {
    O orientation;
    bool mirror;
    std::int64_t rotation;
  };
  const std::vector<orientation_case> cases = {
      {O::Orientation_right, false, 0}, {O::Orientation_left, true, 0},
      {O::Orientation_up, false, 270},  {O::Orientation_down, true, 270}};
  // These give every required property except mirror and rotation, so the orientation alone must
  // supply them.
  const DB::deep_block_items base = {D::position(D::box(10, 20, 40, 50)), D::item(D::background(DB::Deep_white{})),
                                     D::item(D::foreground(DB::Deep_black{})), D::item(D::show_name(true))};
  for (const auto& c : cases) {
    EXPECT_EQ(X::explicit_orientation(c.orientation), std::make_pair(c.mirror, c.rotation));
    // From the block itself and from the block defaults alike.
    for (const auto& g : {resolve(with(base, {D::item(D::orientation(c.orientation))})),
                          resolve(base, {D::orientation(c.orientation)})}) {
      EXPECT_EQ(g.graphical.explicit_block_mirror, c.mirror);
      EXPECT_EQ(g.graphical.explicit_block_rotation, c.rotation);
    }
  }
}

// Orientation may not be combined with an explicit mirror or rotation, whichever of the block or
// the defaults holds each. A lone mirror or a lone rotation is refused with the same message
// instead of being reported as missing.
TEST_F(BlockGraphics, MixedOrientationsAreRefused) {
  const std::string expected =
      "during explicit phase,\n  Incorrectly defined orientation of block \"G\" (with block type \"Gain\").";
  const DB::deep_block_items base = {D::position(D::box(10, 20, 40, 50)), D::item(D::background(DB::Deep_white{})),
                                     D::item(D::foreground(DB::Deep_black{})), D::item(D::show_name(true))};
  const auto left = D::orientation(DB::deep_orientation::Orientation_left);
  EXPECT_EQ(error_of([&] { resolve(with(base, {D::item(D::mirror(true)), D::item(D::rotation(0))}), {left}); }),
            expected);
  EXPECT_EQ(error_of([&] { resolve(with(base, {D::item(left)}), {D::mirror(true), D::rotation(0)}); }), expected);
  EXPECT_EQ(error_of([&] { resolve(with(base, {D::item(D::mirror(true))})); }), expected);
  EXPECT_EQ(error_of([&] { resolve(with(base, {D::item(D::rotation(90))})); }), expected);
  // For a reference block type, the message shows the type's name and path joined by ", ".
  const BE::explicit_block_type library = BE::Explicit_block_reference_type{
      Mdl_deep_ast::deep_block_reference_type{Ast_types::Mdl_name{"Sat"}, Ast_types::Mdl_path{"lib/Sat"}}};
  EXPECT_EQ(error_of([&] { resolve(with(base, {D::item(D::mirror(true))}), {}, library); }),
            "during explicit phase,\n  Incorrectly defined orientation of block \"G\" (with block type \"Sat, "
            "lib/Sat\").");
}

// Missing properties are reported together in one fixed order (bg, fg, pos, rot, mir, ports, ports
// description), each followed by a space. The text, including where it breaks, is compared
// exactly.
TEST_F(BlockGraphics, MissingRequiredProperties) {
  // Sets the file name that the messages quote; without it the file shows as "-".
  Configuration::set_source_file("m.mdl");
  // An empty port list and a ports description still count as given.
  const DB::deep_block_items ports = {D::item(DB::Deep_block_ports{{}}),
                                      D::item(DB::Deep_block_ports_description{interface_ports()})};
  const DB::deep_block_items rest = {D::item(D::mirror(false)), D::item(D::rotation(0)), D::item(D::show_name(true))};
  const DB::deep_block_items colours = {D::item(D::background(DB::Deep_white{})), D::item(D::foreground(DB::Deep_black{}))};
  struct missing_case {
    DB::deep_block_items items;
    std::string expected;
  };
  const std::vector<missing_case> cases = {
      {with(with(ports, rest), colours), "during explicit phase, In file \"m.mdl\", block G, property 'pos ' is missing"},
      {with(ports, rest), "during explicit phase,\n  In file \"m.mdl\", block G, property 'bg fg pos ' is missing"},
      {with(rest, colours),
       "during explicit phase,\n  In file \"m.mdl\", block G, property 'pos ports ports description ' is missing"},
      // No orientation anywhere: mirror and rotation are missing, listed rotation first.
      {with(ports, {D::position(D::box(0, 0, 1, 1)), D::item(D::show_name(true))}),
       "during explicit phase,\n  In file \"m.mdl\", block G, property 'bg fg rot mir ' is missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of([&] { resolve(c.items); }), c.expected);
}

// Only show_name is given, so every other required property is listed. No source file was set in
// this test, so the file appears as "-".
TEST_F(BlockGraphics, TheSourceFileIsADashWhenNoneIsSet) {
  EXPECT_EQ(error_of([] { resolve({D::item(D::show_name(false))}); }),
            "during explicit phase,\n  In file \"-\", block G, property 'bg fg pos rot mir ports ports description ' "
            "is missing");
}

// A zorder never reaches the resolved graphics. It is only traced, and only in debug mode.
TEST_F(BlockGraphics, TheZorderIsDroppedWithADebugTrace) {
  const DB::deep_block_items items = with(D::complete_block_items(), {D::item(D::zorder(3))});
  const X::explicit_block_graphics quiet = resolve(items);
  // err holds what was written to the error stream; outside debug mode the dropped zorder prints
  // nothing.
  EXPECT_EQ(err, "");
  Configuration::set_debug();
  const X::explicit_block_graphics traced = resolve(items, {D::zorder(7)});
  // One trace line appears, naming the block's zorder 3, even though the defaults also carry
  // zorder 7.
  EXPECT_EQ(err, "quillon debug: during explicit phase, zorder option (3) for block was dropped\n");
  // With or without a zorder, the graphical record is the same.
  EXPECT_TRUE(quiet.graphical == resolve(D::complete_block_items()).graphical);
  EXPECT_TRUE(traced.graphical == quiet.graphical);
}

// Full fonts have every field set. Converting the default gives helvetica, and building a full
// font from a deep font that lacks its weight fails. Completing a partial deep font from a full
// one keeps the deep font's fields and fills the rest, and an absent deep font gives the full font
// unchanged.
TEST_F(BlockGraphics, Fonts) {
  EXPECT_TRUE(X::explicit_font_of_full_deep_font(X::default_full_deep_font()) == helvetica());
  EXPECT_EQ(error_of([] { X::Full_deep_font::of_deep_font(D::font("Arial", angle::Angle_italic, 3)); }),
            "during explicit phase,\n  Full_deep_font.of_deep_font: deep font argument is not full");
  const X::Full_deep_font::t courier =
      X::Full_deep_font::of_deep_font(D::font("Courier", angle::Angle_oblique, 8, weight::Weight_light));
  EXPECT_TRUE(X::explicit_font_of_deep_font(courier, D::font(std::nullopt, angle::Angle_italic)) ==
              (BE::explicit_font{"Courier", angle::Angle_italic, 8, weight::Weight_light}));
  EXPECT_TRUE(X::explicit_font_of_deep_font_option(courier, std::nullopt) ==
              (BE::explicit_font{"Courier", angle::Angle_oblique, 8, weight::Weight_light}));
  // A lone size 14 is completed from the default full font, giving Helvetica normal 14 normal.
  EXPECT_TRUE(X::default_full_deep_font_of_deep_font(D::font(std::nullopt, std::nullopt, 14)).font() ==
              D::font("Helvetica", angle::Angle_normal, 14, weight::Weight_normal));
}

// Builds a mask parameter whose prompt is "prompt " plus the name and whose value text is "v" plus
// the name, disabled and with no visibility. Only style and evaluation vary between callers.
DB::deep_mask_parameter parameter(const std::string& name, DB::deep_mask_parameter_style style,
                                  std::optional<DB::deep_mask_parameter_evaluation> evaluation) {
  return DB::deep_mask_parameter{Ident::ident{name},
                                 std::move(style),
                                 Ast_types::Mdl_text{"prompt " + name},
                                 DB::Deep_mask_parameter_value{Ast_types::Mdl_text{"v" + name}},
                                 evaluation,
                                 DB::deep_mask_parameter_enable::Disable,
                                 std::nullopt};
}

// An absent evaluation becomes Eval. The value is wrapped as eval only for edit, min and max
// styles when the evaluation is Eval. Quote, or any other style (a checkbox even with Eval), gives
// a quoted value.
TEST_F(BlockGraphics, MaskParameters) {
  using E = DB::deep_mask_parameter_evaluation;
  struct mask_case {
    DB::deep_mask_parameter_style style;
    std::optional<E> evaluation;
    E expected_evaluation;
    bool evaluated;
  };
  const std::vector<mask_case> cases = {
      {DB::Deep_mask_parameter_edit{}, std::nullopt, E::Eval, true},
      {DB::Deep_mask_parameter_edit{}, E::Quote, E::Quote, false},
      {DB::Deep_mask_parameter_min{}, E::Eval, E::Eval, true},
      {DB::Deep_mask_parameter_max{}, std::nullopt, E::Eval, true},
      {DB::Deep_mask_parameter_checkbox{}, E::Eval, E::Eval, false},
      {DB::Deep_mask_parameter_checkbox{}, std::nullopt, E::Eval, false},
      {DB::Deep_mask_parameter_promote{}, E::Eval, E::Eval, false},
      {DB::Deep_mask_parameter_popup{{DB::Item_int{1}}}, E::Eval, E::Eval, false},
      {DB::Deep_mask_parameter_unidt{Ast_types::Mdl_text{""}}, E::Eval, E::Eval, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const mask_case& c = cases[i];
    // The rank 5 is passed in and must come out unchanged.
    const BE::explicit_mask_parameter p = X::explicit_mask_parameter(5, parameter("p", c.style, c.evaluation));
    // Streaming i names the failing case in the test output.
    EXPECT_EQ(p.explicit_mask_parameter_evaluation, c.expected_evaluation) << i;
    // "vp" is the value text that the builder gives parameter "p".
    const Ast_types::mdl_text text{"vp"};
    EXPECT_TRUE(p.explicit_mask_parameter_value ==
                (c.evaluated ? BE::explicit_mask_parameter_value(BE::Explicit_mask_parameter_eval{text})
                             : BE::explicit_mask_parameter_value(BE::Explicit_mask_parameter_quote{text})))
        << i;
    EXPECT_EQ(p.explicit_mask_parameter_rank, 5);
    EXPECT_TRUE(p.explicit_mask_parameter_style == c.style) << i;
    EXPECT_EQ(p.explicit_mask_parameter_prompt.text, "prompt p");
    EXPECT_EQ(p.explicit_mask_parameter_enable, DB::deep_mask_parameter_enable::Disable);
    EXPECT_EQ(p.explicit_mask_parameter_visible, std::nullopt);
  }
}

// The mask's type, initialisation and bindings are copied over. Parameters are ranked 0, 1, 2 in
// their given order, unlike block bindings, which come out reversed.
TEST_F(BlockGraphics, AMaskKeepsItsFieldsAndRanksItsParameters) {
  const DB::deep_mask mask{Ast_types::Mdl_text{"type"},
                           std::nullopt,
                           DB::Deep_source_code{Ast_types::Mdl_text{"init"}},
                           std::nullopt,
                           {parameter("p", DB::Deep_mask_parameter_edit{}, std::nullopt),
                            parameter("q", DB::Deep_mask_parameter_checkbox{}, std::nullopt),
                            parameter("r", DB::Deep_mask_parameter_edit{}, DB::deep_mask_parameter_evaluation::Quote)},
                           {DB::deep_binding{Ident::ident{"k"}, DB::Deep_int{"1"}}}};
  const BE::explicit_mask m = X::explicit_mask(mask);
  EXPECT_TRUE(m.explicit_mask_type == mask.deep_mask_type);
  EXPECT_TRUE(m.explicit_mask_initialisation == mask.deep_mask_initialisation);
  EXPECT_TRUE(m.explicit_mask_bindings == mask.deep_mask_bindings);
  ASSERT_EQ(m.explicit_mask_parameters.size(), 3u);
  const char* names[] = {"p", "q", "r"};
  for (std::int64_t i = 0; i < 3; ++i) {
    EXPECT_EQ(m.explicit_mask_parameters[i].explicit_mask_parameter_rank, i);
    EXPECT_EQ(m.explicit_mask_parameters[i].explicit_mask_parameter_ident.name, names[i]);
  }
  // An empty parameter list converts to an empty list.
  EXPECT_TRUE(X::explicit_mask_parameters({}).empty());
}

}  // namespace
}  // namespace quillon::test::explicit_pass1_graphics_test
