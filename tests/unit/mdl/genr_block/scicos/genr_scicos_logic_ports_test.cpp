// The logic, two-dimensional lookup, dot product, physical port and random-number generators:
// bare and sampled forms, grids, link order, warnings, refusals and counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../common/genr_harness.hpp"
#include "mdl/genr_block/scicos/genr_scicos_dot_product.hpp"
#include "mdl/genr_block/scicos/genr_scicos_logic.hpp"
#include "mdl/genr_block/scicos/genr_scicos_lookup2d.hpp"
#include "mdl/genr_block/scicos/genr_scicos_pmio_port.hpp"
#include "mdl/genr_block/scicos/genr_scicos_random_number.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "scicos_dump.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::logic_ports {
namespace {

using Mdl_block_types::block_type;

// Formats a placement the way the structure dump writes it, column first: grid(3, 0) gives
// "(3,0)".
std::string grid(int column, int row) { return "(" + std::to_string(column) + "," + std::to_string(row) + ")"; }

// The three dump lines of an input port block inside a super block: its type, its port number with
// size and type left at -1, and its placement at column 0 with 0 inputs and 1 output. For example,
// in_port(2, "in2", "block_tag0", 0) ends with "add in2 block_tag0 (0,0) 0/1".
lines in_port(int port, const std::string& name, const std::string& tag, int row) {
  return {"block blk0 IN_f", "params blk0: prt=int " + std::to_string(port) + " otsz=int -1 ot=int -1",
          "add " + name + " " + tag + " " + grid(0, row) + " 0/1"};
}
// An output port block always has port number 1 here and one input with no output; the column
// varies because each diagram puts its output after a different number of stages.
lines out_port(const std::string& name, const std::string& tag, int column, int row) {
  return {"block blk0 OUT_f", "params blk0: prt=int 1", "add " + name + " " + tag + " " + grid(column, row) + " 1/0"};
}
// A sample-and-hold always sits at column 1 with one input and one output; "it" is the type
// parameter as dumped, such as "int 9", so each caller gives the coded type.
lines samphold(const std::string& name, const std::string& tag, const std::string& it, int row) {
  return {"block blk0 SAMPHOLD_m", "params blk0: it=" + it, "add " + name + " " + tag + " " + grid(1, row) + " 1/1"};
}
// A sample clock has its period as an expression, offset 0 and no data ports; the period string
// goes in unchanged, so "Ts" stays "Ts".
lines clock(const std::string& tag, const std::string& period, int column, int row) {
  return {"block blk0 SampleCLK", "params blk0: frequ=expr " + period + " offset=int 0",
          "add sample_clock " + tag + " " + grid(column, row) + " 0/0"};
}
// The event splitter always sits at (1,2); it has only event ports, so the dump shows 0/0.
lines split_event(const std::string& tag) { return {"block blk0 CLKSPLIT_f", "add split_event " + tag + " (1,2) 0/0"}; }

// The destination ports that more than one directed link feeds.
std::set<std::string> fed_twice(const lines& code) {
  // Every destination met so far; a failed insert means an earlier link already reached it.
  std::set<std::string> seen;
  std::set<std::string> twice;
  // Only "link " lines count; "event " lines are clock wiring, so a splitter feeding two holds is
  // never reported.
  for (const std::string& l : code)
    if (l.starts_with("link ")) {
      // The destination is the text after the last space: "link block_tag3:1 block_tag1:1" gives
      // "block_tag1:1".
      const std::string destination = l.substr(l.rfind(' ') + 1);
      // A duplicate goes into the result once, however many more links feed it.
      if (!seen.insert(destination).second) twice.insert(destination);
    }
  return twice;
}

// Fixture for the direct translators. Each test runs them with the super-block handle "h" and
// compares the dumped instruction lines.
class GenrScicosLogicPorts : public GenrTest {
 protected:
  // The base setup runs first, then the registration, so translators found by type resolve in
  // every test.
  void SetUp() override {
    GenrTest::SetUp();
    Genr_scicos_registration::start_up();
  }
  // Calls the translator directly rather than by lookup, so a test can target one generator
  // whatever the block's type key.
  static lines run(const translator& genr, const Genr_block_types::genr_info& info) {
    return structure_dump(genr(I::Hbi{"h"}, info));
  }
  // Reads the shared block tag counter as text. A value of "0" after a run shows that no inner
  // block took a tag, either because the block stayed bare or because it was refused before
  // building anything.
  static std::string tag_counter() { return std::to_string(Mdl_translation::genr_translation_table().block_tag_counter); }
};

// ---- Logic ---------------------------------------------------------------------------------------

info_builder logic(const char* sample_time, const char* op, const char* inputs) {
  // A Logic block with a boolean output; the sample time and operator are written as strings, as
  // the model would hold them.
  info_builder b("L", regular(block_type::Logic));
  b.arg("SampleTime", dstring(sample_time)).arg("OutDataTypeStr", dstring("boolean")).arg("Operator", dstring(op));
  // A null pointer leaves Inputs out, so the missing-argument refusal can be tested.
  if (inputs != nullptr) b.arg("Inputs", dstring(inputs));
  return b;
}

// Each operator's code is its index in this list, from AND at 0 to NXOR at 6.
TEST_F(GenrScicosLogicPorts, LogicOperatorCodes) {
  const lines operators{"AND", "OR", "NAND", "NOR", "XOR", "NOT", "NXOR"};
  for (std::size_t code = 0; code < operators.size(); ++code)
    EXPECT_EQ(Genr_scicos_logic::get_scicos_logical_operator(operators[code]), static_cast<std::int64_t>(code));
  // Matching is exact and case-sensitive, so lower-case, mixed-case, the XNOR spelling and the
  // empty string are all refused.
  for (const char* op : {"and", "Not", "XNOR", ""})
    EXPECT_EQ(error_of([&] { Genr_scicos_logic::get_scicos_logical_operator(op); }),
              std::string("during block translation,\n    Logic block: unsupported logical operator \"") + op + "\"");
}

// An inherited sample time gives one LOGICAL_OP block named h, with no super block around it.
// "rule" is the operator code (NOT 5, XOR 4, NXOR 6), and Datatype 9 is the boolean output.
TEST_F(GenrScicosLogicPorts, LogicInheritedIsTheBareBlock) {
  struct bare_case {
    info_builder info;
    std::string params;
  };
  const std::vector<bare_case> cases{
      // NOT never reads Inputs, which would fail to read as a count.
      {logic("-1", "NOT", "x"), "nin=expr 1 rule=int 5 Datatype=int 9 tp=int 0"},
      {logic("-1", "NOT", nullptr), "nin=expr 1 rule=int 5 Datatype=int 9 tp=int 0"},
      {logic("-1", "XOR", "3"), "nin=expr 3 rule=int 4 Datatype=int 9 tp=int 0"},
      // Above the bound of sampled inputs: the bare block makes no port.
      {logic("-1", "NXOR", "100001"), "nin=expr 100001 rule=int 6 Datatype=int 9 tp=int 0"},
  };
  // The whole output is two lines, so no port, clock or hold is built for the bare form.
  for (const auto& c : cases) EXPECT_EQ(run(Genr_scicos_logic::genr, c.info), (lines{"block h LOGICAL_OP", "params h: " + c.params}));
  EXPECT_EQ(err, "");
  // The bare form takes no tags, even for an input count of 100001.
  EXPECT_EQ(tag_counter(), "0");
}

// Tags follow creation order: in1 block_tag, in2 block_tag0, hold block_tag1, clock block_tag2,
// logic block_tag3, output block_tag4. Only the output is held, so the clock's single event goes
// to block_tag1.
TEST_F(GenrScicosLogicPorts, LogicSampledHoldsTheOutput) {
  const lines code = run(Genr_scicos_logic::genr, logic("0.1", "AND", "2"));
  EXPECT_EQ(code, (lines{"super h"} + in_port(1, "in1", "block_tag", 1) + in_port(2, "in2", "block_tag0", 0) +
                   samphold("samphold", "block_tag1", "int 9", 0) + clock("block_tag2", "0.1", 1, 1) +
                   lines{"block blk0 LOGICAL_OP", "params blk0: nin=expr 2 rule=int 0 Datatype=int 9 tp=int 0",
                         "add logic block_tag3 (2,0) 2/1"} +
                   out_port("out_port", "block_tag4", 3, 0) +
                   lines{"link block_tag0:1 block_tag3:2", "link block_tag:1 block_tag3:1", "link block_tag3:1 block_tag1:1",
                         "link block_tag1:1 block_tag4:1", "event block_tag2:1 block_tag1:1", "fill"}));
  // Each logic input port is fed once: in1 goes to port 1 and in2 to port 2.
  EXPECT_EQ(fed_twice(code), std::set<std::string>{});
  EXPECT_EQ(err, "");
}

// Each case expects either a failure text from failure_of with no translation error, or "no
// failure" together with the exact error that the run reports.
TEST_F(GenrScicosLogicPorts, LogicCountsAndErrors) {
  struct count_case {
    info_builder info;
    std::string failure;
    std::string error;
  };
  // The prefix that block-level errors carry, naming the block and its type.
  const std::string identity = "during block translation,\n    \"block L, with type Logic\",\n    ";
  const std::vector<count_case> cases{
      {logic("-1", "OR", "x"), "int_of_string", ""},
      {logic("0.1", "OR", "x"), "int_of_string", ""},
      {logic("-1", "OR", "+2"), "int_of_string", ""},
      {logic("-1", "OR", "-1"), "Unatural.of_int: negative argument", ""},
      {logic("0.1", "OR", "-200000"), "Unatural.of_int: negative argument", ""},
      // The bound itself (100000) is the shared check's, tested with it.
      {logic("0.1", "OR", "100001"), "no failure",
       identity + "Inputs should be a natural number of at most 100000, not 100001"},
      {logic("0.1", "OR", nullptr), "no failure", identity + "block must have argument Inputs"},
      // The operator is refused before Inputs is looked at.
      {logic("0.1", "and", nullptr), "no failure",
       "during block translation,\n    Logic block: unsupported logical operator \"and\""},
  };
  // The inner EXPECT_EQ runs inside failure_of, so a case that fails never reaches its error
  // check.
  for (const auto& c : cases) {
    EXPECT_EQ(failure_of([&] { EXPECT_EQ(error_of([&] { run(Genr_scicos_logic::genr, c.info); }), c.error); }), c.failure);
    // Every refusal has to come before any tag is taken; the trailing failure and error texts tell
    // a failing case apart.
    EXPECT_EQ(tag_counter(), "0") << c.failure << c.error;
  }
  // A well-formed Inputs without an Operator is refused for the missing argument.
  info_builder no_operator("L", regular(block_type::Logic));
  no_operator.arg("SampleTime", dstring("-1")).arg("OutDataTypeStr", dstring("boolean")).arg("Inputs", dstring("2"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_logic::genr, no_operator); }), identity + "block must have argument Operator");
}

