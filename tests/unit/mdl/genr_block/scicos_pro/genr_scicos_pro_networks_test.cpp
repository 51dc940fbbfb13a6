// The kbr generators that build fixed networks: stop, PMIO ports, interval test and the others.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kbr_runner.hpp"

namespace quillon::test::kbr_networks {
namespace {

using B = Mdl_block_types::block_type;
using Side = Genr_block_types::pmio_port_side;

// Wraps the reference type for a library block, keyed by its mask name and library path. The paths
// keep their embedded newlines; the error heads below show them escaped as "\\n".
BE::explicit_block_type library(const char* name, const char* path) {
  return Genr_utils::simulink_block_reference_type(name, path);
}

// Renders one end of a connection link as tag id, side letter, port number and "[nin/nout]". For
// example, a right connector on port 1 of a block with no inputs or outputs under tag "block_tag"
// gives "block_tag:R1[0/0]".
std::string connector_text(const I::Hbti& tag, const I::connection_port& p) {
  const auto& desc = p.explicit_connector_port_desc;
  // The one test picks both the letter and the alternative to read. If the descriptor holds
  // neither connector, std::get on the right alternative throws std::bad_variant_access.
  const bool left = std::holds_alternative<Mdl_rename_ast::Rename_left_connector>(desc);
  const auto& info = left ? std::get<Mdl_rename_ast::Rename_left_connector>(desc).info
                          : std::get<Mdl_rename_ast::Rename_right_connector>(desc).info;
  return tag.id + ":" + (left ? "L" : "R") + std::to_string(info.connection_port_value.number.number.to_int()) + "[" +
         std::to_string(info.connector_block_nin.to_int()) + "/" + std::to_string(info.connector_block_nout.to_int()) +
         "]";
}

// The runner's dump, with connection links as "connect" lines: each instruction is dumped in turn
// after the ones before it, so the dump's counts and origins carry over.
lines net_dump(const I::code& code) {
  lines out;
  // Non-connection instructions seen so far, dumped again as a whole prefix each time.
  std::vector<I::instruction> before;
  // How many dump lines have already been copied to the output.
  std::size_t shown = 0;
  for (const I::instruction& i : Concat_list::list_of_clist(code)) {
    // Connection links are written directly and never join the prefix, so structure_dump does not
    // see them.
    if (const auto* c = std::get_if<I::Add_connection_link>(&i)) {
      out.push_back("connect " + connector_text(c->source.tag, c->source.port) + " " +
                    connector_text(c->destination.tag, c->destination.port));
      continue;
    }
    before.push_back(i);
    // The whole prefix is dumped again so tag counts and positions match a single dump of the same
    // instructions.
    const lines all = structure_dump(Concat_list::list(before), {.floats = true, .diagrams = true});
    // Only the lines past those already copied are appended. This relies on a longer prefix's dump
    // starting with the shorter one's, and it places each "connect" line between the lines of the
    // instructions around it.
    for (std::size_t n = shown; n < all.size(); ++n) out.push_back(all[n]);
    shown = all.size();
  }
  return out;
}

// Fixture for these tests: every run goes through ndump or fails, so tag numbering starts from the
// same point in each case.
class KbrNetworks : public KbrTest {
 protected:
  // Each translation starts from a fresh tag table, as the model compiler's does.
  static lines ndump(const Genr_block_types::genr_info& info) {
    // With the counter at 0, the first tag is "block_tag", then "block_tag0", "block_tag1", and so
    // on, as the expected dumps show.
    set_tag_counter(0);
    return net_dump(run(info));
  }
  // Returns the error text thrown while running the generator. The counter is reset so that any
  // tags in the message do not depend on earlier runs.
  static std::string fails(const Genr_block_types::genr_info& info) {
    set_tag_counter(0);
    return error_of([&] { run(info); });
  }
};

// The lines that begin with the prefix.
lines starting(const lines& d, const std::string& prefix) {
  lines r;
  for (const auto& l : d)
    if (l.rfind(prefix, 0) == 0) r.push_back(l);
  return r;
}

// ---- Stop ------------------------------------------------------------------------------------------

TEST_F(KbrNetworks, StopIsAlwaysTheSameNetwork) {
  // Expected network: input, then Abs, Sum and IfThenElse in a chain, and IfThenElse's event
  // output drives the End block with job Stop.
  const lines expected = lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag", 0, 1) +
                         lines{"block blk0 system/MathOperations/Abs",
                               "params blk0: zcross=int 0 overflow=string Nothing externalActivation=int 0",
                               "add abs_value block_tag0 (1,1) 1/1",
                               "block blk0 system/MathOperations/Sum",
                               "params blk0: nin=int 1 in_ports={sgn=[string +]} satur=string Nothing "
                               "externalActivation=int 0",
                               "add sum block_tag1 (2,1) 1/1",
                               "block blk0 system/ActivationOperations/IfThenElse",
                               "params blk0: externalActivation=int 0 nmod=int 0",
                               "add if_then_else block_tag2 (3,1) 1/0",
                               "block blk0 system/ActivationOperations/End",
                               "params blk0: job=string Stop bmessage=string  ",
                               "add end block_tag3 (2,0) 0/0",
                               "link block_tag:1 block_tag0:1",
                               "link block_tag0:1 block_tag1:1",
                               "link block_tag1:1 block_tag2:1",
                               "event block_tag2:1 block_tag3:1",
                               "fill blk scsm0"};
  EXPECT_EQ(ndump(info_builder("S", regular(B::Stop))), expected);
  // A second Stop block that carries SampleTime and ZeroCross arguments.
  info_builder odd("S2", regular(B::Stop));
  odd.arg("SampleTime", dstring("0.5")).arg("ZeroCross", dint("3"));
  // Those extra arguments leave the dump unchanged, so the generator does not read them.
  EXPECT_EQ(ndump(odd), expected);
  // err holds the captured warning text; no warnings are expected here.
  EXPECT_EQ(err, "");
}

// ---- PMIOPort ----------------------------------------------------------------------------------------

Genr_block_types::genr_info pmio(std::int64_t port, const char* side, Genr_block_types::pmio_port_sides sides,
                                 std::int64_t inports, std::int64_t outports) {
  // Builds a PMIOPort whose Port and Side arguments come from the caller.
  info_builder b("P", regular(B::PMIOPort));
  b.arg("Port", dint(std::to_string(port))).arg("Side", dstring(side));
  Genr_block_types::genr_info info = b.get();
  // The parent's port layout is set on the built info: the side of each physical slot, then the
  // counts of regular inports and outports.
  info.block_parent_system_io_descriptor = {std::move(sides), inports, outports};
  return info;
}

TEST_F(KbrNetworks, PMIOPortNumbersAfterTheRegularPorts) {
  // Each slot is an optional side. An empty optional marks an absent slot.
  const std::optional<Side> L = Side::Pmio_port_left;
  const std::optional<Side> R = Side::Pmio_port_right;
  const std::optional<Side> none;
  // Each case pairs a port number, its side and the parent's layout with the expected block type
  // and port number.
  struct {
    std::int64_t port;
    const char* side;
    Genr_block_types::pmio_port_sides sides;
    std::int64_t inports, outports;
    const char* type;
    const char* number;
  } const cases[] = {
      // Two Inports, left ports 1 and 2.
      {1, "Left", {L, L}, 2, 0, "system/Ports/ImplicitInput", "3"},
      {2, "Left", {L, L}, 2, 0, "system/Ports/ImplicitInput", "4"},
      // A lone left port and no Inport.
      {1, "Left", {L}, 0, 0, "system/Ports/ImplicitInput", "1"},
      // Left 1 and 3, right 2, two Inports and one Outport.
      {2, "Right", {L, R, L}, 2, 1, "system/Ports/ImplicitOutput", "2"},
      {3, "Left", {L, R, L}, 2, 1, "system/Ports/ImplicitInput", "4"},
      // An absent slot is no port.
      {3, "Left", {none, R, L}, 2, 1, "system/Ports/ImplicitInput", "3"},
  };
  // The expected number is the count of regular ports in that direction plus the port's rank among
  // slots of the same side. For example, Right port 2 in {L,R,L} with one Outport is the first
  // right slot, so 1+1=2. Left port 3 in {none,R,L} is the first left slot counted, so 2+1=3.
  for (const auto& c : cases)
    EXPECT_EQ(ndump(pmio(c.port, c.side, c.sides, c.inports, c.outports)),
              (lines{std::string("block blk ") + c.type, std::string("params blk: portNumber=int ") + c.number}))
        << c.port << c.side;
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, PMIOPortErrors) {
  // A three-slot layout with two Inports and one Outport is used for every error case.
  const Genr_block_types::pmio_port_sides three{Side::Pmio_port_left, Side::Pmio_port_right, Side::Pmio_port_left};
  struct {
    std::int64_t port;
    const char* side;
    const char* message;
  } const cases[] = {
      // The side is tested before the number.
      {9, "left", "Unknown port connection side 'left'"},
      {1, "Top", "Unknown port connection side 'Top'"},
      {4, "Left", "incorrect numbering of PMIOPort"},
      {0, "Right", "incorrect numbering of PMIOPort"},
      {-1, "Left", "incorrect numbering of PMIOPort"},
  };
  // The side names are case-sensitive. Port 9 with side "left" reports the side, so the side is
  // checked before the number, and 4, 0 and -1 fall outside the three slots. These messages come
  // back without the "during block translation" head.
  for (const auto& c : cases)
    EXPECT_EQ(fails(pmio(c.port, c.side, three, 2, 1)), c.message) << c.port << c.side;
}

// ---- Interval Test ----------------------------------------------------------------------------------

info_builder interval(I::code_value left, I::code_value right) {
  // Arguments are set in read order, and the two closedness values come from the caller so both
  // the bool and the string forms can be tried.
  info_builder b("I", library("Interval Test", "simulink/Logic and Bit\nOperations/Interval Test"));
  b.arg("OutDataTypeStr", dstring("boolean")).arg("IntervalClosedLeft", std::move(left)).arg("lowlimit", dstring("a"));
  b.arg("IntervalClosedRight", std::move(right)).arg("uplimit", dstring("b+1"));
  return b;
}

TEST_F(KbrNetworks, IntervalTestComparesWithBothLimits) {
  // Expected network: a split sends the input to two CompareToConstant blocks against lowlimit and
  // uplimit, and an AND of the two drives the output.
  const lines expected =
      lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag", 0, 0) + split("split", "block_tag0", 1, 0) +
      out_port("out", "block_tag1", 4, 0) +
      lines{"block blk0 system/LogicalOperations/CompareToConstant",
            "params blk0: op=string >= C=expr a zcr=int 0",
            "add comp1 block_tag2 (2,1) 1/1",
            "block blk0 system/LogicalOperations/CompareToConstant",
            "params blk0: op=string < C=expr b+1 zcr=int 0",
            "add comp2 block_tag3 (2,0) 1/1",
            "block blk0 system/LogicalOperations/LogicalOp",
            "params blk0: nin=int 2 rule=string AND Datatype=string boolean tp=int 0 externalActivation=int 0",
            "add and block_tag4 (3,0) 2/1",
            "link block_tag:1 block_tag0:1",
            "link block_tag0:1 block_tag2:1",
            "link block_tag0:2 block_tag3:1",
            "link block_tag2:1 block_tag4:1",
            "link block_tag3:1 block_tag4:2",
            "link block_tag4:1 block_tag1:1",
            "fill blk scsm0"};
  // A bool true for IntervalClosedLeft gives ">=", and the string "off" for IntervalClosedRight
  // gives "<".
  EXPECT_EQ(ndump(interval(dbool(true), dstring("off"))), expected);
  // Swapped: an open left limit gives ">" and a closed right limit gives "<=".
  const lines other = ndump(interval(dstring("off"), dbool(true)));
  // The two params lines are read by their positions in a dump laid out like the expected one.
  EXPECT_EQ(other[11], "params blk0: op=string > C=expr a zcr=int 0");
  EXPECT_EQ(other[14], "params blk0: op=string <= C=expr b+1 zcr=int 0");
}

TEST_F(KbrNetworks, IntervalTestReadsInOrder) {
  // Error context: block name, mask and path, with the path's newlines printed as "\\n".
  const std::string head =
      "during block translation,\n    \"block I, with type Interval Test, simulink/Logic and "
      "Bit\\nOperations/Interval Test\",\n    ";
  info_builder b("I", library("Interval Test", "simulink/Logic and Bit\nOperations/Interval Test"));
  // Each failure names the first argument still missing, which gives the read order
  // IntervalClosedLeft, lowlimit, IntervalClosedRight, uplimit.
  EXPECT_EQ(fails(b), head + "block must have argument IntervalClosedLeft");
  // Exactly one warning is printed before the first missing-argument error.
  EXPECT_EQ(warnings(err).size(), 1u);
  b.arg("IntervalClosedLeft", dbool(false));
  EXPECT_EQ(fails(b), head + "block must have argument lowlimit");
  b.arg("lowlimit", dstring("0"));
  EXPECT_EQ(fails(b), head + "block must have argument IntervalClosedRight");
  b.arg("IntervalClosedRight", dbool(false));
  EXPECT_EQ(fails(b), head + "block must have argument uplimit");
}

// ---- Compare To Constant, Compare To Zero ------------------------------------------------------------

BE::explicit_block_type compare_to_constant() {
  return library("Compare To Constant", "simulink/Logic and Bit\nOperations/Compare\nTo Constant");
}
BE::explicit_block_type compare_to_zero() {
  return library("Compare To Zero", "simulink/Logic and Bit\nOperations/Compare\nTo Zero");
}

// Expected dump for Compare To Constant and Compare To Zero: a Constant block feeds input 2 of a
// RelationalOp, and the block's input feeds input 1. The four strings are placed into the Constant
// and RelationalOp params.
lines comparison(const std::string& constant, const std::string& rule, const std::string& zcr,
                 const std::string& typeo) {
  return lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag", 0, 0) + out_port("out", "block_tag0", 2, 0) +
         lines{"block blk0 system/SignalGenerators/Constant",
               "params blk0: C=" + constant + " typ=string inherit externalActivation=int 0",
               "add constant block_tag1 (0,1) 0/1",
               "block blk0 system/LogicalOperations/RelationalOp",
               "params blk0: rule=string " + rule + " zcr=int " + zcr + " typei=string inherit typeo=string " + typeo +
                   " externalActivation=int 0",
               "add relational block_tag2 (2,1) 2/1",
               "link block_tag1:1 block_tag2:2",
               "link block_tag:1 block_tag2:1",
               "link block_tag2:1 block_tag0:1",
               "fill blk scsm0"};
}

TEST_F(KbrNetworks, CompareWithAConstant) {
  info_builder zero("Z", compare_to_zero());
  // ZeroCross true gives zcr 1, and relop and OutDataTypeStr pass straight into rule and typeo.
  zero.arg("relop", dstring(">")).arg("ZeroCross", dbool(true)).arg("OutDataTypeStr", dstring("boolean"));
  // Compare To Zero uses the constant "int 0".
  EXPECT_EQ(ndump(zero), comparison("int 0", ">", "1", "boolean"));
  // The constant block's "C" is 0 even when the block holds a constant.
  zero.arg("const", dstring("7"));
  // Adding a "const" argument leaves the zero block's dump unchanged.
  EXPECT_EQ(ndump(zero), comparison("int 0", ">", "1", "boolean"));
  info_builder constant("C", compare_to_constant());
  // ZeroCross false gives zcr 0, and the constant 3.5 is passed through as the expression "expr
  // 3.5".
  constant.arg("const", dstring("3.5")).arg("relop", dstring("<=")).arg("ZeroCross", dbool(false));
  constant.arg("OutDataTypeStr", dstring("uint8"));
  EXPECT_EQ(ndump(constant), comparison("expr 3.5", "<=", "0", "uint8"));
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, CompareReadsInOrder) {
  const std::string head = "during block translation,\n    \"block C, with type Compare To Constant, simulink/Logic and "
                           "Bit\\nOperations/Compare\\nTo Constant\",\n    ";
  // "const" before anything else: no warning.
  info_builder b("C", compare_to_constant());
  // "const" is read first: with nothing set, the error names it and nothing has been warned yet.
  EXPECT_EQ(fails(b), head + "block must have argument const");
  EXPECT_EQ(err, "");
  b.arg("const", dstring("k"));
  // "=" and "!=" are rejected as operators.
  for (const char* op : {"=", "!="}) {
    // Cleared so each operator's warnings are counted on their own.
    err.clear();
    // A copy, so the relop set here does not build up on b.
    info_builder c = b;
    c.arg("relop", dstring(op));
    EXPECT_EQ(fails(c), head + "unknown comparison operator ``" + op + "''");
    const auto w = warnings(err);
    // ZeroCross and then OutDataTypeStr are looked up, and warned about in that order, before the
    // operator is rejected.
    ASSERT_EQ(w.size(), 2u);
    EXPECT_NE(w[0].find("ZeroCross was not found"), std::string::npos);
    EXPECT_NE(w[1].find("OutDataTypeStr was not found"), std::string::npos);
  }
  err.clear();
  // "~=" is accepted and passed through as the rule.
  b.arg("relop", dstring("~="));
  // The two missing arguments fall back to zcr 0 and typeo "inherit", each with a warning.
  EXPECT_EQ(ndump(b), comparison("expr k", "~=", "0", "inherit"));
  EXPECT_EQ(warnings(err).size(), 2u);
}

// ---- Difference and Discrete Derivative -----------------------------------------------------------------

BE::explicit_block_type difference() { return library("Difference", "simulink/Discrete/Difference"); }

TEST_F(KbrNetworks, DifferenceSubtractsTheDelayedInput) {
  info_builder b("D", difference());
  // Both ICPrevInput and an InitialCondition binding are given. The delay's init_cond shows the
  // argument's value 0, not the binding's x0.
  b.arg("ICPrevInput", dstring("0")).binding("InitialCondition", dstring("x0")).arg("SaturateOnIntegerOverflow", dbool(true));
  // Expected network: a split sends the input straight to Sum input 1 and through a DiscreteDelay
  // to input 2. With signs + and -, the result is the input minus its delayed value.
  const lines expected =
      lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag", 0, 0) + split("split", "block_tag0", 1, 0) +
      lines{"block blk0 system/Dynamical/DiscreteDelay",
            "params blk0: init_cond=expr 0 typ=string inherit externalActivation=int 0",
            "add dollar block_tag1 (2,0) 1/1",
            "block blk0 system/MathOperations/Sum",
            "params blk0: nin=int 2 in_ports={sgn=[string +, string -]} satur=string Saturate externalActivation=int 0",
            "add summation block_tag2 (3,0) 2/1"} +
      out_port("out", "block_tag3", 4, 0) +
      lines{"link block_tag:1 block_tag0:1", "link block_tag0:1 block_tag1:1", "link block_tag0:2 block_tag2:1",
            "link block_tag1:1 block_tag2:2", "link block_tag2:1 block_tag3:1", "fill blk scsm0"};
  EXPECT_EQ(ndump(b), expected);
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, DifferenceInitialValue) {
  const std::string head = "during block translation,\n    \"block D, with type Difference, simulink/Discrete/Difference\",\n    ";
  info_builder neither("D", difference());
  neither.arg("SaturateOnIntegerOverflow", dbool(false));
  // With neither ICPrevInput nor a binding, the error names the binding.
  EXPECT_EQ(fails(neither), head + "block must have parameter binding for InitialCondition");
  info_builder binding = neither;
  binding.binding("InitialCondition", dstring("x0"));
  // The binding alone supplies init_cond. Entry 8 of the dump is the delay's params line.
  EXPECT_EQ(ndump(binding)[8], "params blk0: init_cond=expr x0 typ=string inherit externalActivation=int 0");
  // The argument may come from the instance data.
  info_builder instance = binding;
  // ICPrevInput from the instance data takes precedence over the binding.
  instance.instance("ICPrevInput", dstring("u(1)"));
  EXPECT_EQ(ndump(instance)[8], "params blk0: init_cond=expr u(1) typ=string inherit externalActivation=int 0");
  // No saturation argument: the toolkit's warning and "Nothing".
  err.clear();
  info_builder plain("D", difference());
  plain.arg("ICPrevInput", dstring("0"));
  // Without SaturateOnIntegerOverflow, the Sum falls back to satur "Nothing", with one warning.
  EXPECT_EQ(ndump(plain)[11], "params blk0: nin=int 2 in_ports={sgn=[string +, string -]} satur=string Nothing "
                              "externalActivation=int 0");
  EXPECT_EQ(warnings(err).size(), 1u);
}

BE::explicit_block_type derivative() {
  return library("Discrete Derivative", "simulink/Discrete/Discrete Derivative");
}

TEST_F(KbrNetworks, DerivativeTagsAgainstItsListing) {
  info_builder b("V", derivative());
  b.arg("gainval", dstring("K")).arg("ICPrevScaledInput", dstring("0"));
  // Expected network: the split sends the input through Gain K into DiscreteDerivative, and also
  // into ExtractActivation, whose event activates the derivative. The tags follow creation order,
  // not the order of this listing: ExtractActivation holds block_tag1 while the split holds
  // block_tag0.
  const lines expected =
      lines{"super blk", "diagram scsm0"} + in_port("in1", "block_tag", 0, 1) +
      lines{"block blk0 system/ActivationOperations/ExtractActivation", "add extract_activation block_tag1 (2,1) 1/0"} +
      split("split", "block_tag0", 1, 0) + out_port("out", "block_tag3", 4, 0) +
      lines{"block blk0 system/MathOperations/Gain",
            "params blk0: gain=expr K overflow=string Nothing externalActivation=int 0",
            "add gain block_tag2 (2,0) 1/1",
            "block blk0 system/Dynamical/DiscreteDerivative",
            "params blk0: init_cond=expr 0",
            "add derivative block_tag4 (3,0) 1/1",
            "link block_tag:1 block_tag0:1",
            "link block_tag0:1 block_tag2:1",
            "link block_tag0:2 block_tag1:1",
            "link block_tag2:1 block_tag4:1",
            "link block_tag4:1 block_tag3:1",
            "event block_tag1:1 block_tag4:1",
            "fill blk scsm0"};
  EXPECT_EQ(ndump(b), expected);
  // The sample time is not read.
  b.arg("SampleTime", dstring("0.1"));
  EXPECT_EQ(ndump(b), expected);
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, DerivativeReadsGainFirst) {
  const std::string head = "during block translation,\n    \"block V, with type Discrete Derivative, "
                           "simulink/Discrete/Discrete Derivative\",\n    ";
  info_builder b("V", derivative());
  // gainval is read first, then ICPrevScaledInput.
  EXPECT_EQ(fails(b), head + "block must have argument gainval");
  b.arg("gainval", dstring("1"));
  EXPECT_EQ(fails(b), head + "block must have argument ICPrevScaledInput");
}

// ---- Change detection, rise and fall detection ---------------------------------------------------------

TEST_F(KbrNetworks, DetectComparesWithThePreviousInput) {
  struct {
    const char* mask;
    const char* path;
    const char* rule;
  } const cases[] = {
      {"Detect Change", "simulink/Logic and Bit\nOperations/Detect\nChange", "~="},
      {"Detect Decrease", "simulink/Logic and Bit\nOperations/Detect\nDecrease", "<"},
      {"Detect Increase", "simulink/Logic and Bit\nOperations/Detect\nIncrease", ">"},
  };
  // Every case builds the same network and differs only in the RelationalOp rule.
  for (const auto& c : cases) {
    info_builder b("D", library(c.mask, c.path));
    // vinit becomes the delay's init_cond.
    b.arg("OutDataTypeStr", dstring("boolean")).arg("vinit", dstring("v(2)"));
    // The split is created before the input port, so it holds "block_tag" and the input holds
    // "block_tag0". The current input goes to RelationalOp input 1 and the delayed input to input
    // 2. Detect Increase, for example, is current > previous.
    const lines expected =
        lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag0", 0, 0) + split("split", "block_tag", 1, 1) +
        out_port("out", "block_tag1", 4, 0) +
        lines{"block blk0 system/Dynamical/DiscreteDelay",
              "params blk0: init_cond=expr v(2) typ=string inherit externalActivation=int 0",
              "add dollar block_tag2 (2,0) 1/1",
              "block blk0 system/LogicalOperations/RelationalOp",
              std::string("params blk0: rule=string ") + c.rule +
                  " zcr=int 0 typei=string inherit typeo=string boolean externalActivation=int 0",
              "add relational block_tag3 (3,0) 2/1",
              "link block_tag0:1 block_tag:1",
              "link block_tag:1 block_tag3:1",
              "link block_tag:2 block_tag2:1",
              "link block_tag2:1 block_tag3:2",
              "link block_tag3:1 block_tag1:1",
              "fill blk scsm0"};
    EXPECT_EQ(ndump(b), expected) << c.mask;
  }
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, RiseAndFallCompareBothStepsWithZero) {
  struct {
    const char* mask;
    const char* path;
    const char* first;
    const char* second;
  } const cases[] = {
      {"Detect Fall Negative", "simulink/Logic and Bit\nOperations/Detect Fall\nNegative", "<", ">="},
      {"Detect Fall Nonpositive", "simulink/Logic and Bit\nOperations/Detect Fall\nNonpositive", "<=", ">"},
      {"Detect Rise Positive", "simulink/Logic and Bit\nOperations/Detect Rise\nPositive", ">", "<="},
      {"Detect Rise Nonnegative", "simulink/Logic and Bit\nOperations/Detect Rise\nNonnegative", ">=", "<"},
  };
  // The C argument of "9" set below never appears: both comparisons use C=int 0.
  for (const auto& c : cases) {
    info_builder b("R", library(c.mask, c.path));
    b.arg("OutDataTypeStr", dstring("boolean")).arg("vinit", dstring("0")).arg("C", dstring("9"));
    // The current input goes to comp1 with the first operator and the delayed input goes to comp2
    // with the second, and an AND joins them. Detect Rise Positive, for example, is u>0 and
    // previous u<=0.
    const lines expected =
        lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag0", 0, 0) + split("split", "block_tag", 1, 1) +
        out_port("out", "block_tag1", 5, 0) +
        lines{"block blk0 system/Dynamical/DiscreteDelay",
              "params blk0: init_cond=expr 0 typ=string inherit externalActivation=int 0",
              "add dollar block_tag2 (2,0) 1/1",
              "block blk0 system/LogicalOperations/CompareToConstant",
              std::string("params blk0: op=string ") + c.first + " C=int 0 zcr=int 0",
              "add comp1 block_tag3 (3,1) 1/1",
              "block blk0 system/LogicalOperations/CompareToConstant",
              std::string("params blk0: op=string ") + c.second + " C=int 0 zcr=int 0",
              "add comp2 block_tag4 (3,0) 1/1",
              "block blk0 system/LogicalOperations/LogicalOp",
              "params blk0: nin=int 2 rule=string AND Datatype=string boolean tp=int 0 externalActivation=int 0",
              "add and block_tag5 (4,0) 2/1",
              "link block_tag0:1 block_tag:1",
              "link block_tag:1 block_tag3:1",
              "link block_tag:2 block_tag2:1",
              "link block_tag2:1 block_tag4:1",
              "link block_tag3:1 block_tag5:1",
              "link block_tag4:1 block_tag5:2",
              "link block_tag5:1 block_tag1:1",
              "fill blk scsm0"};
    EXPECT_EQ(ndump(b), expected) << c.mask;
  }
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, DetectorsWarnForTheDataTypeBeforeVinit) {
  for (const auto& key : {library("Detect Change", "simulink/Logic and Bit\nOperations/Detect\nChange"),
                          library("Detect Rise Positive", "simulink/Logic and Bit\nOperations/Detect Rise\nPositive")}) {
    // Cleared so each detector's warnings are counted on their own.
    err.clear();
    info_builder b("X", key);
    // With no arguments, each detector fails on vinit after one warning about OutDataTypeStr.
    EXPECT_NE(fails(b).find("block must have argument vinit"), std::string::npos);
    const auto w = warnings(err);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NE(w[0].find("OutDataTypeStr was not found"), std::string::npos);
  }
}

// ---- Dot product, cross product ----------------------------------------------------------------------------

TEST_F(KbrNetworks, DotProductInheritedAndSampled) {
  info_builder b("P", regular(B::DotProduct));
  // SampleTime -1 gives the inherited form. SaturateOnIntegerOverflow false gives "Nothing" on
  // both blocks.
  b.arg("SampleTime", dstring("-1")).arg("SaturateOnIntegerOverflow", dbool(false));
  // Two inputs and one output are shared by the inherited and the sampled networks.
  const lines head = lines{"super blk", "diagram scsm0"} + in_port("in1", "block_tag", 0, 1) +
                     in_port("in2", "block_tag0", 0, 0, 2) + out_port("out", "block_tag1", 3, 0);
  // Inherited network: a Product of the two inputs feeds a one-input Sum, which drives the output.
  const lines inherited =
      head + lines{"block blk0 system/MathOperations/Sum",
                   "params blk0: nin=int 1 in_ports={sgn=[string +]} satur=string Nothing externalActivation=int 0",
                   "add sum block_tag3 (2,0) 1/1",
                   "block blk0 system/MathOperations/Product",
                   "params blk0: nin=int 2 in_ports={sgn=[string *, string *]} overflow=string Nothing "
                   "rmethod=string Floor externalActivation=int 0",
                   "add product0 block_tag2 (1,0) 2/1",
                   "link block_tag:1 block_tag2:1",
                   "link block_tag0:1 block_tag2:2",
                   "link block_tag2:1 block_tag3:1",
                   "link block_tag3:1 block_tag1:1",
                   "fill blk scsm0"};
  EXPECT_EQ(ndump(b), inherited);
  // The library block: the same code.
  info_builder library_block("P", library("Dot Product", "simulink/Math\nOperations/Dot Product"));
  library_block.arg("SampleTime", dstring("-1")).arg("SaturateOnIntegerOverflow", dbool(false));
  EXPECT_EQ(ndump(library_block), inherited);
  EXPECT_EQ(err, "");
  info_builder sampled("P", regular(B::DotProduct));
  // A positive SampleTime adds a SampleClock with that frequency. Saturation true gives "Saturate"
  // on both blocks.
  sampled.arg("SampleTime", dstring("0.1")).arg("SaturateOnIntegerOverflow", dbool(true));
  // The Product here has externalActivation 1 and is named product1, while the inherited dumps
  // name it product0. The clock's event drives the product.
  const lines expected_sampled =
            head + lines{"block blk0 system/MathOperations/Sum",
                         "params blk0: nin=int 1 in_ports={sgn=[string +]} satur=string Saturate externalActivation=int 0",
                         "add sum block_tag2 (2,0) 1/1",
                         "block blk0 system/MathOperations/Product",
                         "params blk0: nin=int 2 in_ports={sgn=[string *, string *]} overflow=string Saturate "
                         "rmethod=string Floor externalActivation=int 1",
                         "add product1 block_tag4 (1,0) 2/1",
                         "block blk0 system/ActivationOperations/SampleClock",
                         "params blk0: frequ=expr 0.1 offset=int 0",
                         "add sample_clock block_tag3 (1,1) 0/0",
                         "link block_tag:1 block_tag4:1",
                         "link block_tag0:1 block_tag4:2",
                         "link block_tag4:1 block_tag2:1",
                         "link block_tag2:1 block_tag1:1",
                         "event block_tag3:1 block_tag4:1",
                         "fill blk scsm0"};
  EXPECT_EQ(ndump(sampled), expected_sampled);
}

TEST_F(KbrNetworks, DotProductWarnsForTheSaturationTwice) {
  info_builder b("P", regular(B::DotProduct));
  // Neither SaturateOnIntegerOverflow nor DoSatur is given.
  b.arg("SampleTime", dstring("-1"));
  ndump(b);
  const auto w = warnings(err);
  // The run prints two identical warnings about the missing saturation argument.
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0], w[1]);
  EXPECT_NE(w[0].find("SaturateOnIntegerOverflow nor DoSatur was found"), std::string::npos);
}

