// The discrete linear systems, elementary math, data-type conversion, bias and band-limited white
// noise generators: bare and sampled forms, tags against listing order, parameters, warnings and
// the missing-argument errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../common/genr_harness.hpp"
#include "mdl/genr_block/scicos/genr_scicos_band_limited_white_noise.hpp"
#include "mdl/genr_block/scicos/genr_scicos_bias.hpp"
#include "mdl/genr_block/scicos/genr_scicos_data_type_conversion.hpp"
#include "mdl/genr_block/scicos/genr_scicos_discrete_state_space.hpp"
#include "mdl/genr_block/scicos/genr_scicos_discrete_transfer_fcn.hpp"
#include "mdl/genr_block/scicos/genr_scicos_elementary_math.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "scicos_dump.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::sampled_systems {
namespace {

using Mdl_block_types::block_type;

// Three script lines for an IN_f port with inherited size and type at grid (0,0), with no inputs
// and one output, added under the given tag.
lines in_port(const std::string& tag) {
  return {"block blk0 IN_f", "params blk0: prt=int 1 otsz=int -1 ot=int -1", "add in " + tag + " (0,0) 0/1"};
}
// An OUT_f port with one input and no outputs, at the given column on row 0.
lines out_port(const std::string& name, const std::string& tag, int column) {
  return {"block blk0 OUT_f", "params blk0: prt=int 1",
          "add " + name + " " + tag + " (" + std::to_string(column) + ",0) 1/0"};
}
// A SampleCLK with no regular ports, whose frequ is the period text as given and whose offset is
// 0.
lines clock(const std::string& tag, const std::string& period, int column, int row) {
  return {"block blk0 SampleCLK", "params blk0: frequ=expr " + period + " offset=int 0",
          "add sample_clock " + tag + " (" + std::to_string(column) + "," + std::to_string(row) + ") 0/0"};
}

// Errors raised while translating start with this prefix, then the quoted block identity, then the
// message.
const std::string during = "during block translation,\n    ";

// Each test runs with the scicos translators registered; the base setup runs first and
// registration follows it.
class GenrScicosSampledSystems : public GenrTest {
 protected:
  void SetUp() override {
    GenrTest::SetUp();
    Genr_scicos_registration::start_up();
  }
  // Translates under the super-block handle "h" and dumps the result as text lines, with float
  // values and the other instructions included, so whole scripts compare line against line.
  static lines run(const translator& genr, const Genr_block_types::genr_info& info) {
    return structure_dump(genr(I::Hbi{"h"}, info), {.floats = true, .others = true});
  }
  // Reads the shared translation table's tag counter as text, so tests can check that a bare block
  // or a failed translation used no tags.
  static std::string tag_counter() { return std::to_string(Mdl_translation::genr_translation_table().block_tag_counter); }
};

// ---- Sample times -------------------------------------------------------------------------------

info_builder transfer_fcn(block_type type, const char* sample_time) {
  // The block type is a parameter so that DiscreteFilter and DiscreteTransferFcn can be built from
  // the same arguments and compared.
  info_builder b("T", regular(type));
  b.arg("SampleTime", dstring(sample_time)).arg("Numerator", dstring("[1 2]")).arg("Denominator", dstring("[1 0.5]"));
  return b;
}
// X0 is the name x_init rather than a number, so the expected x0=expr x_init shows the text is
// passed through unchanged.
info_builder state_space(const char* sample_time) {
  info_builder b("S", regular(block_type::DiscreteStateSpace));
  b.arg("A", dstring("0.5")).arg("B", dstring("1")).arg("C", dstring("[1 0]")).arg("D", dstring("0"));
  b.arg("X0", dstring("x_init")).arg("SampleTime", dstring(sample_time));
  return b;
}
// Saturation is set to true, which appears as np=int 1 in the CONVERT parameters.
info_builder conversion(const char* sample_time, const char* data_type) {
  info_builder b("DC", regular(block_type::DataTypeConversion));
  b.arg("SampleTime", dstring(sample_time)).arg("OutDataTypeStr", dstring(data_type));
  b.arg("SaturateOnIntegerOverflow", dbool(true));
  return b;
}

// Each coefficient vector is wrapped as a polynomial in z over the reversed vector, the same form
// get_component is checked to give below.
const std::string dlr_params =
    "params blk0: num=expr poly (fliplr ([1 2]), 'z', 'coeff') den=expr poly (fliplr ([1 0.5]), 'z', 'coeff')";
const std::string dlss_params = "params blk0: A=expr 0.5 B=expr 1 C=expr [1 0] D=expr 0 x0=expr x_init";

// The linear systems have no sample-and-hold: the clock drives their own event input. "out" is
// made second but listed last.
lines clocked_linear(const std::string& type, const std::string& params, const std::string& name,
                     const std::string& period) {
  // Tags follow making order: in is block_tag, out block_tag0, the system block_tag1 and the clock
  // block_tag2. The links run in to system to out, and the clock's event drives the system's own
  // event input.
  return lines{"super h"} + in_port("block_tag") +
         lines{"block blk0 " + type, params, "add " + name + " block_tag1 (1,0) 1/1"} +
         clock("block_tag2", period, 1, 1) + out_port("out", "block_tag0", 2) +
         lines{"link block_tag:1 block_tag1:1", "link block_tag1:1 block_tag0:1", "event block_tag2:1 block_tag1:1",
               "fill"};
}

// Made and listed in one order; the sample-and-hold holds the output type.
lines sampled_conversion(const std::string& ot, const std::string& np, const std::string& period) {
  // Tags run in listing order: in block_tag, samphold block_tag0, clock block_tag1, convert
  // block_tag2, out block_tag3. The data path is in, sample-and-hold, convert, out, and the clock
  // event drives only the sample-and-hold.
  return lines{"super h"} + in_port("block_tag") +
         lines{"block blk0 SAMPHOLD_m", "params blk0: it=int " + ot, "add samphold block_tag0 (1,0) 1/1"} +
         clock("block_tag1", period, 1, 1) +
         lines{"block blk0 CONVERT", "params blk0: it=int -1 ot=int " + ot + " np=int " + np,
               "add convert block_tag2 (2,0) 1/1"} +
         out_port("out_port", "block_tag3", 3) +
         lines{"link block_tag:1 block_tag0:1", "link block_tag0:1 block_tag2:1", "link block_tag2:1 block_tag3:1",
               "event block_tag1:1 block_tag0:1", "fill"};
}

// For each of the three sampled generators, -1 in any spelling gives the bare two-line block, and
// a number or a name gives the super block with the period copied into the clock.
TEST_F(GenrScicosSampledSystems, OnlyTheExactTextMinusOneIsInherited) {
  // what labels failures, info builds arguments from a sample-time text, bare is the inherited
  // output and sampled maps a period text to the expected super block.
  struct sampled_case {
    std::string what;
    std::function<info_builder(const char*)> info;
    translator genr;
    lines bare;
    std::function<lines(const std::string&)> sampled;
  };
  // The bare lines reuse the sampled parameter text: removing "params blk0:" keeps its leading
  // space, so "params h:" plus " num=..." gives "params h: num=...". int16 gives ot=int 4.
  const std::vector<sampled_case> cases{
      {"DiscreteTransferFcn", [](const char* s) { return transfer_fcn(block_type::DiscreteTransferFcn, s); },
       Genr_scicos_discrete_transfer_fcn::genr,
       {"block h DLR", "params h:" + dlr_params.substr(std::string("params blk0:").size())},
       [](const std::string& p) { return clocked_linear("DLR", dlr_params, "dlr", p); }},
      {"DiscreteStateSpace", state_space, Genr_scicos_discrete_state_space::genr,
       {"block h DLSS", "params h:" + dlss_params.substr(std::string("params blk0:").size())},
       [](const std::string& p) { return clocked_linear("DLSS", dlss_params, "dlss", p); }},
      {"DataTypeConversion", [](const char* s) { return conversion(s, "int16"); },
       Genr_scicos_data_type_conversion::genr,
       {"block h CONVERT", "params h: it=int -1 ot=int 4 np=int 1"},
       [](const std::string& p) { return sampled_conversion("4", "1", p); }},
  };
  for (const auto& c : cases) {
    // The counter is reset before every run so each expected script starts again at block_tag.
    set_tag_counter(0);
    EXPECT_EQ(run(c.genr, c.info("-1")), c.bare) << c.what;
    // Checked after the bare run only: the inherited form makes no inner blocks and takes no tags.
    EXPECT_EQ(tag_counter(), "0") << c.what;
    // -1 however written is inherited.
    for (const char* period : {"-1.0", "-1 ", " -1"}) {
      set_tag_counter(0);
      EXPECT_EQ(run(c.genr, c.info(period)), c.bare) << c.what << " " << period;
    }
    // "Ts" is a name, not a number, yet it still gives the sampled form: only a written -1 counts
    // as inherited.
    for (const char* period : {"0.1", "Ts"}) {
      set_tag_counter(0);
      EXPECT_EQ(run(c.genr, c.info(period)), c.sampled(period)) << c.what << " " << period;
    }
  }
  // Every argument is present in all of these cases, so no warning is written.
  EXPECT_EQ(err, "");
}

// With the counter at 5, the first tag is block_tag4 instead of block_tag. So in is block_tag4,
// out block_tag5, the system block_tag6 and the clock block_tag7, as the link and event lines
// show.
TEST_F(GenrScicosSampledSystems, TagsContinueTheModelNumbering) {
  set_tag_counter(5);
  const lines code = run(Genr_scicos_discrete_state_space::genr, state_space("0.2"));
  // 17 lines: super (1), four blocks of three lines (12), two links, one event and fill. Index 3
  // is the in port's add line and index 13 the first link.
  ASSERT_EQ(code.size(), 17u);
  EXPECT_EQ(code[3], "add in block_tag4 (0,0) 0/1");
  EXPECT_EQ(code[13], "link block_tag4:1 block_tag6:1");
  EXPECT_EQ(code[15], "event block_tag7:1 block_tag6:1");
}

// ---- Discrete transfer function and state space -------------------------------------------------

TEST_F(GenrScicosSampledSystems, DiscreteFilterIsTheTransferFunction) {
  // Both types go through the same translator from the same counter start, and are compared as
  // flat instruction lists in the bare and sampled forms.
  for (const char* period : {"-1", "0.05"}) {
    set_tag_counter(0);
    const I::code filter =
        Genr_scicos_discrete_transfer_fcn::genr(I::Hbi{"h"}, transfer_fcn(block_type::DiscreteFilter, period));
    set_tag_counter(0);
    const I::code transfer =
        Genr_scicos_discrete_transfer_fcn::genr(I::Hbi{"h"}, transfer_fcn(block_type::DiscreteTransferFcn, period));
    EXPECT_EQ(Concat_list::list_of_clist(filter), Concat_list::list_of_clist(transfer)) << period;
  }
  EXPECT_EQ(Genr_scicos_discrete_transfer_fcn::get_component("[1 2]"), "poly (fliplr ([1 2]), 'z', 'coeff')");
}

// Arguments are read in a fixed order, and the error names the first one missing: Numerator before
// Denominator, and B before D and X0 even though D and X0 are also missing.
TEST_F(GenrScicosSampledSystems, LinearSystemsNameTheFirstMissingCoefficient) {
  // The error identity quotes the block name and type.
  const std::string transfer_identity = during + "\"block T, with type DiscreteTransferFcn\",\n    ";
  info_builder no_denominator("T", regular(block_type::DiscreteTransferFcn));
  no_denominator.arg("SampleTime", dstring("0.1")).arg("Numerator", dstring("1"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_discrete_transfer_fcn::genr, no_denominator); }),
            transfer_identity + "block must have argument Denominator");
  info_builder nothing("T", regular(block_type::DiscreteTransferFcn));
  nothing.arg("SampleTime", dstring("0.1"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_discrete_transfer_fcn::genr, nothing); }),
            transfer_identity + "block must have argument Numerator");

  // The coefficients are read before the sample time: no sample-time warning comes first.
  const std::string state_identity = during + "\"block S, with type DiscreteStateSpace\",\n    ";
  info_builder no_x0("S", regular(block_type::DiscreteStateSpace));
  no_x0.arg("A", dstring("1")).arg("B", dstring("1")).arg("C", dstring("1")).arg("D", dstring("0"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_discrete_state_space::genr, no_x0); }),
            state_identity + "block must have argument X0");
  info_builder no_b("S", regular(block_type::DiscreteStateSpace));
  no_b.arg("A", dstring("1")).arg("C", dstring("1"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_discrete_state_space::genr, no_b); }),
            state_identity + "block must have argument B");
  // Failing before any output leaves no warning and no tag used.
  EXPECT_EQ(err, "");
  EXPECT_EQ(tag_counter(), "0");
}