// ---- Lookup2D ------------------------------------------------------------------------------------

info_builder lookup2d(const char* sample_time, const char* method) {
  // Fixed indices and table with int32 output; only the sample time and method vary between calls.
  info_builder b("T", regular(block_type::Lookup2D));
  b.arg("SampleTime", dstring(sample_time)).arg("RowIndex", dstring("[1 2]")).arg("ColumnIndex", dstring("[3 4]"));
  b.arg("OutDataTypeStr", dstring("int32")).arg("Table", dstring("[1 2; 3 4]")).arg("LookUpMeth", dstring(method));
  return b;
}

// Each Simulink method maps to a pair: the method code first and the extrapolation flag second.
TEST_F(GenrScicosLogicPorts, Lookup2DMethods) {
  struct method_case {
    const char* method;
    std::pair<std::int64_t, std::int64_t> pair;
  };
  const std::vector<method_case> cases{{"Interpolation-Extrapolation", {1, 1}},
                                       {"Interpolation-Use End Values", {1, 0}},
                                       {"Use Input Above", {8, 0}},
                                       {"Use Input Below", {0, 0}},
                                       {"Use Input Nearest", {9, 0}}};
  // Known methods raise no warning.
  for (const auto& c : cases) EXPECT_EQ(Genr_scicos_lookup2d::get_method_extrapo(c.method), c.pair) << c.method;
  EXPECT_EQ(err, "");
  // An unknown method falls back to {1, 1}, the Interpolation-Extrapolation pair, and logs the
  // warning checked below.
  EXPECT_EQ(Genr_scicos_lookup2d::get_method_extrapo("Cubic spline"), (std::pair<std::int64_t, std::int64_t>{1, 1}));
  EXPECT_EQ(err,
            "quillon warning:\n  genr_lookup: extrapolation method Cubic spline is notsupported, using "
            "Interpolation-Extrapolation\n");
  // The extrapolation choice does not reach the block.
  const lines bare{"block h LOOKUP2D", "params h: Method=int 1 xx=expr [1 2] yy=expr [3 4] zz=expr [1 2; 3 4] graf=expr n"};
  // Both methods give Method=int 1 in the block, so only the first member of the pair is written.
  EXPECT_EQ(run(Genr_scicos_lookup2d::genr, lookup2d("-1", "Interpolation-Extrapolation")), bare);
  EXPECT_EQ(run(Genr_scicos_lookup2d::genr, lookup2d("-1", "Interpolation-Use End Values")), bare);
}