TEST_F(KbrNetworks, CrossProductIsOneFixedExpression) {
  info_builder b("X", library("Cross Product", "aerospace/Axes\nTransformations/3x3 cross product"));
  b.arg("SampleTime", dstring("0.1"));
  // run is called directly rather than through ndump, so the instruction count can be checked.
  const auto code = run(b);
  const auto steps = Concat_list::list_of_clist(code);
  // Two instructions, which the dump shows as just a block line and a params line, with no super
  // block.
  ASSERT_EQ(steps.size(), 2u);
  // The expression is fixed: u1 x u2 by components. Even with SampleTime 0.1, externalActivation
  // stays 0 and no clock appears.
  EXPECT_EQ(net_dump(code),
            (lines{"block blk system/MatrixOperations/MatrixExpression",
                   "params blk: nin=int 2 work=expr _fenv_ exx=string [u1(2)*u2(3)-u1(3)*u2(2);\n"
                   " u1(3)*u2(1)-u1(1)*u2(3);\n u1(1)*u2(2)-u1(2)*u2(1)] externalActivation=int 0"}));
  EXPECT_EQ(err, "");
}

// ---- HitCross -----------------------------------------------------------------------------------------------

info_builder hit_cross(const char* direction, const char* offset, I::code_value show) {
  info_builder b("H", regular(B::HitCross));
  b.arg("HitCrossingDirection", dstring(direction)).arg("HitCrossingOffset", dstring(offset));
  b.arg("ShowOutputPort", std::move(show));
  return b;
}

