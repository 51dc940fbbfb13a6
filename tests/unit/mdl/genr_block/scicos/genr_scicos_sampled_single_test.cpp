// The single-input sampled generators (Abs, Backlash, Quantizer, Math, Lookup, Fcn): the single block
// for the sample time "-1", the sampled super block for any other text, tags and listing orders,
// the sample-and-hold types, warning orders, the function and method tables, Fcn expressions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../common/genr_harness.hpp"
#include "mdl/genr_block/scicos/genr_scicos_abs.hpp"
#include "mdl/genr_block/scicos/genr_scicos_backlash.hpp"
#include "mdl/genr_block/scicos/genr_scicos_fcn.hpp"
#include "mdl/genr_block/scicos/genr_scicos_lookup.hpp"
#include "mdl/genr_block/scicos/genr_scicos_math.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/genr_block/scicos/genr_scicos_quantizer.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "scicos_dump.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::sampled_single {
namespace {

using Mdl_block_types::block_type;

// The five inner blocks at their grid places, each given its tag.
lines in_port(const std::string& name, const std::string& tag) {
  // Builds the three dump lines expected for the "in" port: its IN_f block line, its parameter
  // line and an "add" line at grid place (0,0) with the pair 0/1, which reads 1/0 for out_port.
  return {"block blk0 IN_f", "params blk0: prt=int 1 otsz=int -1 ot=int -1", "add " + name + " " + tag + " (0,0) 0/1"};
}
// The "out" port sits at (3,0), the rightmost column, after the target block at (2,0).
lines out_port(const std::string& name, const std::string& tag) {
  return {"block blk0 OUT_f", "params blk0: prt=int 1", "add " + name + " " + tag + " (3,0) 1/0"};
}
// `it` carries both the kind and the value, such as "int 1" or "int -1", because the tests compare
// the full parameter text.
lines samphold(const std::string& tag, const std::string& it) {
  return {"block blk0 SAMPHOLD_m", "params blk0: it=" + it, "add samphold " + tag + " (1,0) 1/1"};
}
// The period is pasted into the expected line as written, so "0.1", "1e-3" and even the name "Ts"
// all appear as "frequ=expr <text>".
lines clock(const std::string& tag, const std::string& period) {
  return {"block blk0 SampleCLK", "params blk0: frequ=expr " + period + " offset=int 0",
          "add sample_clock " + tag + " (1,1) 0/0"};
}
// The target block: its type and parameter lines, then its place.
lines inner(const lines& body, const std::string& name, const std::string& tag) {
  // Appends the target's "add" line at (2,0) after its type and parameter lines, which matches how
  // the dump lists a block.
  return body + lines{"add " + name + " " + tag + " (2,0) 1/1"};
}
lines links(const std::string& in, const std::string& hold, const std::string& block, const std::string& out,
            const std::string& clk) {
  // The four link lines in their fixed order: three data links chaining in → hold → block → out,
  // then the event link from the clock to the hold. Several tests rely on these being the last
  // four lines before "fill".
  return {"link " + in + ":1 " + hold + ":1", "link " + hold + ":1 " + block + ":1",
          "link " + block + ":1 " + out + ":1", "event " + clk + ":1 " + hold + ":1"};
}

// The same lines for a block variable: "blk0" inside, "h" alone.
lines on(const std::string& block, const lines& body) {
  // Rewrites a body written for the inner variable "blk0" so that it names the given block
  // instead. For example, "params blk0: a=int 2" becomes "params h: a=int 2".
  lines out;
  for (const std::string& l : body) {
    std::string s = l;
    // The leading space keeps "blk0" from matching inside other words. Only the first match on
    // each line is replaced, which is enough because each body line names the block once.
    const std::size_t at = s.find(" blk0");
    // 5 is the length of " blk0", so exactly that text gives way to " " plus the new name.
    if (at != std::string::npos) s.replace(at, 5, " " + block);
    out.push_back(s);
  }
  return out;
}

// The prefix that error_of reports ahead of every translation error, before the block's identity.
const std::string during = "during block translation,\n    ";

// Each test starts from the base harness and then registers the scicos translators, so the
// translator calls below can be used.
class GenrScicosSampledSingle : public GenrTest {
 protected:
  void SetUp() override {
    GenrTest::SetUp();
    Genr_scicos_registration::start_up();
  }
  // Translates into the host block "h" and dumps the result. A single-block result therefore names
  // "h", while a sampled one opens with "super h".
  static lines run(const translator& genr, const Genr_block_types::genr_info& info) {
    return structure_dump(genr(I::Hbi{"h"}, info));
  }
  // Reads the shared tag counter as text. Each sampled super block advances it by five, one tag
  // per inner block.
  static std::string tag_counter() {
    return std::to_string(Mdl_translation::genr_translation_table().block_tag_counter);
  }
};

// Abs with ZeroCross true gives zcr=int 1, and its "double" data type gives the hold type "int 1"
// in the sampled listing.
info_builder abs_block(const char* sample_time) {
  info_builder b("A1", regular(block_type::Abs));
  b.arg("SampleTime", dstring(sample_time)).arg("ZeroCross", dbool(true)).arg("OutDataTypeStr", dstring("double"));
  return b;
}
// ZeroCross false gives zcr=int 0. The "int8" data type is set only to show that Backlash ignores
// it when choosing the hold type.
info_builder backlash(const char* sample_time) {
  info_builder b("B", regular(block_type::Backlash));
  b.arg("SampleTime", dstring(sample_time)).arg("ZeroCross", dbool(false)).arg("BacklashWidth", dstring("0.5"));
  b.arg("InitialOutput", dstring("0")).arg("OutDataTypeStr", dstring("int8"));
  return b;
}
// The interval "q/2" passes through untouched as pas=expr q/2.
info_builder quantizer(const char* sample_time) {
  info_builder b("Q", regular(block_type::Quantizer));
  b.arg("SampleTime", dstring(sample_time)).arg("QuantizationInterval", dstring("q/2"));
  return b;
}
// The operator text selects the Math target block from the function table tested further down.
info_builder math(const char* sample_time, const char* op) {
  info_builder b("M", regular(block_type::Math));
  b.arg("SampleTime", dstring(sample_time)).arg("Operator", dstring(op));
  return b;
}
// InputValues and Table become xx and yy, the method sets Method and extrapo, and "uint8" sets the
// hold type to "int 8".
info_builder lookup(const char* sample_time, const char* method) {
  info_builder b("L", regular(block_type::Lookup));
  b.arg("SampleTime", dstring(sample_time))
      .arg("InputValues", dstring("[-5:5]"))
      .arg("OutDataTypeStr", dstring("uint8"));
  b.arg("Table", dstring("tanh([-5:5])")).arg("LookUpMeth", dstring(method));
  return b;
}
// The Fcn expression is rewritten into the scicos syntax before it reaches %exx, so "u(1)*2"
// arrives as "u1 * 2".
info_builder fcn(const char* sample_time, const char* expr) {
  info_builder b("F", regular(block_type::Fcn));
  b.arg("SampleTime", dstring(sample_time)).arg("Expr", dstring(expr));
  return b;
}

// The target block of each translator, on blk0.
const lines abs_body{"block blk0 ABS_VALUEi", "params blk0: zcr=int 1"};
// The texts of a saved model reach the block as the expressions they spell.
const lines backlash_body{"block blk0 BACKLASH", "params blk0: ini=expr 0 gap=expr 0.5 zcr=int 0"};
// meth=int 1 appears even though the quantizer builder sets no method argument.
const lines quantizer_body{"block blk0 QUANT_f", "params blk0: pas=expr q/2 meth=int 1"};
// "square" is expected to map to POWBLK_f with exponent 2.
const lines square_body{"block blk0 POWBLK_f", "params blk0: a=int 2"};
// The method "Use Input Nearest" maps to Method=int 9 with extrapo=int 0, matching the table in
// LookupMethods.
const lines lookup_body{"block blk0 LOOKUP_c",
                        "params blk0: Method=int 9 xx=expr [-5:5] yy=expr tanh([-5:5]) extrapo=int 0 graf=expr n"};
// %nin is 1 because these translators take a single input, and %usenz is 0.
const lines fcn_body{"block blk0 EXPRESSION", "params blk0: %nin=int 1 %exx=expr u1 * 2 %usenz=int 0"};

// ---- Sample times ---------------------------------------------------------------------------------

TEST_F(GenrScicosSampledSingle, OnlyTheExactTextMinusOneGivesTheSingleBlock) {
  // One row per translator: a label for failure messages, the translator, a builder taking the
  // sample-time text, and the target body written on blk0.
  struct sampled_case {
    const char* name;
    translator genr;
    std::function<info_builder(const char*)> info;
    lines body;
  };
  const std::vector<sampled_case> cases{
      {"abs", Genr_scicos_abs::genr, abs_block, abs_body},
      {"backlash", Genr_scicos_backlash::genr, backlash, backlash_body},
      {"quantizer", Genr_scicos_quantizer::genr, quantizer, quantizer_body},
      {"math", Genr_scicos_math::genr, [](const char* t) { return math(t, "square"); }, square_body},
      {"lookup", Genr_scicos_lookup::genr, [](const char* t) { return lookup(t, "Use Input Nearest"); }, lookup_body},
      {"fcn", Genr_scicos_fcn::genr, [](const char* t) { return fcn(t, "u(1)*2"); }, fcn_body},
  };
  // Each row goes through "-1", three other spellings of -1, and two sampled texts.
  for (const auto& c : cases) {
    // Resetting the counter before each run makes the expected counts absolute rather than
    // cumulative.
    set_tag_counter(0);
    EXPECT_EQ(run(c.genr, c.info("-1")), on("h", c.body)) << c.name;
    // The single block consumes no tags.
    EXPECT_EQ(tag_counter(), "0") << c.name;
    // -1 however written is inherited.
    for (const char* period : {"-1.0", "-1 ", " -1"}) {
      set_tag_counter(0);
      EXPECT_EQ(run(c.genr, c.info(period)), on("h", c.body)) << c.name << " [" << period << "]";
    }
    // Any other text, numeric or a variable name, yields the super block, so "Ts" is sampled too.
    for (const char* period : {"0.1", "Ts"}) {
      set_tag_counter(0);
      const lines code = run(c.genr, c.info(period));
      ASSERT_FALSE(code.empty());
      EXPECT_EQ(code.front(), "super h") << c.name << period;
      EXPECT_EQ(code.back(), "fill") << c.name << period;
      // The clock's period line must appear exactly once, and it carries the sample-time text
      // verbatim.
      EXPECT_EQ(
          std::count(code.begin(), code.end(), "params blk0: frequ=expr " + std::string(period) + " offset=int 0"), 1)
          << c.name << " [" << period << "]";
      // Five tags are taken from 0, one for each of the in, out, hold, target and clock blocks.
      EXPECT_EQ(tag_counter(), "5") << c.name << period;
    }
  }
  // Every case had all its arguments, so no warning text is expected.
  EXPECT_EQ(err, "");
}

// ---- Tags and listing orders ------------------------------------------------------------------------

TEST_F(GenrScicosSampledSingle, AbsMakesOutSecondAndListsItLast) {
  // Made: in, out, samphold, absi, sample_clock; listed: in, samphold, sample_clock, absi, out.
  EXPECT_EQ(run(Genr_scicos_abs::genr, abs_block("0.1")),
            lines{"super h"} + in_port("in", "block_tag") + samphold("block_tag1", "int 1") +
                clock("block_tag3", "0.1") + inner(abs_body, "absi", "block_tag2") + out_port("out", "block_tag0") +
                links("block_tag", "block_tag1", "block_tag2", "block_tag0", "block_tag3") + lines{"fill"});
  // A fully specified sampled Abs writes nothing to the warning stream.
  EXPECT_EQ(err, "");
}

// Although OutDataTypeStr is "int8", the hold type stays "int -1". The listing order is the same
// as for Abs: in, hold, clock, target, out.
TEST_F(GenrScicosSampledSingle, BacklashHoldsWithTheInheritedTypeWhateverItsDataType) {
  EXPECT_EQ(run(Genr_scicos_backlash::genr, backlash("0.1")),
            lines{"super h"} + in_port("in", "block_tag") + samphold("block_tag1", "int -1") +
                clock("block_tag3", "0.1") + inner(backlash_body, "backlash", "block_tag2") +
                out_port("out", "block_tag0") +
                links("block_tag", "block_tag1", "block_tag2", "block_tag0", "block_tag3") + lines{"fill"});
}

// Tags follow the creation order in, out, hold, target, clock, and the listing uses that same
// order.
TEST_F(GenrScicosSampledSingle, QuantizerListsItsBlocksInTheOrderMade) {
  EXPECT_EQ(run(Genr_scicos_quantizer::genr, quantizer("1e-3")),
            lines{"super h"} + in_port("in", "block_tag") + out_port("out", "block_tag0") +
                samphold("block_tag1", "int -1") + inner(quantizer_body, "quantizer", "block_tag2") +
                clock("block_tag3", "1e-3") +
                links("block_tag", "block_tag1", "block_tag2", "block_tag0", "block_tag3") + lines{"fill"});
}

// Here "out" is created fifth and so gets block_tag3, while the hold gets block_tag0. The links
// follow these tags, not the listing positions.
TEST_F(GenrScicosSampledSingle, MathMakesOutLast) {
  EXPECT_EQ(run(Genr_scicos_math::genr, math("0.1", "square")),
            lines{"super h"} + in_port("in", "block_tag") + samphold("block_tag0", "int -1") +
                inner(square_body, "math", "block_tag1") + clock("block_tag2", "0.1") + out_port("out", "block_tag3") +
                links("block_tag", "block_tag0", "block_tag1", "block_tag3", "block_tag2") + lines{"fill"});
}

// Lookup names its ports in_port and out_port instead of in and out, and its "uint8" data type
// gives the hold type "int 8".
TEST_F(GenrScicosSampledSingle, LookupNamesItsPortsAndHoldsWithItsDataType) {
  EXPECT_EQ(run(Genr_scicos_lookup::genr, lookup("0.1", "Use Input Nearest")),
            lines{"super h"} + in_port("in_port", "block_tag") + out_port("out_port", "block_tag0") +
                samphold("block_tag1", "int 8") + inner(lookup_body, "lookup", "block_tag2") +
                clock("block_tag3", "0.1") +
                links("block_tag", "block_tag1", "block_tag2", "block_tag0", "block_tag3") + lines{"fill"});
}

// Fcn has no data-type argument, yet its hold type is "int 1", the same as Abs with "double".
TEST_F(GenrScicosSampledSingle, FcnMakesOutSecondAndListsItLast) {
  EXPECT_EQ(run(Genr_scicos_fcn::genr, fcn("0.1", "u(1)*2")),
            lines{"super h"} + in_port("in", "block_tag") + samphold("block_tag1", "int 1") +
                inner(fcn_body, "expression", "block_tag2") + clock("block_tag3", "0.1") +
                out_port("out", "block_tag0") +
                links("block_tag", "block_tag1", "block_tag2", "block_tag0", "block_tag3") + lines{"fill"});
}

// When the counter starts at 4, the first tag is block_tag3 and the rest follow as block_tag4 to
// block_tag7. Fcn creates in, out, hold, target, clock in that order, so the links read
// in=block_tag3, hold=block_tag5, target=block_tag6, out=block_tag4, clock=block_tag7.
TEST_F(GenrScicosSampledSingle, TagsContinueTheCompilersNumbering) {
  set_tag_counter(4);
  const lines code = run(Genr_scicos_fcn::genr, fcn("0.1", "u(1)*2"));
  EXPECT_EQ(code.back(), "fill");
  // The four links sit between the last block and "fill", which is why the slice runs from end-5
  // up to end-1.
  EXPECT_EQ(lines(code.end() - 5, code.end() - 1),
            links("block_tag3", "block_tag5", "block_tag6", "block_tag4", "block_tag7"));
}

TEST_F(GenrScicosSampledSingle, TheSampledFormRefusesAnOrderThatDoesNotNameEachBlockOnce) {
  using enum Genr_scicos_parameters::sampled_part;
  // Stands in for a translator's own target block: a single instruction instantiating the type "X"
  // on the given block.
  const auto body = [](const I::host_block_ident& b) {
    return std::vector<I::instruction>{I::Instantiate_block{b, I::Sbt{"X"}}};
  };
  // The layout's first order lists "in" twice.
  const Genr_scicos_parameters::sampled_layout twice{
      "in", "out", "x", {in, out, samphold, block, clock, in}, {in, out, samphold, block, clock}};
  // The layout's second order leaves out the clock.
  const Genr_scicos_parameters::sampled_layout missing{
      "in", "out", "x", {in, out, samphold, block, clock}, {in, out, samphold, block}};
  EXPECT_EQ(failure_of([&] { Genr_scicos_parameters::single_or_sampled(I::Hbi{"h"}, "0.1", dint("1"), twice, body); }),
            "Genr_scicos_parameters.sampled_super_block: a block is named twice");
  EXPECT_EQ(
      failure_of([&] { Genr_scicos_parameters::single_or_sampled(I::Hbi{"h"}, "0.1", dint("1"), missing, body); }),
      "Genr_scicos_parameters.sampled_super_block: a block is missing");
  // Both layouts are refused before any tag is taken.
  EXPECT_EQ(tag_counter(), "0");
}

// ---- Sample-and-hold types ----------------------------------------------------------------------------

TEST_F(GenrScicosSampledSingle, TheSampleAndHoldTypeOfAbsAndLookupIsTheirDataType) {
  // Each case pairs a translator and its arguments with the hold-type text expected in the sampled
  // listing.
  struct type_case {
    translator genr;
    info_builder info;
    std::string it;
  };
  info_builder abs_uint8 = abs_block("0.1");
  abs_uint8.arg("OutDataTypeStr", dstring("uint8"));
  info_builder abs_inherited = abs_block("0.1");
  // "Inherit: auto" counts as no fixed type, which gives "int -1".
  abs_inherited.arg("OutDataTypeStr", dstring("Inherit: auto"));
  info_builder lookup_int16 = lookup("0.1", "Use Input Nearest");
  lookup_int16.arg("OutDataTypeStr", dstring("int16"));
  // This Lookup omits OutDataTypeStr entirely, which also gives "int -1".
  info_builder lookup_none("L", regular(block_type::Lookup));
  lookup_none.arg("SampleTime", dstring("0.1")).arg("InputValues", dstring("x")).arg("Table", dstring("y"));
  lookup_none.arg("LookUpMeth", dstring("Use Input Below"));
  const std::vector<type_case> cases{{Genr_scicos_abs::genr, abs_uint8, "int 8"},
                                     {Genr_scicos_abs::genr, abs_inherited, "int -1"},
                                     {Genr_scicos_lookup::genr, lookup_int16, "int 4"},
                                     {Genr_scicos_lookup::genr, lookup_none, "int -1"}};
  // Each listing must contain the hold's parameter line exactly once, with the expected type.
  for (const auto& c : cases) {
    set_tag_counter(0);
    const lines code = run(c.genr, c.info);
    EXPECT_EQ(std::count(code.begin(), code.end(), "params blk0: it=" + c.it), 1) << c.it;
  }
}

// ---- Warnings and errors ------------------------------------------------------------------------------

TEST_F(GenrScicosSampledSingle, AbsWarnsAboutSampleTimeThenDataTypeThenZeroCrossing) {
  // Every warning starts with the block's name and type in quotes, then a line break and an
  // indent.
  const std::string identity = "\"block A1, with type Abs\",\n    ";
  // The expected order of warnings when no arguments are given: sample time, then data type, then
  // zero crossing.
  const lines expected{
      identity +
          "Neither SampleTime, nor tsamp, nor sample_time was found\n    in the block arguments, using default "
          "(\"Inherit\" mode)",
      identity + "OutDataTypeStr was not found in the Simulink block arguments,\n    using default (\"Inherit\" mode)",
      identity + "ZeroCross was not found in the block arguments,\n    using default (no zero crossing)"};
  // With no sample time, the default is the inherited mode, which gives the single block; a
  // missing ZeroCross gives zcr=int 0.
  EXPECT_EQ(run(Genr_scicos_abs::genr, info_builder("A1", regular(block_type::Abs))),
            (lines{"block h ABS_VALUEi", "params h: zcr=int 0"}));
  EXPECT_EQ(warnings(err), expected);
  // Sampled, the zero crossing is still read last, when the block is made.
  err.clear();
  // "tsamp" is an accepted alias for the sample time, so it raises no sample-time warning and
  // makes the block sampled.
  info_builder sampled("A1", regular(block_type::Abs));
  sampled.arg("tsamp", dstring("0.2"));
  run(Genr_scicos_abs::genr, sampled);
  // Only the data-type and zero-crossing warnings remain, still in that order.
  EXPECT_EQ(warnings(err), (lines{expected[1], expected[2]}));
}

TEST_F(GenrScicosSampledSingle, BacklashWarningsAndMissingParameters) {
  const std::string identity = "\"block B, with type Backlash\",\n    ";
  // Without ZeroCross, the block gets zcr=int 0 and exactly one warning. Backlash raises no
  // data-type warning.
  info_builder no_zero_crossing("B", regular(block_type::Backlash));
  no_zero_crossing.arg("SampleTime", dstring("-1"))
      .arg("BacklashWidth", dstring("1"))
      .arg("InitialOutput", dstring("0"));
  EXPECT_EQ(run(Genr_scicos_backlash::genr, no_zero_crossing),
            (lines{"block h BACKLASH", "params h: ini=expr 0 gap=expr 1 zcr=int 0"}));
  EXPECT_EQ(
      warnings(err),
      (lines{identity + "ZeroCross was not found in the block arguments,\n    using default (no zero crossing)"}));
  // The instance data is the second place to look.
  info_builder instance("B", regular(block_type::Backlash));
  // Values found in the instance data keep their own kind, so dexpr "w" arrives as "expr w" and
  // dint 3 arrives as "int 3".
  instance.arg("SampleTime", dstring("-1")).arg("ZeroCross", dbool(true)).instance("BacklashWidth", dexpr("w"));
  instance.instance("InitialOutput", dint("3"));
  EXPECT_EQ(run(Genr_scicos_backlash::genr, instance),
            (lines{"block h BACKLASH", "params h: ini=int 3 gap=expr w zcr=int 1"}));

  // Sampled, with neither width nor initial output set. BacklashWidth is checked first, and
  // InitialOutput is checked only once the width is present.
  info_builder neither("B", regular(block_type::Backlash));
  neither.arg("SampleTime", dstring("0.1")).arg("ZeroCross", dbool(true));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_backlash::genr, neither); }),
            during + identity + "block must have argument BacklashWidth");
  neither.arg("BacklashWidth", dstring("1"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_backlash::genr, neither); }),
            during + identity + "block must have argument InitialOutput");
  // Both failures happen before any inner block takes a tag.
  EXPECT_EQ(tag_counter(), "0");
}