// The table comes from the Table argument or the OutputValues binding.
TEST_F(GenrScicosLogicPorts, Lookup2DTableOrBinding) {
  const std::string identity = "during block translation,\n    \"block T, with type Lookup2D\",\n    ";
  const auto block = [](bool table, bool binding) {
    info_builder b("T", regular(block_type::Lookup2D));
    b.arg("SampleTime", dstring("-1")).arg("RowIndex", dstring("r")).arg("ColumnIndex", dstring("c"));
    b.arg("OutDataTypeStr", dstring("double")).arg("LookUpMeth", dstring("Use Input Below"));
    if (table) b.arg("Table", dstring("t"));
    if (binding) b.binding("OutputValues", dstring("v"));
    return b;
  };
  const auto params = [](const char* z) {
    return lines{"block h LOOKUP2D", std::string("params h: Method=int 0 xx=expr r yy=expr c zz=expr ") + z + " graf=expr n"};
  };
  // With both present, Table wins: zz is "t", not "v".
  EXPECT_EQ(run(Genr_scicos_lookup2d::genr, block(true, true)), params("t"));
  EXPECT_EQ(run(Genr_scicos_lookup2d::genr, block(false, true)), params("v"));
  // With neither present, the block is refused for the binding.
  EXPECT_EQ(error_of([&] { run(Genr_scicos_lookup2d::genr, block(false, false)); }),
            identity + "block must have parameter binding for OutputValues");
  // LookUpMeth "x" would warn if it were read, but the missing RowIndex stops translation first;
  // err stays empty.
  info_builder no_rows("T", regular(block_type::Lookup2D));
  no_rows.arg("SampleTime", dstring("-1")).arg("ColumnIndex", dstring("c")).arg("LookUpMeth", dstring("x"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_lookup2d::genr, no_rows); }), identity + "block must have argument RowIndex");
  EXPECT_EQ(err, "");
}