TEST_F(KbrNetworks, HitCrossWithAndWithoutItsOutput) {
  // The Bias adds the negated offset, -(offset), and is created first, so it holds "block_tag".
  const lines bias{"block blk0 system/MathOperations/Bias", "params blk0: b=expr -(0) over=string Nothing",
                   "add bias block_tag (1,0) 1/1"};
  // With the output shown: the input goes through the Bias into an EdgeTrigger ("- to +" for
  // rising, showport 1), then through Abs to the output port.
  const lines shown =
            lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag3", 0, 0) +
                out_port("out", "block_tag2", 4, 1) +
                lines{"block blk0 system/MathOperations/Abs",
                      "params blk0: zcross=int 0 overflow=string Nothing externalActivation=int 0",
                      "add abs block_tag1 (3,0) 1/1",
                      "block blk0 system/ActivationOperations/EdgeTrigger",
                      "params blk0: edge=string - to + showport=int 1",
                      "add trigger block_tag0 (2,0) 1/1"} +
                bias +
                lines{"link block_tag3:1 block_tag:1", "link block_tag:1 block_tag0:1", "link block_tag0:1 block_tag1:1",
                      "link block_tag1:1 block_tag2:1", "fill blk scsm0"};
  // A string "on" turns the output port on.
  EXPECT_EQ(ndump(hit_cross("rising", "0", dstring("on"))), shown);
  // "either" gives edge "Zcross" and showport 0, and there is neither an Abs block nor an output
  // port.
  const lines hidden =
            lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag1", 0, 0) +
                lines{"block blk0 system/ActivationOperations/EdgeTrigger",
                      "params blk0: edge=string Zcross showport=int 0", "add trigger block_tag0 (2,0) 1/1"} +
                bias + lines{"link block_tag1:1 block_tag:1", "link block_tag:1 block_tag0:1", "fill blk scsm0"};
  EXPECT_EQ(ndump(hit_cross("either", "0", dbool(false))), hidden);
  const lines falling = ndump(hit_cross("falling", "k+1", dbool(false)));
  // "falling" gives "+ to -", and the offset text is placed inside -( ).
  EXPECT_EQ(falling[6], "params blk0: edge=string + to - showport=int 0");
  EXPECT_EQ(falling[9], "params blk0: b=expr -(k+1) over=string Nothing");
}