TEST_F(GenrScicosSampledSingle, MissingParametersStopBeforeAnyBlockIsMade) {
  struct missing_case {
    translator genr;
    info_builder info;
    std::string error;
  };
  // Lookup without a Table argument falls back to an OutputValues binding. With neither present,
  // the error names that binding.
  info_builder lookup_no_table("L", regular(block_type::Lookup));
  lookup_no_table.arg("SampleTime", dstring("0.1"))
      .arg("InputValues", dstring("x"))
      .arg("OutDataTypeStr", dstring("double"));
  lookup_no_table.arg("LookUpMeth", dstring("Use Input Below"));
  info_builder lookup_no_method("L", regular(block_type::Lookup));
  lookup_no_method.arg("SampleTime", dstring("0.1"))
      .arg("InputValues", dstring("x"))
      .arg("OutDataTypeStr", dstring("double"));
  lookup_no_method.arg("Table", dstring("y"));
  // With no InputValues, the error for it comes before the table or method is even looked at.
  info_builder lookup_no_input("L", regular(block_type::Lookup));
  lookup_no_input.arg("SampleTime", dstring("0.1")).arg("Table", dstring("y")).arg("LookUpMeth", dstring("x"));
  const std::vector<missing_case> cases{
      {Genr_scicos_quantizer::genr, info_builder("Q", regular(block_type::Quantizer)).arg("SampleTime", dstring("0.1")),
       "\"block Q, with type Quantizer\",\n    block must have argument QuantizationInterval"},
      {Genr_scicos_math::genr, info_builder("M", regular(block_type::Math)).arg("SampleTime", dstring("0.1")),
       "\"block M, with type Math\",\n    block must have argument Operator"},
      {Genr_scicos_fcn::genr, info_builder("F", regular(block_type::Fcn)).arg("SampleTime", dstring("0.1")),
       "\"block F, with type Fcn\",\n    block must have argument Expr"},
      {Genr_scicos_lookup::genr, lookup_no_input,
       "\"block L, with type Lookup\",\n    block must have argument InputValues"},
      {Genr_scicos_lookup::genr, lookup_no_table,
       "\"block L, with type Lookup\",\n    block must have parameter binding for OutputValues"},
      {Genr_scicos_lookup::genr, lookup_no_method,
       "\"block L, with type Lookup\",\n    block must have argument LookUpMeth"},
  };
  for (const auto& c : cases) {
    // Each message carries the "during" prefix.
    EXPECT_EQ(error_of([&] { run(c.genr, c.info); }), during + c.error);
    // The counter is never reset in this loop, so staying at "0" shows that no case took a tag.
    EXPECT_EQ(tag_counter(), "0") << c.error;
  }
  // Missing parameters raise errors, not warnings.
  EXPECT_EQ(err, "");
}