// Both inputs get their own hold, with it=int 3 for int32, and one event splitter feeds the two
// holds. Tags: in1 block_tag, in2 block_tag0, out block_tag1, split block_tag2, holds 3 and 4,
// lookup 5, clock 6.
TEST_F(GenrScicosLogicPorts, Lookup2DSampledHoldsBothInputs) {
  EXPECT_EQ(run(Genr_scicos_lookup2d::genr, lookup2d("0.25", "Use Input Nearest")),
            (lines{"super h"} + in_port(1, "in_port1", "block_tag", 0) + in_port(2, "in_port2", "block_tag0", 1) +
             out_port("out_port", "block_tag1", 3, 0) + split_event("block_tag2") +
             samphold("samphold1", "block_tag3", "int 3", 0) + samphold("samphold2", "block_tag4", "int 3", 1) +
             lines{"block blk0 LOOKUP2D",
                   "params blk0: Method=int 9 xx=expr [1 2] yy=expr [3 4] zz=expr [1 2; 3 4] graf=expr n",
                   "add lookup block_tag5 (2,0) 2/1"} +
             clock("block_tag6", "0.25", 1, 3) +
             lines{"link block_tag:1 block_tag3:1", "link block_tag0:1 block_tag4:1", "link block_tag3:1 block_tag5:1",
                   "link block_tag4:1 block_tag5:2", "link block_tag5:1 block_tag1:1", "event block_tag6:1 block_tag2:1",
                   "event block_tag2:1 block_tag3:1", "event block_tag2:2 block_tag4:1", "fill"}));
  EXPECT_EQ(err, "");
}