TEST_F(KbrNetworks, HitCrossRefusesAnUnknownDirectionFirst) {
  info_builder b("H", regular(B::HitCross));
  b.arg("HitCrossingDirection", dstring("Rising"));
  // The direction is checked before HitCrossingOffset is read. It is case-sensitive, and this
  // message has no block-context line.
  EXPECT_EQ(fails(b), "during block translation,\n    HitCross block: unsupported direction \"Rising\"");
  info_builder no_offset("H", regular(B::HitCross));
  no_offset.arg("HitCrossingDirection", dstring("rising"));
  EXPECT_EQ(fails(no_offset),
            "during block translation,\n    \"block H, with type HitCross\",\n    block must have argument HitCrossingOffset");
}

// ---- Coulombic and Viscous Friction ----------------------------------------------------------------------------

BE::explicit_block_type friction() {
  return library("Coulombic and Viscous Friction", "simulink/Discontinuities/Coulomb &\nViscous Friction");
}

TEST_F(KbrNetworks, FrictionNetwork) {
  info_builder b("F", friction());
  // SampleTime is given, but no clock appears in the expected dump.
  b.arg("gain", dstring("2")).arg("offset", dstring("0.5")).arg("SampleTime", dstring("0.1"));
  // Tags run backwards from the bias ("block_tag") to the input ("block_tag6"). The output is
  // sign(u) * (gain*|u| + offset): one split branch goes through Abs, Gain and Bias into Product
  // input 2, and the other goes through Sign into input 1.
  const lines expected =
      lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag6", 0, 0) + split("split", "block_tag5", 1, 0) +
      out_port("out", "block_tag4", 6, 1) +
      lines{"block blk0 system/MathOperations/Abs",
            "params blk0: zcross=int 1 overflow=string Nothing externalActivation=int 0",
            "add abs block_tag3 (2,0) 1/1",
            "block blk0 system/MathOperations/Sign",
            "params blk0: nzz=int 1 externalActivation=int 0",
            "add signum block_tag2 (2,1) 1/1",
            "block blk0 system/MathOperations/Product",
            "params blk0: nin=int 2 in_ports={sgn=[string *, string *]} overflow=string Nothing rmethod=string Int "
            "externalActivation=int 0",
            "add product block_tag1 (5,1) 2/1",
            "block blk0 system/MathOperations/Gain",
            "params blk0: gain=expr 2 overflow=string Nothing externalActivation=int 0",
            "add gain block_tag0 (3,0) 1/1",
            "block blk0 system/MathOperations/Bias",
            "params blk0: b=expr 0.5 over=string Nothing",
            "add bias block_tag (4,0) 1/1",
            "link block_tag6:1 block_tag5:1",
            "link block_tag5:1 block_tag3:1",
            "link block_tag5:2 block_tag2:1",
            "link block_tag3:1 block_tag0:1",
            "link block_tag2:1 block_tag1:1",
            "link block_tag0:1 block_tag:1",
            "link block_tag:1 block_tag1:2",
            "link block_tag1:1 block_tag4:1",
            "fill blk scsm0"};
  EXPECT_EQ(ndump(b), expected);
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, FrictionReadsGainBeforeAnyBlock) {
  const std::string head = "during block translation,\n    \"block F, with type Coulombic and Viscous Friction, "
                           "simulink/Discontinuities/Coulomb &\\nViscous Friction\",\n    ";
  info_builder b("F", friction());
  // gain is read first, then offset.
  EXPECT_EQ(fails(b), head + "block must have argument gain");
  b.arg("gain", dstring("2"));
  EXPECT_EQ(fails(b), head + "block must have argument offset");
}