// When no sample time is given, the block is built in its bare form and one warning lists the
// three accepted argument names.
TEST_F(GenrScicosSampledSystems, LinearSystemsWithoutSampleTimeWarnAndStayBare) {
  info_builder info("S", regular(block_type::DiscreteStateSpace));
  info.arg("A", dstring("1")).arg("B", dstring("1")).arg("C", dstring("1")).arg("D", dstring("0"));
  // X0 is given as instance data rather than as an argument, and is still read into x0.
  info.instance("X0", dstring("[0]"));
  EXPECT_EQ(run(Genr_scicos_discrete_state_space::genr, info),
            (lines{"block h DLSS", "params h: A=expr 1 B=expr 1 C=expr 1 D=expr 0 x0=expr [0]"}));
  EXPECT_EQ(warnings(err), (lines{"\"block S, with type DiscreteStateSpace\",\n    Neither SampleTime, nor tsamp, nor "
                                  "sample_time was found\n    in the block arguments, using default (\"Inherit\" mode)"}));
}

// ---- Elementary math ----------------------------------------------------------------------------

TEST_F(GenrScicosSampledSystems, ElementaryMathRows) {
  struct row {
    const char* op;
    lines code;
  };
  // Only the exact capitalised names pick EXPBLK_m, LOGBLK_f or INVBLK, with base 10 or exp(1).
  // Any other operator text becomes TrigFun with that text as its function.
  const std::vector<row> rows{
      {"10^u", {"block h EXPBLK_m", "params h: a=int 10"}},
      {"Exp", {"block h EXPBLK_m", "params h: a=expr exp(1)"}},
      {"Log", {"block h LOGBLK_f", "params h: a=expr exp(1)"}},
      {"Log10", {"block h LOGBLK_f", "params h: a=int 10"}},
      {"Reciprocal", {"block h INVBLK"}},
      {"sin", {"block h TrigFun", "params h: fun=expr sin"}},
      // Compared exactly: not the "Exp" row.
      {"exp", {"block h TrigFun", "params h: fun=expr exp"}},
      {"reciprocal", {"block h TrigFun", "params h: fun=expr reciprocal"}},
  };
  // Each row builds a fresh ElementaryMath block with a sample time of 0.1 and compares the output
  // with the row's lines.
  for (const auto& r : rows) {
    info_builder info("E", regular(block_type::ElementaryMath));
    // One block whatever the sample time, which is not read.
    info.arg("Operator", dstring(r.op)).arg("SampleTime", dstring("0.1"));
    EXPECT_EQ(run(Genr_scicos_elementary_math::genr, info), r.code) << r.op;
  }
  // No SampleTime and still no warning: elementary math never looks for one.
  info_builder bare("E", regular(block_type::ElementaryMath));
  bare.arg("Operator", dstring("cos"));
  EXPECT_EQ(run(Genr_scicos_elementary_math::genr, bare), (lines{"block h TrigFun", "params h: fun=expr cos"}));
  EXPECT_EQ(err, "");
  EXPECT_EQ(tag_counter(), "0");
  // Operator is the one required argument, and its absence raises an error.
  info_builder none("E", regular(block_type::ElementaryMath));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_elementary_math::genr, none); }),
            during + "\"block E, with type ElementaryMath\",\n    block must have argument Operator");
}

