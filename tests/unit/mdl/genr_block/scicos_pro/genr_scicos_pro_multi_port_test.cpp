// The kbr generators with several input ports: Math, MinMax, Logic, Switch and MultiPortSwitch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kbr_runner.hpp"
#include "mdl/dast/mdl_deep_basics.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_scope.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"

namespace quillon::test::kbr_multi_port {
namespace {

using B = Mdl_block_types::block_type;

// Checks the kbr generators for Math, MinMax, Logic, Switch, MultiPortSwitch, the complex
// conversions, To Workspace, RelationalOperator, Trigonometry and the scope-like sinks by dumping
// each translation to lines. Each builder function makes a block description with the arguments
// its generator reads. KbrMultiPort resets the tag counter before each run or dump, so tags start
// again at block_tag. For most blocks here, a SampleTime of -1 gives one block blk with
// externalActivation 0, while a sample time gives a super block with port blocks, a SampleClock
// and an event link, with externalActivation 1. The filters keep only the lines each test
// compares.
const char* const in_port_params =
    "params blk0: portNumber=int 1 outsize=expr [-1, -2] outtyp=string inherit dept=int 0";
const char* const out_port_params = "params blk0: portNumber=int 1 insize=expr [-1, -2] intyp=string inherit";

// The parameter line of the input port block numbered port, which is in_port_params with another
// portNumber.
std::string in_params(int port) {
  return "params blk0: portNumber=int " + std::to_string(port) +
         " outsize=expr [-1, -2] outtyp=string inherit dept=int 0";
}

// Only the lines that add blocks or links: the tags, cells and port counts.
lines adds_and_links(const lines& d) {
  // Keeps the add, link and event lines in dump order and drops the block and params lines.
  lines out;
  for (const auto& l : d)
    if (l.starts_with("add ") || l.starts_with("link ") || l.starts_with("event ")) out.push_back(l);
  return out;
}

// Builds a block type named by library name and path, for blocks that are not among the regular
// types.
BE::explicit_block_type reference(const std::string& name, const std::string& path) {
  return BE::Explicit_block_reference_type{Mdl_deep_basics::deep_block_reference_type_of_strings(name, path)};
}

// The framed fatal error with the block's identity.
std::string with_identity(const std::string& name, const std::string& type, const std::string& message) {
  // Fatal errors about a known block are framed by the block's name and type, each part on its own
  // indented line.
  return "during block translation,\n    \"block " + name + ", with type " + type + "\",\n    " + message;
}

// Each translation starts from a fresh tag table, as in a compilation.
class KbrMultiPort : public KbrTest {
 protected:
  // Resetting the counter first makes the expected tags independent of earlier runs in the same
  // test.
  static I::code run(const Genr_block_types::genr_info& info) {
    set_tag_counter(0);
    return KbrTest::run(info);
  }
  static lines dump(const Genr_block_types::genr_info& info) {
    set_tag_counter(0);
    return KbrTest::dump(info);
  }
};

// ---- Math ----

info_builder math(const char* op, const char* st) {
  // Operator picks the library block and its func, rule or op parameter; SampleTime picks the
  // single block or the sampled super block.
  return info_builder("M", regular(B::Math)).arg("SampleTime", dstring(st)).arg("Operator", dstring(op));
}

TEST_F(KbrMultiPort, MathInheritedRows) {
  struct row {
    const char* op;
    lines expected;
  };
  // Each operator maps to a MathFunc with a func text, to Transpose with a rule, or to a block of
  // its own; mod and rem both map to Modulo with the op texts shown.
  const std::vector<row> rows{
      {"10^u", {"block blk system/MathOperations/MathFunc", "params blk: func=string 10^u externalActivation=int 0"}},
      {"conj", {"block blk system/MathOperations/MathFunc", "params blk: func=string conj externalActivation=int 0"}},
      {"exp", {"block blk system/MathOperations/MathFunc", "params blk: func=string exp externalActivation=int 0"}},
      {"log", {"block blk system/MathOperations/MathFunc", "params blk: func=string log externalActivation=int 0"}},
      {"log10", {"block blk system/MathOperations/MathFunc", "params blk: func=string log10 externalActivation=int 0"}},
      {"sqrt", {"block blk system/MathOperations/MathFunc", "params blk: func=string sqrt externalActivation=int 0"}},
      {"magnitude^2",
       {"block blk system/MathOperations/MathFunc", "params blk: func=string |u|^2 externalActivation=int 0"}},
      {"reciprocal",
       {"block blk system/MathOperations/MathFunc", "params blk: func=string 1/u externalActivation=int 0"}},
      {"square", {"block blk system/MathOperations/MathFunc", "params blk: func=string u^2 externalActivation=int 0"}},
      {"hermitian",
       {"block blk system/MatrixOperations/Transpose",
        "params blk: rule=string Hermitian(Transpose-Conjugate) externalActivation=int 0"}},
      {"transpose",
       {"block blk system/MatrixOperations/Transpose", "params blk: rule=string Transpose externalActivation=int 0"}},
      {"hypot", {"block blk system/MathOperations/Hypot", "params blk: externalActivation=int 0"}},
      {"pow", {"block blk system/MathOperations/Pow", "params blk: externalActivation=int 0"}},
      {"mod", {"block blk system/MathOperations/Modulo", "params blk: op=string Remainder externalActivation=int 0"}},
      {"rem", {"block blk system/MathOperations/Modulo", "params blk: op=string Modulo externalActivation=int 0"}},
  };
  // Every row uses -1, so each dump is just the block and its parameter line.
  for (const row& r : rows) EXPECT_EQ(dump(math(r.op, "-1")), r.expected) << r.op;
  // No operator in the table warns.
  EXPECT_EQ(err, "");
}

TEST_F(KbrMultiPort, MathOneInputTagsInOutClockMath) {
  // Tags follow the order in, out, clock, math (block_tag, block_tag0, block_tag1, block_tag2),
  // although the math block is added before the clock. Cells are (column,row): the input at column
  // 0, the block at (1,0), the clock below it at (1,1) and the output at column 2.
  EXPECT_EQ(dump(math("exp", "0.5")),
            (lines{"super blk", "diagram scsm0", "block blk0 system/Ports/Input", in_port_params,
                   "add in block_tag (0,0) 0/1", "block blk0 system/Ports/Output", out_port_params,
                   "add out block_tag0 (2,0) 1/0", "block blk0 system/MathOperations/MathFunc",
                   "params blk0: func=string exp externalActivation=int 1", "add math block_tag2 (1,0) 1/1",
                   "block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=expr 0.5 offset=int 0",
                   "add sample_clock block_tag1 (1,1) 0/0", "link block_tag:1 block_tag2:1",
                   "link block_tag2:1 block_tag0:1", "event block_tag1:1 block_tag2:1", "fill blk scsm0"}));
}

TEST_F(KbrMultiPort, MathTwoInputsHaveASecondPort) {
  // hypot takes two inputs. A second Input block with portNumber 2 at (0,1) takes block_tag2,
  // which moves the math block, now with two input ports, to block_tag3.
  EXPECT_EQ(dump(math("hypot", "0.5")),
            (lines{"super blk", "diagram scsm0", "block blk0 system/Ports/Input", in_port_params,
                   "add in block_tag (0,0) 0/1", "block blk0 system/Ports/Input", in_params(2),
                   "add in2 block_tag2 (0,1) 0/1", "block blk0 system/Ports/Output", out_port_params,
                   "add out block_tag0 (2,0) 1/0", "block blk0 system/MathOperations/Hypot",
                   "params blk0: externalActivation=int 1", "add math block_tag3 (1,0) 2/1",
                   "block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=expr 0.5 offset=int 0",
                   "add sample_clock block_tag1 (1,1) 0/0", "link block_tag:1 block_tag3:1",
                   "link block_tag2:1 block_tag3:2", "link block_tag3:1 block_tag0:1",
                   "event block_tag1:1 block_tag3:1", "fill blk scsm0"}));
}

TEST_F(KbrMultiPort, MathUnknownOperatorIsFatalInEveryShape) {
  // Operator names are matched exactly, so Exp fails in both shapes, and this message has no
  // with_identity framing.
  for (const char* st : {"-1", "0.5"})
    EXPECT_EQ(error_of([&] { run(math("Exp", st)); }), "Math operator Exp is not supported") << st;
  EXPECT_EQ(error_of([&] { run(info_builder("M", regular(B::Math)).arg("SampleTime", dstring("-1"))); }),
            with_identity("M", "Math", "block must have argument Operator"));
}

// ---- MinMax ----

info_builder min_max(const char* function, I::code_value inputs, const char* st) {
  // ZeroCross true becomes zc=int 1; Inputs is passed as given, so tests can pass zero, a negative
  // or an oversized count.
  return info_builder("MM", regular(B::MinMax))
      .arg("SampleTime", dstring(st))
      .arg("ZeroCross", dbool(true))
      .arg("Inputs", std::move(inputs))
      .arg("Function", dstring(function));
}

TEST_F(KbrMultiPort, MinMaxInherited) {
  // Function min gives mm=Min, and the Inputs count becomes nin.
  EXPECT_EQ(dump(min_max("min", dint("3"), "-1")),
            (lines{"block blk system/MathOperations/MaxMin",
                   "params blk: mm=string Min nin=int 3 zc=int 1 externalActivation=int 0"}));
  EXPECT_EQ(err, "");
}

TEST_F(KbrMultiPort, MinMaxSampledTagsAndLinks) {
  // With two inputs the lines sit at fixed positions: the first input block at 2, the clock at 8,
  // and the MaxMin block at 14 with its parameters at 15.
  const lines d = dump(min_max("max", dint("2"), "0.1"));
  EXPECT_EQ(d[2], "block blk0 system/Ports/Input");
  EXPECT_EQ(d[8], "block blk0 system/ActivationOperations/SampleClock");
  EXPECT_EQ(d[14], "block blk0 system/MathOperations/MaxMin");
  EXPECT_EQ(d[15], "params blk0: mm=string Max nin=int 2 zc=int 1 externalActivation=int 1");
  // Inputs are placed bottom-up, in1 at row 1 and in2 at row 0, and in2 is linked first, to port
  // 2. The clock takes block_tag before the out and MaxMin blocks.
  EXPECT_EQ(adds_and_links(d), (lines{"add in1 block_tag2 (0,1) 0/1", "add in2 block_tag3 (0,0) 0/1",
                                      "add sample_clock block_tag (1,1) 0/0", "add out block_tag0 (2,0) 1/0",
                                      "add max_min block_tag1 (1,0) 2/1", "link block_tag3:1 block_tag1:2",
                                      "link block_tag2:1 block_tag1:1", "link block_tag1:1 block_tag0:1",
                                      "event block_tag:1 block_tag1:1"}));
}

TEST_F(KbrMultiPort, MinMaxWithoutInputs) {
  // Zero inputs add no input blocks, leaving a MaxMin with no input ports, fed only by the clock's
  // event.
  EXPECT_EQ(adds_and_links(dump(min_max("max", dint("0"), "0.1"))),
            (lines{"add sample_clock block_tag (1,1) 0/0", "add out block_tag0 (2,0) 1/0",
                   "add max_min block_tag1 (1,0) 0/1", "link block_tag1:1 block_tag0:1",
                   "event block_tag:1 block_tag1:1"}));
}

TEST_F(KbrMultiPort, MinMaxOtherFunctionWarnsAndGivesThePlaceholder) {
  // Function names are matched exactly: Max warns and gives a block whose icon reads MinMax?, with
  // the port counts set here.
  const lines d = dump(min_max("Max", dint("2"), "-1").ports(2, 1));
  EXPECT_NE(std::find(d.begin(), d.end(), "icon blk 'MinMax?'"), d.end());
  EXPECT_NE(err.find("quillon warning: MinMax block with Function Max not yet supported\n"), std::string::npos) << err;
  // A negative Inputs fails converting to a natural number in both shapes; it is a failure rather
  // than a framed error.
  for (const char* st : {"-1", "0.1"})
    EXPECT_EQ(failure_of([&] { run(min_max("max", dint("-1"), st)); }), "Unatural.of_int: negative argument") << st;
}

// ---- Logic ----

info_builder logic(const char* op, const char* st) {
  // OutDataTypeStr becomes Datatype; Inputs is added per test, since NOT does without it.
  return info_builder("L", regular(B::Logic))
      .arg("OutDataTypeStr", dstring("boolean"))
      .arg("SampleTime", dstring(st))
      .arg("Operator", dstring(op));
}

TEST_F(KbrMultiPort, LogicNotNeedsNoInputs) {
  // NOT without Inputs has one input, shown both as nin=expr 1 and, when sampled, as one input
  // block.
  EXPECT_EQ(dump(logic("NOT", "-1"))[1],
            "params blk: nin=expr 1 rule=string NOT Datatype=string boolean tp=int 0 externalActivation=int 0");
  EXPECT_EQ(adds_and_links(dump(logic("NOT", "0.2"))),
            (lines{"add in1 block_tag (0,0) 0/1", "add sample_clock block_tag0 (1,1) 0/0",
                   "add logic block_tag1 (1,0) 1/1", "add out_port block_tag2 (2,0) 1/0",
                   "link block_tag:1 block_tag1:1", "link block_tag1:1 block_tag2:1",
                   "event block_tag0:1 block_tag1:1"}));
  EXPECT_EQ(err, "");
}

TEST_F(KbrMultiPort, LogicInputsLinkedLastFirst) {
  // Logic places its inputs from the bottom, in1 at row 2 down to in3 at row 0, and links them
  // last first: in3 to port 3, then in2, then in1.
  EXPECT_EQ(adds_and_links(dump(logic("AND", "0.2").arg("Inputs", dstring("3")))),
            (lines{"add in1 block_tag (0,2) 0/1", "add in2 block_tag0 (0,1) 0/1", "add in3 block_tag1 (0,0) 0/1",
                   "add sample_clock block_tag2 (1,1) 0/0", "add logic block_tag3 (1,0) 3/1",
                   "add out_port block_tag4 (2,0) 1/0", "link block_tag1:1 block_tag3:3",
                   "link block_tag0:1 block_tag3:2", "link block_tag:1 block_tag3:1",
                   "link block_tag3:1 block_tag4:1", "event block_tag2:1 block_tag3:1"}));
}

TEST_F(KbrMultiPort, LogicInputsReading) {
  // An int Inputs is accepted but warned about, because it is read as a string.
  EXPECT_EQ(dump(logic("OR", "-1").arg("Inputs", dint("2")))[1],
            "params blk: nin=expr 2 rule=string OR Datatype=string boolean tp=int 0 externalActivation=int 0");
  EXPECT_EQ(warnings(err),
            (std::vector<std::string>{"Implicit coercion of int ``2'' to a string for ident \"Inputs\""}));
  // Text that is not a number fails in int_of_string; a negative number fails as not natural.
  EXPECT_EQ(failure_of([&] { run(logic("OR", "-1").arg("Inputs", dstring("x"))); }), "int_of_string");
  EXPECT_EQ(failure_of([&] { run(logic("OR", "-1").arg("Inputs", dstring("-2"))); }),
            "Unatural.of_int: negative argument");
  // Operators are case-sensitive, and this error carries no block identity.
  EXPECT_EQ(error_of([&] { run(logic("and", "-1").arg("Inputs", dstring("2"))); }),
            "during block translation,\n    Logic block: unsupported logical operator \"and\"");
  // OR needs Inputs, unlike NOT.
  EXPECT_EQ(error_of([&] { run(logic("OR", "-1")); }), with_identity("L", "Logic", "block must have argument Inputs"));
}

// ---- Switch ----

info_builder switch_block(const char* criteria, const char* st) {
  // ZeroCross false becomes nzz=int 0.
  return info_builder("SW", regular(B::Switch))
      .arg("SampleTime", dstring(st))
      .arg("ZeroCross", dbool(false))
      .arg("Criteria", dstring(criteria));
}

TEST_F(KbrMultiPort, SwitchCriteria) {
  struct row {
    const char* criteria;
    const char* params;
  };
  // Each criterion becomes a rule comparing u2 with a, and the threshold text becomes thra; only
  // u2 ~= 0 gives thra as the float 0. The spaceless u2>=Threshold is not recognised, so it is
  // replaced by u2 >= Threshold with one warning.
  const std::vector<row> rows{
      {"u2 >= Threshold", "params blk: u2typ=string inherit rule=string u2>=a thra=expr 0.5 nzz=int 0 "
                          "externalActivation=int 0"},
      {"u2 > Threshold", "params blk: u2typ=string inherit rule=string u2>a thra=expr 0.5 nzz=int 0 "
                         "externalActivation=int 0"},
      {"u2 ~= 0", "params blk: u2typ=string inherit rule=string u2~=a thra=float 0. nzz=int 0 "
                  "externalActivation=int 0"},
      {"u2>=Threshold", "params blk: u2typ=string inherit rule=string u2>=a thra=expr 0.5 nzz=int 0 "
                        "externalActivation=int 0"},
  };
  for (const row& r : rows)
    EXPECT_EQ(dump(switch_block(r.criteria, "-1").arg("Threshold", dstring("0.5"))),
              (lines{"block blk system/Routing/ConditionalSelect", r.params}))
        << r.criteria;
  EXPECT_EQ(warnings(err), (std::vector<std::string>{"Unsupported criterion in Switch block: using ``u2 >= "
                                                     "Threshold'' instead of ``u2>=Threshold''."}));
  // Only "u2 ~= 0" does without a threshold.
  EXPECT_EQ(dump(switch_block("u2 ~= 0", "-1"))[0], "block blk system/Routing/ConditionalSelect");
  // The replacement criterion still reads Threshold, so the argument is required for it too.
  EXPECT_EQ(error_of([&] { run(switch_block("u2>=Threshold", "-1")); }),
            with_identity("SW", "Switch", "block must have argument Threshold"));
}

TEST_F(KbrMultiPort, SwitchSampled) {
  // Switch has three input blocks, placed bottom-up but, unlike Logic, linked first to last, with
  // in1 to port 1.
  const lines d = dump(switch_block("u2 > Threshold", "0.01").arg("Threshold", dstring("0.5")));
  EXPECT_EQ(d[12], "params blk0: frequ=expr 0.01 offset=int 0");
  EXPECT_EQ(d[15],
            "params blk0: u2typ=string inherit rule=string u2>a thra=expr 0.5 nzz=int 0 externalActivation=int 1");
  EXPECT_EQ(adds_and_links(d),
            (lines{"add in1 block_tag (0,2) 0/1", "add in2 block_tag0 (0,1) 0/1", "add in3 block_tag1 (0,0) 0/1",
                   "add sample_clock block_tag2 (1,1) 0/0", "add sw block_tag3 (1,0) 3/1",
                   "add out block_tag4 (2,0) 1/0", "link block_tag:1 block_tag3:1", "link block_tag0:1 block_tag3:2",
                   "link block_tag1:1 block_tag3:3", "link block_tag3:1 block_tag4:1",
                   "event block_tag2:1 block_tag3:1"}));
}

// ---- MultiPortSwitch ----

info_builder mport_switch(I::code_value inputs, const char* method, bool zero_index, const char* st) {
  return info_builder("MP", regular(B::MultiPortSwitch))
      .arg("SampleTime", dstring(st))
      .arg("Inputs", std::move(inputs))
      .arg("RndMeth", dstring(method))
      .arg("zeroidx", dbool(zero_index));
}

TEST_F(KbrMultiPort, MultiPortSwitchRoundingRules) {
  struct row {
    const char* method;
    const char* rule;
  };
  // Each RndMeth maps to a rule; Zero becomes int, and Nearest, which is not supported, falls back
  // to round with a warning.
  const std::vector<row> rows{{"Ceiling", "ceil"}, {"Floor", "floor"}, {"Round", "round"}, {"Zero", "int"},
                              {"Nearest", "round"}};
  for (const row& r : rows)
    EXPECT_EQ(dump(mport_switch(dint("3"), r.method, false, "-1")),
              (lines{"block blk system/Routing/ConditionalNSelect",
                     std::string("params blk: nin=int 3 base=int 1 rule=string ") + r.rule +
                         " externalActivation=int 0"}))
        << r.method;
  EXPECT_EQ(warnings(err), (std::vector<std::string>{"Rounding rule Nearest not supported; Round used instead."}));
  // zeroidx true sets base to 0; otherwise base is 1.
  EXPECT_EQ(dump(mport_switch(dint("3"), "Floor", true, "-1"))[1],
            "params blk: nin=int 3 base=int 0 rule=string floor externalActivation=int 0");
}

TEST_F(KbrMultiPort, MultiPortSwitchSampled) {
  // Three Inputs give four input blocks and a block with four input ports, one more than nin. They
  // are linked last first, and here the event line comes before the output link.
  EXPECT_EQ(adds_and_links(dump(mport_switch(dint("3"), "Floor", false, "0.5"))),
            (lines{"add in1 block_tag (0,3) 0/1", "add in2 block_tag0 (0,2) 0/1", "add in3 block_tag1 (0,1) 0/1",
                   "add in4 block_tag2 (0,0) 0/1", "add sample_clock block_tag3 (1,1) 0/0",
                   "add out block_tag4 (2,0) 1/0", "add mport_switch block_tag5 (1,0) 4/1",
                   "link block_tag2:1 block_tag5:4", "link block_tag1:1 block_tag5:3",
                   "link block_tag0:1 block_tag5:2", "link block_tag:1 block_tag5:1",
                   "event block_tag3:1 block_tag5:1", "link block_tag5:1 block_tag4:1"}));
  // With zero Inputs the one extra input block remains, while nin stays 0.
  const lines none = dump(mport_switch(dint("0"), "Floor", false, "0.5"));
  EXPECT_EQ(adds_and_links(none)[0], "add in1 block_tag (0,0) 0/1");
  EXPECT_NE(std::find(none.begin(), none.end(),
                      "params blk0: nin=int 0 base=int 1 rule=string floor externalActivation=int 1"),
            none.end());
}

TEST_F(KbrMultiPort, InputCountBounds) {
  // Each block kind that counts inputs uses the same bound message.
  const std::string bound = "Inputs should be a natural number of at most 100000, not 100001";
  // In the sampled shape each input makes its own block, and 100001 inputs are refused.
  EXPECT_EQ(error_of([&] { run(mport_switch(dint("100001"), "Floor", false, "0.5")); }),
            with_identity("MP", "MultiPortSwitch", bound));
  EXPECT_EQ(error_of([&] { run(min_max("max", dint("100001"), "0.5")); }), with_identity("MM", "MinMax", bound));
  EXPECT_EQ(error_of([&] { run(logic("OR", "0.5").arg("Inputs", dstring("100001"))); }),
            with_identity("L", "Logic", bound));
  // The inherited shape makes no block per input.
  EXPECT_EQ(dump(mport_switch(dint("100001"), "Floor", false, "-1")).size(), 2u);
  // The bound itself is accepted.
  EXPECT_EQ(error_of([&] { Genr_utilities_pro::check_input_count(logic("OR", "0.5"), Unatural::of_int(100000)); }),
            "<no error>");
  // A negative count fails converting to a natural number, even in the inherited shape.
  EXPECT_EQ(failure_of([&] { run(mport_switch(dint("-1"), "Floor", false, "-1")); }),
            "Unatural.of_int: negative argument");
}

// ---- Complex conversions ----

info_builder complex_block(B type, const char* arg, const char* option, const char* st) {
  // arg names the option argument, Output or Input, which depends on the conversion kind.
  return info_builder("CX", regular(type)).arg(arg, dstring(option)).arg("SampleTime", dstring(st));
}

TEST_F(KbrMultiPort, ComplexToCoordinatesShapes) {
  // Magnitude and angle, inherited, gives one ComplexToPolar block with decomptyp CtoP.
  EXPECT_EQ(dump(complex_block(B::ComplexToMagnitudeAngle, "Output", "Magnitude and angle", "-1")),
            (lines{"block blk system/SignalConversions/ComplexToPolar",
                   "params blk: decomptyp=expr CtoP externalActivation=int 0"}));
  // A lone Imag output gives a super block even when inherited: the decomposition has two outputs,
  // and only its port 2 is linked to out1.
  const lines imag = dump(complex_block(B::ComplexToRealImag, "Output", "Imag", "-1"));
  EXPECT_EQ(imag[8], "block blk0 system/SignalConversions/ComplexDecomposition");
  EXPECT_EQ(imag[9], "params blk0: decomptyp=expr CtoR externalActivation=int 0");
  EXPECT_EQ(adds_and_links(imag), (lines{"add in block_tag (0,0) 0/1", "add out1 block_tag0 (2,0) 1/0",
                                         "add ctri block_tag1 (1,0) 1/2", "link block_tag:1 block_tag1:1",
                                         "link block_tag1:2 block_tag0:1"}));
  // Magnitude alone, sampled, links port 1 of the decomposition to the output.
  const lines magnitude = dump(complex_block(B::ComplexToMagnitudeAngle, "Output", "Magnitude", "0.01"));
  EXPECT_EQ(magnitude[9], "params blk0: decomptyp=expr CtoP externalActivation=int 1");
  EXPECT_EQ(adds_and_links(magnitude),
            (lines{"add in block_tag (0,0) 0/1", "add out1 block_tag0 (2,0) 1/0", "add ctri block_tag1 (1,0) 1/2",
                   "add sample_clock block_tag2 (1,1) 0/0", "link block_tag:1 block_tag1:1",
                   "link block_tag1:1 block_tag0:1", "event block_tag2:1 block_tag1:1"}));
  // Both real and imag give two output blocks, out1 at row 0 and out2 at row 1.
  EXPECT_EQ(adds_and_links(dump(complex_block(B::ComplexToRealImag, "Output", "Real and imag", "0.01"))),
            (lines{"add in block_tag (0,0) 0/1", "add out1 block_tag0 (2,0) 1/0", "add out2 block_tag1 (2,1) 1/0",
                   "add ctri block_tag2 (1,0) 1/2", "add sample_clock block_tag3 (1,1) 0/0",
                   "link block_tag:1 block_tag2:1", "link block_tag2:1 block_tag0:1", "link block_tag2:2 block_tag1:1",
                   "event block_tag3:1 block_tag2:1"}));
  EXPECT_EQ(err, "");
}

TEST_F(KbrMultiPort, ComplexToCoordinatesOtherOptionWarnsAndKeepsBothOutputs) {
  // An unsupported option on ComplexToMagnitudeAngle warns and gives the same single block as
  // Magnitude and angle.
  EXPECT_EQ(dump(complex_block(B::ComplexToMagnitudeAngle, "Output", "Real", "-1"))[0],
            "block blk system/SignalConversions/ComplexToPolar");
  EXPECT_EQ(err, "quillon warning:\n  Complex to Magnitude and angle Simulink block translation: Option Real not "
                 "supported.\n");
  // Output is required.
  EXPECT_EQ(error_of([&] { run(info_builder("CX", regular(B::ComplexToRealImag))); }),
            with_identity("CX", "ComplexToRealImag", "block must have argument Output"));
}

TEST_F(KbrMultiPort, CoordinatesToComplexShapes) {
  // Magnitude and angle to complex reuses ComplexToPolar, with decomptyp PtoC.
  EXPECT_EQ(dump(complex_block(B::MagnitudeAngleToComplex, "Input", "Magnitude and angle", "-1")),
            (lines{"block blk system/SignalConversions/ComplexToPolar",
                   "params blk: decomptyp=expr PtoC externalActivation=int 0"}));
  // Real and imag to complex has two inputs and puts its output at (2,1).
  const lines d = dump(complex_block(B::RealImagToComplex, "Input", "Real and imag", "0.1"));
  EXPECT_EQ(d[11], "block blk0 system/SignalConversions/ComplexDecomposition");
  EXPECT_EQ(d[12], "params blk0: decomptyp=expr RtoC externalActivation=int 1");
  EXPECT_EQ(adds_and_links(d),
            (lines{"add in1 block_tag (0,0) 0/1", "add in2 block_tag0 (0,1) 0/1", "add out block_tag1 (2,1) 1/0",
                   "add ritc block_tag2 (1,0) 2/1", "add sample_clock block_tag3 (1,1) 0/0",
                   "link block_tag:1 block_tag2:1", "link block_tag0:1 block_tag2:2", "link block_tag2:1 block_tag1:1",
                   "event block_tag3:1 block_tag2:1"}));
  EXPECT_EQ(err, "");
}

TEST_F(KbrMultiPort, CoordinatesToComplexOtherOptionGivesThePlaceholder) {
  for (const char* st : {"-1", "0.1"}) {
    // Angle alone is not supported: in both shapes it warns and gives a block with the icon
    // MagnitudeAngleToComplex?.
    const lines d = dump(complex_block(B::MagnitudeAngleToComplex, "Input", "Angle", st).ports(2, 1));
    EXPECT_NE(std::find(d.begin(), d.end(), "icon blk 'MagnitudeAngleToComplex?'"), d.end()) << st;
  }
  // Real and imag is also unsupported for MagnitudeAngleToComplex; it warns, and the dump starts
  // with a super block.
  EXPECT_EQ(dump(complex_block(B::MagnitudeAngleToComplex, "Input", "Real and imag", "-1").ports(2, 1))[0],
            "super blk");
  const std::string angle =
      "quillon warning:\n  \"Magnitude and angle\" to complex Simulink block translation: unsupported option "
      "\"Angle\"\n";
  // One warning per Angle run, then one for Real and imag.
  EXPECT_EQ(err, angle + angle +
                     "quillon warning:\n  \"Magnitude and angle\" to complex Simulink block translation: "
                     "unsupported option \"Real and imag\"\n");
}

// ---- To Workspace ----

info_builder to_workspace(const char* decimation, const char* st) {
  // MaxDataPoints becomes buffsize, and a Decimation other than 1 warns.
  return info_builder("TW", regular(B::ToWorkspace))
      .arg("SampleTime", dstring(st))
      .arg("VariableName", dstring("simout"))
      .arg("MaxDataPoints", dstring("inf"))
      .arg("Decimation", dstring(decimation));
}

TEST_F(KbrMultiPort, ToWorkspaceShapes) {
  // Inherited, this is a single SignalOut with nin 1 and the variable name. A sample time of 0 is
  // not treated as inherited here and gives the sampled shape with frequ 0.
  EXPECT_EQ(dump(to_workspace("1", "-1")),
            (lines{"block blk system/SignalExporters/SignalOut",
                   "params blk: nin=int 1 varname=string simout externalActivation=int 0 buffsize=expr inf"}));
  EXPECT_EQ(err, "");
  EXPECT_EQ(dump(to_workspace("1", "0")),
            (lines{"super blk", "diagram scsm0", "block blk0 system/Ports/Input", in_port_params,
                   "add in block_tag (0,0) 0/1", "block blk0 system/SignalExporters/SignalOut",
                   "params blk0: nin=int 1 varname=string simout externalActivation=int 1 buffsize=expr inf",
                   "add to_workspace block_tag0 (1,0) 1/0", "block blk0 system/ActivationOperations/SampleClock",
                   "params blk0: frequ=expr 0 offset=int 0", "add sample_clock block_tag1 (1,1) 0/0",
                   "link block_tag:1 block_tag0:1", "event block_tag1:1 block_tag0:1", "fill blk scsm0"}));
}

TEST_F(KbrMultiPort, ToWorkspaceDecimationWarns) {
  EXPECT_EQ(dump(to_workspace("2", "-1"))[0], "block blk system/SignalExporters/SignalOut");
  // Decimation 2 is replaced by 1 with a warning, and the block is otherwise the same.
  EXPECT_EQ(err, "quillon warning:\n  genr_to_workspace: decimation factor ``2'' not supported, set to 1\n");
  EXPECT_EQ(error_of([&] {
              run(info_builder("TW", regular(B::ToWorkspace))
                      .arg("SampleTime", dstring("-1"))
                      .arg("VariableName", dstring("simout"))
                      .arg("Decimation", dstring("1")));
            }),
            with_identity("TW", "ToWorkspace", "block must have argument MaxDataPoints"));
}

// ---- RelationalOperator ----

info_builder relational(const char* op, bool same_type, const char* st) {
  // InputSameDT false inserts a conversion block on the first input; ZeroCross true becomes
  // zcr=int 1.
  return info_builder("R", regular(B::RelationalOperator))
      .arg("Operator", dstring(op))
      .arg("InputSameDT", dbool(same_type))
      .arg("ZeroCross", dbool(true))
      .arg("OutDataTypeStr", dstring("boolean"))
      .arg("SampleTime", dstring(st));
}

// Blocks and links only, with the parameters of the relational and conversion blocks.
lines relational_outline(const lines& d) {
  lines out;
  // Adds, links and events, plus the parameter lines of the relational block (rule=) and of the
  // converter (satur=).
  for (const auto& l : d)
    if (l.starts_with("add ") || l.starts_with("link ") || l.starts_with("event ") ||
        l.find("rule=") != std::string::npos || l.find("satur=") != std::string::npos)
      out.push_back(l);
  return out;
}

TEST_F(KbrMultiPort, RelationalOperatorCases) {
  const std::string sampled_rule =
      "params blk0: rule=string >= zcr=int 1 typei=string inherit typeo=string boolean externalActivation=int 1";
  const std::string inherited_rule =
      "params blk0: rule=string >= zcr=int 1 typei=string inherit typeo=string boolean externalActivation=int 0";
  const std::string convert =
      "params blk0: it=string inherit ot=string inherit satur=string Nothing rmethod=string Floor "
      "externalActivation=int 0";
  struct row {
    const char* name;
    bool same_type;
    const char* st;
    lines expected;
  };
  // RelationalOperator is a super block in every row. With InputSameDT false, a convert block at
  // (1,1) takes block_tag2 and sits between in1 and port 1. The relational block then moves to
  // block_tag3 and the clock to block_tag4, while in2 still goes straight to port 2.
  const std::vector<row> rows{
      {"A", true, "0.5",
       {"add in1 block_tag (0,1) 0/1", "add in2 block_tag0 (0,0) 0/1", "add out block_tag1 (3,1) 1/0", sampled_rule,
        "add relational_op block_tag2 (2,1) 2/1", "add sample_clock block_tag3 (2,2) 0/0",
        "link block_tag:1 block_tag2:1", "link block_tag0:1 block_tag2:2", "link block_tag2:1 block_tag1:1",
        "event block_tag3:1 block_tag2:1"}},
      {"B", false, "0.5",
       {"add in1 block_tag (0,1) 0/1", "add in2 block_tag0 (0,0) 0/1", "add out block_tag1 (3,1) 1/0", sampled_rule,
        "add relational_op block_tag3 (2,1) 2/1", convert, "add convert block_tag2 (1,1) 1/1",
        "add sample_clock block_tag4 (2,2) 0/0", "link block_tag:1 block_tag2:1", "link block_tag2:1 block_tag3:1",
        "link block_tag0:1 block_tag3:2", "link block_tag3:1 block_tag1:1", "event block_tag4:1 block_tag3:1"}},
      {"C", true, "-1",
       {"add in1 block_tag (0,1) 0/1", "add in2 block_tag0 (0,0) 0/1", "add out block_tag1 (3,1) 1/0", inherited_rule,
        "add relational_op block_tag2 (2,1) 2/1", "link block_tag:1 block_tag2:1", "link block_tag0:1 block_tag2:2",
        "link block_tag2:1 block_tag1:1"}},
      {"D", false, "-1",
       {"add in1 block_tag (0,1) 0/1", "add in2 block_tag0 (0,0) 0/1", "add out block_tag1 (3,1) 1/0", inherited_rule,
        "add relational_op block_tag3 (2,1) 2/1", convert, "add convert block_tag2 (1,1) 1/1",
        "link block_tag:1 block_tag2:1", "link block_tag2:1 block_tag3:1", "link block_tag0:1 block_tag3:2",
        "link block_tag3:1 block_tag1:1"}},
  };
  for (const row& r : rows) {
    const lines d = dump(relational(">=", r.same_type, r.st));
    EXPECT_EQ(d.front(), "super blk") << r.name;
    EXPECT_EQ(relational_outline(d), r.expected) << r.name;
  }
  EXPECT_EQ(err, "");
}

TEST_F(KbrMultiPort, RelationalOperatorErrors) {
  // != is not a known comparison operator, but ~= is.
  EXPECT_EQ(error_of([&] { run(relational("!=", true, "-1")); }),
            with_identity("R", "RelationalOperator", "unknown comparison operator ``!=''"));
  EXPECT_EQ(dump(relational("~=", true, "-1"))[0], "super blk");
  // InputSameDT is required.
  EXPECT_EQ(error_of([&] {
              run(info_builder("R", regular(B::RelationalOperator))
                      .arg("Operator", dstring("<"))
                      .arg("ZeroCross", dbool(true))
                      .arg("OutDataTypeStr", dstring("boolean"))
                      .arg("SampleTime", dstring("-1")));
            }),
            with_identity("R", "RelationalOperator", "block must have argument InputSameDT"));
}

// ---- Trigonometry ----

info_builder trigonometry(const char* op, const char* st) {
  return info_builder("T", regular(B::Trigonometry)).arg("SampleTime", dstring(st)).arg("Operator", dstring(op));
}

// Blocks, their parameters (ports aside), and links.
lines outline(const lines& d) {
  lines out;
  // Drops the port block lines and their parameter lines, keeping every other line.
  for (const auto& l : d)
    if (!l.starts_with("params blk0: portNumber") && l != "block blk0 system/Ports/Input" &&
        l != "block blk0 system/Ports/Output")
      out.push_back(l);
  return out;
}

TEST_F(KbrMultiPort, TrigonometryTableA) {
  EXPECT_EQ(dump(trigonometry("sin", "-1")), (lines{"block blk system/MathOperations/TrigFunc",
                                                    "params blk: func=string sin externalActivation=int 0"}));
  // Unlike Math, an operator in another case such as Sin is passed through as func without error.
  EXPECT_EQ(dump(trigonometry("Sin", "-1"))[1], "params blk: func=string Sin externalActivation=int 0");
  EXPECT_EQ(dump(trigonometry("atan2", "-1")),
            (lines{"block blk system/MathOperations/Atan2", "params blk: externalActivation=int 0"}));
  EXPECT_EQ(err, "");
}

TEST_F(KbrMultiPort, TrigonometryTablesBToE) {
  struct row {
    const char* op;
    const char* st;
    lines expected;
  };
  // sincos splits the input through a Split block into a sin and a cos TrigFunc, each feeding its
  // own output. When sampled, an ActivationSplit at (1,1) carries the clock's event to both. atan2
  // sampled has two inputs, and sin with sample time 0 still gets the sampled shape.
  const std::vector<row> rows{
      {"sincos", "-1",
       {"super blk", "diagram scsm0", "add in block_tag (0,0) 0/1", "add out block_tag0 (3,0) 1/0",
        "add out2 block_tag1 (3,1) 1/0", "block blk0 system/MathOperations/TrigFunc",
        "params blk0: func=string sin externalActivation=int 0", "add sinop block_tag2 (2,0) 1/1",
        "block blk0 system/MathOperations/TrigFunc", "params blk0: func=string cos externalActivation=int 0",
        "add cosop block_tag3 (2,1) 1/1", "block blk0 system/Links/Split", "add split block_tag4 (1,0) 1/3",
        "link block_tag:1 block_tag4:1", "link block_tag4:1 block_tag2:1", "link block_tag4:2 block_tag3:1",
        "link block_tag2:1 block_tag0:1", "link block_tag3:1 block_tag1:1", "fill blk scsm0"}},
      {"atan2", "0.1",
       {"super blk", "diagram scsm0", "add in block_tag (0,0) 0/1", "add in2 block_tag2 (0,1) 0/1",
        "add out block_tag0 (2,0) 1/0", "block blk0 system/MathOperations/Atan2",
        "params blk0: externalActivation=int 1", "add atan2 block_tag3 (1,0) 2/1",
        "block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=expr 0.1 offset=int 0",
        "add sample_clock block_tag1 (1,2) 0/0", "link block_tag:1 block_tag3:1", "link block_tag2:1 block_tag3:2",
        "link block_tag3:1 block_tag0:1", "event block_tag1:1 block_tag3:1", "fill blk scsm0"}},
      {"sincos", "0.1",
       {"super blk", "diagram scsm0", "add in block_tag (0,0) 0/1", "add out block_tag0 (2,0) 1/0",
        "add out2 block_tag2 (3,1) 1/0", "block blk0 system/MathOperations/TrigFunc",
        "params blk0: func=string sin externalActivation=int 1", "add sinop block_tag3 (2,0) 1/1",
        "block blk0 system/MathOperations/TrigFunc", "params blk0: func=string cos externalActivation=int 1",
        "add cosop block_tag4 (2,1) 1/1", "block blk0 system/Links/Split", "add split block_tag5 (1,0) 1/3",
        "block blk0 system/Links/ActivationSplit", "add event_split block_tag6 (1,1) 0/0",
        "block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=expr 0.1 offset=int 0",
        "add sample_clock block_tag1 (1,2) 0/0", "link block_tag:1 block_tag5:1", "link block_tag5:1 block_tag3:1",
        "link block_tag5:2 block_tag4:1", "link block_tag3:1 block_tag0:1", "link block_tag4:1 block_tag2:1",
        "event block_tag1:1 block_tag6:1", "event block_tag6:1 block_tag3:1", "event block_tag6:2 block_tag4:1",
        "fill blk scsm0"}},
      {"sin", "0",
       {"super blk", "diagram scsm0", "add in block_tag (0,0) 0/1", "add out block_tag0 (2,0) 1/0",
        "block blk0 system/MathOperations/TrigFunc", "params blk0: func=string sin externalActivation=int 1",
        "add trigonometry block_tag2 (1,0) 1/1", "block blk0 system/ActivationOperations/SampleClock",
        "params blk0: frequ=expr 0 offset=int 0", "add sample_clock block_tag1 (1,2) 0/0",
        "link block_tag:1 block_tag2:1", "link block_tag2:1 block_tag0:1", "event block_tag1:1 block_tag2:1",
        "fill blk scsm0"}},
  };
  for (const row& r : rows) EXPECT_EQ(outline(dump(trigonometry(r.op, r.st))), r.expected) << r.op << " " << r.st;
  EXPECT_EQ(error_of([&] { run(info_builder("T", regular(B::Trigonometry)).arg("SampleTime", dstring("-1"))); }),
            with_identity("T", "Trigonometry", "block must have argument Operator"));
}

// ---- Scope ----

// The parameters of every block that has a "winNam", structures shown field by field.
lines viewer_params(const I::code& code) {
  // Floats and diagrams are shown as in the other dumps.
  const dump_form form{.floats = true, .diagrams = true};
  lines out;
  for (const I::instruction& i : Concat_list::list_of_clist(code)) {
    const auto* p = std::get_if<I::Set_block_parameters>(&i);
    if (p == nullptr) continue;
    std::string line;
    bool viewer = false;
    for (const auto& b : Ulist1::to_list(p->parameters)) {
      // A block is kept if any of its parameters is named winNam.
      viewer = viewer || b.bound_ident.name == "winNam";
      // Parameters are joined by single spaces, each written as name=value.
      line += (line.empty() ? "" : " ") + b.bound_ident.name + "=" + parameter_text(b.bound_value, form);
    }
    if (viewer) out.push_back(line);
  }
  return out;
}

info_builder scope(const char* ymin, const char* ymax, const char* st) {
  // NumInputPorts is 2, and each of YMin and YMax holds one limit per axis, separated by ~.
  return info_builder("S", regular(B::Scope))
      .arg("NumInputPorts", dint("2"))
      .arg("YMin", dstring(ymin))
      .arg("YMax", dstring(ymax))
      .arg("SampleTime", dstring(st));
}

// Two axes: -5~-10 and 5~10 give the intervals [-5;5] and [-10;10]. The window size and position,
// the refresh of 20 and the two empty titles are what the generator gives without Location,
// TimeRange or AxesTitles.
const char* const scope_2 =
    "nin=expr 2 externalActivation=int 0 winSize=expr [ 200; 200 ] winPos=expr [ 0; 0 ] useSubplot=int 1 "
    "winNam=string S win_s={xRefresh=[expr 20] yInterval=[expr [ -5; 5 ], expr [ -10; 10 ]] title=[string , "
    "string ]}";

TEST_F(KbrMultiPort, ScopeInheritedAndZero) {
  // Both -1 and 0 give a single block, so for Scope a zero sample time counts as inherited.
  for (const char* st : {"-1", "0"}) {
    const I::code code = run(scope("-5~-10", "5~10", st));
    EXPECT_EQ(Concat_list::list_of_clist(code).size(), 2u) << st;
    EXPECT_EQ(viewer_params(code), (lines{scope_2})) << st;
  }
  EXPECT_EQ(err, "");
}

// The structural dump without the parameters that hold a structure.
lines skeleton(const I::code& code) {
  // Drops each Set_block_parameters that holds any structure parameter and keeps the rest for
  // structure_dump.
  std::vector<I::instruction> kept;
  for (const I::instruction& i : Concat_list::list_of_clist(code)) {
    const auto* p = std::get_if<I::Set_block_parameters>(&i);
    bool structured = false;
    if (p != nullptr)
      for (const auto& b : Ulist1::to_list(p->parameters))
        structured = structured || std::holds_alternative<I::Parameter_struct>(b.bound_value);
    if (!structured) kept.push_back(i);
  }
  return structure_dump(Concat_list::list(std::move(kept)), {.floats = true, .diagrams = true});
}

TEST_F(KbrMultiPort, ScopeSampled) {
  // Sampled, Scope becomes a super block; its inputs are placed bottom-up, and in2 is linked
  // first.
  const lines d = skeleton(run(scope("-5~-10", "5~10", "0.01")));
  EXPECT_EQ(adds_and_links(d), (lines{"add in1 block_tag (0,1) 0/1", "add in2 block_tag0 (0,0) 0/1",
                                      "add sample_clock block_tag1 (1,1) 0/0", "add scope block_tag2 (1,0) 2/0",
                                      "link block_tag0:1 block_tag2:2", "link block_tag:1 block_tag2:1",
                                      "event block_tag1:1 block_tag2:1"}));
  EXPECT_NE(std::find(d.begin(), d.end(), "params blk0: frequ=expr 0.01 offset=int 0"), d.end());
}

TEST_F(KbrMultiPort, ScopeReadings) {
  struct row {
    const char* name;
    info_builder block;
    const char* params;
  };
  // Titles are looked up by axis: axes2 gives Speed for the second input, %<SignalLabel> on axes1
  // gives an empty title, and axes3 is beyond the two inputs.
  auto titled = scope("-5~-10", "5~10", "-1").arg(
      "AxesTitles", I::code_value{Box<DB::Deep_bindings>(DB::Deep_bindings{
                        {{Ident::Ident{"axes1"}, dstring("%<SignalLabel>")}, {Ident::Ident{"axes3"}, dstring("x")},
                         {Ident::Ident{"axes2"}, dstring("Speed")}}})});
  auto untitled = scope("-5~-10", "5~10", "-1").arg(
      "AxesTitles", I::code_value{Box<DB::Deep_bindings>(DB::Deep_bindings{{{Ident::Ident{"axes1"}, dstring("A")}}})});
  // A ScopeSpecificationString keeps only the first interval, and empty limits give no intervals.
  // An empty piece before ~ gives empty bounds, but a trailing empty piece after ~ is dropped, so
  // a~ and  b~ give one interval. TimeRange sets xRefresh.
  const std::vector<row> rows{
      {"layout string", scope("-5~-10", "5~10", "-1").binding("ScopeSpecificationString", dstring("x")),
       "win_s={xRefresh=[expr 20] yInterval=[expr [ -5; 5 ]] title=[string , string ]}"},
      {"titles", titled,
       "win_s={xRefresh=[expr 20] yInterval=[expr [ -5; 5 ], expr [ -10; 10 ]] title=[string , string Speed]}"},
      {"missing axes2", untitled,
       "win_s={xRefresh=[expr 20] yInterval=[expr [ -5; 5 ], expr [ -10; 10 ]] title=[string A, string ]}"},
      {"empty limits", scope("", "", "-1"), "win_s={xRefresh=[expr 20] yInterval=[] title=[string , string ]}"},
      {"~a", scope("~a", "~b", "-1"),
       "win_s={xRefresh=[expr 20] yInterval=[expr [ ;  ], expr [ a; b ]] title=[string , string ]}"},
      {"a~", scope("a~", " b~", "-1"),
       "win_s={xRefresh=[expr 20] yInterval=[expr [ a;  b ]] title=[string , string ]}"},
      {"time range", scope("-5", "5", "-1").arg("TimeRange", dstring("auto")),
       "win_s={xRefresh=[expr auto] yInterval=[expr [ -5; 5 ]] title=[string , string ]}"},
  };
  for (const row& r : rows) {
    const lines p = viewer_params(run(r.block));
    ASSERT_EQ(p.size(), 1u) << r.name;
    EXPECT_EQ(p[0].substr(p[0].find("win_s=")), r.params) << r.name;
  }
  // The size is the third and fourth values minus the first and second, 410-10=400 and 320-20=300,
  // and the position is the first two values.
  const lines located = viewer_params(run(scope("-5", "5", "-1").arg(
      "Location", dvector({dint("10"), dint("20"), dint("410"), dint("320")}))));
  EXPECT_NE(located[0].find("winSize=expr [ 400; 300 ] winPos=expr [ 10; 20 ]"), std::string::npos) << located[0];
  // Without NumInputPorts, the block's inputs.
  const lines ported = viewer_params(run(info_builder("S", regular(B::Scope))
                                             .ports(3, 0)
                                             .arg("YMin", dstring("-5"))
                                             .arg("YMax", dstring("5"))
                                             .arg("SampleTime", dstring("-1"))));
  EXPECT_EQ(ported[0].substr(0, 10), "nin=expr 3");
  EXPECT_NE(ported[0].find("title=[string , string , string ]"), std::string::npos);
}

TEST_F(KbrMultiPort, ScopeErrors) {
  EXPECT_EQ(error_of([&] {
              // Location must hold four values.
              run(scope("-5", "5", "-1").arg("Location", dvector({dint("0"), dint("0"), dint("100")})));
            }),
            with_identity("S", "Scope", "Location should hold four integers, not 3"));
  // Two min limits against one max limit are refused.
  EXPECT_EQ(error_of([&] { run(scope("-5~-10", "5", "-1")); }),
            with_identity("S", "Scope", "YMin and YMax should hold the same number of limits, not 2 and 1"));
  // AxesTitles as a string fails while the deep value is read, with no block identity.
  EXPECT_EQ(error_of([&] { run(scope("-5", "5", "-1").arg("AxesTitles", dstring("t"))); }),
            "Deep phase: in Simulink file -, Wrong deep value for AxesTitles");
  // NumInputPorts over 100000 is refused for a sampled Scope.
  EXPECT_EQ(error_of([&] { run(scope("-5", "5", "0.1").arg("NumInputPorts", dint("100001"))); }),
            with_identity("S", "Scope", "NumInputPorts should be a natural number of at most 100000, not 100001"));
  // This check takes a plain integer and accepts the bound itself.
  EXPECT_EQ(error_of([&] { Genr_scicos_pro_scope::check_input_count(scope("-5", "5", "-1"), 100000); }),
            "<no error>");
  EXPECT_EQ(failure_of([&] { run(scope("-5", "5", "-1").arg("NumInputPorts", dint("-1"))); }),
            "Unatural.of_int: negative argument");
  EXPECT_EQ(error_of([&] { run(info_builder("S", regular(B::Scope)).arg("NumInputPorts", dint("1"))); }),
            with_identity("S", "Scope", "block must have argument YMin"));
}

// ---- TimeScope, XY Graph, MultiPlot Graph ----

TEST_F(KbrMultiPort, TimeScopeFixedValues) {
  auto time_scope = [](const char* st) {
    return info_builder("TS", regular(B::TimeScope))
        .arg("NumInputPorts", dint("1"))
        .arg("YMin", dstring("-1"))
        .arg("YMax", dstring("1"))
        .arg("TimeRange", dstring("7"))
        .arg("SampleTime", dstring(st));
  };
  // TimeScope ignores the given YMin, YMax and TimeRange: it uses the interval [-5;5], a refresh
  // of 30 and a 300 by 300 window at 100,100, with no title field.
  const std::string fixed =
      "nin=expr 1 externalActivation=int 0 winSize=expr [ 300; 300 ] winPos=expr [ 100; 100 ] useSubplot=int 1 "
      "winNam=string TS win_s={xRefresh=[expr 30] yInterval=[expr [ -5; 5 ]]}";
  // -1 and 0 both give the single block.
  for (const char* st : {"-1", "0"}) {
    const I::code code = run(time_scope(st));
    EXPECT_EQ(Concat_list::list_of_clist(code).size(), 2u) << st;
    EXPECT_EQ(viewer_params(code), (lines{fixed})) << st;
  }
  EXPECT_EQ(adds_and_links(skeleton(run(time_scope("0.1")))),
            (lines{"add in1 block_tag (0,0) 0/1", "add sample_clock block_tag0 (1,1) 0/0",
                   "add timescope block_tag1 (1,0) 1/0", "link block_tag:1 block_tag1:1",
                   "event block_tag0:1 block_tag1:1"}));
  // NumInputPorts is required for TimeScope.
  EXPECT_EQ(error_of([&] { run(info_builder("TS", regular(B::TimeScope)).arg("SampleTime", dstring("-1"))); }),
            with_identity("TS", "TimeScope", "block must have argument NumInputPorts"));
  EXPECT_EQ(error_of([&] { run(time_scope("-1").arg("NumInputPorts", dint("100001"))); }),
            with_identity("TS", "TimeScope", "NumInputPorts should be a natural number of at most 100000, not 100001"));
  EXPECT_EQ(failure_of([&] { run(time_scope("0.1").arg("NumInputPorts", dint("-2"))); }),
            "Unatural.of_int: negative argument");
}

TEST_F(KbrMultiPort, XyGraph) {
  auto xy = [](const char* st) {
    // XY Graph is matched by library reference. Its limits come from xmin, xmax, ymin and ymax,
    // and its sample time from st, not from SampleTime.
    return info_builder("XY", reference("XY scope.", "simulink/Sinks/XY Graph"))
        .arg("xmin", dstring("-1"))
        .arg("xmax", dstring("1"))
        .arg("ymin", dstring("-2"))
        .arg("ymax", dstring("2"))
        .arg("st", dstring(st));
  };
  EXPECT_EQ(
      dump(xy("-1")),
      (lines{
          "block blk system/SignalViewers/ScopeXY",
          "params blk: externalActivation=int 0 winNam=string XY xInterval=expr [ -1, 1 ] yInterval=expr [ -2, 2 ]"}));
  // Unlike Scope, a sample time of 0 gives the sampled shape.
  const lines d = dump(xy("0"));
  EXPECT_EQ(adds_and_links(d),
            (lines{"add in1 block_tag (0,1) 0/1", "add in2 block_tag0 (0,0) 0/1", "add cscopxy block_tag1 (1,0) 2/0",
                   "add sample_clock block_tag2 (1,1) 0/0", "link block_tag:1 block_tag1:1",
                   "link block_tag0:1 block_tag1:2", "event block_tag2:1 block_tag1:1"}));
  EXPECT_NE(std::find(d.begin(), d.end(), "params blk0: frequ=expr 0 offset=int 0"), d.end());
  EXPECT_EQ(err, "");
  // With SampleTime given but no st, the block is refused.
  EXPECT_EQ(error_of([&] {
              run(info_builder("XY", reference("XY scope.", "simulink/Sinks/XY Graph"))
                      .arg("xmin", dstring("-1"))
                      .arg("xmax", dstring("1"))
                      .arg("ymin", dstring("-2"))
                      .arg("ymax", dstring("2"))
                      .arg("SampleTime", dstring("-1")));
            }),
            with_identity("XY", "XY scope., simulink/Sinks/XY Graph", "block must have argument st"));
}

TEST_F(KbrMultiPort, MultiPlotGraph) {
  auto graph = [](const char* ymin, const char* st) {
    // ymin and ymax hold one limit per plot, separated by ~, and titleString becomes the title.
    return info_builder("G", reference("MultiPlot Graph", "RCTblocks/MultiPlot Graph"))
        .arg("ymin", dstring(ymin))
        .arg("ymax", dstring("1~2"))
        .arg("titleString", dstring("Results"))
        .arg("SampleTime", dstring(st));
  };
  // One input, no subplot, and two intervals from the paired limits; without tmax the refresh is
  // 20.
  EXPECT_EQ(viewer_params(run(graph("-1~-2", "-1"))),
            (lines{"nin=int 1 externalActivation=int 0 useSubplot=int 0 winNam=string G win_s={xRefresh=[expr 20] "
                   "yInterval=[expr [ -1; 1 ], expr [ -2; 2 ]] title=[string Results]}"}));
  // tmax sets xRefresh.
  EXPECT_NE(viewer_params(run(graph("-1~-2", "0").arg("tmax", dstring("50"))))[0].find("xRefresh=[expr 50]"),
            std::string::npos);
  EXPECT_EQ(adds_and_links(skeleton(run(graph("-1~-2", "0.2")))),
            (lines{"add in1 block_tag (0,0) 0/1", "add sample_clock block_tag0 (1,1) 0/0",
                   "add scope block_tag1 (1,0) 1/0", "link block_tag:1 block_tag1:1",
                   "event block_tag0:1 block_tag1:1"}));
  EXPECT_EQ(err, "");
  // One ymin limit against two ymax limits is refused, and the message names ymin and ymax in
  // lower case.
  EXPECT_EQ(error_of([&] { run(graph("-1", "-1")); }),
            with_identity("G", "MultiPlot Graph, RCTblocks/MultiPlot Graph",
                          "ymin and ymax should hold the same number of limits, not 1 and 2"));
}

}  // namespace
}  // namespace quillon::test::kbr_multi_port