// ---- Integer Delay, Tapped Delay Line --------------------------------------------------------------------------

info_builder integer_delay(const char* delays, const char* sample_time) {
  info_builder b("D", library("Integer Delay", "simulink/Discrete/Integer Delay"));
  // NumDelays comes in as text, and the choice between blocks below depends on that text.
  b.arg("SampleTime", dstring(sample_time)).arg("vinit", dstring("v0")).arg("NumDelays", dstring(delays));
  return b;
}

TEST_F(KbrNetworks, IntegerDelayChoosesItsBlockByText) {
  // Exactly "1" with an inherited sample time gives a bare DiscreteDelay with init_cond taken from
  // vinit.
  EXPECT_EQ(ndump(integer_delay("1", "-1")),
            (lines{"block blk system/Dynamical/DiscreteDelay",
                   "params blk: init_cond=expr v0 typ=string inherit externalActivation=int 0"}));
  // Any other text, even "1.0" or " 1", gives a ShiftRegister whose K is the text verbatim. The
  // check compares text, not numbers.
  for (const char* delays : {"3", "1.0", " 1"})
    EXPECT_EQ(ndump(integer_delay(delays, "-1")),
              (lines{"block blk system/Dynamical/ShiftRegister",
                     std::string("params blk: K=expr ") + delays + " z0=expr v0 type=string inherit externalActivation=int 0"}))
        << delays;
  // A positive sample time wraps the delay in a super block, with a SampleClock at that frequency
  // driving it by event.
  EXPECT_EQ(ndump(integer_delay("1", "0.2")),
            (lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag", 0, 0) + out_port("out", "block_tag0", 2, 0) +
                lines{"block blk0 system/Dynamical/DiscreteDelay",
                      "params blk0: init_cond=expr v0 typ=string inherit externalActivation=int 1",
                      "add dollar block_tag1 (1,0) 1/1",
                      "block blk0 system/ActivationOperations/SampleClock",
                      "params blk0: frequ=expr 0.2 offset=int 0",
                      "add sample_clock block_tag2 (1,1) 0/0",
                      "link block_tag:1 block_tag1:1",
                      "link block_tag1:1 block_tag0:1",
                      "event block_tag2:1 block_tag1:1",
                      "fill blk scsm0"}));
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, IntegerDelayReadsVinitBeforeNumDelays) {
  info_builder b("D", library("Integer Delay", "simulink/Discrete/Integer Delay"));
  b.arg("SampleTime", dstring("-1"));
  // vinit is read before NumDelays, which is still missing after vinit is set.
  EXPECT_NE(fails(b).find("block must have argument vinit"), std::string::npos);
  b.arg("vinit", dstring("0"));
  EXPECT_NE(fails(b).find("block must have argument NumDelays"), std::string::npos);
}

