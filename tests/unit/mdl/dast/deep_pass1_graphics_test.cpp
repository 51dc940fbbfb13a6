// The deep pass on ports descriptions, colours, fonts, defaults sections and annotations.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "basics/unatural.hpp"
#include "deep_pass1_fixture.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast_structure.hpp"

namespace quillon::test::deep_pass1_graphics_test {
namespace {

namespace A = Mdl_ast;
namespace B = Mdl_basics_deep_ast;
namespace P = Mdl_ast_to_deep_ast;
using namespace mdl;

using DeepGraphics = DeepPassTest;

// ---- Ports --------------------------------------------------------------------------------------

struct ports_row {
  // Entries of the Ports vector in source order. Missing trailing entries count as zero, and as
  // the rows show, any nonzero flag entry reads as true.
  std::vector<std::int64_t> ports;
  // Expected regular input and output counts. nout already includes the extra output a state port
  // adds.
  std::int64_t nin, nout;
  // Expected flags, taken from vector entries 2, 3 and 4.
  bool enable, trigger, state;
  // Expected implicit counts, taken from vector entries 5 and 6.
  std::int64_t niin, niout;
  // Expected flag from vector entry 7, the last one a Ports vector may hold.
  bool ifaction;
};

// Each row reads the vector by position. In {1, 1, 0, 0, 1}, entry 4 sets the state flag, so nout
// comes out as 1 + 1 = 2.
TEST_F(DeepGraphics, PortsVectors) {
  const std::vector<ports_row> rows = {
      {{}, 0, 0, false, false, false, 0, 0, false},
      {{2}, 2, 0, false, false, false, 0, 0, false},
      {{2, 1}, 2, 1, false, false, false, 0, 0, false},
      {{1, 1, 0, 0, 1}, 1, 2, false, false, true, 0, 0, false},
      {{0, 0, 3}, 0, 0, true, false, false, 0, 0, false},
      {{0, 0, 0, 1}, 0, 0, false, true, false, 0, 0, false},
      {{1, 1, 0, 0, 0, 2, 3, 1}, 1, 1, false, false, false, 2, 3, true},
      {{1, 1, 0, 0, 0, 2}, 1, 1, false, false, false, 2, 0, false},
  };
  for (const ports_row& r : rows) {
    A::block_ports_description ports;
    for (std::int64_t n : r.ports) ports.push_back(Unatural::of_int(n));
    const B::deep_ports_description d = P::deep_ports_description(ports);
    // The deep struct lists ifaction before state, unlike the row, so the two flags are passed in
    // that order.
    const B::deep_ports_description expected{
        {Unatural::of_int(r.nin), Unatural::of_int(r.nout)},  r.enable, r.trigger, r.ifaction, r.state,
        {Unatural::of_int(r.niin), Unatural::of_int(r.niout)}};
    // On a failure the entry count is printed, which tells the rows apart.
    EXPECT_EQ(d, expected) << ports.size() << " entries";
  }
  // Nine entries, one more than the eight positions the rows above use.
  const A::block_ports_description nine(9, Unatural::of_int(1));
  EXPECT_EQ(deep_error_text([&] { P::deep_ports_description(nine); }),
            "incorrect number of Ports entries: at most 8, but got 9");
  // The default description equals a value-initialised one: all counts zero and all flags off.
  EXPECT_EQ(P::default_deep_ports_description(), B::deep_ports_description{});
}

TEST_F(DeepGraphics, PortCountAccessorsKeepTheOtherCountAndTheirArgument) {
  const auto n = [](std::int64_t i) { return Unatural::of_int(i); };
  // Builds from counts alone, so every flag starts false, as the next check confirms.
  const B::deep_ports_description d =
      P::make_default_deep_ports_description(P::make_number_of_regular_ports(n(1), n(2)),
                                             P::make_number_of_implicit_ports(n(3), n(4)));
  EXPECT_FALSE(d.port_enable || d.port_trigger || d.port_state || d.port_ifaction);
  const B::deep_ports_description original = d;
  // Setters return a changed copy, so chaining them on d leaves d as it was (checked against
  // original below).
  const B::deep_ports_description r = P::set_regular_port_nout(P::set_regular_port_nin(d, n(5)), n(6));
  const B::deep_ports_description i = P::set_implicit_port_nout(P::set_implicit_port_nin(d, n(7)), n(8));
  EXPECT_EQ(d, original);
  EXPECT_EQ(P::get_number_of_regular_ports(r), P::make_number_of_regular_ports(n(5), n(6)));
  EXPECT_EQ(P::get_number_of_implicit_ports(r), P::get_number_of_implicit_ports(d));
  EXPECT_EQ(P::get_number_of_implicit_ports(i), P::make_number_of_implicit_ports(n(7), n(8)));
  EXPECT_EQ(P::get_number_of_regular_ports(i), P::get_number_of_regular_ports(d));
  // Setting one count keeps the other count of the same pair: nout stays 2.
  EXPECT_EQ(P::set_regular_port_nin(d, n(9)).number_of_regular_ports.port_nout, n(2));
  EXPECT_EQ(P::set_implicit_port_nout(d, n(9)).number_of_implicit_ports.port_niin, n(3));
  EXPECT_EQ(P::get_regular_port_nin(d), n(1));
  EXPECT_EQ(P::get_regular_port_nout(d), n(2));
  EXPECT_EQ(P::get_implicit_port_nin(d), n(3));
  EXPECT_EQ(P::get_implicit_port_nout(d), n(4));
  // Putting back a whole pair read from r on d rebuilds r exactly.
  EXPECT_EQ(P::set_number_of_regular_ports(d, P::get_number_of_regular_ports(r)), r);
  EXPECT_EQ(P::set_number_of_implicit_ports(d, P::get_number_of_implicit_ports(i)), i);
  // A state port counts among the outputs, once per correction.
  B::deep_ports_description with_state = d;
  with_state.port_state = true;
  // d has nout 2, so with the state flag on, one correction gives 2 + 1 = 3.
  EXPECT_EQ(P::get_regular_port_nout(P::correct_port_nout_for_port_state(with_state)), n(3));
  // Without a state port the correction returns the description unchanged.
  EXPECT_EQ(P::correct_port_nout_for_port_state(d), d);
}

// Two plain bindings a and b come out as b then a. The array and the vendor entry are left out,
// each with its own warning.
TEST_F(DeepGraphics, PortBindingsComeReversedAndArraysAndVendorsAreDropped) {
  const A::block_port port{Ast_types::mdl_port_number_of_int(1),
                           name("in"),
                           {A::Block_port_binding{binding("a", int_value("1"))},
                            Box<A::Block_port_binding_array>(A::Block_port_binding_array{array({})}),
                            A::Block_port_binding{binding("b", int_value("2"))},
                            Box<A::Block_port_binding_vendor>(A::Block_port_binding_vendor{vendor({"X"}, {})})}};
  const B::deep_block_port d = P::deep_block_port(port);
  EXPECT_EQ(d.deep_block_port_name, name("in"));
  EXPECT_EQ(d.deep_block_port_bindings, (B::deep_bindings{{id("b"), B::Deep_int{"2"}}, {id("a"), B::Deep_int{"1"}}}));
  // err holds the captured standard error. The warnings appear in source order: the array first,
  // then the vendor.
  EXPECT_EQ(err,
            "quillon warning:\n  Deep phase: in Simulink file m.mdl, Dropping an array description the bindings of a "
            "block port.\n"
            "quillon warning:\n  Deep phase: in Simulink file m.mdl, Dropping a vendor binding in the bindings of a "
            "block port.\n");
}

// ---- Colours ------------------------------------------------------------------------------------

const char* const red_warning =
    "quillon warning:\n  Deep phase: in Simulink file m.mdl, unknown color 'Red', using white\n";

// Colour names are matched case-sensitively, with spelling variants such as grey/gray. An
// unmatched text falls back to white with a warning.
TEST_F(DeepGraphics, Colours) {
  struct row {
    std::string text;
    B::deep_color colour;
    // Empty when the text must convert silently.
    std::string warning;
  };
  const std::vector<row> rows = {
      {"paleyellow", B::Deep_yellow{}, ""},
      {"yellow", B::Deep_yellow{}, ""},
      {"darkGray", B::Deep_darkgrey{}, ""},
      {"darkGrey", B::Deep_darkgrey{}, ""},
      {"gray", B::Deep_grey{}, ""},
      {"grey", B::Deep_grey{}, ""},
      {"lightBlue", B::Deep_lightblue{}, ""},
      {"purple", B::Deep_purple{}, ""},
      {"Red", B::Deep_white{}, red_warning},
      {"[0.5, 1, 0]", B::Deep_rgb{{0.5, 1.0, 0.0}}, ""},
      {" [ 2 , -1 , 0 ] tail", B::Deep_rgb{{2.0, -1.0, 0.0}}, ""},
      {"[0.5 1 0]", B::Deep_white{},
       "quillon warning:\n  Deep phase: in Simulink file m.mdl, unknown color '[0.5 1 0]', using white\n"},
  };
  for (const row& r : rows) {
    // The captured output is cleared per row, so each row sees only its own warning.
    err.clear();
    EXPECT_EQ(P::deep_color(r.text), r.colour) << r.text;
    EXPECT_EQ(err, r.warning) << r.text;
  }
  err.clear();
  // With warnings turned off, the fallback to white stays but nothing is printed.
  Configuration::set_no_warnings();
  EXPECT_EQ(P::deep_color("Red"), B::deep_color{B::Deep_white{}});
  EXPECT_EQ(err, "");
}

TEST_F(DeepGraphics, ReadingAnRgbTextIsANamedStep) {
  // In debug mode the RGB reading prints a start and an end line quoting its input.
  Configuration::set_debug();
  EXPECT_EQ(P::rgb_color_of_string("[0.5, 1, 0]"), (B::deep_color{B::Deep_rgb{{0.5, 1.0, 0.0}}}));
  EXPECT_EQ(err,
            "quillon debug: Starting rgb_color_of_string \"[0.5, 1, 0]\"\n"
            "quillon debug: Ending rgb_color_of_string \"[0.5, 1, 0]\"\n");
}

// ---- Fonts --------------------------------------------------------------------------------------

TEST_F(DeepGraphics, CompleteFonts) {
  // A complete font: name and size pass through, and the angle and weight texts map to their
  // enumerators.
  EXPECT_EQ(P::deep_font({"Helvetica", "normal", 10, "normal"}),
            (B::deep_font{"Helvetica", B::deep_font_angle::Angle_normal, 10, B::deep_font_weight::Weight_normal}));
  EXPECT_EQ(P::deep_font({"Arial", "oblique", 8, "light"}),
            (B::deep_font{"Arial", B::deep_font_angle::Angle_oblique, 8, B::deep_font_weight::Weight_light}));
  // Matching is case-sensitive, so "Bold" is unknown.
  EXPECT_EQ(deep_error_text([] { P::deep_font({"Helvetica", "normal", 10, "Bold"}); }), "unknown font weight 'Bold'");
  // Both the angle and the weight are bad here, and the weight is named, so this path checks the
  // weight before the angle.
  EXPECT_EQ(deep_error_text([] { P::deep_font({"Helvetica", "Upright", 10, "Bold"}); }), "unknown font weight 'Bold'");
  EXPECT_EQ(deep_error_text([] {
              P::deep_font({"Helvetica", "Upright", 10, "bold"});
            }),
            "unknown font angle 'Upright'");
}

TEST_F(DeepGraphics, FontItemsAreGatheredOnce) {
  // With no items every field of the font stays unset.
  EXPECT_EQ(P::deep_font_of_font_items({}), B::deep_font{});
  EXPECT_EQ(P::deep_font_of_font_items({font_name("Arial"), font_size(9), font_weight("bold"), font_angle("italic")}),
            (B::deep_font{"Arial", B::deep_font_angle::Angle_italic, 9, B::deep_font_weight::Weight_bold}));
  // Each gatherer takes the items in source order; a block's and a line's items reach the font last
  // first, so a repeat quotes the item that comes first in the source.
  using gatherer = void (*)(const A::font_items&);
  // Passing the items straight to deep_font_of_font_items keeps their source order, so a repeat
  // names the later item.
  const gatherer as_given = [](const A::font_items& items) { P::deep_font_of_font_items(items); };
  const gatherer block_items = [](const A::font_items& items) {
    // The block gets a type and a name before its font items are appended as graphical defaults.
    A::block_items b = {block_type(Mdl_block_types::block_type::Gain), block_name("g")};
    for (const A::font_item& f : items) b.push_back(A::Block_graphical_default{block_font(f)});
    P::deep_block(b);
  };
  const gatherer line_items = [](const A::font_items& items) {
    // The line gets a source before its font items are appended.
    A::line_items l = {line_source("a", 1)};
    for (const A::font_item& f : items) l.push_back(A::Line_graphical_default{A::Line_font_item{f}});
    P::deep_line(line(l));
  };
  struct row {
    const char* gatherer_name;
    gatherer gather;
    A::font_items items;
    std::string message;
  };
  // Each row gives the text of the Say::Error the gatherer raises, with the frame taken off.
  const std::vector<row> rows = {
      {"items", as_given, {font_size(8), font_size(10)}, "duplicated font size specification (10)"},
      {"items", as_given, {font_name("A"), font_name("B")}, "duplicated font name specification (B)"},
      {"items", as_given, {font_angle("italic"), font_angle("wrong")}, "duplicated font angle specification (wrong)"},
      {"items", as_given, {font_weight("bold"), font_weight("wrong")}, "duplicated font weight specification (wrong)"},
      {"block", block_items, {font_size(8), font_size(10)}, "duplicated font size specification (8)"},
      {"block", block_items, {font_name("A"), font_size(9), font_name("B")}, "duplicated font name specification (A)"},
      {"block", block_items, {font_weight("bold"), font_angle("italic"), font_angle("normal"), font_weight("light")},
       "duplicated font angle specification (italic)"},
      // Read last first, the angle is converted before the weight.
      {"block", block_items, {font_weight("Bold"), font_angle("Italic")}, "unknown font angle 'Italic'"},
      {"line", line_items, {font_size(8), font_size(10)}, "duplicated font size specification (8)"},
      {"line", line_items, {font_angle("italic"), font_weight("bold"), font_angle("oblique")},
       "duplicated font angle specification (italic)"},
      {"line", line_items, {font_weight("Bold"), font_angle("Italic")}, "unknown font angle 'Italic'"},
  };
  // On a failure the gatherer's name and the expected message are printed.
  for (const row& r : rows)
    EXPECT_EQ(deep_error_text([&] { r.gather(r.items); }), r.message) << r.gatherer_name << ": " << r.message;
}

// ---- Defaults sections --------------------------------------------------------------------------

B::deep_block_graphical_default font_entry(B::deep_font f) { return B::Deep_block_font_and_color{B::Deep_font{f}}; }

// A single font entry always comes first, gathered from any font items. The other settings follow
// in the reverse of their source order.
TEST_F(DeepGraphics, BlockDefaultsPutTheFontFirstThenTheRestReversed) {
  EXPECT_EQ(
      P::deep_model_block_graphical_defaults({A::Block_mirror{on_off("on")}, A::Block_orientation{"up"}}),
      (B::deep_block_graphical_defaults{font_entry({}), B::Deep_block_orientation{B::deep_orientation::Orientation_up},
                                        B::Deep_block_mirror{true}}));
  // Even with no settings the font entry is present, with every field unset.
  EXPECT_EQ(P::deep_model_block_graphical_defaults({}), B::deep_block_graphical_defaults{font_entry({})});
  // The font size reaches the font entry. The rest come out as rotation, placement, zorder,
  // background, reversing the input, and the zorder text "-3" becomes the number -3.
  EXPECT_EQ(P::deep_model_block_graphical_defaults(
                {block_font(font_size(9)), A::Block_font_and_color{A::Background{"red"}}, A::Block_zorder{"-3"},
                 A::Block_name_placement{"alternate"}, A::Block_rotation{90}}),
            (B::deep_block_graphical_defaults{
                font_entry({std::nullopt, std::nullopt, 9, std::nullopt}), B::Deep_block_rotation{90},
                B::Deep_block_name_placement{B::deep_placement::Deep_placement_alternate}, B::Deep_block_zorder{-3},
                B::Deep_block_font_and_color{B::Deep_background{B::Deep_red{}}}}));
}

TEST_F(DeepGraphics, BlockDefaultsRefusals) {
  // Block font items are read last first, so the repeat quotes the first size, 8.
  EXPECT_EQ(deep_error_text([] {
              P::deep_model_block_graphical_defaults({block_font(font_size(8)), block_font(font_size(10))});
            }),
            "duplicated font size specification (8)");
  // Orientation words are case-sensitive.
  EXPECT_EQ(deep_error_text([] { P::deep_model_block_graphical_defaults({A::Block_orientation{"Up"}}); }),
            "unknown orientation 'Up'");
  EXPECT_EQ(deep_error_text([] { P::deep_model_block_graphical_defaults({A::Block_name_placement{"top"}}); }),
            "unknown placement 'top'");
  // A non-integer zorder raises Failure instead of Say::Error, so it is checked without the frame
  // and carries only "int_of_string".
  EXPECT_EQ(error_text<Failure>([] { P::deep_model_block_graphical_defaults({A::Block_zorder{"5.5"}}); }),
            "int_of_string");
}

TEST_F(DeepGraphics, LineAndAnnotationDefaults) {
  // Line defaults gather the font fields and at most one zorder, parsed from its text.
  const B::deep_line_graphical_defaults line =
      P::deep_line_graphical_defaults({A::Line_font_item{font_size(8)}, A::Line_zorder_item{"2"}});
  EXPECT_EQ(line, (B::deep_line_graphical_defaults{{std::nullopt, std::nullopt, 8, std::nullopt}, 2}));
  EXPECT_EQ(deep_error_text([] {
              P::deep_line_graphical_defaults({A::Line_zorder_item{"1"}, A::Line_zorder_item{"2"}});
            }),
            "multiple zorder in line");
  // Here the repeat names 10, the later size, so line defaults take font items in source order,
  // unlike a line's own items.
  EXPECT_EQ(deep_error_text([] {
              P::deep_line_graphical_defaults({A::Line_font_item{font_size(8)}, A::Line_font_item{font_size(10)}});
            }),
            "duplicated font size specification (10)");

  using FC = A::Font_and_color<B::deep_font_and_color>;
  // The result lists the font, then the foreground, then the interpreter, the reverse of the input
  // order.
  EXPECT_EQ(P::deep_annotation_graphical_defaults({A::Interpreter{"tex"}, annotation_setting(A::Foreground{"blue"}),
                                                   annotation_setting(A::Font_item{font_size(8)})}),
            (B::deep_annotation_graphical_defaults{FC{B::Deep_font{{std::nullopt, std::nullopt, 8, std::nullopt}}},
                                                   FC{B::Deep_foreground{B::Deep_blue{}}}, A::Interpreter{"tex"}}));
  // Annotation defaults quote the first size, 8, on a repeat, as the block defaults do.
  EXPECT_EQ(deep_error_text([] {
              P::deep_annotation_graphical_defaults(
                  {annotation_setting(A::Font_item{font_size(8)}), annotation_setting(A::Font_item{font_size(10)})});
            }),
            "duplicated font size specification (8)");
}

TEST_F(DeepGraphics, Positions) {
  // A block position needs exactly four numbers.
  EXPECT_EQ(P::deep_position({1, 2, 3, 4}), (B::deep_position{1, 2, 3, 4}));
  EXPECT_EQ(deep_error_text([] {
              P::deep_position({1, 2, 3});
            }),
            "incorrect number of coordinates:\n need 4 natural numbers, but got 3");
  // An annotation position takes two numbers, leaving the max corner unset, or four, which fill
  // it.
  EXPECT_EQ(P::deep_annotation_position({1, 2}), (B::deep_annotation_position{1, 2, std::nullopt}));
  EXPECT_EQ(P::deep_annotation_position({1, 2, 3, 4}),
            (B::deep_annotation_position{1, 2, B::deep_annotation_max_position{3, 4}}));
  EXPECT_EQ(deep_error_text([] {
              P::deep_annotation_position({1, 2, 3});
            }),
            "incorrect number of coordinates for annotation position:\n need 2 natural numbers, but got 3");
}

// ---- Annotations --------------------------------------------------------------------------------

TEST_F(DeepGraphics, Annotations) {
  // The first annotation has an unknown binding Foo. The second has an empty name. The third has a
  // four-number position.
  const A::annotations annotations = {
      annotation(
          {annotation_name("a"), annotation_position({1, 2}), A::Annotation_binding{binding("Foo", int_value("1"))},
           annotation_font(font_size(8)), A::Annotation_graphical_default{A::Interpreter{"tex"}},
           A::Annotation_graphical_default{annotation_setting(A::Background{"green"})}, A::Annotation_zorder{"4"}}),
      annotation({annotation_name("")}),
      annotation({annotation_name("b"), annotation_position({1, 2, 3, 4})}),
  };
  const std::vector<B::deep_annotation> d = P::deep_annotations(annotations);
  // The nameless annotation is dropped, so two remain.
  ASSERT_EQ(d.size(), 2U);
  // The binding is not among the compared fields, and the two-number position leaves the max
  // corner unset.
  EXPECT_EQ(d[0], (B::deep_annotation{text("a"),
                                      {1, 2, std::nullopt},
                                      {std::nullopt, std::nullopt, 8, std::nullopt},
                                      {B::Deep_background{B::Deep_green{}}},
                                      {A::Interpreter{"tex"}}}));
  EXPECT_EQ(d[1].deep_annotation_name, text("b"));
  // The unknown property warning carries the file frame. The dropped-annotation warning does not.
  EXPECT_EQ(err,
            "quillon warning:\n  Deep phase: in Simulink file m.mdl, Unknown annotation property 'Foo'.\n"
            "quillon warning: an annotation without text was dropped\n");
  err.clear();
  Configuration::set_no_warnings();
  // Silencing warnings still drops the nameless annotation.
  EXPECT_EQ(P::deep_annotations(annotations).size(), 2U);
  EXPECT_EQ(err, "");
}

TEST_F(DeepGraphics, AnnotationRefusals) {
  struct row {
    A::annotation_items items;
    std::string message;
  };
  // Several rows have no name, yet they still fail, so repeats are caught while the items are
  // gathered, before the drop for missing text.
  const std::vector<row> rows = {
      {{annotation_name("a")}, "annotation position was missing"},
      {{annotation_name("a"), annotation_name("b")}, "multiple annotation name definition"},
      {{A::Annotation_sid{A::Sid_string{"1"}}, A::Annotation_sid{A::Sid_string{"2"}}},
       "multiple annotation sid definition"},
      {{annotation_position({1, 2}), annotation_position({1, 2})}, "multiple annotation position definition"},
      {{A::Annotation_auto_size{on_off("on")}, A::Annotation_auto_size{on_off("on")}},
       "multiple annotation auto size definition"},
      {{A::Annotation_word_wrap{on_off("on")}, A::Annotation_word_wrap{on_off("off")}},
       "multiple annotation word wrap definition"},
      {{A::Annotation_zorder{"1"}, A::Annotation_zorder{"2"}}, "multiple annotation zorder definition"},
      {{annotation_name("a"), annotation_position({1, 2}), annotation_font(font_size(8)),
        annotation_font(font_size(10))},
       "duplicated font size specification (10)"},
  };
  for (const row& r : rows) EXPECT_EQ(deep_error_text([&] { P::deep_annotations({annotation(r.items)}); }), r.message);
  // Without text it is dropped before its position is looked for.
  EXPECT_TRUE(P::deep_annotations({annotation({})}).empty());
  // A bad zorder raises Failure even on an annotation with no name, so the zorder text is parsed
  // before the drop.
  EXPECT_EQ(error_text<Failure>([] { P::deep_annotations({annotation({A::Annotation_zorder{"x"}})}); }),
            "int_of_string");
}

}  // namespace
}  // namespace quillon::test::deep_pass1_graphics_test
