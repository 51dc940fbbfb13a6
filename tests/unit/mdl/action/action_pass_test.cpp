// The event generators and the action pass on hand-built models taken through the split pass:
// boxes, generator kinds, names and parameters, the rerouted and new links, the port blocks inside
// activated sub-systems, the block order, and nesting a thousand levels deep.
#include "mdl/action/mdl_action.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "../explicit/explicit_model_builders.hpp"
#include "../explicit/explicit_pass1_errors.hpp"
#include "action_links.hpp"
#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "mdl/action/mdl_equip_block.hpp"
#include "mdl/explicit/mdl_basics_to_explicit_ast.hpp"
#include "mdl/split/mdl_make_block.hpp"
#include "mdl/split/mdl_split.hpp"

namespace quillon::test::action_pass_test {
namespace {
using namespace quillon::test::explicit_model;
using test::block_named;
using test::block_names;
using test::body_of;
using test::links_of;
namespace S = Mdl_split_ast;
namespace A = Mdl_action_ast;
using strings = std::vector<std::string>;
using AL = A::action_link;
using activation = IE::explicit_sub_system_activation<line>;

using counts = std::pair<std::int64_t, std::int64_t>;
using corner4 = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

using ActionPass = test::ConfigurationTest;

// Runs the split pass and then the action pass, so tests build plain line systems and inspect the
// action system that comes out.
A::action_system action(const line_system& s) { return Mdl_action::make_action_system(Mdl_split::make_split_system(s)); }

template <class L>
const BE::explicit_ports_description& ports_of(const IE::explicit_block<L>& b) {
  return b.explicit_block_body->explicit_block_all_bindings.explicit_block_graphical.explicit_block_ports_description;
}
// Returns the block's regular (inputs, outputs), to compare against counts.
template <class L>
std::pair<std::int64_t, std::int64_t> regular_counts(const IE::explicit_block<L>& b) {
  return {ports_of(b).number_of_regular_ports.port_nin.to_int(), ports_of(b).number_of_regular_ports.port_nout.to_int()};
}
template <class L>
const BE::explicit_position& box_of(const IE::explicit_block<L>& b) {
  return b.explicit_block_body->explicit_block_all_bindings.explicit_block_graphical.explicit_block_position;
}
template <class L>
const IE::explicit_block_parameters& parameters_of(const IE::explicit_block<L>& b) {
  return b.explicit_block_body->explicit_block_all_bindings.explicit_block_parameters;
}
template <class L>
DB::deep_value parameter(const IE::explicit_block<L>& b, const std::string& id) {
  return parameters_of(b)->find(Ident::ident{id}).bound_value;
}
template <class L>
std::string source_type_of(const IE::explicit_block<L>& b) {
  return std::get<IE::Explicit_block_reference<L>>(b.explicit_block_desc).desc.explicit_simple_block_type.deep_block_source_type.name;
}
// Unnamed links read as "None" so a missing name shows up in the comparison.
std::string link_name(const AL& l) { return l.split_link_name ? l.split_link_name->name : "None"; }
// Packs a box into a tuple so EXPECT_EQ can compare and print all four corners at once.
std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t> corners(const BE::explicit_position& p) {
  return {p.xmin, p.ymin, p.xmax, p.ymax};
}

// Port blocks have no regular ports and sit at (0,60)-(10,70); each given parameter is stored as a
// deep string.
block port_block(const std::string& n, block_type t, std::vector<std::pair<std::string, std::string>> params = {}) {
  block_builder b = block_of(n).regular(t).ports(0, 0).position({0, 60, 10, 70});
  for (const auto& [id, v] : params) b.param(id, DB::Deep_string{v});
  return b;
}
// A one-output inport 10 wide starting at x, from y 30 to 40; the AtomicPort boxes expected below
// follow from these boxes.
block inport(const std::string& n, std::int64_t x) { return block_of(n).regular(block_type::Inport).ports(0, 1).position({x, 30, x + 10, 40}); }

TEST(ActionBoxes, TheGeneratorTakesTheTopStrip) {
  struct row {
    BE::explicit_position box, block, generator;
  };
  // Each row is input box, expected block box, expected generator box: a 50-high box at y 100
  // gives the generator 100 to 110 and moves the block top to 115, and a 100-high box gives 0 to
  // 20 and 30.
  const row rows[] = {{{100, 100, 140, 150}, {100, 115, 140, 150}, {100, 100, 140, 110}},
                      {{0, 0, 10, 20}, {0, 7, 10, 20}, {0, 0, 10, 5}},  // g = 5, gap = 2
                      {{0, 0, 50, 100}, {0, 30, 50, 100}, {0, 0, 50, 20}},
                      // Height 0: the new top edge lies below the bottom edge.
                      {{0, 10, 10, 10}, {0, 15, 10, 10}, {0, 10, 10, 15}}};
  for (const row& r : rows) {
    const auto [block, generator] = Mdl_equip_block::compute_activated_block_positions(r.box);
    EXPECT_EQ(corners(block), corners(r.block));
    EXPECT_EQ(corners(generator), corners(r.generator));
  }
  // A box whose bottom edge is max_int makes the computation raise Failure rather than wrap
  // around.
  EXPECT_THROW(Mdl_equip_block::compute_activated_block_positions(BE::explicit_position{0, max_int - 3, 10, max_int}), Failure);
}

TEST(ActionBoxes, TheAtomicPortIsCentredAboveTheBody) {
  const auto at = [](std::vector<BE::explicit_position> boxes) {
    std::vector<S::split_block> blocks;
    for (const auto& p : boxes) {
      // The body is reached through explicit_block_body, so it is copied out, given the box and
      // assigned back instead of edited in place.
      blocks.push_back(Mdl_make_block::new_split_block<S::split_link>(std::nullopt, name("x"), {}));
      IE::explicit_block_body body = *blocks.back().explicit_block_body;
      body.explicit_block_all_bindings.explicit_block_graphical.explicit_block_position = p;
      blocks.back().explicit_block_body = std::move(body);
    }
    return corners(Mdl_action::compute_atomic_port_position(blocks));
  };
  // The boxes span x 0 to 101 and start at y 30: the 20 by 20 port is centred at x 50 and its top
  // lies 40 above 30. With no blocks the port is centred on x 0 with its top at -40.
  EXPECT_EQ(at({{0, 30, 50, 60}, {60, 50, 101, 80}}), corner4(40, -10, 60, 10));
  EXPECT_EQ(at({}), corner4(-10, -40, 10, -20));
}

TEST_F(ActionPass, AnEnabledSubSystemGetsItsGeneratorLinksAndInputPort) {
  const block enable = port_block("Enable", block_type::EnablePort, {{"ShowOutputPort", "off"}});
  const line_system body = system_of({inport("In1", 0), inport("In2", 100), enable});
  // S has two data inputs; the line from A targets its enable port, not a numbered one.
  const line_system root =
      system_of({block_of("A").ports(1, 1), block_of("S").ports(2, 1).position({0, 0, 50, 100}).sub_system(
                                                body, IE::Sub_system_activated<line>{IE::Sub_system_enabled<line>{enable}})},
                {directed_line(end("A", 1), end("S", Mdl_ast::Port_enable{}))});
  const A::action_system r = action(root);
  // The generator comes just before its sub-system, and the root's blocks come out reversed.
  EXPECT_EQ(block_names(r), (strings{"Enable_S", "S", "A"}));
  // A's enable line now ends at the generator's input 1; the generator drives S through an event
  // link into S:1 and a data link into the new third input S:3.
  EXPECT_EQ(links_of(r), (strings{"event Enable_S:1 -> S:1", "Enable_S:1 -> S:3", "A:1 -> Enable_S:1"}));
  EXPECT_EQ(link_name(r.explicit_system_lines[1]), "Link from Enable_S to S");
  EXPECT_EQ(link_name(r.explicit_system_lines[0]), "Link from Enable_S to S");
  EXPECT_EQ(r.explicit_system_lines[1].split_link_font, Mdl_make_block::synthetic_block_font);

  const auto& s = block_named(r, "S");
  // S gains one regular input for the enable signal, and its top moves from 0 to 30 to leave room
  // for the generator strip, as in the third row of the box test.
  EXPECT_EQ(regular_counts(s), counts(3, 1));
  EXPECT_EQ(corners(box_of(s)), corner4(0, 30, 50, 100));
  // Once equipped, the sub-system is no longer activated: its activation is rewritten to plain.
  EXPECT_TRUE(std::holds_alternative<IE::Sub_system_plain<AL>>(test::ebss_of(s).explicit_block_sub_system_activation));
  const auto& g = block_named(r, "Enable_S");
  EXPECT_EQ(source_type_of(g), "EnableEventGen");
  EXPECT_EQ(regular_counts(g), counts(1, 1));
  EXPECT_EQ(corners(box_of(g)), corner4(0, 0, 50, 20));
  EXPECT_TRUE(g.explicit_block_body->explicit_block_all_bindings.explicit_block_graphical.explicit_block_mirror);
  // The generator takes its parameters from the enable port block.
  EXPECT_EQ(parameter(g, "ShowOutputPort"), DB::deep_value(DB::Deep_string{"off"}));

  // AtomicPort went in first; the body's own pass then reversed its blocks.
  const A::action_system& inside = body_of(s);
  EXPECT_EQ(block_names(inside), (strings{"Enable", "In2", "In1", "AtomicPort"}));
  EXPECT_EQ(source_type_of(inside.explicit_system_blocks[3]), "Atomic_port");
  // Inside, In1, In2 and Enable span x 0 to 110 from y 30, so the port is centred at x 55 with its
  // top at -10.
  EXPECT_EQ(corners(box_of(inside.explicit_system_blocks[3])), corner4(45, -10, 65, 10));
  const auto& in = block_named(inside, "Enable");
  // The enable port block became an inport carrying the new input number 3, and its table holds
  // just Port and PortDimensions; ShowOutputPort is gone.
  EXPECT_EQ(std::get<IE::Explicit_block_regular<AL>>(in.explicit_block_desc).desc.explicit_simple_block_type,
            block_type::Inport);
  EXPECT_EQ(parameter(in, "Port"), DB::deep_value(DB::Deep_int{"3"}));
  EXPECT_EQ(parameter(in, "PortDimensions"), DB::deep_value(DB::Deep_int{"-1"}));
  EXPECT_EQ(parameters_of(in)->length(), 2u);
  // The pass wrote no warning.
  EXPECT_EQ(err, "");
}

TEST_F(ActionPass, ATriggeredAndEnabledSubSystemPassesTwoSignals) {
  const block trigger = port_block("Trigger", block_type::TriggerPort, {{"X", "t"}, {"TriggerType", "rising"}});
  const block enable = port_block("Enable", block_type::EnablePort, {{"X", "e"}, {"E", "1"}});
  // T has one data input, so the trigger and enable signals become its inputs 2 and 3.
  const activation te = IE::Sub_system_activated<line>{
      IE::Sub_system_triggered_and_enabled<line>{{IE::explicit_trigger_type::Trigger_rising, trigger}, enable}};
  const line_system root = system_of({block_of("A").ports(1, 1), block_of("B").ports(1, 1),
                                      block_of("T").ports(1, 1).sub_system(system_of({inport("In1", 0), trigger, enable}), te)},
                                     {directed_line(end("A", 1), end("T", Mdl_ast::Port_trigger{})),
                                      directed_line(end("B", 1), end("T", Mdl_ast::Port_enable{}))});
  const A::action_system r = action(root);
  const std::string g = "EnableAndTrigger(TriggerRising)_T";
  // The trigger line from A feeds generator input 1 and the enable line from B input 2; generator
  // outputs 1 and 2 feed T:2 and T:3 in the same order.
  EXPECT_EQ(links_of(r), (strings{"event " + g + ":1 -> T:1", g + ":1 -> T:2", g + ":2 -> T:3", "B:1 -> " + g + ":2",
                                  "A:1 -> " + g + ":1"}));
  const auto& generator = block_named(r, g);
  EXPECT_EQ(source_type_of(generator), "Trigger and Enable rising");
  EXPECT_EQ(regular_counts(generator), counts(2, 2));
  // A copy of the enable port's table under the trigger port's bindings.
  EXPECT_EQ(parameter(generator, "X"), DB::deep_value(DB::Deep_string{"t"}));
  EXPECT_EQ(parameter(generator, "E"), DB::deep_value(DB::Deep_string{"1"}));
  // Building the generator's table did not write TriggerType into the enable port's own table.
  EXPECT_FALSE(parameters_of(enable)->mem(Ident::ident{"TriggerType"}));
  const A::action_system& inside = body_of(block_named(r, "T"));
  // Inside T, the trigger port is numbered 2 and the enable port 3, matching the generator
  // outputs.
  EXPECT_EQ(parameter(block_named(inside, "Trigger"), "Port"), DB::deep_value(DB::Deep_int{"2"}));
  EXPECT_EQ(parameter(block_named(inside, "Enable"), "Port"), DB::deep_value(DB::Deep_int{"3"}));
  EXPECT_EQ(regular_counts(block_named(r, "T")), counts(3, 1));
}

TEST_F(ActionPass, AnIfActionSubSystemLosesItsActionPortAndGetsOnlyTheEventLink) {
  const block act = port_block("Action", block_type::ActionPort);
  const activation a = IE::Sub_system_activated<line>{IE::Sub_system_if_action<line>{IE::explicit_action_type::Action_then, act}};
  const line_system root = system_of({block_of("C").ports(0, 1), block_of("I").ports(1, 1).sub_system(system_of({inport("In1", 0), act}), a)},
                                     {directed_line(end("C", 1), end("I", Mdl_ast::Port_ifaction{}))});
  const A::action_system r = action(root);
  const std::string g = "IfAction(ActionThen)_I";
  EXPECT_EQ(links_of(r), (strings{"event " + g + ":1 -> I:1", "C:1 -> " + g + ":1"}));
  EXPECT_EQ(regular_counts(block_named(r, g)), counts(1, 0));
  EXPECT_EQ(regular_counts(block_named(r, "I")), counts(1, 1));
  // The Action port block is gone from the body, while enable and trigger port blocks stay.
  EXPECT_EQ(block_names(body_of(block_named(r, "I"))), (strings{"In1", "AtomicPort"}));
}

TEST_F(ActionPass, AnAtomicUnitGetsASampleGeneratorWithItsSampleTime) {
  const activation a = IE::Sub_system_activated<line>{IE::Sub_system_plain_atomic_unit<line>{DB::Deep_float{"0.1"}}};
  const A::action_system r = action(system_of({block_of("A").ports(2, 1).sub_system(system_of({}), a)}));
  // The generator name embeds the sample time text.
  EXPECT_EQ(block_names(r), (strings{"Sample(0.1)_A", "A"}));
  EXPECT_EQ(links_of(r), (strings{"event Sample(0.1)_A:1 -> A:1"}));
  const auto& g = block_named(r, "Sample(0.1)_A");
  EXPECT_EQ(source_type_of(g), "AtomicEventGen");
  // A sample generator has no regular ports and no incoming line; its only parameter is the sample
  // time.
  EXPECT_EQ(regular_counts(g), counts(0, 0));
  EXPECT_EQ(parameters_of(g)->length(), 1u);
  EXPECT_EQ(parameter(g, "SystemSampleTime"), DB::deep_value(DB::Deep_float{"0.1"}));
  // A keeps its port counts, since no signal is added to it.
  EXPECT_EQ(regular_counts(block_named(r, "A")), counts(2, 1));
  // The empty body's AtomicPort is centred on 0.
  EXPECT_EQ(block_names(body_of(block_named(r, "A"))), (strings{"AtomicPort"}));
  EXPECT_EQ(corners(box_of(body_of(block_named(r, "A")).explicit_system_blocks[0])), corner4(-10, -40, 10, -20));
}

TEST_F(ActionPass, NestedActivatedSubSystemsAreEquippedInTheirOwnBodies) {
  const block trigger = port_block("Trigger", block_type::TriggerPort);
  const block enable = port_block("Enable", block_type::EnablePort);
  // The inner T sits in S's body and is triggered on the falling edge by In1.
  const block inner = block_of("T").ports(1, 1).sub_system(
      system_of({trigger}), IE::Sub_system_activated<line>{IE::Sub_system_triggered<line>{IE::explicit_trigger_type::Trigger_falling, trigger}});
  const line_system outer_body =
      system_of({inport("In1", 0), inner, enable}, {directed_line(end("In1", 1), end("T", Mdl_ast::Port_trigger{}))});
  const A::action_system r = action(
      system_of({block_of("S").ports(1, 1).sub_system(outer_body, IE::Sub_system_activated<line>{IE::Sub_system_enabled<line>{enable}})}));
  EXPECT_EQ(block_names(r), (strings{"Enable_S", "S"}));
  const A::action_system& s = body_of(block_named(r, "S"));
  const std::string g = "Trigger(TriggerFalling)_T";
  // S's body is equipped on its own: T's generator stands before T, the reversed blocks follow,
  // and the AtomicPort stays last.
  EXPECT_EQ(block_names(s), (strings{"Enable", g, "T", "In1", "AtomicPort"}));
  // In1's trigger line is rerouted into the generator, which feeds T:2 as T's new data input.
  EXPECT_EQ(links_of(s), (strings{"event " + g + ":1 -> T:1", g + ":1 -> T:2", "In1:1 -> " + g + ":1"}));
  EXPECT_EQ(source_type_of(block_named(s, g)), "Trigger falling");
  const auto& t = block_named(s, "T");
  EXPECT_TRUE(std::holds_alternative<IE::Sub_system_plain<AL>>(test::ebss_of(t).explicit_block_sub_system_activation));
  // The trigger port block stays in T's body, next to the AtomicPort.
  EXPECT_EQ(block_names(body_of(t)), (strings{"Trigger", "AtomicPort"}));
}

TEST_F(ActionPass, BlocksAreCollectedInReverseEachGeneratorBeforeItsBlock) {
  using SA = IE::simple_block_activation;
  // Plain blocks flagged enabled or if-action get generators too; x2 and the S-function F get
  // none.
  const line_system root = system_of({block_of("x1").ports(1, 1).activated(SA::Simple_block_enabled), block_of("x2").ports(1, 1),
                                      block_of("x3").ports(1, 1).activated(SA::Simple_block_if_action),
                                      block_of("F").s_function().ports(1, 1)});
  const A::action_system r = action(root);
  // Blocks come out reversed and each generator lands directly before its block; an if-action flag
  // with no action type yields ActionUnset.
  EXPECT_EQ(block_names(r), (strings{"F", "IfAction(ActionUnset)_x3", "x3", "x2", "Enable_x1", "x1"}));
  // The groups of new links follow the block order.
  EXPECT_EQ(links_of(r), (strings{"event Enable_x1:1 -> x1:1", "Enable_x1:1 -> x1:2", "event IfAction(ActionUnset)_x3:1 -> x3:1"}));
  // The simple-block generator holds the shared no_parameters table itself, by address, not just
  // an equal empty copy.
  EXPECT_EQ(parameters_of(block_named(r, "Enable_x1")), Mdl_make_block::no_parameters);
  EXPECT_EQ(&*parameters_of(block_named(r, "Enable_x1")), &*Mdl_make_block::no_parameters);
}

TEST_F(ActionPass, ATriggeredReferenceBlockGetsARisingGeneratorAndTheWarning) {
  // The warning text as the configuration fixture captures it in err.
  const std::string warning =
      "quillon warning:\n  Cannot translate 'rising edge', 'function call', or 'unset'\ntrigger types. Using rising "
      "trigger type instead.\n";
  // A triggered reference block has no trigger type, so the pass falls back to a rising generator.
  const line_system root = system_of({block_of("R").reference("Lib", "lib/R").ports(1, 1).activated(IE::simple_block_activation::Simple_block_triggered)});
  const A::action_system r = action(root);
  EXPECT_EQ(block_names(r), (strings{"Trigger(TriggerUnset)_R", "R"}));
  EXPECT_EQ(source_type_of(block_named(r, "Trigger(TriggerUnset)_R")), "Trigger rising");
  EXPECT_EQ(err, warning);
  // Clearing err and turning warnings off shows that the same run then writes nothing.
  err.clear();
  Configuration::set_no_warnings();
  action(root);
  EXPECT_EQ(err, "");
}

TEST_F(ActionPass, ALineIntoABlockWithoutGeneratorIsRefused) {
  S::split_system s;
  // B is a plain block with no activation, so it gets no generator; A is not even among the
  // blocks.
  s.explicit_system_blocks = {Mdl_make_block::new_split_block<S::split_link>(std::nullopt, name("B"), {})};
  s.explicit_system_lines = {S::split_link{
      std::nullopt, helvetica(), std::nullopt, std::nullopt,
      S::Split_directed_link_desc{{{name("A"), number(1)},
                                   {name("B"), S::Split_activation_connector_desc{S::activation_connector_desc::Enable_port}}}}}};
  // The line into B's enable port has no generator to be rerouted to, and the pass stops with this
  // message.
  EXPECT_EQ(test::error_of([&] { Mdl_action::make_action_system(s); }),
            "failed to find event generator block associated with block of action \"B\"");
}

TEST_F(ActionPass, ASampleTimeThatIsNoTextIsRefusedWhenTheNameIsBuilt) {
  // The sample time is a deep vector rather than a number or text.
  const activation a = IE::Sub_system_activated<line>{
      IE::Sub_system_plain_atomic_unit<line>{Box<DB::Deep_vector>(DB::Deep_vector{{}})}};
  const std::string message = test::error_of([&] { action(system_of({block_of("A").sub_system(system_of({}), a)})); });
  // Only part of the message is checked; the full text is printed when it is missing.
  EXPECT_NE(message.find("Wrong deep value for sample time event generator"), std::string::npos) << message;
}

TEST_F(ActionPass, SubSystemsNestedAThousandLevelsDeepGoThrough) {
  const activation a = IE::Sub_system_activated<line>{IE::Sub_system_plain_atomic_unit<line>{DB::Deep_int{"1"}}};
  line_system s = system_of({block_of("G").ports(1, 1)});
  // Each round wraps the previous system as the body of a new sample-timed S, moving it rather
  // than copying the levels built so far.
  for (int i = 0; i < 1000; ++i) s = system_of({block_of("S").ports(1, 1).sub_system(std::move(s), a)});
  A::action_system r = action(s);
  int depth = 0;
  const A::action_system* at = &r;
  // Every body but the root's also holds its AtomicPort, last.
  while (at->explicit_system_blocks.size() >= 2 && block_names(*at)[1] == "S") {
    // At each level the generator is first and S second; the loop stops at the innermost body,
    // whose second block is AtomicPort.
    EXPECT_EQ(block_names(*at)[0], "Sample(1)_S");
    at = &body_of(at->explicit_system_blocks[1]);
    ++depth;
  }
  // All 1000 levels were equipped.
  EXPECT_EQ(depth, 1000);
  EXPECT_EQ(block_names(*at), (strings{"G", "AtomicPort"}));
}

}  // namespace
}  // namespace quillon::test::action_pass_test