info_builder tapped(const char* order, const char* sample_time) {
  info_builder b("T", library("Tapped Delay Line", "simulink/Discrete/Tapped Delay"));
  // includeCurrent is false in every network built here, and NumDelays 4 becomes the buffer
  // length.
  b.arg("SampleTime", dstring(sample_time)).arg("DelayOrder", dstring(order)).arg("includeCurrent", dbool(false));
  b.arg("NumDelays", dstring("4")).arg("vinit", dstring("0"));
  return b;
}

TEST_F(KbrNetworks, TappedDelayLineInherited) {
  // Oldest with an inherited sample time: the split feeds a Buffer (reverseBuffer 1) and
  // ExtractActivation. Its event goes through an ActivationSplit into both event inputs of the
  // buffer, and a MatrixReshape to [-1, 1] turns the buffer output into a column for the output
  // port.
  const lines expected =
      lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag", 0, 0) + split("split", "block_tag0", 1, 0) +
      out_port("out", "block_tag2", 4, 0) +
      lines{"block blk0 system/MatrixOperations/MatrixReshape",
            "params blk0: outsize=expr [-1, 1] externalActivation=int 0",
            "add Reshape block_tag4 (3,0) 1/1",
            "block blk0 system/Buffers/Buffer",
            "params blk0: bufferlength=expr 4 initialoutput=expr 0 reverseBuffer=int 1 circularBuffer=int 0 "
            "feedthrough=int 0",
            "add buffer block_tag3 (2,0) 1/1",
            "block blk0 system/ActivationOperations/ExtractActivation",
            "add extract_activation block_tag5 (2,2) 1/0",
            "block blk0 system/Links/ActivationSplit",
            "add event_split block_tag1 (2,1) 0/0",
            "link block_tag:1 block_tag0:1",
            "event block_tag5:1 block_tag1:1",
            "link block_tag0:1 block_tag3:1",
            "link block_tag0:2 block_tag5:1",
            "link block_tag3:1 block_tag4:1",
            "link block_tag4:1 block_tag2:1",
            "event block_tag1:1 block_tag3:1",
            "event block_tag1:2 block_tag3:2",
            "fill blk scsm0"};
  const lines got = ndump(tapped("Oldest", "-1"));
  EXPECT_EQ(got, expected);
  // Eight links and events in all.
  EXPECT_EQ(starting(got, "link ").size() + starting(got, "event ").size(), 8u);
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, TappedDelayLineSampled) {
  const lines got = ndump(tapped("Newest", "0.1"));
  // With a sampled clock in place of the extracted activation, there are only six links and
  // events.
  EXPECT_EQ(starting(got, "link ").size() + starting(got, "event ").size(), 6u);
  // Newest gives reverseBuffer 0.
  EXPECT_EQ(got[14], "params blk0: bufferlength=expr 4 initialoutput=expr 0 reverseBuffer=int 0 circularBuffer=int 0 "
                     "feedthrough=int 0");
  // The SampleClock takes the extract block's tag slot, and the input is linked straight to the
  // buffer.
  EXPECT_EQ(
      lines(got.begin() + 16, got.begin() + 24),
      (lines{"block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=expr 0.1 offset=int 0",
             "add sample_clock block_tag5 (2,2) 0/0", "block blk0 system/Links/ActivationSplit",
             "add event_split block_tag1 (2,1) 0/0", "link block_tag:1 block_tag3:1", "event block_tag5:1 block_tag1:1",
             "link block_tag3:1 block_tag4:1"}));
  // The split is still there, unlinked.
  EXPECT_EQ(got[6], "add split block_tag0 (1,0) 1/3");
  // No link touches the split's tag "block_tag0".
  for (const auto& l : starting(got, "link ")) EXPECT_EQ(l.find("block_tag0:"), std::string::npos) << l;
}

TEST_F(KbrNetworks, TappedDelayLineRefusesAnotherDelayOrderFirst) {
  info_builder b("T", library("Tapped Delay Line", "simulink/Discrete/Tapped Delay"));
  b.arg("SampleTime", dstring("-1")).arg("DelayOrder", dstring("oldest"));
  // DelayOrder is case-sensitive and is checked before any other argument is required. The message
  // has no context head.
  EXPECT_EQ(fails(b), "Unsupported delay order oldest in tapped delay line");
  // A string includeCurrent gets past the order check, and the run still fails on a missing
  // argument.
  b.arg("DelayOrder", dstring("Newest")).arg("includeCurrent", dstring("on"));
  EXPECT_NE(fails(b).find("block must have argument"), std::string::npos);
}