// ---- Data-type conversion -----------------------------------------------------------------------

TEST_F(GenrScicosSampledSystems, ConversionOutputTypes) {
  struct type_case {
    const char* type;
    std::string ot;
    lines warnings;
  };
  // The unsupported data-type text is quoted in the warning exactly as given.
  const auto unsupported = [](const std::string& t) {
    return "out data type ``" + t + "'' is not supported, using double instead.";
  };
  // The mapping pins ot values: uint8 to 8, and both "Inherit" spellings to -1. Lower-case
  // "inherit" and fixdt are refused and fall back to double, which is ot 1.
  const std::vector<type_case> cases{
      {"uint8", "8", {}},
      {"Inherit", "-1", {}},
      {"Inherit: auto", "-1", {}},
      {"inherit", "1", {unsupported("inherit")}},
      {"fixdt(1,16)", "1", {unsupported("fixdt(1,16)")}},
  };
  for (const auto& c : cases) {
    // err is cleared for each case so its warnings belong to that case alone.
    err.clear();
    EXPECT_EQ(run(Genr_scicos_data_type_conversion::genr, conversion("-1", c.type)),
              (lines{"block h CONVERT", "params h: it=int -1 ot=int " + c.ot + " np=int 1"}))
        << c.type;
    EXPECT_EQ(warnings(err), c.warnings) << c.type;
  }
}