// ---- Math -------------------------------------------------------------------------------------------

TEST_F(GenrScicosSampledSingle, MathFunctionTable) {
  // The Math operators that have a target block, with the body each one is expected to produce.
  struct row {
    const char* op;
    lines body;
  };
  const std::vector<row> rows{{"exp", {"block blk0 EXPBLK_m", "params blk0: a=expr exp(1)"}},
                              {"10^u", {"block blk0 EXPBLK_m", "params blk0: a=int 10"}},
                              {"log", {"block blk0 LOGBLK_f", "params blk0: a=expr exp(1)"}},
                              {"log10", {"block blk0 LOGBLK_f", "params blk0: a=int 10"}},
                              {"reciprocal", {"block blk0 INVBLK"}},
                              {"square", {"block blk0 POWBLK_f", "params blk0: a=int 2"}}};
  for (const auto& r : rows) {
    // With "-1", each operator yields its bare body on "h".
    EXPECT_EQ(run(Genr_scicos_math::genr, math("-1", r.op)), on("h", r.body)) << r.op;
    // Reset so that the sampled target block gets block_tag1, as in MathMakesOutLast.
    set_tag_counter(0);
    const lines sampled = run(Genr_scicos_math::genr, math("0.1", r.op));
    // The target body starts at index 7: one "super h" line, three lines for "in" and three for
    // the hold, since 1+3+3=7.
    ASSERT_GT(sampled.size(), 9u);
    // The block follows "in" and "samphold".
    EXPECT_EQ(lines(sampled.begin() + 7, sampled.begin() + 7 + r.body.size() + 1), inner(r.body, "math", "block_tag1"))
        << r.op;
  }
  EXPECT_EQ(err, "");
}