// ---- RateTransition ---------------------------------------------------------------------------------------------

info_builder rate(const char* option, const char* out_sample_time) {
  info_builder b("R", regular(B::RateTransition));
  // A null pointer leaves that argument out, to test a missing option or a missing sample time.
  if (option != nullptr) b.arg("OutPortSampleTimeOpt", dstring(option));
  if (out_sample_time != nullptr) b.arg("OutPortSampleTime", dstring(out_sample_time));
  // X0 is the initial value, and the multiple 2 sets the resampling factor.
  b.arg("X0", dstring("x0")).arg("OutPortSampleTimeMultiple", dstring("2"));
  return b;
}

TEST_F(KbrNetworks, RateTransitionPassesThrough) {
  // Pass-through: the input is linked straight to the output.
  const lines pass = lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag", 0, 0) +
                     out_port("out", "block_tag0", 3, 0) + lines{"link block_tag:1 block_tag0:1", "fill blk scsm0"};
  // Inherit ignores the given 0.5.
  EXPECT_EQ(ndump(rate("Inherit", "0.5")), pass);
  // A missing option, or Specify, with sample time -1 also passes through.
  EXPECT_EQ(ndump(rate(nullptr, "-1")), pass);
  EXPECT_EQ(ndump(rate("Specify", "-1")), pass);
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, RateTransitionSampledHold) {
  // A missing option with a positive sample time gives a SampleHold clocked by a SampleClock at
  // 0.5.
  EXPECT_EQ(ndump(rate(nullptr, "0.5")),
            (lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag", 0, 0) +
                lines{"block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=expr 0.5 offset=int 0",
                      "add sample_clock block_tag1 (1,1) 0/0", "block blk0 system/Hybrid/SampleHold",
                      "params blk0: typ=string inherit externalActivation=int 1", "add samphold block_tag2 (1,0) 1/1"} +
                out_port("out", "block_tag0", 3, 0) +
                lines{"link block_tag:1 block_tag2:1", "link block_tag2:1 block_tag0:1", "event block_tag1:1 block_tag2:1",
                      "fill blk scsm0"}));
}

TEST_F(KbrNetworks, RateTransitionResampledDelay) {
  // A multiple of the input rate: ExtractActivation takes the input's activation, a ReSampleClock
  // with up = OutPortSampleTimeMultiple (2) and down 1 clocks a DiscreteDelay started at X0, and
  // OutPortSampleTime does not appear.
  EXPECT_EQ(ndump(rate("Multiple of input port sample time", "0.5")),
            (lines{"super blk", "diagram scsm0"} + in_port("in", "block_tag", 0, 0) +
                lines{"block blk0 system/ActivationOperations/ExtractActivation",
                      "add extract_activation block_tag4 (2,2) 1/0",
                      "block blk0 system/Dynamical/DiscreteDelay",
                      "params blk0: init_cond=expr x0 typ=string inherit externalActivation=int 1",
                      "add dollar block_tag2 (2,0) 1/1"} +
                split("split", "block_tag1", 1, 0) +
                lines{"block blk0 system/ActivationOperations/ReSampleClock", "params blk0: up=expr 2 down=int 1",
                      "add resample block_tag3 (2,1) 1/0"} +
                out_port("out", "block_tag0", 3, 0) +
                lines{"link block_tag:1 block_tag1:1", "link block_tag1:1 block_tag2:1", "link block_tag1:2 block_tag4:1",
                      "link block_tag2:1 block_tag0:1", "event block_tag4:1 block_tag3:1",
                      "event block_tag3:1 block_tag2:1", "fill blk scsm0"}));
}

TEST_F(KbrNetworks, RateTransitionUnknownOptionAndMissingSampleTime) {
  info_builder unknown = rate("inherit", "0.5");
  // The block declares one input and one output, which size the placeholder.
  unknown.ports(1, 1);
  const lines placeholder = ndump(unknown);
  // A lowercase "inherit" is unknown. It gives a warning and a placeholder instead of an error.
  EXPECT_EQ(err, "quillon warning:\n  RateTransition Simulink block translation: unknown configuration 'inherit'\n");
  EXPECT_EQ(placeholder.front(), "super blk");
  // The placeholder's ports come after the two tags "in" and "out" took.
  EXPECT_EQ(starting(placeholder, "add "),
            (lines{"add in1 block_tag1 (0,0) 0/1", "add out1 block_tag2 (5,0) 1/0"}));
  // Both Inherit and Specify require OutPortSampleTime, even though Inherit does not use it when
  // it is present.
  for (const char* option : {"Inherit", "Specify"}) {
    info_builder b = rate(option, nullptr);
    EXPECT_EQ(fails(b), "during block translation,\n    \"block R, with type RateTransition\",\n    block must have "
                        "argument OutPortSampleTime")
        << option;
  }
}

// ---- Physical components --------------------------------------------------------------------------------------------

lines implicit_in(const std::string& name, const std::string& tag, int column, int row, int port = 1) {
  // Expected lines for an implicit input port block at a given cell, with portNumber defaulting to
  // 1.
  return {"block blk0 system/Ports/ImplicitInput", "params blk0: portNumber=int " + std::to_string(port),
          "add " + name + " " + tag + " " + cell(column, row) + " 0/1"};
}
lines implicit_out(const std::string& name, const std::string& tag, int column, int row, int port) {
  // Expected lines for an implicit output port block. The port number is always given here.
  return {"block blk0 system/Ports/ImplicitOutput", "params blk0: portNumber=int " + std::to_string(port),
          "add " + name + " " + tag + " " + cell(column, row) + " 1/0"};
}

info_builder inductor() {
  info_builder b("L", library("Inductor", "fl_lib/Electrical/Electrical Elements/Inductor"));
  // l is the only argument, and it becomes the inductance L.
  b.arg("l", dstring("1e-3"));
  return b;
}

TEST_F(KbrNetworks, PhysicalStartValues) {
  // The inductor becomes one Modelica block whose current i carries fixed and start values.
  const auto with_i = [](const std::string& fixed, const std::string& start) {
    return lines{"block blk Modelica 3.2.1/Electrical/Analog/Basic/Inductor",
                 "params blk: L=expr 1e-3 i={fixed=[int " + fixed + "] start=[" + start + "]}"};
  };
  // Neither.
  EXPECT_EQ(ndump(inductor()), with_i("0", "int 0"));
  // The argument alone, from the arguments or the instance data.
  info_builder argument = inductor();
  // An i0 argument fixes the start value: fixed 1, start expr 0.1.
  argument.arg("i0", dstring("0.1"));
  EXPECT_EQ(ndump(argument), with_i("1", "expr 0.1"));
  info_builder instance = inductor();
  // i0 from the instance data works the same way as the argument.
  instance.instance("i0", dstring("i_init"));
  EXPECT_EQ(ndump(instance), with_i("1", "expr i_init"));
  // The binding alone.
  info_builder binding = inductor();
  // A binding alone also fixes the start value.
  binding.binding("i0", dstring("ib"));
  EXPECT_EQ(ndump(binding), with_i("1", "expr ib"));
  // Both: the argument.
  info_builder both = argument;
  // With both an argument and a binding, the argument's 0.1 wins over the binding's ib.
  both.binding("i0", dstring("ib"));
  EXPECT_EQ(ndump(both), with_i("1", "expr 0.1"));
  EXPECT_EQ(err, "");
  info_builder no_l("L", library("Inductor", "fl_lib/Electrical/Electrical Elements/Inductor"));
  // l is required.
  EXPECT_NE(fails(no_l).find("block must have argument l"), std::string::npos);
}