// ---- DotProduct ----------------------------------------------------------------------------------

info_builder dot_product(const char* sample_time, const char* type) {
  // A null type leaves OutDataTypeStr out, which selects the inherited type and raises a warning.
  info_builder b("D", regular(block_type::DotProduct));
  b.arg("SampleTime", dstring(sample_time));
  if (type != nullptr) b.arg("OutDataTypeStr", dstring(type));
  return b;
}

// The multiplier always takes tag block_tag2 at (3,0); the dtype code varies.
lines dot_product_blocks(const std::string& type) {
  return lines{"block blk0 MATMUL", "params blk0: dtype=" + type + " rule=int 1 np=int 2", "add mat_mul block_tag2 (3,0) 2/1"};
}
// The transpose always takes tag block_tag3 at (2,1). Both sampled and inherited forms take tags
// in an order that leaves these two fixed.
lines transpose_block(const std::string& type) {
  return lines{"block blk0 MATTRAN", "params blk0: type=" + type + " rule=int 1", "add tranpose block_tag3 (2,1) 1/1"};
}

// Inherited form: in1 passes through the transpose into multiplier port 1, and in2 goes straight
// to port 2. With no data type given, both matrix blocks get int -1.
TEST_F(GenrScicosLogicPorts, DotProductInherited) {
  EXPECT_EQ(run(Genr_scicos_dot_product::genr, dot_product("-1", nullptr)),
            (lines{"super h"} + in_port(1, "in1", "block_tag", 1) + in_port(2, "in2", "block_tag0", 0) +
             transpose_block("int -1") + dot_product_blocks("int -1") + out_port("out", "block_tag1", 4, 0) +
             lines{"link block_tag:1 block_tag3:1", "link block_tag0:1 block_tag2:2", "link block_tag3:1 block_tag2:1",
                   "link block_tag2:1 block_tag1:1", "fill"}));
  // The missing data type is the only warning.
  EXPECT_EQ(warnings(err), (lines{"\"block D, with type DotProduct\",\n    OutDataTypeStr was not found in the Simulink "
                                  "block arguments,\n    using default (\"Inherit\" mode)"}));
}

// Sampled form: the holds keep the output type (it=int 4 for int16), while the matrix blocks
// compute in double (int 1). Tags: split 4, holds 5 and 6, clock 7.
TEST_F(GenrScicosLogicPorts, DotProductSampledHoldsTheOutputTypeAndMultipliesInDouble) {
  EXPECT_EQ(run(Genr_scicos_dot_product::genr, dot_product("0.5", "int16")),
            (lines{"super h"} + in_port(1, "in1", "block_tag", 1) + in_port(2, "in2", "block_tag0", 0) +
             lines{"block blk0 CLKSPLIT_f", "add split_event block_tag4 (1,2) 0/0"} +
             samphold("samphold1", "block_tag5", "int 4", 0) + samphold("samphold2", "block_tag6", "int 4", 1) +
             dot_product_blocks("int 1") + transpose_block("int 1") + clock("block_tag7", "0.5", 1, 3) +
             out_port("out", "block_tag1", 4, 0) +
             lines{"link block_tag:1 block_tag5:1", "link block_tag0:1 block_tag6:1", "link block_tag5:1 block_tag3:1",
                   "link block_tag3:1 block_tag2:1", "link block_tag6:1 block_tag2:2", "link block_tag2:1 block_tag1:1",
                   "event block_tag7:1 block_tag4:1", "event block_tag4:1 block_tag5:1", "event block_tag4:2 block_tag6:1",
                   "fill"}));
}

// The expected warnings show how many blocks code the type: both matrix blocks warn for int16 and
// boolean, and for single the sampled form adds a third warning from the holds.
TEST_F(GenrScicosLogicPorts, DotProductTypeWarnings) {
  struct type_case {
    const char* type;
    const char* sample_time;
    std::string err;
  };
  const std::string int16 = "quillon warning:\n  Dot Product Simulink block translation: double is used in place of Simulink type int16\n";
  const std::string boolean =
      "quillon warning:\n  Dot Product Simulink block translation: double is used in place of Simulink type boolean\n";
  const std::string single =
      "quillon warning:\n  during block translation,\n    out data type single is not supported, double is used instead.\n";
  const std::vector<type_case> cases{
      {"int16", "-1", int16 + int16},
      {"int(16)", "0.5", int16 + int16},
      {"boolean", "-1", boolean + boolean},
      {"double", "0.5", ""},
      // Each matrix block and the sample-and-holds code the type anew.
      {"single", "-1", single + single},
      {"single", "0.5", single + single + single},
  };
  // err and the tag counter are reset for each case, so the warnings and tags of one run stay out
  // of the next.
  for (const auto& c : cases) {
    err.clear();
    set_tag_counter(0);
    run(Genr_scicos_dot_product::genr, dot_product(c.sample_time, c.type));
    EXPECT_EQ(err, c.err) << c.type << " " << c.sample_time;
  }
}