// A missing saturation flag gives np=int 0 and exactly one warning, in the bare form (-1) and the
// sampled form alike. uint16 gives ot=int 7.
TEST_F(GenrScicosSampledSystems, ConversionWithoutSaturationWarnsOnceInBothForms) {
  const std::string warning = "\"block DC, with type DataTypeConversion\",\n    SaturateOnIntegerOverflow nor DoSatur "
                              "was found in the block arguments,\n    using default (no saturation)";
  for (const char* period : {"-1", "0.01"}) {
    err.clear();
    set_tag_counter(0);
    info_builder info("DC", regular(block_type::DataTypeConversion));
    info.arg("SampleTime", dstring(period)).arg("OutDataTypeStr", dstring("uint16"));
    const lines code = run(Genr_scicos_data_type_conversion::genr, info);
    if (std::string(period) == "-1")
      EXPECT_EQ(code, (lines{"block h CONVERT", "params h: it=int -1 ot=int 7 np=int 0"}));
    else
      EXPECT_EQ(code, sampled_conversion("7", "0", period));
    EXPECT_EQ(warnings(err), lines{warning}) << period;
  }
  // DoSatur serves when SaturateOnIntegerOverflow is absent.
  err.clear();
  info_builder do_satur("DC", regular(block_type::DataTypeConversion));
  do_satur.arg("SampleTime", dstring("-1")).arg("OutDataTypeStr", dstring("int8")).arg("DoSatur", dbool(true));
  EXPECT_EQ(run(Genr_scicos_data_type_conversion::genr, do_satur),
            (lines{"block h CONVERT", "params h: it=int -1 ot=int 5 np=int 1"}));
  EXPECT_EQ(err, "");
}