// Operators outside the table, including "Exp" with a capital letter, produce a warning and
// exactly the output of the not-yet-translated translator, both single and sampled.
TEST_F(GenrScicosSampledSingle, MathOtherOperatorsWarnAndGetThePlaceholder) {
  for (const char* op : {"Exp", "pow", "sqrt"}) {
    for (const char* period : {"-1", "0.1"}) {
      err.clear();
      set_tag_counter(0);
      const lines code = run(Genr_scicos_math::genr, math(period, op));
      EXPECT_EQ(err, std::string("quillon warning:\n  Math Simulink block translation: Operator ") + op +
                         " not yet implemented\n");
      // Reset again so the placeholder run takes the same tags as the Math run it is compared
      // with.
      set_tag_counter(0);
      EXPECT_EQ(code, run(Genr_scicos_not_yet_translated::genr, math(period, op))) << op << period;
    }
  }
  // Matching is case-sensitive: "Square" has no entry, even though "square" does.
  EXPECT_EQ(Genr_scicos_math::get_block_type_params("Square"), std::nullopt);
}

// ---- Lookup -----------------------------------------------------------------------------------------

TEST_F(GenrScicosSampledSingle, LookupMethods) {
  // Each method maps to a (Method, extrapo) pair. Only "Interpolation-Extrapolation" has extrapo
  // 1.
  const std::vector<std::pair<const char*, std::pair<const char*, const char*>>> methods{
      {"Interpolation-Extrapolation", {"1", "1"}},
      {"Interpolation-Use End Values", {"1", "0"}},
      {"Use Input Above", {"8", "0"}},
      {"Use Input Below", {"0", "0"}},
      {"Use Input Nearest", {"9", "0"}}};
  for (const auto& [method, expected] : methods) {
    EXPECT_EQ(Genr_scicos_lookup::get_method_extrapo(method), std::pair(dint(expected.first), dint(expected.second)))
        << method;
  }
  EXPECT_EQ(err, "");
  // An unknown method such as "Cubic spline" falls back to the Interpolation-Extrapolation pair
  // (1, 1) with a warning.
  EXPECT_EQ(run(Genr_scicos_lookup::genr, lookup("-1", "Cubic spline")),
            (lines{"block h LOOKUP_c",
                   "params h: Method=int 1 xx=expr [-5:5] yy=expr tanh([-5:5]) extrapo=int 1 graf=expr n"}));
  EXPECT_EQ(err,
            "quillon warning:\n  genr_lookup: extrapolation method Cubic spline is notsupported, using "
            "Interpolation-Extrapolation\n");
}

