// Explicit lines and annotations: the order of lines, dropped directed lines, connection lines
// rebuilt as branch trees with their points, the refusals of bad trees, z-order traces, deep
// branch trees, and annotations completed from the model's annotation defaults.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "../dast/deep_graphics_builders.hpp"
#include "configuration/say.hpp"
#include "explicit_pass1_errors.hpp"

namespace quillon::test::explicit_pass1_lines_test {
namespace {
using test::error_of;
namespace X = Mdl_implementation_to_explicit_ast;
namespace DB = Mdl_basics_deep_ast;
namespace BE = Mdl_basics_explicit_ast;
namespace IE = Mdl_implementation_explicit_ast;
namespace D = test::deep;
using angle = DB::deep_font_angle;
using weight = DB::deep_font_weight;

using ExplicitLines = test::ConfigurationTest;

// The completed default font at a chosen size: Helvetica, normal angle and weight, size 10 unless
// given.
BE::explicit_font helvetica(std::int64_t size = 10) { return {"Helvetica", angle::Angle_normal, size, weight::Weight_normal}; }

// A line named name from port 1 of A to port 1 of B. These plain ports suit directed lines but are
// refused in connection lines.
DB::deep_line_body signal(const std::string& name) {
  DB::deep_line_body b;
  b.deep_line_name = Ast_types::Mdl_name{name};
  b.deep_line_source = D::connector("A", D::port(1));
  b.deep_line_target = D::connector("B", D::port(1));
  return b;
}

// Converts the lines with the plain model defaults unless a test supplies its own.
IE::explicit_lines convert(const std::vector<DB::deep_line>& lines, const DB::deep_model_defaults& defaults = D::defaults()) {
  return X::explicit_lines(defaults, lines);
}

// std::get throws std::bad_variant_access if the line is not a connection line, so a wrong kind
// fails the test.
const IE::explicit_connection_connectors& connectors_of(const IE::explicit_line& line) {
  return std::get<IE::Explicit_line_connection>(line).body.explicit_line_connectors;
}
// Builds the expected port connector for a block name and a left or right descriptor.
IE::explicit_connection_connector port_connector(const std::string& block, IE::explicit_connection_connector_desc desc) {
  return IE::Explicit_connection_connector_port{{Ast_types::Mdl_name{block}, std::move(desc)}};
}
// Left descriptor with port number n, matching what an lconn deep connector becomes.
IE::explicit_connection_connector_desc left(std::int64_t n) {
  return IE::Explicit_left_connector{{Ast_types::mdl_port_number_of_int(n)}};
}
// Right descriptor with port number n, matching what an rconn deep connector becomes.
IE::explicit_connection_connector_desc right(std::int64_t n) {
  return IE::Explicit_right_connector{{Ast_types::mdl_port_number_of_int(n)}};
}

// Lines come out in the reverse of their input order, a, b, c giving c, b, a, and none of them
// warns.
TEST_F(ExplicitLines, KeptLinesComeOutLastFirst) {
  const IE::explicit_lines lines = convert({D::directed(signal("a")), D::directed(signal("b")), D::directed(signal("c"))});
  ASSERT_EQ(lines.size(), 3u);
  const char* expected[] = {"c", "b", "a"};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(std::get<IE::Explicit_line_directed>(lines[i]).body.explicit_line_name->name, expected[i]);
  EXPECT_EQ(err, "");
}

// A directed line without a source, or without both a target and branches, is dropped. Each drop
// warns in input order. With warnings switched off the same lines are still dropped, only
// silently.
TEST_F(ExplicitLines, DirectedLinesWithoutEndsAreDroppedWithAWarning) {
  DB::deep_line_body no_source = signal("s");
  no_source.deep_line_source.reset();
  DB::deep_line_body no_target = signal("t");
  no_target.deep_line_target.reset();
  const std::vector<DB::deep_line> lines = {D::directed(no_source), D::directed(signal("kept")), D::directed(no_target)};
  EXPECT_EQ(convert(lines).size(), 1u);
  EXPECT_EQ(err,
            "quillon warning:\n  during explicit phase, Line directed without source was dropped\n"
            "quillon warning:\n  during explicit phase, Line directed without target or branches was dropped\n");
  // Cleared so that the second run's output is checked on its own.
  err.clear();
  Configuration::set_no_warnings();
  EXPECT_EQ(convert(lines).size(), 1u);
  EXPECT_EQ(err, "");
}

// A target is not needed when branches exist, so this line is kept. Its enable-port source, its
// branches (even a connection branch among them) and its points pass through untouched.
TEST_F(ExplicitLines, ADirectedLineKeepsItsBranchesAndPortsAsTheyAre) {
  DB::deep_line_body b = signal("s");
  b.deep_line_target.reset();
  b.deep_line_source = D::connector("A", Mdl_ast::Port_enable{});
  b.deep_line_branches = {D::directed_branch(D::branch_body(std::nullopt, D::connector("C", Mdl_ast::Port_trigger{}))),
                          D::connection_branch(D::src, D::dst, D::branch_body(std::nullopt, std::nullopt))};
  b.deep_line_points = D::points({{1, 2}});
  b.deep_line_font = D::font("Arial");
  // The line defaults give a font of size 12 and no default zorder.
  const DB::deep_model_defaults defaults =
      D::defaults({}, {}, DB::deep_line_graphical_defaults{D::font(std::nullopt, std::nullopt, 12), std::nullopt});
  const IE::explicit_lines lines = convert({D::directed(b)}, defaults);
  ASSERT_EQ(lines.size(), 1u);
  const auto& body = std::get<IE::Explicit_line_directed>(lines[0]).body;
  const IE::explicit_directed_connectors& c = body.explicit_line_connectors;
  EXPECT_TRUE(c.explicit_directed_source ==
              (IE::explicit_directed_connector_port{Ast_types::Mdl_name{"A"}, Mdl_ast::Port_enable{}}));
  EXPECT_FALSE(c.explicit_directed_target);
  EXPECT_TRUE(c.explicit_directed_branches == b.deep_line_branches);
  EXPECT_TRUE(body.explicit_line_points == b.deep_line_points);
  // Arial from the line, size 12 from the line defaults, normal angle and weight from the
  // configured font.
  EXPECT_TRUE(body.explicit_line_font == (BE::explicit_font{"Arial", angle::Angle_normal, 12, weight::Weight_normal}));
  // Without a font of its own: the line default font, completed.
  EXPECT_TRUE(std::get<IE::Explicit_line_directed>(convert({D::directed(signal("n"))}, defaults)[0])
                  .body.explicit_line_font == helvetica(12));
}

// With no branches, an lconn end becomes a left port and an rconn end a right port. The points
// stay relative and the font is the default Helvetica 10.
TEST_F(ExplicitLines, AConnectionLineBetweenTwoPorts) {
  const IE::explicit_lines lines =
      convert({D::connection(D::line_body(D::connector("A", D::lconn(1)), D::connector("B", D::rconn(2)), {},
                                      D::points({{5, 0}, {0, 7}})))});
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(connectors_of(lines[0]) ==
              (IE::explicit_connection_connectors{port_connector("A", left(1)), port_connector("B", right(2))}));
  const auto& body = std::get<IE::Explicit_line_connection>(lines[0]).body;
  EXPECT_TRUE(body.explicit_line_points ==
              std::optional<IE::explicit_connection_points>(IE::Explicit_relative_points{D::points({{5, 0}, {0, 7}})}));
  EXPECT_TRUE(body.explicit_line_font == helvetica());
}

// A line whose source end splits in two: the first point is the absolute start.
DB::deep_line_body split_at_source(std::optional<DB::deep_points> points) {
  // Only the branch to P carries points of its own, {0, 5}; the branch to Q has none.
  DB::deep_branches branches = {
      D::connection_branch(D::src, D::dst, D::branch_body(D::connector("P", D::lconn(1)), std::nullopt, {}, D::points({{0, 5}}))),
      D::connection_branch(D::src, D::dst, D::branch_body(D::connector("Q", D::rconn(1)), std::nullopt))};
  // No source, so both branches hang at the source end, and the target is C.
  return D::line_body(std::nullopt, D::connector("C", D::lconn(1)), std::move(branches), std::move(points));
}

// When the source end splits, the first point becomes an absolute start: points {100,50}, {10,0},
// {0,3} become absolute {100,50} followed by relative {10,0}, {0,3}. No points at all, or an empty
// list, fails with separate messages.
TEST_F(ExplicitLines, BranchesAtTheSourceEndNeedAnAbsoluteStart) {
  const IE::explicit_lines lines = convert({D::connection(split_at_source(D::points({{100, 50}, {10, 0}, {0, 3}})))});
  const auto& body = std::get<IE::Explicit_line_connection>(lines[0]).body;
  EXPECT_TRUE(body.explicit_line_points ==
              std::optional<IE::explicit_connection_points>(
                  IE::Explicit_absolute_points{{100, 50}, D::points({{10, 0}, {0, 3}})}));
  // The two branches in the reverse of their deep order, each ending at its port.
  const IE::explicit_connection_branches expected = {
      {std::nullopt, IE::Explicit_connection_branch_source{port_connector("Q", right(1))}},
      {IE::Explicit_relative_points{D::points({{0, 5}})},
       IE::Explicit_connection_branch_source{port_connector("P", left(1))}},
  };
  // The source end becomes a branch tree and the target stays a plain port connector.
  EXPECT_TRUE(connectors_of(lines[0]).explicit_source_connection_connector ==
              IE::explicit_connection_connector(IE::Explicit_connection_connector_branches{expected}));
  EXPECT_TRUE(connectors_of(lines[0]).explicit_target_connection_connector == port_connector("C", left(1)));

  EXPECT_EQ(error_of([] { convert({D::connection(split_at_source(std::nullopt))}); }),
            "during explicit phase, Missing absolute position of branch");
  EXPECT_EQ(error_of([] { convert({D::connection(split_at_source(DB::deep_points{}))}); }),
            "during explicit phase, Empty list of points in connection line");
}

// A missing end warns "Dangling" and is treated as an end where branches meet. With a missing
// source and no points, that needs an absolute start and fails, after the warning has already been
// written.
TEST_F(ExplicitLines, ADanglingEndIsWarnedAndCountsAsABranchEnd) {
  EXPECT_EQ(error_of([] { convert({D::connection(D::line_body(std::nullopt, D::connector("B", D::rconn(1))))}); }),
            "during explicit phase, Missing absolute position of branch");
  EXPECT_EQ(err, "quillon warning: during explicit phase, Dangling connection line\n");
  err.clear();
  const IE::explicit_lines lines =
      convert({D::connection(D::line_body(D::connector("A", D::lconn(1)), std::nullopt, {}, D::points({{1, 1}})))});
  // The missing target becomes an empty branch list, and the line is kept.
  EXPECT_TRUE(connectors_of(lines[0]).explicit_target_connection_connector ==
              IE::explicit_connection_connector(IE::Explicit_connection_connector_branches{IE::explicit_connection_branches{}}));
  EXPECT_EQ(err, "quillon warning: during explicit phase, Dangling connection line\n");
}

TEST_F(ExplicitLines, RefusedConnectionLines) {
  struct refusal {
    DB::deep_line_body line;
    std::string expected;
  };
  // Builds the generation-skipping message for the named side of the branch.
  const auto skip = [](const char* side) {
    return std::string("during explicit phase,\n  a generation skipping connection is not allowed:\na connection line "
                       "branch with ") +
           side + " side cannot connect to parent node and child node";
  };
  // Hangs a single branch at the missing target end of a line whose source is port 1 of A.
  const auto at_target = [](DB::deep_branch b) {
    return D::line_body(D::connector("A", D::lconn(1)), std::nullopt, {std::move(b)});
  };
  // Refused in turn: a plain port at the source and a trigger port at the target; a directed
  // branch in a connection line; and a branch hung at the source end, where port A already sits.
  const std::vector<refusal> cases = {
      {D::line_body(D::connector("A", D::port(1)), D::connector("B", D::rconn(1))),
       "during explicit phase, invalid connection line connector port"},
      {D::line_body(D::connector("A", D::lconn(1)), D::connector("B", Mdl_ast::Port_trigger{})),
       "during explicit phase, invalid connection line connector port"},
      {D::line_body(D::connector("A", D::lconn(1)), std::nullopt, {D::directed_branch(D::branch_body(std::nullopt, std::nullopt))}),
       "during explicit phase, Directed branch in connection line"},
      {D::line_body(D::connector("A", D::lconn(1)), std::nullopt,
                {D::connection_branch(D::src, D::dst, D::branch_body(D::connector("B", D::lconn(2)), std::nullopt))}),
       "during explicit phase, Connector port cannot have branches in connection line"},
      // Met at its target end, and a target port too.
      {at_target(D::connection_branch(D::dst, D::dst,
                                      D::branch_body(D::connector("B", D::lconn(1)), D::connector("C", D::lconn(1))))),
       skip("target")},
      // Met at its target end, and a child hanging at that end.
      {at_target(D::connection_branch(
           D::dst, D::dst,
           D::branch_body(D::connector("B", D::lconn(1)), std::nullopt,
                       {D::connection_branch(D::dst, D::src, D::branch_body(std::nullopt, D::connector("C", D::lconn(1))))}))),
       skip("target")},
      // Met at its source end, and a source port too.
      {at_target(D::connection_branch(D::dst, D::src,
                                      D::branch_body(D::connector("B", D::lconn(1)), D::connector("C", D::lconn(1))))),
       skip("source")},
  };
  // Each case must stop the whole conversion with its message rather than drop the line.
  for (const auto& c : cases) EXPECT_EQ(error_of([&] { convert({D::connection(c.line)}); }), c.expected);
}

TEST_F(ExplicitLines, ABranchMetAtItsSourceEndHasRelativePoints) {
  // Its free target end splits again; its points stay relative all the same.
  const DB::deep_branch inner =
      D::connection_branch(D::dst, D::src, D::branch_body(std::nullopt, D::connector("C", D::rconn(3)), {}, D::points({{2, 2}})));
  const DB::deep_branch middle =
      D::connection_branch(D::dst, D::src, D::branch_body(std::nullopt, std::nullopt, {inner}, D::points({{1, 1}})));
  // The line's source is port A and its target is missing, so the middle branch hangs at the
  // target end.
  const IE::explicit_lines lines = convert({D::connection(D::line_body(D::connector("A", D::lconn(1)), std::nullopt, {middle}))});
  const IE::explicit_connection_branch expected_inner{IE::Explicit_relative_points{D::points({{2, 2}})},
                                                      IE::Explicit_connection_branch_target{port_connector("C", right(3))}};
  // The middle branch's free target end becomes a branch list that holds the inner branch. Both
  // keep relative points, since only a split at the line's source end needs an absolute start.
  const IE::explicit_connection_branch expected_middle{
      IE::Explicit_relative_points{D::points({{1, 1}})},
      IE::Explicit_connection_branch_target{IE::Explicit_connection_connector_branches{IE::explicit_connection_branches{expected_inner}}}};
  EXPECT_TRUE(connectors_of(lines[0]).explicit_target_connection_connector ==
              IE::explicit_connection_connector(IE::Explicit_connection_connector_branches{IE::explicit_connection_branches{expected_middle}}));
}

// Zorders of the line defaults (9), a directed line (1), a branch (4) and a connection line (2)
// are all dropped. In debug mode the default is traced first, then each line in input order, with
// a branch traced before its own line. Output is identical in every mode and matches defaults that
// carry no zorder.
TEST_F(ExplicitLines, ZordersAreTracedInDebugMode) {
  DB::deep_line_body directed = signal("s");
  directed.deep_line_zorder = 1;
  DB::deep_branch_body b = D::branch_body(D::connector("B", D::lconn(1)), std::nullopt);
  b.deep_branch_zorder = 4;
  DB::deep_line_body connection =
      D::line_body(std::nullopt, D::connector("A", D::lconn(1)), {D::connection_branch(D::src, D::dst, b)}, D::points({{0, 0}}));
  connection.deep_line_zorder = 2;
  // Line defaults with no font fields and a default zorder of 9.
  const DB::deep_model_defaults defaults = D::defaults({}, {}, DB::deep_line_graphical_defaults{{}, 9});
  const std::vector<DB::deep_line> lines = {D::directed(directed), D::connection(connection)};
  const IE::explicit_lines quiet = convert(lines, defaults);
  EXPECT_EQ(err, "");
  Configuration::set_debug();
  const IE::explicit_lines traced = convert(lines, defaults);
  EXPECT_EQ(err,
            "quillon debug:\n  during explicit phase, zorder option (9) for line default was dropped\n"
            "quillon debug: during explicit phase, zorder option (1) for line was dropped\n"
            "quillon debug:\n  during explicit phase, zorder option (4) for connection line was dropped\n"
            "quillon debug:\n  during explicit phase, zorder option (2) for connection line was dropped\n");
  EXPECT_TRUE(quiet == traced);
  EXPECT_TRUE(convert(lines, D::defaults()) == traced);
}

// The tree is built from the innermost branch outward, with port 1 of P on the left at the bottom
// and each wrap adding a level with points {i, i}. Walking down the source connectors must pass
// exactly 1000 branch levels and end at that port.
TEST_F(ExplicitLines, BranchTreesAThousandLevelsDeep) {
  constexpr int depth = 1000;
  DB::deep_branch b = D::connection_branch(D::src, D::dst, D::branch_body(D::connector("P", D::lconn(1)), std::nullopt));
  for (int i = 1; i < depth; ++i)
    b = D::connection_branch(D::src, D::dst, D::branch_body(std::nullopt, std::nullopt, {b}, D::points({{i, i}})));
  const IE::explicit_lines lines =
      convert({D::connection(D::line_body(std::nullopt, D::connector("C", D::lconn(1)), {b}, D::points({{0, 0}})))});
  int levels = 0;
  const IE::explicit_connection_connector* c = &connectors_of(lines[0]).explicit_source_connection_connector;
  // The walk stops at the first connector that is not a branch list, which must be the bottom
  // port.
  while (const auto* branches = std::get_if<IE::Explicit_connection_connector_branches>(c)) {
    ASSERT_EQ(branches->branches->size(), 1u);
    const IE::explicit_connection_branch& child = branches->branches->front();
    c = &std::get<IE::Explicit_connection_branch_source>(child.explicit_connection_branch_child).connector;
    ++levels;
  }
  EXPECT_EQ(levels, depth);
  EXPECT_TRUE(*c == port_connector("P", left(1)));
}

// ---- Annotations --------------------------------------------------------------------------------

using H = Mdl_ast::horizontal_alignment;
using V = Mdl_ast::vertical_alignment;

// Annotation defaults are inherited kind by kind. The annotation's own Left alignment replaces
// Center while Top is inherited. Its own green foreground replaces blue while the red background
// is inherited, and the annotation's own items come first.
TEST_F(ExplicitLines, AnnotationDefaultsAreInheritedByKind) {
  const DB::deep_model_defaults defaults = D::defaults(
      {}, {D::horizontal(H::Alignment_Center), D::annotation_font_and_color(DB::Deep_background{DB::Deep_red{}}),
           D::vertical(V::Alignment_Top), D::annotation_font_and_color(DB::Deep_foreground{DB::Deep_blue{}})});
  const IE::explicit_annotation a = X::explicit_annotation(
      defaults, D::annotation("note", {}, {DB::Deep_foreground{DB::Deep_green{}}}, {D::horizontal(H::Alignment_Left)}));
  EXPECT_TRUE(a.explicit_annotation_graphical_defaults ==
              (DB::deep_annotation_graphical_defaults{D::horizontal(H::Alignment_Left), D::vertical(V::Alignment_Top)}));
  EXPECT_TRUE(a.explicit_annotation_graphical ==
              (DB::deep_font_and_colors{DB::Deep_foreground{DB::Deep_green{}}, DB::Deep_background{DB::Deep_red{}}}));
  EXPECT_EQ(a.explicit_annotation_name.text, "note");
  EXPECT_TRUE(a.explicit_annotation_position == (DB::deep_annotation_position{5, 6, std::nullopt}));
  // Without defaults of its own, all the model's.
  EXPECT_TRUE(X::explicit_annotation(defaults, D::annotation("n")).explicit_annotation_graphical_defaults ==
              (DB::deep_annotation_graphical_defaults{D::horizontal(H::Alignment_Center), D::vertical(V::Alignment_Top)}));
}

// For each kind, the last of the annotation's own items wins (Left then Right gives Right). Kinds
// it lacks, here the tex mode, come from the model and follow the annotation's own. Two empty
// lists give an empty one.
TEST_F(ExplicitLines, InheritingByKind) {
  const DB::deep_annotation_graphical_defaults model = {
      D::vertical(V::Alignment_Top), Mdl_ast::Tex_mode{Ast_types::mdl_bool_of_string("on")}, D::horizontal(H::Alignment_Center)};
  const DB::deep_annotation_graphical_defaults own = {D::horizontal(H::Alignment_Left), D::vertical(V::Alignment_Bottom),
                                                      D::horizontal(H::Alignment_Right)};
  EXPECT_TRUE(X::inherit_annotation_graphical_defaults(model, own) ==
              (DB::deep_annotation_graphical_defaults{D::horizontal(H::Alignment_Right), D::vertical(V::Alignment_Bottom),
                                                      Mdl_ast::Tex_mode{Ast_types::mdl_bool_of_string("on")}}));
  EXPECT_TRUE(X::inherit_annotation_graphical_defaults({}, {}).empty());
}

// The model's default annotation font of size 14 is completed with Helvetica, and without it the
// font is Helvetica 10. An annotation's own Times italic takes its size 14 from the model default.
TEST_F(ExplicitLines, AnnotationFonts) {
  const DB::deep_model_defaults with_font =
      D::defaults({}, {D::annotation_font_and_color(DB::Deep_font{D::font(std::nullopt, std::nullopt, 14)})});
  EXPECT_TRUE(X::explicit_annotation(with_font, D::annotation("n")).explicit_annotation_font == helvetica(14));
  EXPECT_TRUE(X::explicit_annotation(D::defaults(), D::annotation("n")).explicit_annotation_font == helvetica());
  EXPECT_TRUE(X::explicit_annotation(with_font, D::annotation("n", D::font("Times", angle::Angle_italic)))
                  .explicit_annotation_font == (BE::explicit_font{"Times", angle::Angle_italic, 14, weight::Weight_normal}));
  // The default font is not a graphical item of the annotation.
  EXPECT_TRUE(X::explicit_annotation(with_font, D::annotation("n")).explicit_annotation_graphical.empty());
}

// Repeated default annotation fonts are checked only when an annotation is converted, so
// converting lines alone with these defaults succeeds.
TEST_F(ExplicitLines, ADoubledDefaultAnnotationFontFailsOnlyWhereThereIsAnAnnotation) {
  const DB::deep_model_defaults doubled =
      D::defaults({}, {D::annotation_font_and_color(DB::Deep_font{D::font("A")}),
                       D::annotation_font_and_color(DB::Deep_font{D::font("B")})});
  EXPECT_EQ(convert({D::directed(signal("s"))}, doubled).size(), 1u);
  EXPECT_EQ(error_of([&] { X::explicit_annotation(doubled, D::annotation("n")); }),
            "during explicit phase, Duplicated default font for annotations specification");
}

}  // namespace
}  // namespace quillon::test::explicit_pass1_lines_test