// With no arguments at all, the block is still built with all defaults (ot -1, np 0). The three
// warnings come in reading order: sample time, data type, saturation.
TEST_F(GenrScicosSampledSystems, ConversionWarnsInReadingOrder) {
  info_builder info("DC", regular(block_type::DataTypeConversion));
  EXPECT_EQ(run(Genr_scicos_data_type_conversion::genr, info),
            (lines{"block h CONVERT", "params h: it=int -1 ot=int -1 np=int 0"}));
  const std::string identity = "\"block DC, with type DataTypeConversion\",\n    ";
  EXPECT_EQ(warnings(err),
            (lines{identity + "Neither SampleTime, nor tsamp, nor sample_time was found\n    in the block arguments, "
                              "using default (\"Inherit\" mode)",
                   identity + "OutDataTypeStr was not found in the Simulink block arguments,\n    using default "
                              "(\"Inherit\" mode)",
                   identity + "SaturateOnIntegerOverflow nor DoSatur was found in the block arguments,\n    using "
                              "default (no saturation)"}));
}

// ---- Bias ---------------------------------------------------------------------------------------

TEST_F(GenrScicosSampledSystems, BiasMakesInOutSumConstantAndListsInConstantSumOut) {
  // Tags: in block_tag, out block_tag0, sum block_tag1, constant block_tag2. The constant feeds
  // sum input 1 and the in port feeds input 2. int8 maps to Datatype=int 5, as in the conversion
  // table.
  const lines expected =
      lines{"super h"} + in_port("block_tag") +
      lines{"block blk0 CONST_m", "params blk0: C=expr 2", "add c block_tag2 (0,1) 0/1", "block blk0 SUMMATION",
            "params blk0: Datatype=int 5 sgn=expr [1,1] satur=int 0", "add sum block_tag1 (1,0) 2/1"} +
      out_port("out", "block_tag0", 2) +
      lines{"link block_tag:1 block_tag1:2", "link block_tag2:1 block_tag1:1", "link block_tag1:1 block_tag0:1", "fill"};
  // The sample time plays no part.
  for (const char* period : {"-1", "0.1"}) {
    // Both the inherited and the sampled period give the same super block, with no sample-and-hold
    // and no clock.
    set_tag_counter(0);
    info_builder info("B", regular(block_type::Bias));
    info.arg("Bias", dstring("2")).arg("OutDataTypeStr", dstring("int8")).arg("SampleTime", dstring(period));
    EXPECT_EQ(run(Genr_scicos_bias::genr, info), expected) << period;
  }
  EXPECT_EQ(err, "");
}