// A library reference to Dot Product must translate exactly like the regular block.
TEST_F(GenrScicosLogicPorts, DotProductLibraryBlockIsTheSame) {
  // Fills the translator table that find_translator searches.
  Genr_block::run_initializers(0);
  info_builder library("D", Genr_utils::simulink_block_reference_type("Dot Product", "simulink/Math\nOperations/Dot Product"));
  library.arg("SampleTime", dstring("0.5")).arg("OutDataTypeStr", dstring("int8"));
  const lines from_library = run(Genr_block::find_translator(library.get().block_explicit_type), library);
  // Resets the counter so both runs number their tags from the same start.
  set_tag_counter(0);
  const info_builder regular_block = dot_product("0.5", "int8");
  EXPECT_EQ(from_library, run(Genr_block::find_translator(regular_block.get().block_explicit_type), regular_block));
  // Checked first so that the index below stays within the lines.
  ASSERT_GT(from_library.size(), 10u);
  EXPECT_EQ(from_library[10], "params blk0: it=int 5");
}

// ---- PMIOPort ------------------------------------------------------------------------------------

using Side = Genr_block_types::pmio_port_side;

// The sides vector lists one entry per physical port position. The descriptor's 2 and 1 are added
// to the left and right numbers respectively.
Genr_block_types::genr_info pmio_port(I::code_value port, const char* side, Genr_block_types::pmio_port_sides sides) {
  info_builder b("P", regular(block_type::PMIOPort));
  b.arg("Port", std::move(port)).arg("Side", dstring(side));
  Genr_block_types::genr_info info = b.get();
  info.block_parent_system_io_descriptor = {std::move(sides), 2, 1};
  return info;
}

// The result is the side's added count plus the port's rank among same-side entries up to its
// position. For example, port 3 on the left in left/right/left is the second left entry, giving 2
// + 2 = 4. Right port 2 gives 1 + 1 = 2.
TEST_F(GenrScicosLogicPorts, PMIOPortNumbersAfterTheRegularPorts) {
  struct port_case {
    std::int64_t port;
    const char* side;
    Genr_block_types::pmio_port_sides sides;
    std::string type;
    std::string number;
  };
  const Genr_block_types::pmio_port_sides left_right_left{Side::Pmio_port_left, Side::Pmio_port_right,
                                                          Side::Pmio_port_left};
  const std::vector<port_case> cases{
      {1, "Left", left_right_left, "INIMPL_f", "3"},
      {3, "Left", left_right_left, "INIMPL_f", "4"},
      {2, "Right", left_right_left, "OUTIMPL_f", "2"},
      // Absent entries are no ports.
      {3, "Left", {std::nullopt, Side::Pmio_port_right, Side::Pmio_port_left}, "INIMPL_f", "3"},
      {4, "Right", {std::nullopt, Side::Pmio_port_right, std::nullopt, Side::Pmio_port_right}, "OUTIMPL_f", "3"},
  };
  // The block type follows the side: INIMPL_f for Left, OUTIMPL_f for Right.
  for (const auto& c : cases)
    EXPECT_EQ(run(Genr_scicos_pmio_port::genr, pmio_port(dint(std::to_string(c.port)), c.side, c.sides)),
              (lines{"block h " + c.type, "params h: portNumber=int " + c.number}))
        << c.port << c.side;
  EXPECT_EQ(err, "");
}