TEST_F(KbrNetworks, PhysicalReferenceAndInertia) {
  info_builder reference("R", library("Mechanical\nRotational Reference",
                                      "fl_lib/Mechanical/Rotational Elements/Mechanical\nRotational Reference"));
  // The reference becomes a Fixed component, connected from the implicit input's right connector
  // to the Fixed block's right connector.
  EXPECT_EQ(ndump(reference), (lines{"super blk", "diagram scsm0"} + implicit_in("in", "block_tag", 0, 0) +
                                  lines{"block blk0 Modelica 3.2.1/Mechanics/Rotational/Components/Fixed",
                                        "add fixed block_tag0 (1,0) 0/1", "connect block_tag:R1[0/0] block_tag0:R1[0/0]",
                                        "fill blk scsm0"}));
  info_builder inertia("J", library("Inertia", "fl_lib/Mechanical/Rotational Elements/Inertia"));
  // inertia becomes J. The initial_velocity binding becomes the start value of w, with fixed 1.
  inertia.arg("inertia", dstring("0.01")).binding("initial_velocity", dstring("w0"));
  EXPECT_EQ(ndump(inertia), (lines{"super blk", "diagram scsm0"} + implicit_in("in", "block_tag", 0, 0) +
                                lines{"block blk0 Modelica 3.2.1/Mechanics/Rotational/Components/Inertia",
                                      "params blk0: J=expr 0.01 w={fixed=[int 1] start=[expr w0]}",
                                      "add inertia block_tag0 (1,0) 1/1",
                                      "connect block_tag:R1[0/0] block_tag0:L1[0/0]", "fill blk scsm0"}));
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, PhysicalSourcesAndSensors) {
  struct {
    const char* mask;
    const char* path;
    const char* component;
    const char* name;
    const char* io;
    const char* last_link;
  } const cases[] = {
      {"Controlled Voltage\nSource", "fl_lib/Electrical/Electrical Sources/Controlled Voltage\nSource",
       "Modelica 3.2.1/Electrical/Analog/Sources/SignalVoltage", "source", "2/1", "L2"},
      {"Controlled Current\nSource", "fl_lib/Electrical/Electrical Sources/Controlled Current\nSource",
       "Modelica 3.2.1/Electrical/Analog/Sources/SignalCurrent", "source", "2/1", "L2"},
      {"Ideal Torque Source", "fl_lib/Mechanical/Mechanical Sources/Ideal Torque Source",
       "Modelica 3.2.1/Mechanics/Rotational/Sources/Torque2", "source", "2/1", "L2"},
      {"Voltage Sensor", "fl_lib/Electrical/Electrical Sensors/Voltage Sensor",
       "Modelica 3.2.1/Electrical/Analog/Sensors/VoltageSensor", "sensor", "1/2", "R2"},
      {"Current Sensor", "fl_lib/Electrical/Electrical Sensors/Current Sensor",
       "Modelica 3.2.1/Electrical/Analog/Sensors/CurrentSensor", "sensor", "1/2", "R2"},
  };
  // The implicit outputs are created first: out1 gets "block_tag", out2 gets "block_tag0", the
  // input gets "block_tag1" and the component "block_tag2".
  for (const auto& c : cases) {
    // The input connects to the component's L1 and the component's R1 connects to out2. The last
    // connect goes to out1, from L2 for the two-input sources and from R2 for the two-output
    // sensors.
    const lines expected = lines{"super blk", "diagram scsm0"} + implicit_in("in", "block_tag1", 0, 0) +
                           lines{std::string("block blk0 ") + c.component,
                                 std::string("add ") + c.name + " block_tag2 (1,0) " + c.io} +
                           implicit_out("out1", "block_tag", 2, 0, 1) + implicit_out("out2", "block_tag0", 2, 1, 2) +
                           lines{"connect block_tag1:R1[0/0] block_tag2:L1[0/0]",
                                 "connect block_tag2:R1[0/0] block_tag0:L1[0/0]",
                                 std::string("connect block_tag2:") + c.last_link + "[0/0] block_tag:L1[0/0]",
                                 "fill blk scsm0"};
    EXPECT_EQ(ndump(info_builder("P", library(c.mask, c.path))), expected) << c.mask;
  }
  EXPECT_EQ(err, "");
}

TEST_F(KbrNetworks, PhysicalIdealRotationalSensor) {
  info_builder b("S", library("Ideal Rotational\nMotion Sensor",
                              "fl_lib/Mechanical/Mechanical Sensors/Ideal Rotational\nMotion Sensor"));
  // A split sends the flange connection to the angle and speed sensors. Both sensors' R1 meet on
  // split2, whose L1 goes to out1, and each sensor's R2 goes to its own output: speed to out2,
  // angle to out3.
  const lines expected =
      lines{"super blk", "diagram scsm0"} + implicit_in("in", "block_tag", 0, 0) +
      implicit_out("out1", "block_tag4", 5, 2, 1) + implicit_out("out2", "block_tag5", 5, 1, 2) +
      implicit_out("out3", "block_tag6", 5, 0, 3) +
      lines{"block blk0 system/Links/ImplicitSplit", "add split1 block_tag0 (1,0) 1/3",
            "block blk0 system/Links/ImplicitSplit", "add split2 block_tag1 (4,2) 1/3",
            "block blk0 Modelica 3.2.1/Mechanics/Rotational/Sensors/RelAngleSensor",
            "params blk0: phi_rel={fixed=[int 0] start=[int 0]}", "add RelAngleSensor block_tag3 (2,0) 1/2",
            "block blk0 Modelica 3.2.1/Mechanics/Rotational/Sensors/RelSpeedSensor",
            "add RelSpeedSensor block_tag2 (2,1) 1/2",
            "connect block_tag:R1[0/0] block_tag0:L1[0/0]",
            "connect block_tag0:R1[0/0] block_tag2:L1[0/0]",
            "connect block_tag0:R2[0/0] block_tag3:L1[0/0]",
            // Both sensors end on right ports of split2.
            "connect block_tag2:R1[0/0] block_tag1:R1[0/0]",
            "connect block_tag3:R1[0/0] block_tag1:R2[0/0]",
            "connect block_tag2:R2[0/0] block_tag5:L1[0/0]",
            "connect block_tag3:R2[0/0] block_tag6:L1[0/0]",
            "connect block_tag1:L1[0/0] block_tag4:L1[0/0]",
            "fill blk scsm0"};
  EXPECT_EQ(ndump(b), expected);
  // An offset binding gives phi_rel fixed 1 with start expr phi0. Entry 19 is that params line.
  b.binding("offset", dstring("phi0"));
  EXPECT_EQ(ndump(b)[19], "params blk0: phi_rel={fixed=[int 1] start=[expr phi0]}");
}

// ---- Warnings off ----------------------------------------------------------------------------------------------

TEST_F(KbrNetworks, WithWarningsOffTheCodeIsTheSameAndNothingIsPrinted) {
  info_builder compare("C", compare_to_constant());
  // Without ZeroCross or OutDataTypeStr this warns. The DotProduct and the "inherit"
  // RateTransition warn as well.
  compare.arg("const", dstring("1")).arg("relop", dstring("<"));
  info_builder products("P", regular(B::DotProduct));
  info_builder unknown = rate("inherit", "0.5");
  const lines warned_compare = ndump(compare);
  const lines warned_products = ndump(products);
  const lines warned_rate = ndump(unknown);
  // Warnings must have been printed first, so the empty err at the end is a real check.
  ASSERT_NE(err, "");
  err.clear();
  // After this call the same three runs must give the same dumps and print nothing.
  Configuration::set_no_warnings();
  EXPECT_EQ(ndump(compare), warned_compare);
  EXPECT_EQ(ndump(products), warned_products);
  EXPECT_EQ(ndump(unknown), warned_rate);
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace quillon::test::kbr_networks