// The Bias value is read first: when it is missing the error comes before any warning or tag.
TEST_F(GenrScicosSampledSystems, BiasReadsItsValueFirst) {
  info_builder none("B", regular(block_type::Bias));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_bias::genr, none); }),
            during + "\"block B, with type Bias\",\n    block must have argument Bias");
  EXPECT_EQ(err, "");
  EXPECT_EQ(tag_counter(), "0");
  // A number is coerced with the toolkit's warning; a missing data type is inherited.
  info_builder number("B", regular(block_type::Bias));
  number.arg("Bias", dint("3"));
  // 17 lines: super, four blocks of three lines, three links and fill. Index 5 holds the
  // constant's parameters and index 8 the sum's.
  const lines code = run(Genr_scicos_bias::genr, number);
  ASSERT_EQ(code.size(), 17u);
  EXPECT_EQ(code[5], "params blk0: C=expr 3");
  EXPECT_EQ(code[8], "params blk0: Datatype=int -1 sgn=expr [1,1] satur=int 0");
  const lines w = warnings(err);
  ASSERT_EQ(w.size(), 2u);
  // Only the start of the coercion warning is pinned, via find returning 0.
  EXPECT_EQ(w[0].find("Implicit coercion of int ``3'' to a string"), 0u) << w[0];
  EXPECT_EQ(w[1], "\"block B, with type Bias\",\n    OutDataTypeStr was not found in the Simulink block arguments,\n"
                  "    using default (\"Inherit\" mode)");
}

// ---- Band-limited white noise -------------------------------------------------------------------

