// The kbr generators of one block that a sample clock fires when the block has a sample time of
// its own: their two shapes, listing orders, reading orders and table choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "infra/ast_types.hpp"
#include "kbr_runner.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_conversion.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_matlab_fcn.hpp"

namespace quillon::test::kbr_sampled_single {
namespace {

using B = Mdl_block_types::block_type;

// Tests that single-block kbr generators give two shapes, chosen by the block's sample time. An
// inherited time of -1, however written, gives the bare block; any other text gives a super block
// holding input and output ports, the block fired by a sample clock, links and one event. A shared
// table gives each generator's builder without its sample time, its expected bare dump and the
// inner block's name; tests add the time and compare dumped lines. Tag names depend on
// set_tag_counter(0), so it is reset before runs whose tags are compared. Other tests show reading
// orders through the first error or warning, and each generator's table choices; library wraps
// Genr_utils::simulink_block_reference_type for blocks named by mask name and library path.
BE::explicit_block_type library(const std::string& name, const std::string& path) {
  return Genr_utils::simulink_block_reference_type(name, path);
}

// A generator with both shapes: its block with every argument it needs but the sample time, which
// `sample` names; the single block's dump; the inner block's name.
struct sampled_case {
  // Appears in failure messages, selects cases by name in some tests and, except for "Unary
  // Minus", is the type text the missing-sample-time warning quotes.
  const char* label;
  // Returns a new builder on each call, so arguments a test appends for one sample time don't
  // carry into the next loop pass.
  std::function<info_builder()> make;
  // The bare block's two lines: its block line and its params line. The sampled test rewrites
  // "blk" to "blk0" and "externalActivation=int 0" to 1; DiscreteStateSpace's params line has no
  // activation entry, so that rewrite leaves it unchanged.
  lines single;
  // The first word after "add " on the inner block's line inside the sampled super block, such as
  // "dlr" for both discrete transfer cases.
  const char* inner;
  // Argument name the tests give the time under; only cases left at "SampleTime" run the
  // missing-time warning test.
  const char* sample = "SampleTime";
  // The clock's period is a float for a numeric text.
  bool float_period = false;
};

// Built afresh on each call; tests loop over the returned vector by const reference.
std::vector<sampled_case> sampled_cases() {
  // ty(t) yields a maker for generators that need no argument besides the sample time, giving a
  // block named "X" of regular type t.
  const auto ty = [](B t) { return [t] { return info_builder("X", regular(t)); }; };
  return {
      {"Sqrt",
       ty(B::Sqrt),
       {"block blk system/MathOperations/Power",
        "params blk: power=expr 1/2 ptype=string Nothing externalActivation=int 0"},
       "sqr"},
      {"UnaryMinus",
       ty(B::UnaryMinus),
       {"block blk system/MathOperations/Negate", "params blk: overflow=string Nothing externalActivation=int 0"},
       "unary_minus"},
      {"Unary Minus",
       [] { return info_builder("X", library("Unary Minus", "simulink/Math\nOperations/Unary Minus")); },
       {"block blk system/MathOperations/Negate", "params blk: overflow=string Nothing externalActivation=int 0"},
       "unary_minus"},
      {"Rounding",
       [] { return info_builder("X", regular(B::Rounding)).arg("Operator", dstring("floor")); },
       {"block blk system/MathOperations/MathFunc", "params blk: func=string floor externalActivation=int 0"},
       "math"},
      {"Saturate",
       [] {
         // ZeroCross is given here and for Abs and Backlash, so no zero-cross warning reaches err
         // in the loops.
         return info_builder("X", regular(B::Saturate))
             .arg("ZeroCross", dbool(true))
             .arg("UpperLimit", dstring("0.5"))
             .arg("LowerLimit", dstring("-0.5"));
       },
       {"block blk system/Hybrid/Saturation",
        "params blk: upper=expr 0.5 lower=expr -0.5 zc=int 1 externalActivation=int 0"},
       "saturation"},
      {"Quantizer",
       [] { return info_builder("X", regular(B::Quantizer)).arg("QuantizationInterval", dstring("q")); },
       {"block blk system/Hybrid/Quantization", "params blk: step=expr q method=string Floor externalActivation=int 0"},
       "quantizer"},
      {"UnitDelay",
       [] { return info_builder("X", regular(B::UnitDelay)).arg("X0", dstring("0")); },
       {"block blk system/Dynamical/DiscreteDelay",
        "params blk: init_cond=expr 0 typ=string inherit externalActivation=int 0"},
       "dollar"},
      {"Abs",
       [] { return info_builder("X", regular(B::Abs)).arg("ZeroCross", dbool(false)); },
       {"block blk system/MathOperations/Abs",
        "params blk: zcross=int 0 overflow=string Nothing externalActivation=int 0"},
       "absi"},
      {"DiscreteZeroPole",
       [] {
         // float_period is true, so a numeric clock period reads "float 0.1" while "Ts" stays
         // "expr Ts".
         return info_builder("X", regular(B::DiscreteZeroPole))
             .arg("Zeros", dstring("[1]"))
             .arg("Poles", dstring("[0 0.5]"))
             .arg("Gain", dstring("2"));
       },
       {"block blk system/Dynamical/DiscrPoleZero",
        "params blk: zer=expr [1] pol=expr [0 0.5] k_gain=expr 2 externalActivation=int 0"},
       "dlr",
       "SampleTime",
       true},
      {"DiscreteTransferFcn",
       [] {
         return info_builder("X", regular(B::DiscreteTransferFcn))
             .arg("Numerator", dstring("[1]"))
             .arg("Denominator", dstring("[1 0.5]"));
       },
       {"block blk system/Dynamical/DiscrTransFunc",
        "params blk: num=expr [1] den=expr [1 0.5] externalActivation=int 0"},
       "dlr",
       "SampleTime",
       true},
      {"DiscreteStateSpace",
       [] {
         return info_builder("X", regular(B::DiscreteStateSpace))
             .arg("A", dstring("1"))
             .arg("B", dstring("2"))
             .arg("C", dstring("3"))
             .arg("D", dstring("4"))
             .arg("X0", dstring("5"));
       },
       {"block blk system/Dynamical/DiscrStateSpace", "params blk: A=expr 1 B=expr 2 C=expr 3 D=expr 4 x0=expr 5"},
       "dlss"},
      {"CombinatorialLogic",
       [] { return info_builder("X", regular(B::CombinatorialLogic)).arg("TruthTable", dstring("[0;1]")); },
       {"block blk system/LogicalOperations/TruthTable",
        "params blk: nin=int 1 nout=int 1 mat=expr [0;1] externalActivation=int 0"},
       "truth_table"},
      {"DeadZone",
       [] {
         return info_builder("X", regular(B::DeadZone))
             .arg("ZeroCross", dbool(true))
             .arg("UpperValue", dstring("1"))
             .arg("LowerValue", dstring("-1"));
       },
       {"block blk system/Hybrid/Deadzone",
        "params blk: upper=expr 1 lower=expr -1 zeroc=int 1 externalActivation=int 0"},
       "dz"},
      {"Backlash",
       [] {
         return info_builder("X", regular(B::Backlash))
             .arg("ZeroCross", dbool(false))
             .arg("InitialOutput", dstring("0"))
             .arg("BacklashWidth", dstring("w"));
       },
       {"block blk system/Hybrid/Backlash", "params blk: ini=expr 0 gap=expr w zcr=int 0 externalActivation=int 0"},
       "backlash"},
      {"MATLABFcn",
       [] {
         return info_builder("X", regular(B::MATLABFcn))
             .arg("OutputDimensions", dstring("3"))
             .arg("MATLABFcn", dstring("sin"));
       },
       {"block blk system/MathOperations/ClvExpression",
        "params blk: nin=int 1 exx=string sin(u) outsz=expr [ 3, 1] outtp=int 0 externalActivation=int 0"},
       "clv"},
      {"DegreesToRadians",
       [] {
         // A library block whose path has a newline; its time argument is "SystemSampleTime", as
         // the conversion tests expect.
         return info_builder("X", library("DegreesToRadians", "simulink_extras/Transformations/Degrees to\nRadians"));
       },
       {"block blk system/SignalConversions/UnitConversion",
        "params blk: ucategory=expr Rotation PI_Rotation=string degrees PO_Rotation=string radians "
        "externalActivation=int 0"},
       "conv",
       "SystemSampleTime"},
  };
}

// Replaces only the first match and returns the text unchanged when there is none. Example:
// "params blk: x" with "blk:" to "blk0:" gives "params blk0: x".
std::string replace(std::string s, const std::string& from, const std::string& to) {
  const std::size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// Fixture over KbrTest, which supplies dump, run, err, warnings and the tag counter used
// throughout.
class KbrSampledSingle : public KbrTest {
 protected:
  // The lines that name an inner block or a clock period, in order.
  static lines adds(const lines& d) {
    // Keeps only "add " lines, in listing order, so tests can compare which blocks a dump adds and
    // their tags without the block and params lines.
    lines r;
    for (const auto& l : d)
      if (l.starts_with("add ")) r.push_back(l);
    return r;
  }
};

// Each of the three texts must be read as inherited, including a leading blank and a trailing
// ".0".
TEST_F(KbrSampledSingle, InheritedIsOneBlockOnTheHost) {
  for (const auto& c : sampled_cases())
    for (const char* t : {"-1", "-1.0", " -1"}) {
      // Reset per run so every dump starts its tags from the same point.
      set_tag_counter(0);
      EXPECT_EQ(dump(c.make().arg(c.sample, dstring(t))), c.single) << c.label << " [" << t << "]";
    }
  // The Saturate, Backlash and Abs cases give their ZeroCross: no warning at all.
  EXPECT_EQ(err, "");
}

// The sampled shape for three non-inherited texts: a zero, a number and a name.
TEST_F(KbrSampledSingle, EveryOtherTextIsTheSampledSuperBlock) {
  for (const auto& c : sampled_cases())
    for (const char* t : {"0", "0.1", "Ts"}) {
      set_tag_counter(0);
      const lines d = dump(c.make().arg(c.sample, dstring(t)));
      // The slice of the last four lines needs at least that many lines; ASSERT ends the whole
      // test on a short dump instead of reading out of range.
      ASSERT_GE(d.size(), 18u) << c.label << " " << t;
      EXPECT_EQ(d[0], "super blk") << c.label;
      // The block itself, now blk0 and fired by the clock.
      const lines inner{
          replace(c.single[0], "blk", "blk0"),
          replace(replace(c.single[1], "blk:", "blk0:"), "externalActivation=int 0", "externalActivation=int 1")};
      // std::search requires the block line and its params line to be adjacent and in that order.
      const auto at = std::search(d.begin(), d.end(), inner.begin(), inner.end());
      EXPECT_NE(at, d.end()) << c.label << " " << t;
      // Example: DiscreteTransferFcn with "0.1" gives "frequ=float 0.1"; with "Ts" it gives
      // "frequ=expr Ts"; Sqrt with "0" gives "frequ=expr 0".
      const std::string numeric = t == std::string("Ts") ? "expr " : "float ";
      const std::string period = (c.float_period ? numeric : "expr ") + t;
      EXPECT_NE(std::find(d.begin(), d.end(), "params blk0: frequ=" + period + " offset=int 0"), d.end())
          << c.label << " " << t;
      // The tags follow the creation order whatever the listing.
      lines added = adds(d);
      // Tags are given in creation order: input block_tag, output block_tag0, inner block
      // block_tag1, clock block_tag2.
      lines expected{"add in block_tag (0,0) 0/1", "add out block_tag0 (2,0) 1/0",
                     std::string("add ") + c.inner + " block_tag1 (1,0) 1/1", "add sample_clock block_tag2 (1,1) 0/0"};
      // Both sides are sorted so that only the set of lines is compared; the listing order is
      // tested separately.
      std::sort(added.begin(), added.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(added, expected) << c.label;
      // Input to block, block to output, then the clock's event into the block and the fill of the
      // super block, always last.
      const lines links(d.end() - 4, d.end());
      EXPECT_EQ(links, (lines{"link block_tag:1 block_tag1:1", "link block_tag1:1 block_tag0:1",
                              "event block_tag2:1 block_tag1:1", "fill blk scsm0"}))
          << c.label;
    }
}

// Without any sample time, each case warns once and falls back to the inherited bare block.
TEST_F(KbrSampledSingle, MissingSampleTimeWarnsThenGivesTheSingleBlock) {
  for (const auto& c : sampled_cases()) {
    // Skips the case read through SystemSampleTime.
    if (c.sample != std::string("SampleTime")) continue;
    // Cleared per case so warnings(err) holds just this case's warning.
    err.clear();
    set_tag_counter(0);
    EXPECT_EQ(dump(c.make()), c.single) << c.label;
    // A library block's type text is its mask name followed by its path, with the path's newline
    // printed as the two characters backslash and n.
    EXPECT_EQ(warnings(err),
              (std::vector<std::string>{"\"block X, with type " +
                                        std::string(c.label == std::string("Unary Minus")
                                                        ? "Unary Minus, simulink/Math\\nOperations/Unary Minus"
                                                        : c.label) +
                                        "\",\n    Neither SampleTime, nor tsamp, nor sample_time was found\n"
                                        "    in the block arguments, using default (\"Inherit\" mode)"}))
        << c.label;
  }
}

// Tags in the usual order, but the clock listed before the block and the output port last.
TEST_F(KbrSampledSingle, AbsDeadZoneAndBacklashListTheClockFirst) {
  // Abs with a period of 0.1 and zero crossing on, so zcross=int 1 in the clocked params.
  const lines abs =
      dump(info_builder("A", regular(B::Abs)).arg("SampleTime", dstring("0.1")).arg("ZeroCross", dbool(true)));
  // Tags match the table's creation order (clock block_tag2, block block_tag1, output block_tag0)
  // though the clock is listed first and the output port last.
  EXPECT_EQ(
      abs,
      (joined({"super blk", "diagram scsm0", in_port("in", "block_tag", 0, 0),
               "block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=expr 0.1 offset=int 0",
               "add sample_clock block_tag2 (1,1) 0/0", "block blk0 system/MathOperations/Abs",
               "params blk0: zcross=int 1 overflow=string Nothing externalActivation=int 1",
               "add absi block_tag1 (1,0) 1/1", out_port("out", "block_tag0", 2, 0), "link block_tag:1 block_tag1:1",
               "link block_tag1:1 block_tag0:1", "event block_tag2:1 block_tag1:1", "fill blk scsm0"})));
  // Unlike the table test, adds is compared unsorted here, so the listing order itself is checked:
  // input, clock, block, output.
  for (const auto& c : sampled_cases()) {
    const std::string label = c.label;
    if (label != "DeadZone" && label != "Backlash" && label != "MATLABFcn") continue;
    // Reset so the clock is block_tag2 and the block block_tag1 as in the expected lines.
    set_tag_counter(0);
    EXPECT_EQ(adds(dump(c.make().arg("SampleTime", dstring("0.1")))),
              (lines{"add in block_tag (0,0) 0/1", "add sample_clock block_tag2 (1,1) 0/0",
                     "add " + std::string(c.inner) + " block_tag1 (1,0) 1/1", "add out block_tag0 (2,0) 1/0"}))
        << label;
  }
}

// ---- Reading orders ----

TEST_F(KbrSampledSingle, MissingLimitsNameTheSecondEntryFirst) {
  // Neither limit given: the error names LowerLimit, so it is read before UpperLimit.
  const auto saturate =
      info_builder("S", regular(B::Saturate)).arg("SampleTime", dstring("-1")).arg("ZeroCross", dbool(false));
  EXPECT_EQ(error_of([&] { run(saturate.get()); }),
            "during block translation,\n    \"block S, with type Saturate\",\n    block must have argument LowerLimit");
  // With LowerLimit given and a clocked time, the next missing limit is named, so the sampled path
  // reads the same arguments.
  auto upper_only =
      info_builder("S", regular(B::Saturate)).arg("ZeroCross", dbool(false)).arg("LowerLimit", dstring("0"));
  EXPECT_EQ(error_of([&] { run(upper_only.arg("SampleTime", dstring("0.1")).get()); }),
            "during block translation,\n    \"block S, with type Saturate\",\n    block must have argument UpperLimit");
  const auto dead_zone =
      info_builder("D", regular(B::DeadZone)).arg("SampleTime", dstring("-1")).arg("ZeroCross", dbool(false));
  EXPECT_EQ(error_of([&] { run(dead_zone.get()); }),
            "during block translation,\n    \"block D, with type DeadZone\",\n    block must have argument LowerValue");
  // ZeroCross is given each time, so these failures leave no warning in err.
  EXPECT_EQ(err, "");
}

// Only BacklashWidth and the time are given, so the run stops at the first missing argument.
TEST_F(KbrSampledSingle, BacklashWarnsAboutZeroCrossBeforeNamingInitialOutput) {
  const auto b =
      info_builder("K", regular(B::Backlash)).arg("SampleTime", dstring("-1")).arg("BacklashWidth", dstring("1"));
  EXPECT_EQ(
      error_of([&] { run(b.get()); }),
      "during block translation,\n    \"block K, with type Backlash\",\n    block must have argument InitialOutput");
  // The ZeroCross warning is recorded before the InitialOutput error, so ZeroCross is read first;
  // the error itself is not counted among the warnings.
  EXPECT_EQ(warnings(err), (std::vector<std::string>{"\"block K, with type Backlash\",\n    ZeroCross was not found in "
                                                     "the block arguments,\n    using default (no zero crossing)"}));
}

// A ZeroCross argument, even an int, changes nothing in Quantizer's params and gives no warning.
TEST_F(KbrSampledSingle, QuantizerNeverReadsZeroCross) {
  const lines d = dump(info_builder("Q", regular(B::Quantizer))
                           .arg("SampleTime", dstring("0.1"))
                           .arg("QuantizationInterval", dstring("0.5"))
                           .arg("ZeroCross", dint("7")));
  // The clocked block's params sit at a fixed place in this shape's listing.
  EXPECT_EQ(d[9], "params blk0: step=expr 0.5 method=string Floor externalActivation=int 1");
  EXPECT_EQ(err, "");
}

// ---- Rounding ----

TEST_F(KbrSampledSingle, RoundingFunctions) {
  // Each Operator text maps to the func name; "fix" is the only one that changes, to "int".
  const std::pair<const char*, const char*> rows[] = {
      {"ceil", "ceil"}, {"fix", "int"}, {"floor", "floor"}, {"round", "round"}};
  for (const auto& [op, func] : rows)
    EXPECT_EQ(
        dump(info_builder("R", regular(B::Rounding)).arg("SampleTime", dstring("-1")).arg("Operator", dstring(op)))[1],
        std::string("params blk: func=string ") + func + " externalActivation=int 0")
        << op;
  EXPECT_EQ(err, "");
}

// An identifier is accepted with a coercion warning; a string differing only in case, "Round", is
// refused.
TEST_F(KbrSampledSingle, RoundingCoercesAnIdentifierAndRefusesOtherTexts) {
  EXPECT_EQ(
      dump(info_builder("R", regular(B::Rounding)).arg("SampleTime", dstring("-1")).arg("Operator", dident("fix")))[1],
      "params blk: func=string int externalActivation=int 0");
  EXPECT_EQ(warnings(err),
            (std::vector<std::string>{"Implicit coercion of ident ``fix'' to a string for ident \"Operator\""}));
  EXPECT_EQ(
      error_of([&] {
        run(info_builder("R", regular(B::Rounding)).arg("SampleTime", dstring("-1")).arg("Operator", dstring("Round")));
      }),
      "Rounding operator Round is not supported");
  // Drops the coercion warning and any output of the refused run before the next warning count.
  err.clear();
  // The sample time is read first.
  EXPECT_EQ(error_of([&] { run(info_builder("R", regular(B::Rounding))); }),
            "during block translation,\n    \"block R, with type Rounding\",\n    block must have argument Operator");
  // Exactly one warning: the missing sample time, with no Operator warning before the error.
  EXPECT_EQ(warnings(err).size(), 1u);
  EXPECT_TRUE(err.find("Neither SampleTime") != std::string::npos);
}

// ---- UnitDelay's initial condition ----

TEST_F(KbrSampledSingle, UnitDelayInitialCondition) {
  // Builder with an inherited time and no initial condition; each case adds its own source.
  const auto delay = [] { return info_builder("UD", regular(B::UnitDelay)).arg("SampleTime", dstring("-1")); };
  // With no X0 argument, the InitialCondition binding supplies init_cond.
  EXPECT_EQ(dump(delay().binding("InitialCondition", dstring("ic")))[1],
            "params blk: init_cond=expr ic typ=string inherit externalActivation=int 0");
  // X0 in the instance data wins over the binding.
  EXPECT_EQ(dump(delay().instance("X0", dstring("x")).binding("InitialCondition", dstring("ic")))[1],
            "params blk: init_cond=expr x typ=string inherit externalActivation=int 0");
  EXPECT_EQ(err, "");
  // Neither X0 nor a binding: the error names the binding, not X0.
  EXPECT_EQ(
      error_of([&] { run(delay()); }),
      "during block translation,\n    \"block UD, with type UnitDelay\",\n    block must have parameter binding for "
      "InitialCondition");
}

// ---- ElementaryMath ----

TEST_F(KbrSampledSingle, ElementaryMathRows) {
  // Each Operator row gives one block; "10^u" and "Log10" use base int 10, "Exp" and "Log" use
  // exp(1); the TrigFunc rows carry no externalActivation entry.
  const std::pair<const char*, lines> rows[] = {
      {"10^u", {"block blk system/MathOperations/Exponential", "params blk: base=int 10 externalActivation=int 0"}},
      {"Exp", {"block blk system/MathOperations/Exponential", "params blk: base=expr exp(1) externalActivation=int 0"}},
      {"Log", {"block blk system/MathOperations/Log", "params blk: base=expr exp(1) externalActivation=int 0"}},
      {"Log10", {"block blk system/MathOperations/Log", "params blk: base=int 10 externalActivation=int 0"}},
      {"Reciprocal", {"block blk system/MatrixOperations/MatrixInverse", "params blk: externalActivation=int 0"}},
      {"atan2", {"block blk system/MathOperations/Atan2", "params blk: externalActivation=int 0"}},
      {"sin", {"block blk system/MathOperations/TrigFunc", "params blk: func=string sin"}},
      // Not the "Exp" row.
      {"exp", {"block blk system/MathOperations/TrigFunc", "params blk: func=string exp"}},
  };
  for (const auto& [op, expected] : rows)
    // Any sample time: always one block.
    EXPECT_EQ(dump(info_builder("E", regular(B::ElementaryMath))
                       .arg("SampleTime", dstring("0.1"))
                       .arg("Operator", dstring(op))),
              expected)
        << op;
  EXPECT_EQ(err, "");
  // With no Operator, the error names it.
  EXPECT_EQ(
      error_of([&] { run(info_builder("E", regular(B::ElementaryMath))); }),
      "during block translation,\n    \"block E, with type ElementaryMath\",\n    block must have argument Operator");
}

// ---- Discrete linear systems ----

TEST_F(KbrSampledSingle, DiscreteFilterIsTranslatedAsDiscreteTransferFcn) {
  // One inherited and one clocked time, so both shapes must match.
  for (const char* t : {"-1", "0.1"}) {
    const auto make = [t](B type) {
      return info_builder("F", regular(type))
          .arg("SampleTime", dstring(t))
          .arg("Numerator", dstring("[1]"))
          .arg("Denominator", dstring("[1 -0.5]"));
    };
    // Reset before each of the two dumps so their tags can be equal.
    set_tag_counter(0);
    const lines filter = dump(make(B::DiscreteFilter));
    set_tag_counter(0);
    EXPECT_EQ(filter, dump(make(B::DiscreteTransferFcn))) << t;
  }
}

// Only A given: the error names B, so the matrices are read in the order A, B, C, D.
TEST_F(KbrSampledSingle, StateSpaceNamesTheFirstMissingMatrix) {
  EXPECT_EQ(
      error_of([&] {
        run(info_builder("S", regular(B::DiscreteStateSpace)).arg("SampleTime", dstring("-1")).arg("A", dstring("1")));
      }),
      "during block translation,\n    \"block S, with type DiscreteStateSpace\",\n    block must have argument B");
}

// ---- Unit conversions ----

TEST_F(KbrSampledSingle, ConversionsReadOnlySystemSampleTime) {
  // Indexed in the same order as Genr_scicos_pro_conversion::conversions(): Celsius to Fahrenheit,
  // the reverse, degrees to radians, the reverse.
  const std::vector<lines> expected = {
      {"block blk system/SignalConversions/UnitConversion",
       "params blk: ucategory=expr Temperature PI_Temperature=string celsius PO_Temperature=string fahrenheit "
       "externalActivation=int 0"},
      {"block blk system/SignalConversions/UnitConversion",
       "params blk: ucategory=expr Temperature PI_Temperature=string fahrenheit PO_Temperature=string celsius "
       "externalActivation=int 0"},
      {"block blk system/SignalConversions/UnitConversion",
       "params blk: ucategory=expr Rotation PI_Rotation=string degrees PO_Rotation=string radians "
       "externalActivation=int 0"},
      {"block blk system/SignalConversions/UnitConversion",
       "params blk: ucategory=expr Rotation PI_Rotation=string radians PO_Rotation=string degrees "
       "externalActivation=int 0"},
  };
  // The size check keeps expected[i] in range and ties each row to one table entry.
  const auto& conversions = Genr_scicos_pro_conversion::conversions();
  ASSERT_EQ(conversions.size(), expected.size());
  for (std::size_t i = 0; i < conversions.size(); ++i) {
    const auto& c = conversions[i];
    // SampleTime is not a sample time of these blocks; none at all gives no warning.
    EXPECT_EQ(dump(info_builder("C", library(c.mask_type, c.library_path)).arg("SampleTime", dstring("0.1"))),
              expected[i])
        << c.mask_type;
  }
  // Giving SampleTime instead of SystemSampleTime gives no warning at all.
  EXPECT_EQ(err, "");
}

// A copy of the first table entry whose path has a carriage return before its newline.
TEST_F(KbrSampledSingle, ConversionKeyDropsCarriageReturns) {
  Genr_scicos_pro_conversion::conversion c = Genr_scicos_pro_conversion::conversions()[0];
  c.library_path = "simulink_extras/Transformations/Celsius to\r\nFahrenheit";
  const lines d = dump(info_builder("C", Genr_scicos_pro_conversion::simulink_block_of_conversion(c)));
  // The path with "\r\n" still gives the UnitConversion block, so the block is still found.
  EXPECT_EQ(d[0], "block blk system/SignalConversions/UnitConversion");
}

// ---- ZeroOrderHold ----

TEST_F(KbrSampledSingle, ZeroOrderHoldShapes) {
  // ZeroOrderHold with only a time; it has its own layouts, outside the table.
  const auto hold = [](const char* t) {
    return info_builder("Z", regular(B::ZeroOrderHold)).arg("SampleTime", dstring(t));
  };
  // Inherited: a bare SampleHold, its params with externalActivation=int 0.
  EXPECT_EQ(dump(hold("-1")),
            (lines{"block blk system/Hybrid/SampleHold", "params blk: typ=string inherit externalActivation=int 0"}));
  // The toolkit's hold, one column further right.
  EXPECT_EQ(dump(hold("0.01")),
            (joined({"super blk", "diagram scsm0", in_port("in", "block_tag", 0, 0),
                     out_port("out", "block_tag0", 3, 0), "block blk0 system/Hybrid/SampleHold",
                     "params blk0: typ=string inherit externalActivation=int 1", "add samphold block_tag1 (2,0) 1/1",
                     "block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=expr 0.01 offset=int 0",
                     "add sample_clock block_tag2 (2,1) 0/0", "link block_tag:1 block_tag1:1",
                     "link block_tag1:1 block_tag0:1", "event block_tag2:1 block_tag1:1", "fill blk scsm0"})));
  // Its parameters come after its origin.
  std::vector<std::string> steps;
  // Set on each Instantiate_block by whether it creates the SampleHold and cleared at its
  // Add_block, so only the hold's own steps are recorded; the clock's instantiate turns it off.
  bool in_hold = false;
  set_tag_counter(0);
  // Runs with a new tag count and walks the flattened instruction list in order.
  for (const I::instruction& i : Concat_list::list_of_clist(run(hold("0.01")))) {
    if (const auto* n = std::get_if<I::Instantiate_block>(&i))
      in_hold = n->block_type.block_type == "system/Hybrid/SampleHold";
    if (!in_hold) continue;
    if (std::holds_alternative<I::Instantiate_block>(i)) steps.push_back("instantiate");
    if (std::holds_alternative<I::Set_block_nin>(i)) steps.push_back("nin");
    if (std::holds_alternative<I::Set_block_nout>(i)) steps.push_back("nout");
    if (std::holds_alternative<I::Set_block_flip>(i)) steps.push_back("flip");
    if (std::holds_alternative<I::Set_block_origin>(i)) steps.push_back("origin");
    if (std::holds_alternative<I::Set_block_parameters>(i)) steps.push_back("parameters");
    if (std::holds_alternative<I::Add_block>(i)) {
      steps.push_back("add");
      in_hold = false;
    }
  }
  // One of each step, in this exact order; origin must come before parameters.
  EXPECT_EQ(steps, (std::vector<std::string>{"instantiate", "nin", "nout", "flip", "origin", "parameters", "add"}));
  EXPECT_EQ(err, "");
}

// ---- DataTypeConversion ----

TEST_F(KbrSampledSingle, DataTypeConversionOutputTypes) {
  // RndMeth "Nearest" is given, yet every expected params line has rmethod Floor;
  // SaturateOnIntegerOverflow true gives satur Saturate.
  const auto convert = [](const char* type) {
    return info_builder("T", regular(B::DataTypeConversion))
        .arg("SampleTime", dstring("-1"))
        .arg("OutDataTypeStr", dstring(type))
        .arg("SaturateOnIntegerOverflow", dbool(true))
        .arg("RndMeth", dstring("Nearest"));
  };
  EXPECT_EQ(dump(convert("int16")),
            (lines{"block blk system/SignalConversions/DatatypeConversion",
                   "params blk: it=string inherit ot=string int16 satur=string Saturate rmethod=string Floor "
                   "externalActivation=int 0"}));
  // Three inherit texts map to ot inherit with no warning.
  for (const char* inherit : {"Inherit: auto", "Inherit", "Inherit: Inherit via back propagation"})
    EXPECT_EQ(dump(convert(inherit))[1],
              "params blk: it=string inherit ot=string inherit satur=string Saturate rmethod=string Floor "
              "externalActivation=int 0")
        << inherit;
  EXPECT_EQ(err, "");
  // The lower-case "inherit" is refused although "Inherit" is accepted; "single" has its own
  // message wording.
  const std::pair<const char*, const char*> refused[] = {
      {"single", "out data type single is not supported, double is used instead."},
      {"inherit", "out data type ``inherit'' is not supported, using double instead."},
      {"fixdt(1,16)", "out data type ``fixdt(1,16)'' is not supported, using double instead."}};
  for (const auto& [type, message] : refused) {
    // Cleared per row so each row shows exactly its own warning.
    err.clear();
    EXPECT_EQ(dump(convert(type))[1],
              "params blk: it=string inherit ot=string double satur=string Saturate rmethod=string Floor "
              "externalActivation=int 0")
        << type;
    EXPECT_EQ(warnings(err), (std::vector<std::string>{message})) << type;
  }
}

// DoSatur false gives satur Nothing in the clocked params.
TEST_F(KbrSampledSingle, DataTypeConversionSampledListsAsItCreates) {
  const lines d = dump(info_builder("T", regular(B::DataTypeConversion))
                           .arg("SampleTime", dstring("0.1"))
                           .arg("OutDataTypeStr", dstring("uint8"))
                           .arg("DoSatur", dbool(false)));
  // Here the clock is created second (block_tag0), the block third and the output, named out_port,
  // last, unlike the table's order.
  EXPECT_EQ(adds(d), (lines{"add in block_tag (0,0) 0/1", "add sample_clock block_tag0 (1,1) 0/0",
                            "add convert block_tag1 (1,0) 1/1", "add out_port block_tag2 (2,0) 1/0"}));
  EXPECT_EQ(lines(d.end() - 4, d.end()), (lines{"link block_tag:1 block_tag1:1", "link block_tag1:1 block_tag2:1",
                                                "event block_tag0:1 block_tag1:1", "fill blk scsm0"}));
  EXPECT_NE(std::find(d.begin(), d.end(),
                      "params blk0: it=string inherit ot=string uint8 satur=string Nothing rmethod=string Floor "
                      "externalActivation=int 1"),
            d.end());
}

// Neither OutDataTypeStr nor a time: two warnings and a dump, whose lines are not checked.
TEST_F(KbrSampledSingle, DataTypeConversionReadsTheTypeBeforeTheSampleTime) {
  dump(info_builder("T", regular(B::DataTypeConversion)).arg("DoSatur", dbool(false)));
  const auto w = warnings(err);
  // The type warning comes first, so the type is read before the sample time.
  ASSERT_EQ(w.size(), 2u);
  EXPECT_TRUE(w[0].find("OutDataTypeStr was not found") != std::string::npos) << w[0];
  EXPECT_TRUE(w[1].find("Neither SampleTime") != std::string::npos) << w[1];
}

// ---- The dynamic blocks' wiring ----

TEST_F(KbrSampledSingle, SaturationDynamicWiring) {
  // A time of 0.1 is given, yet the expected dump has no clock.
  const lines d = dump(info_builder("S", library("Saturation Dynamic", "simulink/Discontinuities/Saturation\nDynamic"))
                           .arg("SampleTime", dstring("0.1")));
  // Tags by creation: up, u, lo, then output and satur; links put lo on input 1, u on input 2 and
  // up on input 3 of the saturation block.
  EXPECT_EQ(d, (joined({"super blk",
                        "diagram scsm0",
                        out_port("out", "block_tag2", 2, 1),
                        in_port("lo", "block_tag1", 0, 2),
                        in_port("up", "block_tag", 0, 0, 3),
                        in_port("u", "block_tag0", 0, 1, 2),
                        "block blk0 system/Hybrid/ControlledSaturation",
                        "add satur block_tag3 (1,1) 3/1",
                        "link block_tag1:1 block_tag3:1",
                        "link block_tag0:1 block_tag3:2",
                        "link block_tag:1 block_tag3:3",
                        "link block_tag3:1 block_tag2:1",
                        "fill blk scsm0"})));
  EXPECT_EQ(err, "");
}

TEST_F(KbrSampledSingle, DeadZoneDynamicWiring) {
  // No sample time given, and err stays empty: this block reads none.
  const lines d = dump(info_builder("D", library("Dead Zone Dynamic", "simulink/Discontinuities/Dead Zone\nDynamic")));
  // Here the deadzone block is created first, then u, up, lo and the output, so its tags run the
  // other way from the saturation case.
  EXPECT_EQ(adds(d),
            (lines{"add out block_tag3 (2,1) 1/0", "add lo block_tag2 (0,2) 0/1", "add up block_tag1 (0,0) 0/1",
                   "add u block_tag0 (0,1) 0/1", "add deadzone block_tag (1,1) 3/1"}));
  EXPECT_EQ(lines(d.end() - 5, d.end()),
            (lines{"link block_tag2:1 block_tag:1", "link block_tag0:1 block_tag:2", "link block_tag1:1 block_tag:3",
                   "link block_tag:1 block_tag3:1", "fill blk scsm0"}));
  EXPECT_NE(std::find(d.begin(), d.end(), "block blk0 system/Hybrid/ControlledDeadzone"), d.end());
  EXPECT_EQ(err, "");
}

// ---- Counter Limited ----

TEST_F(KbrSampledSingle, CounterLimitedIsAlwaysClocked) {
  // Counter Limited by library path; the tests add uplimit and the time.
  const auto counter = [] {
    return info_builder("N", library("Counter Limited", "simulink/Sources/Counter\nLimited"));
  };
  // Each pair is a time text and the clock period it gives; inherited texts give period 0.
  for (const auto& [t, period] :
       std::vector<std::pair<const char*, const char*>>{{"-1", "0"}, {"1", "1"}, {"-1.0", "0"}}) {
    set_tag_counter(0);
    // base is the limit text followed by "+1", so "7" gives "7+1".
    EXPECT_EQ(dump(counter().arg("uplimit", dstring("7")).arg("SampleTime", dstring(t))),
              (joined({"super blk", "diagram scsm0", out_port("out", "block_tag", 2, 0),
                       "block blk0 system/SignalGenerators/ModuloCounter",
                       "params blk0: ini_state=int 0 base=expr 7+1 step=int 1 typ=string uint32",
                       "add counteri block_tag0 (1,0) 0/1", "block blk0 system/ActivationOperations/SampleClock",
                       std::string("params blk0: frequ=expr ") + period + " offset=int 0",
                       "add sample_clock block_tag1 (1,1) 0/0", "link block_tag0:1 block_tag:1",
                       "event block_tag1:1 block_tag0:1", "fill blk scsm0"})))
        << t;
  }
  set_tag_counter(0);
  // The text is joined without brackets: "N - 1" gives "N - 1+1".
  EXPECT_EQ(dump(counter().arg("uplimit", dstring("N - 1")).arg("SampleTime", dstring("1")))[6],
            "params blk0: ini_state=int 0 base=expr N - 1+1 step=int 1 typ=string uint32");
  EXPECT_EQ(err, "");
  // The limit is read before the sample time.
  EXPECT_EQ(
      error_of([&] { run(counter()); }),
      "during block translation,\n    \"block N, with type Counter Limited, simulink/Sources/Counter\\nLimited\",\n"
      "    block must have argument uplimit");
  EXPECT_EQ(err, "");
}

// ---- Delay ----

info_builder delay(const char* length, const char* t = "-1") {
  // A Delay in its supported setting: Dialog sources, no enable port, no circular buffer, no
  // reset; only the length and the time vary.
  return info_builder("L", regular(B::Delay))
      .arg("InitialConditionSource", dstring("Dialog"))
      .arg("DelayLengthSource", dstring("Dialog"))
      .arg("SampleTime", dstring(t))
      .arg("InitialCondition", dstring("x0"))
      .arg("ShowEnablePort", dbool(false))
      .arg("UseCircularBuffer", dbool(false))
      .arg("ExternalReset", dstring("None"))
      .arg("DelayLength", dstring(length));
}

TEST_F(KbrSampledSingle, DelayLengthChoosesTheBlock) {
  // Only the text "1" gives DiscreteDelay; "3", a name and "1.0" all give a ShiftRegister with K
  // set to the text.
  const std::pair<const char*, lines> rows[] = {
      {"1",
       {"block blk system/Dynamical/DiscreteDelay",
        "params blk: init_cond=expr x0 typ=string inherit externalActivation=int 0"}},
      {"3",
       {"block blk system/Dynamical/ShiftRegister",
        "params blk: K=expr 3 z0=expr x0 type=string inherit externalActivation=int 0"}},
      {"N",
       {"block blk system/Dynamical/ShiftRegister",
        "params blk: K=expr N z0=expr x0 type=string inherit externalActivation=int 0"}},
      {"1.0",
       {"block blk system/Dynamical/ShiftRegister",
        "params blk: K=expr 1.0 z0=expr x0 type=string inherit externalActivation=int 0"}},
  };
  for (const auto& [length, expected] : rows) EXPECT_EQ(dump(delay(length)), expected) << length;
  EXPECT_EQ(err, "");
}

TEST_F(KbrSampledSingle, DelaySampledTagsFollowItsCreationOrder) {
  // Length 1 with a period of 0.1.
  const lines d = dump(delay("1", "0.1"));
  // Listed input, output, block, clock, but tags follow creation: input, delay block_tag0, clock
  // block_tag1, output block_tag2.
  EXPECT_EQ(adds(d), (lines{"add in block_tag (0,0) 0/1", "add out block_tag2 (2,0) 1/0",
                            "add dollar block_tag0 (1,0) 1/1", "add sample_clock block_tag1 (1,1) 0/0"}));
  EXPECT_EQ(lines(d.end() - 4, d.end()), (lines{"link block_tag:1 block_tag0:1", "link block_tag0:1 block_tag2:1",
                                                "event block_tag1:1 block_tag0:1", "fill blk scsm0"}));
  EXPECT_NE(std::find(d.begin(), d.end(), "params blk0: init_cond=expr x0 typ=string inherit externalActivation=int 1"),
            d.end());
  EXPECT_NE(std::find(d.begin(), d.end(), "params blk0: frequ=expr 0.1 offset=int 0"), d.end());
}

TEST_F(KbrSampledSingle, UnsupportedDelayWarnsAndGivesThePlaceholder) {
  // Each row changes one argument from the supported setting; "none" in lower case and a string
  // "on" for UseCircularBuffer are both unsupported.
  const std::pair<const char*, I::code_value> changes[] = {{"ExternalReset", dstring("Rising")},
                                                           {"ExternalReset", dstring("none")},
                                                           {"InitialConditionSource", dstring("Input port")},
                                                           {"DelayLengthSource", dstring("Input port")},
                                                           {"ShowEnablePort", dbool(true)},
                                                           {"UseCircularBuffer", dstring("on")}};
  for (const auto& [name, value] : changes) {
    err.clear();
    set_tag_counter(0);
    // A later binding of the same name replaces the first.
    const lines d = dump(delay("1").arg(name, value));
    EXPECT_EQ(d[0], "super blk") << name;
    // The unsupported setting gives a super block carrying the placeholder icon instead of a
    // delay.
    EXPECT_NE(std::find(d.begin(), d.end(), "icon blk 'Delay?'"), d.end()) << name;
    EXPECT_NE(err.find("quillon warning:\n  Delay Simulink block translation: configuration not yet supported.\n"),
              std::string::npos)
        << name << err;
  }
}

TEST_F(KbrSampledSingle, DelayReadingOrder) {
  // Without ShowEnablePort: its warning, then the usual translation.
  auto b = info_builder("L", regular(B::Delay))
               .arg("InitialConditionSource", dstring("Dialog"))
               .arg("DelayLengthSource", dstring("Dialog"))
               .arg("SampleTime", dstring("-1"))
               .arg("InitialCondition", dstring("0"))
               .arg("UseCircularBuffer", dbool(false))
               .arg("ExternalReset", dstring("None"))
               .arg("DelayLength", dstring("2"));
  // Length 2 gives ShiftRegister after the ShowEnablePort warning.
  EXPECT_EQ(dump(b)[0], "block blk system/Dynamical/ShiftRegister");
  EXPECT_EQ(warnings(err),
            (std::vector<std::string>{"\"block L, with type Delay\",\n    ShowEnablePort was not found in "
                                      "the integrator block arguments,\n    using default (false)"}));
  // The first missing argument is named, before the configuration is tested.
  EXPECT_EQ(error_of([&] {
              // Both given values are unsupported, yet the missing InitialConditionSource is what
              // fails.
              run(info_builder("L", regular(B::Delay))
                      .arg("DelayLengthSource", dstring("x"))
                      .arg("ExternalReset", dstring("x")));
            }),
            "during block translation,\n    \"block L, with type Delay\",\n    block must have argument "
            "InitialConditionSource");
}

// ---- The shapes the table above leaves out ----

TEST_F(KbrSampledSingle, OwnLayoutsAreSampledForEveryOtherText) {
  // The generators with their own layouts, each built from a time text.
  const std::pair<const char*, std::function<info_builder(const char*)>> makers[] = {
      {"ZeroOrderHold",
       [](const char* t) { return info_builder("Z", regular(B::ZeroOrderHold)).arg("SampleTime", dstring(t)); }},
      {"DataTypeConversion",
       [](const char* t) {
         return info_builder("T", regular(B::DataTypeConversion))
             .arg("SampleTime", dstring(t))
             .arg("OutDataTypeStr", dstring("int8"))
             .arg("DoSatur", dbool(true));
       }},
      {"Delay", [](const char* t) { return delay("2", t); }}};
  for (const auto& [label, make] : makers)
    for (const char* t : {"-1.0", " -1", "0", "Ts"}) {
      set_tag_counter(0);
      const lines d = dump(make(t));
      // -1 however written is inherited: no clock.
      if (std::string(t).find("-1") != std::string::npos) {
        EXPECT_EQ(std::find(d.begin(), d.end(), "block blk0 system/ActivationOperations/SampleClock"), d.end())
            << label << " " << t;
        continue;
      }
      EXPECT_EQ(d[0], "super blk") << label << " " << t;
      // These makers never use a float period: "0" gives "frequ=expr 0", "Ts" gives "frequ=expr
      // Ts".
      EXPECT_NE(std::find(d.begin(), d.end(), std::string("params blk0: frequ=expr ") + t + " offset=int 0"), d.end())
          << label << " " << t;
    }
  EXPECT_EQ(err, "");
}

// ---- MATLAB Fcn ----

TEST_F(KbrSampledSingle, MatlabFcnCompletesABareName) {
  // As the rows show, a name of letters, digits or underscores, and even the empty text, gets
  // "(u)" appended; "2*u" and texts with parentheses come back unchanged.
  const std::pair<const char*, const char*> rows[] = {{"sin", "sin(u)"},   {"123", "123(u)"}, {"", "(u)"},
                                                      {"u_2", "u_2(u)"},   {"2*u", "2*u"},    {"u(1)*2", "u(1)*2"},
                                                      {"sin(u)", "sin(u)"}};
  for (const auto& [text, expected] : rows)
    EXPECT_EQ(Genr_scicos_pro_matlab_fcn::add_arg_if_needed(text), expected) << text;
}

TEST_F(KbrSampledSingle, MatlabFcnExpression) {
  // OutputDimensions "-1" appears as outsz "[ -1, 1]" in every expected line.
  const auto fcn = [](const char* text) {
    return info_builder("M", regular(B::MATLABFcn))
        .arg("SampleTime", dstring("-1"))
        .arg("OutputDimensions", dstring("-1"))
        .arg("MATLABFcn", dstring(text));
  };
  // The surrounding blanks are dropped before the bare name is completed to "sin(u)".
  EXPECT_EQ(dump(fcn(" sin "))[1],
            "params blk: nin=int 1 exx=string sin(u) outsz=expr [ -1, 1] outtp=int 0 externalActivation=int 0");
  // The inner blanks go, giving "u(1)*2", which needs no completion.
  EXPECT_EQ(dump(fcn("u(1) * 2"))[1],
            "params blk: nin=int 1 exx=string u(1)*2 outsz=expr [ -1, 1] outtp=int 0 externalActivation=int 0");
  // Blanks go also inside quoted texts.
  EXPECT_EQ(dump(fcn("strcat(u, 'a b')"))[1],
            "params blk: nin=int 1 exx=string strcat(u,'ab') outsz=expr [ -1, 1] outtp=int 0 externalActivation=int 0");
  EXPECT_EQ(err, "");
  // OutputDimensions is read first.
  EXPECT_EQ(error_of([&] { run(info_builder("M", regular(B::MATLABFcn))); }),
            "during block translation,\n    \"block M, with type MATLABFcn\",\n    block must have argument "
            "OutputDimensions");
  // With OutputDimensions given, the next error names MATLABFcn.
  EXPECT_EQ(error_of([&] { run(info_builder("M", regular(B::MATLABFcn)).arg("OutputDimensions", dstring("1"))); }),
            "during block translation,\n    \"block M, with type MATLABFcn\",\n    block must have argument MATLABFcn");
  // No sample-time warning followed either error, so both arguments are read before the time.
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace quillon::test::kbr_sampled_single