// Port numbers below 1, numbers past the sides vector and any number against empty sides are all
// refused. Side names are exact and case-sensitive.
TEST_F(GenrScicosLogicPorts, PMIOPortErrors) {
  const Genr_block_types::pmio_port_sides three{Side::Pmio_port_left, Side::Pmio_port_right, Side::Pmio_port_left};
  const std::vector<std::pair<Genr_block_types::genr_info, std::string>> cases{
      // The side is checked before the number.
      {pmio_port(dint("9"), "left", three), "Unknown port connection side 'left'"},
      {pmio_port(dint("0"), "Top", three), "Unknown port connection side 'Top'"},
      {pmio_port(dint("4"), "Left", three), "incorrect numbering of PMIOPort"},
      {pmio_port(dint("0"), "Left", three), "incorrect numbering of PMIOPort"},
      {pmio_port(dint("-2"), "Right", three), "incorrect numbering of PMIOPort"},
      {pmio_port(dint("1"), "Left", {}), "incorrect numbering of PMIOPort"},
  };
  // These errors carry no block prefix.
  for (const auto& c : cases) EXPECT_EQ(error_of([&] { run(Genr_scicos_pmio_port::genr, c.first); }), c.second);
  // Without Side, the block is refused even though its Port is valid.
  info_builder no_side("P", regular(block_type::PMIOPort));
  no_side.arg("Port", dint("1"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_pmio_port::genr, no_side); }),
            "during block translation,\n    \"block P, with type PMIOPort\",\n    block must have argument Side");
}

// ---- RandomNumber --------------------------------------------------------------------------------

info_builder random_number(const char* sample_time, const char* seed) {
  // Null leaves SampleTime or Seed out; Mean and Variance are fixed.
  info_builder b("RN", regular(block_type::RandomNumber));
  if (sample_time != nullptr) b.arg("SampleTime", dstring(sample_time));
  b.arg("Mean", dstring("0")).arg("Variance", dstring("1"));
  if (seed != nullptr) b.arg("Seed", dstring(seed));
  return b;
}

// Tags: out block_tag, generator block_tag0, clock block_tag1. The seed is written as the pair
// "[seed, 0]".
lines random_code(const std::string& seed, const std::string& period) {
  return lines{"super h"} + out_port("out", "block_tag", 1, 0) +
         lines{"block blk0 RAND_m", "params blk0: typ=int 1 flag=int 1 a=expr 0 b=expr 1 seed_c=expr " + seed,
               "add rand block_tag0 (0,0) 0/1"} +
         clock("block_tag1", period, 0, 1) + lines{"link block_tag0:1 block_tag:1", "event block_tag1:1 block_tag0:1", "fill"};
}

// Only the spellings of -1 become 0. "-1.5" and the name "Ts" pass through unchanged as the
// period.
TEST_F(GenrScicosLogicPorts, RandomNumberClockPeriods) {
  // An inherited sample time, however written, runs the clock at 0, never at -1.
  const std::vector<std::pair<const char*, const char*>> periods{
      {"0.1", "0.1"}, {"-1", "0"}, {"-1.0", "0"}, {"-1e0", "0"}, {"-1.5", "-1.5"}, {"Ts", "Ts"}};
  for (const auto& [sample_time, period] : periods) {
    set_tag_counter(0);
    EXPECT_EQ(run(Genr_scicos_random_number::genr, random_number(sample_time, "0")), random_code("[0, 0]", period))
        << sample_time;
  }
  EXPECT_EQ(err, "");
  set_tag_counter(0);
  // No sample-time argument at all is read as inherited, so the clock period is 0; seed 42 gives
  // "[42, 0]".
  EXPECT_EQ(run(Genr_scicos_random_number::genr, random_number(nullptr, "42")), random_code("[42, 0]", "0"));
  EXPECT_EQ(warnings(err), (lines{"\"block RN, with type RandomNumber\",\n    Neither SampleTime, nor tsamp, nor sample_time "
                                  "was found\n    in the block arguments, using default (\"Inherit\" mode)"}));
}

// A missing Seed is refused before any tag is taken.
TEST_F(GenrScicosLogicPorts, RandomNumberWithoutSeedEmitsNothing) {
  EXPECT_EQ(error_of([&] { run(Genr_scicos_random_number::genr, random_number("0.1", nullptr)); }),
            "during block translation,\n    \"block RN, with type RandomNumber\",\n    block must have argument Seed");
  EXPECT_EQ(tag_counter(), "0");
}

}  // namespace
}  // namespace quillon::test::logic_ports