BE::explicit_block_type noise_key() {
  // A library reference built from a display name and a path that contains a newline; the error
  // identity below shows that newline escaped as \n.
  return Genr_utils::simulink_block_reference_type("Band-Limited White Noise.",
                                                   "simulink/Sources/Band-Limited\nWhite Noise");
}

// Ts, Cov and seed are all given as text arguments.
info_builder noise(const char* ts) {
  info_builder b("N", noise_key());
  b.arg("Ts", dstring(ts)).arg("Cov", dstring("[0.1]")).arg("seed", dstring("23341"));
  return b;
}

// No in port: out is block_tag, RAND_m block_tag0 and the clock block_tag1. b is sqrt of Cov over
// sqrt of the Ts text, and the seed becomes [seed, 0].
lines noise_code(const std::string& ts, const std::string& period) {
  return lines{"super h"} + out_port("out", "block_tag", 1) +
         lines{"block blk0 RAND_m",
               "params blk0: typ=int 1 flag=int 1 a=int 0 b=expr sqrt ([0.1]) ./ sqrt (" + ts + ") seed_c=expr [23341, 0]",
               "add rand block_tag0 (0,0) 0/1"} +
         clock("block_tag1", period, 0, 1) + lines{"link block_tag0:1 block_tag:1", "event block_tag1:1 block_tag0:1", "fill"};
}

TEST_F(GenrScicosSampledSystems, NoiseIsAClockedRandomSource) {
  // The period is copied as text, so even "-1 2", which is not -1, goes verbatim into both b and
  // the clock.
  for (const char* ts : {"0.1", "Ts", "-1 2"}) {
    set_tag_counter(0);
    EXPECT_EQ(run(Genr_scicos_band_limited_white_noise::genr, noise(ts)), noise_code(ts, ts)) << ts;
  }
  EXPECT_EQ(err, "");
}

// A clock of period -1 never runs: the value -1, however written, gives the period 0; "b" keeps
// the text.
TEST_F(GenrScicosSampledSystems, NoiseInheritedPeriodIsZero) {
  for (const char* ts : {"-1", "-1.0", "-1e0", " -1 ", "-1.", "-0.1e1"}) {
    set_tag_counter(0);
    EXPECT_EQ(run(Genr_scicos_band_limited_white_noise::genr, noise(ts)), noise_code(ts, "0")) << ts;
  }
  for (const char* ts : {"-1.5", "-10", "1", "-1*1", ""}) {
    set_tag_counter(0);
    EXPECT_EQ(run(Genr_scicos_band_limited_white_noise::genr, noise(ts))[8], "params blk0: frequ=expr " +
                                                                                  std::string(ts) + " offset=int 0")
        << ts;
  }
}

TEST_F(GenrScicosSampledSystems, NoiseNamesTheFirstMissingParameter) {
  const std::string identity =
      during + "\"block N, with type Band-Limited White Noise., simulink/Sources/Band-Limited\\nWhite Noise\",\n    ";
  struct missing_case {
    info_builder info;
    const char* missing;
  };
  // Reading order is Ts, Cov, seed. Case 0 has a seed but no Ts and reports Ts. Case 2 supplies Ts
  // and Cov as instance data, which counts as given.
  std::vector<missing_case> cases{{info_builder("N", noise_key()), "Ts"},
                                  {info_builder("N", noise_key()), "Cov"},
                                  {info_builder("N", noise_key()), "seed"}};
  cases[0].info.arg("seed", dstring("1"));
  cases[1].info.arg("seed", dstring("1")).arg("Ts", dstring("0.1"));
  cases[2].info.instance("Ts", dstring("0.1")).instance("Cov", dstring("1"));
  for (const auto& c : cases)
    EXPECT_EQ(error_of([&] { run(Genr_scicos_band_limited_white_noise::genr, c.info); }),
              identity + "block must have argument " + c.missing);
  // The failed translations used no tags and wrote no warnings.
  EXPECT_EQ(tag_counter(), "0");
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace quillon::test::sampled_systems