TEST_F(GenrScicosSampledSingle, LookupTableBeforeTheOutputValuesBinding) {
  // When both Table and an OutputValues binding are given, yy comes from Table.
  info_builder both = lookup("-1", "Use Input Below");
  both.binding("OutputValues", dstring("z"));
  EXPECT_EQ(run(Genr_scicos_lookup::genr, both)[1],
            "params h: Method=int 0 xx=expr [-5:5] yy=expr tanh([-5:5]) extrapo=int 0 graf=expr n");
  // Without Table, the binding's "z" supplies yy.
  info_builder binding("L", regular(block_type::Lookup));
  binding.arg("SampleTime", dstring("-1")).arg("InputValues", dstring("x")).arg("OutDataTypeStr", dstring("double"));
  binding.arg("LookUpMeth", dstring("Use Input Below")).binding("OutputValues", dstring("z"));
  EXPECT_EQ(run(Genr_scicos_lookup::genr, binding)[1],
            "params h: Method=int 0 xx=expr x yy=expr z extrapo=int 0 graf=expr n");
  EXPECT_EQ(err, "");
}

// ---- Fcn --------------------------------------------------------------------------------------------

TEST_F(GenrScicosSampledSingle, FcnExpressionsInTheScicosSyntax) {
  // u(n) becomes un, and binary operators get one space on each side, parentheses kept as they
  // were.
  EXPECT_EQ(Genr_scicos_fcn::translate_expression("u(1)*2"), "u1 * 2");
  EXPECT_EQ(Genr_scicos_fcn::translate_expression("(u(1) - 32) * 5/9"), "(u1 - 32) * 5 / 9");
  // However wide, one line: the printer has no break hints.
  std::string wide = "u(1)";
  std::string expected = "u1";
  // Builds a sum of u(1) to u(20). The expected text is "u1", plus eight 5-character terms for 2–9
  // and eleven 6-character terms for 10–20, giving 2+40+66=108 characters.
  for (int i = 2; i <= 20; ++i) {
    wide += "+u(" + std::to_string(i) + ")";
    expected += " + u" + std::to_string(i);
  }
  // Guards that the expression really is wider than 78 characters, so a wrapping printer would
  // have to break it.
  ASSERT_GT(expected.size(), 78u);
  const lines code = run(Genr_scicos_fcn::genr, fcn("-1", wide.c_str()));
  EXPECT_EQ(code[1], "params h: %nin=int 1 %exx=expr " + expected + " %usenz=int 0");
  EXPECT_EQ(err, "");
}

TEST_F(GenrScicosSampledSingle, FcnExpressionErrors) {
  // The '&' in "u(1) & 2" is rejected by the lexer, which reports characters 5-6 on the warning
  // stream while the call fails with the parsing message.
  EXPECT_EQ(error_of([&] { run(Genr_scicos_fcn::genr, fcn("0.1", "u(1) & 2")); }), "sime parsing error");
  EXPECT_EQ(err, "Lexical error: in string input, line 1, characters 5-6, Illegal character ('&')\n");
  // A dangling operator fails in the parser instead and throws Parse_error.
  EXPECT_THROW(run(Genr_scicos_fcn::genr, fcn("0.1", "u(1) *")), Parsing::Parse_error);
  // Although both runs were sampled, the expression is translated before any block takes a tag.
  EXPECT_EQ(tag_counter(), "0");
}

}  // namespace
}  // namespace quillon::test::sampled_single
