// The rename pass on hand-built action systems: connection ends with their block's counts and
// side, PMIOPort sides and the flip, MATLAB Function parameters added in place, Stateflow and
// sub-system blocks, and the order of its refusals.
#include "mdl/action/mdl_rename.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "../explicit/explicit_model_builders.hpp"
#include "../explicit/explicit_pass1_errors.hpp"
#include "action_links.hpp"
#include "basics/format.hpp"
#include "mdl/action/mdl_action_ast_print.hpp"
#include "mdl/action/mdl_explicit_block_utils.hpp"

namespace quillon::test::rename_pass_test {
namespace {
using namespace quillon::test::explicit_model;
using test::block_named;
using test::error_of;
namespace A = Mdl_action_ast;
namespace R = Mdl_rename_ast;
namespace U = Mdl_explicit_block_utils;
using AL = A::action_link;
using RL = R::rename_link;

using RenamePass = test::ConfigurationTest;

// The built block becomes an action block whose links are of type AL.
A::action_block simple(const block& b) { return U::relink_simple_block<AL>(b); }
// The sub-system shape has one input and one output. Its description carries the activation, the
// body, treat-as-atomic set to true, and sample time 2; the retyping test checks these values
// after the pass.
A::action_block sub_system(const std::string& n, A::action_system body,
                           IE::explicit_sub_system_activation<AL> a = IE::Sub_system_plain<AL>{}) {
  const block shape = block_of(n).ports(1, 1);
  return U::with_block_desc<AL>(shape, IE::Explicit_block_sub_system<AL>{IE::explicit_block_sub_system_desc<AL>{
                                           std::move(a), std::move(body), true, DB::deep_value(DB::Deep_int{"2"})}});
}
// Every system built here is named S, including the bodies nested inside sub-systems.
A::action_system system(std::vector<A::action_block> blocks, std::vector<AL> links = {}) {
  A::action_system s;
  s.explicit_system_name = name("S");
  s.explicit_system_blocks = std::move(blocks);
  s.explicit_system_lines = std::move(links);
  return s;
}
// The connection link has no name, labels or points. Its source is block a with descriptor da, and
// its destination is block b with descriptor db.
AL connection(const std::string& a, IE::explicit_connection_connector_desc da, const std::string& b,
              IE::explicit_connection_connector_desc db) {
  return AL{std::nullopt, helvetica(), std::nullopt, std::nullopt,
            A::Action_connection_link{{{name(a), std::move(da)}, {name(b), std::move(db)}}}};
}
// The PMIOPort has no regular ports. Side is bound only when a value is given, so std::nullopt
// produces the missing-parameter refusal.
block pmioport(const std::string& n, std::optional<DB::deep_value> side) {
  block_builder b = block_of(n).regular(block_type::PMIOPort).ports(0, 0);
  if (side) b.param("Side", *side);
  return b;
}
// Three inputs and no outputs make this block's ends print with counts {3,0,...}.
block three_inputs(const std::string& n) { return block_of(n).ports(3, 0); }

const BE::explicit_ports_description& ports_of(const R::rename_block& b) {
  return b.explicit_block_body->explicit_block_all_bindings.explicit_block_graphical.explicit_block_ports_description;
}
bool mirror_of(const R::rename_block& b) {
  return b.explicit_block_body->explicit_block_all_bindings.explicit_block_graphical.explicit_block_mirror;
}
// "L{nin,nout,port}" or "R{...}".
std::string end_text(const R::rename_connection_connector& e) {
  const auto text = [](char side, const R::connection_port_info& i) {
    return Format::sprintf("%c{%d,%d,%d}", side, i.connector_block_nin.to_int(), i.connector_block_nout.to_int(),
                           Ast_types::int_of_mdl_port_number(i.connection_port_value.number));
  };
  // Any end that is not a left connector is read as a right one. std::get throws
  // std::bad_variant_access if it holds another alternative.
  if (const auto* l = std::get_if<R::Rename_left_connector>(&e.explicit_connector_port_desc))
    return e.explicit_connector_port_block.name + ":" + text('L', l->info);
  return e.explicit_connector_port_block.name + ":" +
         text('R', std::get<R::Rename_right_connector>(e.explicit_connector_port_desc).info);
}
// Each line is assumed to be a connection link. Any other kind makes std::get throw, so this
// helper suits only systems built from connection() links.
std::vector<std::string> connection_ends(const R::rename_system& s) {
  std::vector<std::string> r;
  for (const RL& l : s.explicit_system_lines) {
    const auto& c = std::get<R::Rename_connection_link>(l.split_link_desc).connectors;
    r.push_back(end_text(c.split_link_src) + " -> " + end_text(c.split_link_dst));
  }
  return r;
}

// P's right(1) end comes out as L{0,0,1}. B's left(2) end keeps its side and carries B's counts 3
// and 0. P gains one implicit input and no implicit output, and it is mirrored.
TEST_F(RenamePass, ARightSidedPMIOPortIsFlippedAndItsEndsBecomeLeftEnds) {
  const A::action_system s = system({simple(pmioport("P", DB::Deep_string{"Right"})), simple(three_inputs("B"))},
                                    {connection("P", right(1), "B", left(2))});
  const R::rename_system r = Mdl_rename::make_rename_system(s);
  EXPECT_EQ(connection_ends(r), std::vector<std::string>{"P:L{0,0,1} -> B:L{3,0,2}"});
  const auto& p = block_named(r, "P");
  EXPECT_EQ(ports_of(p).number_of_implicit_ports.port_niin.to_int(), 1);
  EXPECT_EQ(ports_of(p).number_of_implicit_ports.port_niout.to_int(), 0);
  EXPECT_TRUE(mirror_of(p));
}

// With Side "Left" nothing is flipped: B's right(2) end stays R{3,0,2}, P has no implicit inputs,
// and its mirror stays false.
TEST_F(RenamePass, ALeftSidedPMIOPortIsUnchangedAndItsEndsKeepTheirSides) {
  const A::action_system s = system({simple(pmioport("P", DB::Deep_string{"Left"})), simple(three_inputs("B"))},
                                    {connection("P", left(1), "B", right(2))});
  const R::rename_system r = Mdl_rename::make_rename_system(s);
  EXPECT_EQ(connection_ends(r), std::vector<std::string>{"P:L{0,0,1} -> B:R{3,0,2}"});
  EXPECT_EQ(ports_of(block_named(r, "P")).number_of_implicit_ports.port_niin.to_int(), 0);
  EXPECT_FALSE(mirror_of(block_named(r, "P")));
}

// The rows cover several cases. The Side value is matched case-sensitively, so "right" is refused.
// An integer Side gives the inheritance message. Once P is flipped, B's connection at P's left end
// is refused as an Lconn connection. An end naming the unknown block Z is refused. Duplicate names
// inside a sub-system body are refused.
TEST_F(RenamePass, EachRefusalNamesItsCase) {
  const auto nested_dup = system({sub_system("Sub", system({simple(block_of("X")), simple(block_of("X"))}))});
  struct row {
    A::action_system model;
    std::string message;
  };
  const row rows[] = {
      {system({simple(pmioport("P", std::nullopt))}), "missing parameter Side in block P"},
      {system({simple(pmioport("P", DB::Deep_string{"right"}))}), "Unexpected port side 'right'"},
      {system({simple(pmioport("P", DB::Deep_int{"1"}))}),
       "Inheritance: Unknown string for Port parameter Side should contain a string value"},
      {system({simple(pmioport("P", DB::Deep_string{"Right"})), simple(three_inputs("B"))},
              {connection("B", right(1), "P", left(1))}),
       "during rename phase, PMIOPort block P has an Lconn connection"},
      {system({simple(three_inputs("B"))}, {connection("B", right(1), "Z", left(1))}),
       "during rename phase,\n  connection link end names block Z, which is not in this system"},
      {nested_dup, "during rename phase, duplicated block X in sub-system"},
      // The sub-system's blocks are converted before its names are checked.
      {system({sub_system("Sub", system({simple(block_of("X")), simple(block_of("X")), simple(pmioport("P", std::nullopt))}))}),
       "missing parameter Side in block P"},
  };
  // Each row runs on its own, and the message is compared exactly, including the line break and
  // indent in the unknown-block text.
  for (const row& r : rows) EXPECT_EQ(error_of([&] { Mdl_rename::make_rename_system(r.model); }), r.message);
}

IE::explicit_matlab_function_argument input(const std::string& n, const std::string& size) {
  // The size is kept as text and later appears as an expression among the argument sizes.
  return IE::Explicit_matlab_function_input{{name(n), Ast_types::Mdl_text{size}}};
}
IE::explicit_matlab_function_argument parameter(const std::string& n, const std::string& size, std::int64_t index) {
  // index is the parameter's position among the function's parameters, which is separate from its
  // place in the argument list.
  return IE::Explicit_matlab_function_parameter{{name(n), Ast_types::Mdl_text{size}, index}};
}
// The block is a MATLAB Function named f with the script "y = f(u)", given the enabled activation
// of a simple block.
A::action_block matlab_function(const block& shape, IE::explicit_matlab_function_arguments args,
                                IE::explicit_matlab_function_returns rets) {
  IE::explicit_matlab_function_desc d{name("f"), DB::Deep_source_code{Ast_types::Mdl_text{"y = f(u)"}}, std::move(args),
                                      std::move(rets)};
  return U::with_block_desc<AL>(shape, IE::Explicit_block_s_function<AL>{
                                           {IE::Explicit_matlab_function{std::move(d)},
                                            IE::Simple_block_activated{IE::simple_block_activation::Simple_block_enabled}}});
}
DB::deep_value value(const block& b, const std::string& id) {
  // The -> assumes the block has a parameter table. find looks the binding up by name in that
  // table.
  return b.explicit_block_body->explicit_block_all_bindings.explicit_block_parameters->find(Ident::ident{id}).bound_value;
}
DB::deep_value vector_of(std::vector<DB::deep_value> v) { return Box<DB::Deep_vector>(DB::Deep_vector{std::move(v)}); }
DB::deep_value expression(const std::string& t) { return DB::Deep_expression{Ast_types::Mdl_text{t}}; }

TEST_F(RenamePass, AMatlabFunctionGetsItsSixParametersInPlace) {
  const block shape = block_of("M").ports(2, 1);
  // The arguments are u (input), k (parameter 0) and v (input). So the inputs sit at argument
  // positions 0 and 2, the parameter sits at position 1, and all three sizes are kept in argument
  // order.
  const A::action_block m = matlab_function(shape, IE::explicit_matlab_function_arguments{input("u", "1"), parameter("k", "2", 0), input("v", "3")},
                                            IE::explicit_matlab_function_returns{IE::Explicit_matlab_function_output{{name("y"), Ast_types::Mdl_text{"4"}}}});
  const R::rename_system r = Mdl_rename::make_rename_system(system({m}));
  // Added to the shared table: the block it was made from sees them too.
  EXPECT_EQ(value(shape, "matlab_function_name"), DB::deep_value(DB::Deep_ident{Ident::ident{"f"}}));
  EXPECT_EQ(value(shape, "matlab_function_script"),
            DB::deep_value(DB::Deep_code{Ast_types::Mdl_code{Ast_types::Mdl_text{"y = f(u)"}}}));
  EXPECT_EQ(value(shape, "block_input_offsets"), vector_of({DB::Deep_int{"0"}, DB::Deep_int{"2"}}));
  EXPECT_EQ(value(shape, "block_parameter_offsets"), vector_of({DB::Deep_int{"1"}}));
  EXPECT_EQ(value(shape, "block_argument_sizes"), vector_of({expression("1"), expression("2"), expression("3")}));
  EXPECT_EQ(value(shape, "block_return_sizes"), vector_of({expression("4")}));
  // The converted block is a reference block with source type Matlab_Function, and it keeps its
  // activated activation.
  const auto& d = std::get<IE::Explicit_block_reference<RL>>(r.explicit_system_blocks[0].explicit_block_desc).desc;
  EXPECT_EQ(d.explicit_simple_block_type.deep_block_source_type.name, "Matlab_Function");
  EXPECT_TRUE(std::holds_alternative<IE::Simple_block_activated>(d.explicit_simple_block_activation));
}

TEST_F(RenamePass, AMatlabFunctionWithoutArgumentsGetsEmptyVectors) {
  const block shape = block_of("M");
  // With no arguments and no returns, the pass still adds all four offset and size vectors, each
  // of them empty.
  Mdl_rename::make_rename_system(system({matlab_function(shape, {}, {})}));
  for (const char* id : {"block_input_offsets", "block_parameter_offsets", "block_argument_sizes", "block_return_sizes"})
    EXPECT_EQ(value(shape, id), vector_of({})) << id;
}

TEST_F(RenamePass, ParameterIndexesMustBeExactlyZeroToNMinusOne) {
  // Indexes must cover 0 to n-1 with no gaps or repeats. For {0,0}, index 1 is never found; for
  // {1}, index 0 is never found. The order {1,0} is accepted, which the empty message shows.
  const std::pair<std::vector<std::int64_t>, std::string> rows[] = {
      {{0, 0}, "during rename phase, Cannot find parameter index 1"},
      {{1}, "during rename phase, Cannot find parameter index 0"},
      {{1, 0}, ""}};
  for (const auto& [indexes, message] : rows) {
    IE::explicit_matlab_function_arguments args;
    for (std::int64_t k : indexes) args.push_back(parameter("p" + std::to_string(k), "1", k));
    EXPECT_EQ(error_of([&] { Mdl_rename::get_arguments_offsets(args); }), message);
  }
  IE::explicit_matlab_function_arguments swapped{parameter("a", "1", 1), parameter("b", "1", 0)};
  // For parameter index 0 and then index 1, .second gives that parameter's position in the
  // argument list. b (index 0) is at position 1 and a (index 1) is at position 0, which gives
  // {1,0}.
  EXPECT_EQ(Mdl_rename::get_arguments_offsets(swapped).second,
            (std::vector<DB::deep_value>{DB::Deep_int{"1"}, DB::Deep_int{"0"}}));
}

TEST_F(RenamePass, StateflowAndSubSystemBlocksAreRetypedAndLinksKeepTheirRecords) {
  const block shape = block_of("C").ports(1, 1);
  // The chart is an S-function of Stateflow kind with name "chart" and number 3, given the plain
  // simple activation.
  const A::action_block chart = U::with_block_desc<AL>(
      shape, IE::Explicit_block_s_function<AL>{{IE::Explicit_s_function_stateflow{{"chart"}, 3}, IE::Simple_block_plain{}}});
  const A::action_block enable = simple(block_of("E").regular(block_type::EnablePort));
  AL directed{name("n"), helvetica(), labels(1, 2), points({{3, 4}}),
              A::Action_directed_link{{{name("C"), number(1)}, {name("Sub"), number(2)}}}};
  AL event{std::nullopt, helvetica(), std::nullopt, std::nullopt,
           A::Action_event_link{{{name("C"), number(1)}, {name("Sub"), number(1)}}}};
  // The sub-system is enabled through E, and E is also the only block in its body.
  const A::action_system s = system(
      {chart, sub_system("Sub", system({enable}), IE::Sub_system_activated<AL>{IE::Sub_system_enabled<AL>{enable}})},
      {directed, event});
  const R::rename_system r = Mdl_rename::make_rename_system(s);
  const auto& c = std::get<IE::Explicit_block_reference<RL>>(block_named(r, "C").explicit_block_desc).desc;
  // The Stateflow S-function becomes a reference block whose source type is S_function_stateflow.
  EXPECT_EQ(c.explicit_simple_block_type.deep_block_source_type.name, "S_function_stateflow");
  const auto& sub = test::ebss_of(block_named(r, "Sub"));
  // The enabled activation comes out as plain, while the atomic flag, the sample time and the
  // body's single block E carry over.
  EXPECT_TRUE(std::holds_alternative<IE::Sub_system_plain<RL>>(sub.explicit_block_sub_system_activation));
  EXPECT_EQ(sub.explicit_block_sub_system_treat_as_atomic_unit, std::optional<bool>(true));
  EXPECT_EQ(sub.explicit_block_sub_system_sample_time, std::optional<DB::deep_value>(DB::Deep_int{"2"}));
  EXPECT_EQ(test::block_names(sub.explicit_block_sub_system_body), std::vector<std::string>{"E"});

  const RL& d = r.explicit_system_lines[0];
  EXPECT_EQ(d.split_link_name, directed.split_link_name);
  EXPECT_EQ(d.split_link_labels, directed.split_link_labels);
  EXPECT_EQ(d.split_link_points, directed.split_link_points);
  // Connectors from the two models have different types, so they are compared by their text under
  // the same action printer, which the generic lambda accepts for both.
  const auto print = [](const auto& c) { return Format::asprintf("%a", Mdl_action_ast_print::print_action_directed_connectors, c); };
  EXPECT_EQ(print(std::get<R::Rename_directed_link>(d.split_link_desc).connectors),
            print(std::get<A::Action_directed_link>(directed.split_link_desc).connectors));
  EXPECT_EQ(print(std::get<R::Rename_event_link>(r.explicit_system_lines[1].split_link_desc).connectors),
            print(std::get<A::Action_event_link>(event.split_link_desc).connectors));
}

TEST_F(RenamePass, SubSystemsNestedAThousandLevelsDeepGoThrough) {
  A::action_system s = system({simple(pmioport("P", DB::Deep_string{"Right"}))});
  // Each pass wraps the previous system as the only block, S, of a new sub-system, so the PMIOPort
  // ends up 1000 sub-systems deep.
  for (int i = 0; i < 1000; ++i) s = system({sub_system("S", std::move(s))});
  const R::rename_system r = Mdl_rename::make_rename_system(s);
  const R::rename_system* at = &r;
  int depth = 0;
  // The walk goes down while a level holds exactly one block named S. It stops at the innermost
  // level, which holds only P.
  for (; test::block_names(*at) == std::vector<std::string>{"S"}; ++depth) at = &test::body_of(at->explicit_system_blocks[0]);
  EXPECT_EQ(depth, 1000);
  // The innermost PMIOPort is flipped as well, which shows that the pass reached the bottom level.
  EXPECT_TRUE(mirror_of(block_named(*at, "P")));
}

}  // namespace
}  // namespace quillon::test::rename_pass_test
