// The split pass on hand-built explicit systems: split blocks at branch points, link order, port
// names, branches without target, activation ports, state ports, inport shadows, connection
// lines with CSplit blocks, and systems and branches nested a thousand levels deep.
#include "mdl/split/mdl_split.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "../explicit/explicit_model_builders.hpp"
#include "mdl/split/mdl_make_block.hpp"
#include "split_links.hpp"

namespace quillon::test::split_pass_test {
namespace {
using namespace quillon::test::explicit_model;
using test::block_names;
using test::links_of;
namespace S = Mdl_split_ast;
using strings = std::vector<std::string>;
using counts = std::pair<std::int64_t, std::int64_t>;

using SplitPass = test::ConfigurationTest;

// Builds explicit systems with the explicit-model builders, runs make_split_system on them and
// checks the split blocks it inserts, their names, port counts, fonts and positions. Links are
// compared as short text in the system's newest-first order. Warnings and debug traces land in the
// fixture's err, which tests compare whole. Helpers reach into a result: block_named finds a block
// by name, body_of opens a sub-system block, and regular_counts and implicit_counts read the two
// kinds of port counts.
S::split_system split(const line_system& s) { return Mdl_split::make_split_system(s); }
// Returns the first block with that name; a missing name throws runtime_error, so the test stops
// with that message.
const S::split_block& block_named(const S::split_system& s, const std::string& n) {
  for (const auto& b : s.explicit_system_blocks)
    if (b.explicit_block_name.name == n) return b;
  throw std::runtime_error("no block " + n);
}
const S::split_system& body_of(const S::split_block& b) {
  // Only valid for sub-system blocks; std::get throws on any other block kind.
  return std::get<IE::Explicit_block_sub_system<S::split_link>>(b.explicit_block_desc).desc->explicit_block_sub_system_body;
}
const BE::explicit_ports_description& ports_of(const S::split_block& b) {
  return b.explicit_block_body->explicit_block_all_bindings.explicit_block_graphical.explicit_block_ports_description;
}
std::pair<std::int64_t, std::int64_t> regular_counts(const S::split_block& b) {
  return {ports_of(b).number_of_regular_ports.port_nin.to_int(), ports_of(b).number_of_regular_ports.port_nout.to_int()};
}
std::pair<std::int64_t, std::int64_t> implicit_counts(const S::split_block& b) {
  return {ports_of(b).number_of_implicit_ports.port_niin.to_int(), ports_of(b).number_of_implicit_ports.port_niout.to_int()};
}
// Every block has one input and one output and is named after its string, in the given order.
std::vector<block> gains(const strings& names) {
  std::vector<block> r;
  for (const auto& n : names) r.push_back(block_of(n).ports(1, 1));
  return r;
}

TEST_F(SplitPass, ABranchedLineGetsASplitBlockAndItsLinksNewestFirst) {
  // A's output 1 fans out to B and C; the line itself has labels and a point, and so does the
  // branch to B.
  const line_system s = system_of(gains({"A", "B", "C"}),
                             {directed_line(end("A", 1), std::nullopt)
                                  .labelled(labels(1, 2))
                                  .pointed(points({{5, 5}}))
                                  .branches({branch_to("B", 1).labelled(labels(3, 4)).pointed(points({{1, 1}})),
                                             branch_to("C", 1)})});
  const S::split_system r = split(s);
  // The new split block is listed before the system's own blocks.
  EXPECT_EQ(block_names(r), (strings{"_S_p_l_i_t_0", "A", "B", "C"}));
  // One split output per branch in branch order, and links newest first, so the feed from A ends
  // up last.
  EXPECT_EQ(links_of(r), (strings{"_S_p_l_i_t_0:2 -> C:1", "_S_p_l_i_t_0:1 -> B:1", "A:1 -> _S_p_l_i_t_0:1"}));
  const auto& l = r.explicit_system_lines;
  // The feed link keeps the line's own labels and points, the link to B keeps its branch's, and
  // the link to C, whose branch had none, has neither.
  EXPECT_EQ(l[2].split_link_labels, labels(1, 2));
  EXPECT_EQ(l[2].split_link_points, points({{5, 5}}));
  EXPECT_EQ(l[1].split_link_labels, labels(3, 4));
  EXPECT_EQ(l[1].split_link_points, points({{1, 1}}));
  EXPECT_EQ(l[0].split_link_labels, std::nullopt);
  EXPECT_EQ(l[0].split_link_points, std::nullopt);
  // With an unnamed line no link gets a name, and every link gets the Helvetica font.
  for (const auto& link : l) {
    EXPECT_EQ(link.split_link_name, std::nullopt);
    EXPECT_EQ(link.split_link_font, helvetica());
  }
  const S::split_block& sp = r.explicit_system_blocks[0];
  const auto& ref = std::get<IE::Explicit_block_reference<S::split_link>>(sp.explicit_block_desc).desc;
  EXPECT_EQ(ref.explicit_simple_block_type.deep_block_source_type.name, "Split");
  EXPECT_EQ(ref.explicit_simple_block_type.deep_block_source_path.path, "system/Links/Split");
  EXPECT_TRUE(std::holds_alternative<IE::Simple_block_plain>(ref.explicit_simple_block_activation));
  EXPECT_TRUE(sp.explicit_block_known);
  // One input, and one output per branch: 2 here.
  EXPECT_EQ(regular_counts(sp), (counts{1, 2}));
  const auto& all = sp.explicit_block_body->explicit_block_all_bindings;
  EXPECT_EQ(all.explicit_block_graphical.explicit_block_position, (BE::explicit_position{0, 0, 0, 0}));
  EXPECT_EQ(all.explicit_block_graphical.explicit_block_rotation, 0);
  EXPECT_FALSE(all.explicit_block_graphical.explicit_block_show_name);
  // No port records because the line has no name.
  EXPECT_TRUE(all.explicit_block_graphical.explicit_block_ports.empty());
  EXPECT_EQ(all.explicit_block_optional_graphical.explicit_block_font,
            (BE::explicit_font{"Helvetica", DB::deep_font_angle::Angle_oblique, 12, DB::deep_font_weight::Weight_bold}));
  EXPECT_EQ(all.explicit_block_parameters->length(), 0u);
  // A plain branched line raises no warning.
  EXPECT_EQ(err, "");
}

TEST_F(SplitPass, AnUnbranchedLineGivesOneLinkAndNoBlock) {
  const line_system s = system_of(
      gains({"A", "B"}), {directed_line(end("A", 1), end("B", 2)).named("l").labelled(labels(1, 2)).pointed(points({{3, 4}}))});
  const S::split_system r = split(s);
  // Without branches nothing is inserted, and the one link keeps the line's name, font, labels and
  // points.
  EXPECT_EQ(block_names(r), (strings{"A", "B"}));
  ASSERT_EQ(links_of(r), (strings{"A:1 -> B:2"}));
  const S::split_link& l = r.explicit_system_lines[0];
  EXPECT_EQ(l.split_link_name, name("l"));
  EXPECT_EQ(l.split_link_font, helvetica());
  EXPECT_EQ(l.split_link_labels, labels(1, 2));
  EXPECT_EQ(l.split_link_points, points({{3, 4}}));
}

TEST_F(SplitPass, ANestedBranchGetsTheNextSplitBlockFedFromItsOutput) {
  const line_system s = system_of(
      gains({"A", "B", "C", "D"}),
      {directed_line(end("A", 1), std::nullopt).branches({branch_to("B", 1), branch_into({branch_to("C", 1), branch_to("D", 1)})})});
  const S::split_system r = split(s);
  // The outer split block is numbered before the nested one, and both come ahead of the original
  // blocks.
  EXPECT_EQ(block_names(r), (strings{"_S_p_l_i_t_0", "_S_p_l_i_t_1", "A", "B", "C", "D"}));
  EXPECT_EQ(links_of(r), (strings{"_S_p_l_i_t_1:2 -> D:1", "_S_p_l_i_t_1:1 -> C:1", "_S_p_l_i_t_0:2 -> _S_p_l_i_t_1:1",
                                  "_S_p_l_i_t_0:1 -> B:1", "A:1 -> _S_p_l_i_t_0:1"}));
}

TEST_F(SplitPass, ANamedLinesSplitBlockNamesEveryOutput) {
  const line_system s = system_of(gains({"A", "B", "C", "D"}), {directed_line(end("A", 1), std::nullopt)
                                                              .named("sig")
                                                              .branches({branch_to("B", 1), branch_to("C", 1), branch_to("D", 1)})});
  const S::split_system r = split(s);
  // A named line gives its split block one port record per output, numbered from 1 and carrying
  // the line's name.
  const auto& ports = r.explicit_system_blocks[0].explicit_block_body->explicit_block_all_bindings.explicit_block_graphical
                          .explicit_block_ports;
  ASSERT_EQ(ports.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Ast_types::int_of_mdl_port_number(ports[i].deep_block_port_number), static_cast<std::int64_t>(i + 1));
    EXPECT_EQ(ports[i].deep_block_port_name, name("sig"));
  }
  // Every link made from a named line carries that name, the feed link included.
  for (const auto& link : r.explicit_system_lines) EXPECT_EQ(link.split_link_name, name("sig"));
}

TEST_F(SplitPass, ABranchWithoutTargetWarnsAndTheNextBranchTakesItsOutput) {
  const line_system s = system_of(gains({"A", "B", "C"}), {directed_line(end("A", 1), std::nullopt)
                                                          .branches({branch_to("B", 1), branch_builder{}, branch_to("C", 1)})});
  const S::split_system r = split(s);
  EXPECT_EQ(err, "quillon warning: Mdl_split: explicit branch without target\n");
  // The empty branch gets no link and no output number, so C takes output 2.
  EXPECT_EQ(links_of(r), (strings{"_S_p_l_i_t_0:2 -> C:1", "_S_p_l_i_t_0:1 -> B:1", "A:1 -> _S_p_l_i_t_0:1"}));
  // Yet the output count still counts all three branches: 1 in, 3 out.
  EXPECT_EQ(regular_counts(r.explicit_system_blocks[0]), (counts{1, 3}));
}

TEST_F(SplitPass, ADanglingLineIsSkippedWithAnUnprefixedWarning) {
  // A line with neither a target nor branches produces no link at all.
  const S::split_system r = split(system_of(gains({"A"}), {directed_line(end("A", 1), std::nullopt)}));
  EXPECT_TRUE(r.explicit_system_lines.empty());
  // This warning has no Mdl_split: prefix, unlike the one for an empty branch.
  EXPECT_EQ(err, "quillon warning: Skipping dangling directed line without target\n");
  err.clear();
  // With warnings turned off the same input writes nothing to err.
  Configuration::set_no_warnings();
  split(system_of(gains({"A"}), {directed_line(end("A", 1), std::nullopt)}));
  EXPECT_EQ(err, "");
}

TEST_F(SplitPass, ALineWithATargetAndBranchesIsSplitByItsBranchesOnly) {
  const line_system s = system_of(gains({"A", "B", "C", "D"}),
                             {directed_line(end("A", 1), end("D", 1)).branches({branch_to("B", 1), branch_to("C", 1)})});
  // The line's own target D gets no link once branches are present; only B and C become split
  // outputs.
  EXPECT_EQ(links_of(split(s)), (strings{"_S_p_l_i_t_0:2 -> C:1", "_S_p_l_i_t_0:1 -> B:1", "A:1 -> _S_p_l_i_t_0:1"}));
}

TEST_F(SplitPass, EverySystemCountsItsOwnSplitBlocksFromZero) {
  auto inner = [] {
    return system_of(gains({"A", "B", "C"}),
                     {directed_line(end("A", 1), std::nullopt).branches({branch_to("B", 1), branch_to("C", 1)})});
  };
  const S::split_system r = split(system_of({block_of("S1").sub_system(inner()), block_of("S2").sub_system(inner())}));
  // Each sub-system starts its own count, so both bodies hold a _S_p_l_i_t_0.
  EXPECT_EQ(block_names(body_of(block_named(r, "S1")))[0], "_S_p_l_i_t_0");
  EXPECT_EQ(block_names(body_of(block_named(r, "S2")))[0], "_S_p_l_i_t_0");
}

TEST_F(SplitPass, ALineFromAStatePortLeavesTheBlocksLastOutput) {
  const line_system s = system_of({block_of("I").regular(block_type::Integrator).ports(1, 2), block_of("G").ports(1, 1)},
                             {directed_line(end("I", Mdl_ast::Port_state{}), end("G", 1))});
  // The state port is taken as the block's last regular output: with 2 outputs, the link leaves
  // I:2.
  EXPECT_EQ(links_of(split(s)), (strings{"I:2 -> G:1"}));
}

TEST_F(SplitPass, LinesIntoActivationPortsNameThePortTheyReach) {
  using A = IE::simple_block_activation;
  struct row {
    A activation;
    Mdl_ast::port_value port;
    std::string expected;
  };
  // Single activations map one to one; for triggered-and-enabled blocks the enable port becomes
  // Enable_trigger_port and the trigger port Trigger_enable_port.
  const row rows[] = {{A::Simple_block_enabled, Mdl_ast::Port_enable{}, "B:Enable_port"},
                      {A::Simple_block_triggered, Mdl_ast::Port_trigger{}, "B:Trigger_port"},
                      {A::Simple_block_if_action, Mdl_ast::Port_ifaction{}, "B:If_action_port"},
                      {A::Simple_block_triggered_and_enabled, Mdl_ast::Port_enable{}, "B:Enable_trigger_port"},
                      {A::Simple_block_triggered_and_enabled, Mdl_ast::Port_trigger{}, "B:Trigger_enable_port"}};
  for (const row& r : rows) {
    const line_system s = system_of({block_of("A").ports(1, 1), block_of("B").ports(1, 1).activated(r.activation)},
                               {directed_line(end("A", 1), end("B", r.port))});
    EXPECT_EQ(links_of(split(s)), (strings{"A:1 -> " + r.expected}));
  }
  // A triggered and enabled sub-system.
  IE::explicit_sub_system_activation<line> te = IE::Sub_system_activated<line>{IE::Sub_system_triggered_and_enabled<line>{
      {IE::explicit_trigger_type::Trigger_rising, block_of("Trigger").regular(block_type::TriggerPort)},
      block_of("Enable").regular(block_type::EnablePort)}};
  const line_system s = system_of({block_of("A").ports(1, 1), block_of("B").ports(1, 1), block_of("T").sub_system(system_of({}), te)},
                             {directed_line(end("A", 1), end("T", Mdl_ast::Port_trigger{})),
                              directed_line(end("B", 1), end("T", Mdl_ast::Port_enable{}))});
  // The sub-system follows the same naming as the simple blocks; B's link comes first only because
  // it is the newer line.
  EXPECT_EQ(links_of(split(s)), (strings{"B:1 -> T:Enable_trigger_port", "A:1 -> T:Trigger_enable_port"}));
}

// Both this helper and shadow give no inputs and one output and set Port to the given text.
block inport(const std::string& n, const std::string& port) {
  return block_of(n).regular(block_type::Inport).ports(0, 1).param("Port", DB::Deep_int{port});
}
block shadow(const std::string& n, const std::string& port) {
  return block_of(n).regular(block_type::InportShadow).ports(0, 1).param("Port", DB::Deep_int{port});
}

TEST_F(SplitPass, AnInportShadowBecomesASplitBlockFedByItsInport) {
  const line_system s = system_of({inport("In1", "1"), block_of("G").ports(1, 1), shadow("Sh", "1"), block_of("H").ports(1, 1)},
                             {directed_line(end("In1", 1), end("G", 1)), directed_line(end("Sh", 1), end("H", 1))});
  const S::split_system r = split(s);
  // The shadow keeps its name and place in the block list but becomes a Split block.
  EXPECT_EQ(block_names(r), (strings{"In1", "G", "Sh", "H"}));
  // In1's line to G is rerouted to leave the shadow's output 2, a new link feeds the shadow from
  // In1:1, and the shadow's own line to H stays on output 1.
  EXPECT_EQ(links_of(r), (strings{"Sh:1 -> H:1", "Sh:2 -> G:1", "In1:1 -> Sh:1"}));
  const S::split_link& fed = r.explicit_system_lines[2];
  EXPECT_EQ(fed.split_link_name, std::nullopt);
  // The added feed link has no name, labels or points and takes the synthetic block font.
  EXPECT_EQ(fed.split_link_font, Mdl_make_block::synthetic_block_font);
  EXPECT_EQ(fed.split_link_labels, std::nullopt);
  EXPECT_EQ(fed.split_link_points, std::nullopt);
  const S::split_block& sh = r.explicit_system_blocks[2];
  EXPECT_EQ(std::get<IE::Explicit_block_reference<S::split_link>>(sh.explicit_block_desc)
                .desc.explicit_simple_block_type.deep_block_source_type.name,
            "Split");
  EXPECT_EQ(regular_counts(sh), (counts{1, 2}));
  // The shadow's Port parameter is gone, leaving an empty parameter table.
  EXPECT_EQ(sh.explicit_block_body->explicit_block_all_bindings.explicit_block_parameters->length(), 0u);
}

TEST_F(SplitPass, DebugTracesNameTheShadowAndTheDroppedZorder) {
  // Debug mode adds traces to err: the shadow trace comes first, then one for each branch whose
  // z-order is dropped, with its value.
  Configuration::set_debug();
  split(system_of({inport("In1", "1"), shadow("Sh", "1"), block_of("B").ports(1, 1), block_of("C").ports(1, 1)},
                  {directed_line(end("In1", 1), std::nullopt).branches({branch_to("B", 1).zorder(7), branch_to("C", 1)})}));
  // The branch without z-order gives no trace.
  EXPECT_EQ(err,
            "quillon debug: Split: Block Sh is an inport shadow block\n"
            "quillon debug: Mdl_split: branch zorder option dropped (7)\n");
}

TEST_F(SplitPass, TwoShadowsOfOneInportChainTheirSplitBlocks) {
  const line_system s = system_of({inport("In1", "1"), shadow("Sh1", "1"), shadow("Sh2", "1"), block_of("G").ports(1, 1)},
                             {directed_line(end("In1", 1), end("G", 1))});
  // Each shadow of the same inport adds a link to the chain: In1 feeds Sh2, Sh2's output 2 feeds
  // Sh1, and Sh1's output 2 takes the original line to G.
  EXPECT_EQ(links_of(split(s)), (strings{"Sh1:2 -> G:1", "Sh2:2 -> Sh1:1", "In1:1 -> Sh2:1"}));
}

TEST_F(SplitPass, AConnectionSideWithBranchesGetsACSplitBlock) {
  const line_system s = system_of(
      gains({"P1", "P2", "P3", "X"}),
      {connection_line(split_into({source_branch(at("P1", right(1))), source_branch(at("P2", right(1))),
                                   source_branch(at("P3", right(1)))}),
                       at("X", left(1)))
           .pointed(absolute(40, 60, points({{10, 0}})))});
  const S::split_system r = split(s);
  // Three source branches meet in one CSplit block at inputs L1 to L3, whose single output R1
  // leads to X; these links read in source-to-target order.
  EXPECT_EQ(links_of(r), (strings{"P1:R1 -> _C_S_p_l_i_t_0:L1", "P2:R1 -> _C_S_p_l_i_t_0:L2", "P3:R1 -> _C_S_p_l_i_t_0:L3",
                                  "_C_S_p_l_i_t_0:R1 -> X:L1"}));
  // The line's absolute start point places the CSplit block at 40, 60, and its remaining point
  // moves to the link out of that block.
  EXPECT_EQ(r.explicit_system_lines[3].split_link_points, points({{10, 0}}));
  const S::split_block& c = r.explicit_system_blocks[0];
  EXPECT_EQ(c.explicit_block_name.name, "_C_S_p_l_i_t_0");
  EXPECT_EQ(std::get<IE::Explicit_block_reference<S::split_link>>(c.explicit_block_desc)
                .desc.explicit_simple_block_type.deep_block_source_type.name,
            "CSplit");
  // A CSplit block counts its connections as implicit ports, 3 in and 1 out, and has no regular
  // ports.
  EXPECT_EQ(implicit_counts(c), (counts{3, 1}));
  EXPECT_EQ(regular_counts(c), (counts{0, 0}));
  EXPECT_EQ(c.explicit_block_body->explicit_block_all_bindings.explicit_block_graphical.explicit_block_position,
            (BE::explicit_position{40, 60, 40, 60}));
}

TEST_F(SplitPass, OneCounterNumbersBothKindsAndAConnectionLinesLinksKeepTheirOrder) {
  const line_system s = system_of(
      gains({"A", "B", "C", "P", "Q", "R"}),
      {directed_line(end("A", 1), std::nullopt).branches({branch_to("B", 1), branch_to("C", 1)}),
       connection_line(at("P", right(1)), split_into({target_branch(at("Q", left(1))), target_branch(at("R", left(1)))}))});
  const S::split_system r = split(s);
  EXPECT_EQ(block_names(r)[0], "_S_p_l_i_t_0");
  EXPECT_EQ(block_names(r)[1], "_C_S_p_l_i_t_1");
  EXPECT_EQ(implicit_counts(r.explicit_system_blocks[1]), (counts{1, 2}));
  // The connection line's links come ahead of the directed line's, and among them the target-side
  // links precede the source link.
  EXPECT_EQ(links_of(r), (strings{"_C_S_p_l_i_t_1:R1 -> Q:L1", "_C_S_p_l_i_t_1:R2 -> R:L1", "P:R1 -> _C_S_p_l_i_t_1:L1",
                                  "_S_p_l_i_t_0:2 -> C:1", "_S_p_l_i_t_0:1 -> B:1", "A:1 -> _S_p_l_i_t_0:1"}));
}

TEST_F(SplitPass, NestedConnectionBranchesGetTheirOwnCSplitBlocks) {
  // The target side splits in two, and its first branch splits again; the source side's branch
  // that splits starts at an absolute point.
  const line_system s = system_of(
      gains({"P", "Q", "R", "T", "U", "V"}),
      {connection_line(split_into({source_branch(at("P", right(1))),
                                   source_branch(split_into({source_branch(at("U", right(1))),
                                                             source_branch(at("V", right(1)))}),
                                                 absolute(7, 8))}),
                       split_into({target_branch(split_into({target_branch(at("Q", left(1))),
                                                             target_branch(at("R", left(1)))})),
                                   target_branch(at("T", left(1)))}))
           .named("n")
           .pointed(absolute(1, 2))});
  const S::split_system r = split(s);
  // Blocks are numbered from the outside in: 0 joins the two sides, 1 merges U and V on the source
  // side, 2 splits the target side, and 3 splits its first branch.
  EXPECT_EQ(block_names(r), (strings{"_C_S_p_l_i_t_0", "_C_S_p_l_i_t_1", "_C_S_p_l_i_t_2", "_C_S_p_l_i_t_3", "P", "Q",
                                     "R", "T", "U", "V"}));
  EXPECT_EQ(links_of(r), (strings{"P:R1 -> _C_S_p_l_i_t_0:L1", "U:R1 -> _C_S_p_l_i_t_1:L1", "V:R1 -> _C_S_p_l_i_t_1:L2",
                                  "_C_S_p_l_i_t_1:R1 -> _C_S_p_l_i_t_0:L2", "_C_S_p_l_i_t_3:R1 -> Q:L1",
                                  "_C_S_p_l_i_t_3:R2 -> R:L1", "_C_S_p_l_i_t_2:R1 -> _C_S_p_l_i_t_3:L1",
                                  "_C_S_p_l_i_t_2:R2 -> T:L1", "_C_S_p_l_i_t_0:R1 -> _C_S_p_l_i_t_2:L1"}));
  const auto position = [&](std::size_t i) {
    return r.explicit_system_blocks[i].explicit_block_body->explicit_block_all_bindings.explicit_block_graphical
        .explicit_block_position;
  };
  // A CSplit block is placed at the absolute point of the line or branch it stands for, and at the
  // zero position when there is none.
  EXPECT_EQ(position(0), (BE::explicit_position{1, 2, 1, 2}));
  EXPECT_EQ(position(1), (BE::explicit_position{7, 8, 7, 8}));
  EXPECT_EQ(position(2), Mdl_make_block::zero_position);
  EXPECT_EQ(position(3), Mdl_make_block::zero_position);
  // Block 1 merges two sources into one output; block 3 feeds two targets from one input.
  EXPECT_EQ(implicit_counts(r.explicit_system_blocks[1]), (counts{2, 1}));
  EXPECT_EQ(implicit_counts(r.explicit_system_blocks[3]), (counts{1, 2}));
  // The line's name reaches every link, however deeply nested.
  for (const auto& l : r.explicit_system_lines) EXPECT_EQ(l.split_link_name, name("n"));
}

TEST_F(SplitPass, SystemsAndBranchesAThousandLevelsDeep) {
  constexpr int depth = 1000;
  line_system s = system_of(gains({"A", "B", "C"}),
                       {directed_line(end("A", 1), std::nullopt).branches({branch_to("B", 1), branch_to("C", 1)})});
  // Wraps the system in 1000 sub-system blocks, each named Sub and holding only the previous
  // level.
  for (int i = 0; i < depth; ++i) s = system_of({block_of("Sub").sub_system(s)});
  const S::split_system r = split(s);
  const S::split_system* inner = &r;
  for (int i = 0; i < depth; ++i) inner = &body_of(inner->explicit_system_blocks[0]);
  // The innermost system still numbers its split block from zero.
  EXPECT_EQ(block_names(*inner)[0], "_S_p_l_i_t_0");

  DB::deep_branch b = branch_to("B", 1);
  // Each wrapping adds a branch with no target whose one sub-branch is the previous level, so
  // every level gets its own split block.
  for (int i = 0; i < depth; ++i) b = branch_into({b});
  const S::split_system chain = split(system_of(gains({"A", "B"}), {directed_line(end("A", 1), std::nullopt).branches({b})}));
  // 1001 split blocks, one for the line's branch list and one per nested level, plus A and B: 1003
  // in all.
  EXPECT_EQ(chain.explicit_system_blocks.size(), static_cast<std::size_t>(depth + 1 + 2));
  // The newest link leaves the last split block, number 1000, for B.
  EXPECT_EQ(links_of(chain)[0], "_S_p_l_i_t_1000:1 -> B:1");
}

}  // namespace
}  // namespace quillon::test::split_pass_test
