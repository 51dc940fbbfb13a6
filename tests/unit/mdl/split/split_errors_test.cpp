// The split pass's refusals, each with its exact "Mdl_split: ..." message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "../explicit/explicit_model_builders.hpp"
#include "../explicit/explicit_pass1_errors.hpp"
#include "mdl/split/mdl_split.hpp"

namespace quillon::test::split_errors_test {
namespace {
using namespace quillon::test::explicit_model;
using test::error_of;

using SplitErrors = test::ConfigurationTest;

// Runs the split pass over a table of hand-built systems, each breaking one rule, and compares the
// exact message error_of returns for the call. gain makes a one-in one-out block, port_block makes
// an Inport-style block whose Port parameter can be left out, and connection_branch makes a bare
// connection branch. Each row is split on its own, so one failing row does not hide the others.
block gain(const std::string& n) { return block_of(n).ports(1, 1); }
// Passing nullopt as port omits the Port parameter entirely, which the rows about a missing Port
// value rely on; the block always has no inputs and one output.
block port_block(const std::string& n, block_type t, std::optional<std::string> port) {
  block_builder b = block_of(n).regular(t).ports(0, 1);
  if (port) b.param("Port", DB::Deep_int{*port});
  return b;
}
// A connection branch with only its source and destination sides set; hung under a directed line
// it provokes the refusal of connection branches.
DB::deep_branch connection_branch() {
  return Box<DB::Deep_branch_connection>(DB::Deep_branch_connection{
      {DB::deep_connection_type_side::Deep_side_src, DB::deep_connection_type_side::Deep_side_dst}, {}});
}

TEST_F(SplitErrors, EachRefusalNamesItsCase) {
  using A = IE::simple_block_activation;
  // Each row pairs a system with the one message its split must raise.
  struct row {
    line_system model;
    std::string message;
  };
  // both has a target B and also a sub-branch to C, the combination the pass refuses for explicit
  // branches.
  branch_builder both = branch_to("B", 1);
  both.body.deep_branch_branches = {branch_to("C", 1)};
  // Rows cover activation ports on blocks without them, unknown line ends, duplicated names (also
  // inside a sub-system), inport shadows, bad port kinds on either end, and malformed branches. In
  // the third row the sub-system is an atomic unit, yet the message still calls it a Plain
  // sub-system. In the In0 row the shadow points at an existing port 1, so only In0's missing Port
  // value is reported.
  const row rows[] = {
      {system_of({gain("A"), gain("B")}, {directed_line(end("A", 1), end("B", Mdl_ast::Port_enable{}))}),
       "Mdl_split: attempt to get activation port Enable_port from a block that is a Plain reference"},
      {system_of({gain("A"), block_of("B").sub_system(system_of({}))}, {directed_line(end("A", 1), end("B", Mdl_ast::Port_trigger{}))}),
       "Mdl_split: attempt to get activation port Trigger_port from a block that is a Plain sub-system"},
      {system_of({gain("A"), block_of("B").sub_system(system_of({}), IE::Sub_system_activated<line>{IE::Sub_system_plain_atomic_unit<line>{DB::Deep_int{"1"}}})},
                 {directed_line(end("A", 1), end("B", Mdl_ast::Port_ifaction{}))}),
       "Mdl_split: attempt to get activation port If_action_port from a block that is a Plain sub-system"},
      {system_of({gain("A"), block_of("B").ports(1, 1).activated(A::Simple_block_enabled)},
                 {directed_line(end("A", 1), end("B", Mdl_ast::Port_trigger{}))}),
       "Mdl_split: activation port Trigger_port requested from block B, whose activation offers no such port"},
      {system_of({gain("A"), block_of("F").s_function()}, {directed_line(end("A", 1), end("F", Mdl_ast::Port_enable{}))}),
       "Mdl_split: activation port Enable_port requested from S-function block F"},
      {system_of({gain("A")}, {directed_line(end("A", 1), end("Z", Mdl_ast::Port_trigger{}))}),
       "Mdl_split: line target Z is not a block of this system"},
      {system_of({gain("A")}, {directed_line(end("Z", Mdl_ast::Port_state{}), end("A", 1))}),
       "Mdl_split: line source Z is not a block of this system"},
      {system_of({gain("G"), gain("G")}), "Mdl_split: duplicated block G in sub-system"},
      {system_of({block_of("S").sub_system(system_of({gain("G"), gain("G")}))}), "Mdl_split: duplicated block G in sub-system"},
      {system_of({port_block("In1", block_type::Inport, "1"), port_block("Sh", block_type::InportShadow, "2")}),
       "Mdl_split: Inportshadow block Sh contains reference to non existent InputPort block with port number 2"},
      {system_of({port_block("In1", block_type::Inport, "1"), port_block("Sh", block_type::InportShadow, std::nullopt)}),
       "Mdl_split: No Port value in Inport (shadow) Sh block bindings"},
      {system_of({port_block("In0", block_type::Inport, std::nullopt), port_block("In1", block_type::Inport, "1"),
                  port_block("Sh", block_type::InportShadow, "1")}),
       "Mdl_split: No Port value in Inport (shadow) In0 block bindings"},
      {system_of({gain("A"), gain("B")}, {directed_line(end("A", 1), end("B", Mdl_ast::Port_state{}))}),
       "Mdl_split: Line destination can not be a State port"},
      {system_of({gain("A"), gain("B")}, {directed_line(end("A", 1), end("B", Mdl_ast::Port_lconn{number(1)}))}),
       "Mdl_split: Line connection as link connector"},
      {system_of({gain("A"), gain("B")}, {directed_line(end("A", Mdl_ast::Port_trigger{}), end("B", 1))}),
       "Mdl_split: Event activation port in source port."},
      {system_of({gain("A"), gain("B")}, {directed_line(end("A", Mdl_ast::Port_rconn{number(1)}), end("B", 1))}),
       "Mdl_split: Connection line port in source port."},
      {system_of({gain("A")}, {directed_line(end("A", 1), std::nullopt).branches({connection_branch()})}),
       "Mdl_split: Directed lines cannot lead to connection branches"},
      {system_of({gain("A"), gain("B")}, {directed_line(end("A", 1), std::nullopt).branches({branch_to("B", 1).from("Q", 1)})}),
       "Mdl_split: explicit branch with a source connector (\"Q\")"},
      {system_of({gain("A"), gain("B"), gain("C")}, {directed_line(end("A", 1), std::nullopt).branches({both})}),
       "Mdl_split: explicit branch with both target (\"B\") and branches"},
      {system_of({gain("P"), gain("Q")},
                 {connection_line(at("P", right(1)), split_into({target_branch(at("Q", left(1)), absolute(1, 2))}))}),
       "Mdl_split: connection branch joined to _C_S_p_l_i_t_0 towards its target has an absolute start point"},
  };
  // EXPECT_EQ rather than an assertion, so every row's message is checked even after a mismatch.
  for (const row& r : rows) EXPECT_EQ(error_of([&] { Mdl_split::make_split_system(r.model); }), r.message);
}

}  // namespace
}  // namespace quillon::test::split_errors_test
