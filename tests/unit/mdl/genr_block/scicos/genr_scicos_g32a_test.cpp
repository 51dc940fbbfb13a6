// The comparison, min-max, multi-port switch and merge generators: bare and sampled forms, grids,
// link order, warnings, the refusals and the input-count bound.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../common/genr_harness.hpp"
#include "mdl/genr_block/scicos/genr_scicos_compare_to_constant.hpp"
#include "mdl/genr_block/scicos/genr_scicos_merge.hpp"
#include "mdl/genr_block/scicos/genr_scicos_min_max.hpp"
#include "mdl/genr_block/scicos/genr_scicos_mport_switch.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/genr_block/scicos/genr_scicos_relational_operator.hpp"
#include "scicos_dump.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::g32a {
namespace {

using Mdl_block_types::block_type;

// Builds the three dump lines for an input port at column 0 on the given row; the port number goes
// into prt, otsz and ot are always -1, and the trailing 0/1 is the pair every input port shows.
lines in_port(int port, const std::string& name, const std::string& tag, int row) {
  return {"block blk0 IN_f", "params blk0: prt=int " + std::to_string(port) + " otsz=int -1 ot=int -1",
          "add " + name + " " + tag + " (0," + std::to_string(row) + ") 0/1"};
}
// Output ports always get prt=int 1 and the pair 1/0; only the tag and grid cell vary, so a test
// places the output by passing its column and row.
lines out_port(const std::string& tag, int column, int row) {
  return {"block blk0 OUT_f", "params blk0: prt=int 1",
          "add out " + tag + " (" + std::to_string(column) + "," + std::to_string(row) + ") 1/0"};
}
// The it parameter is pasted verbatim, such as "int -1" or "int 5", so each test states the exact
// code it expects; sample-and-holds always sit in column 1.
lines samphold(const std::string& name, const std::string& tag, const std::string& it, int row) {
  return {"block blk0 SAMPHOLD_m", "params blk0: it=" + it, "add " + name + " " + tag + " (1," + std::to_string(row) + ") 1/1"};
}
// The period is written as expr text unchanged, so a vector such as "[0.1 0]" shows up in the dump
// exactly as given; the offset is always int 0.
lines clock(const std::string& tag, const std::string& period, int column, int row) {
  return {"block blk0 SampleCLK", "params blk0: frequ=expr " + period + " offset=int 0",
          "add sample_clock " + tag + " (" + std::to_string(column) + "," + std::to_string(row) + ") 0/0"};
}

// Fixture that registers the scicos translators and dumps whatever a translator produces for a
// handle named h.
class GenrScicosG32a : public GenrTest {
 protected:
  void SetUp() override {
    GenrTest::SetUp();
    // Registration runs before every test so translators reached through the registry, as in
    // ComparisonsWithAConstant, are available.
    Genr_scicos_registration::start_up();
  }
  // A bare translation dumps as "block h ..." lines, while a super block dumps as "super h"
  // followed by inner blk0 lines; inner_nin adds the "nin h N" line the Merge tests expect.
  static lines run(const translator& genr, const Genr_block_types::genr_info& info) {
    return structure_dump(genr(I::Hbi{"h"}, info), {.inner_nin = true});
  }
  // Tests compare this against "0" after a refused translation to prove no block tag was handed
  // out before the refusal.
  static std::string tag_counter() { return std::to_string(Mdl_translation::genr_translation_table().block_tag_counter); }
};

// ---- RelationalOperator ---------------------------------------------------------------------------

info_builder relational(const char* sample_time, const char* op) {
  // Shared RelationalOperator arguments: zero crossing on and boolean output, so neither default
  // warning fires.
  info_builder b("R", regular(block_type::RelationalOperator));
  b.arg("SampleTime", dstring(sample_time)).arg("Operator", dstring(op)).arg("ZeroCross", dbool(true));
  b.arg("OutDataTypeStr", dstring("boolean"));
  return b;
}

// Blocks common to the inherited and sampled forms, with tags given out in order: block_tag, then
// block_tag0, block_tag1 and so on. Worked: "<=" gives rule=int 3, ZeroCross true gives zcr=int 1,
// boolean gives Datatype=int 9, and CONVERT at (3,1) sits between the comparison and the output.
const lines relational_blocks =
    in_port(1, "in1", "block_tag", 1) + in_port(2, "in2", "block_tag0", 0) + out_port("block_tag1", 4, 1) +
    lines{"block blk0 RELATIONALOP", "params blk0: rule=int 3 zcr=int 1 Datatype=int 9",
          "add relational_op block_tag2 (2,1) 2/1", "block blk0 CONVERT", "params blk0: it=int -1 ot=int -1 np=int 0",
          "add convert block_tag3 (3,1) 1/1"};

// Both "-1" and "-1.0" count as inherited; the counter is reset on each pass so both produce
// identical tags.
TEST_F(GenrScicosG32a, RelationalOperatorInheritedIsFiveBlocks) {
  for (const char* inherited : {"-1", "-1.0"}) {
    set_tag_counter(0);
    EXPECT_EQ(run(Genr_scicos_relational_operator::genr, relational(inherited, "<=")),
              (lines{"super h"} + relational_blocks +
                  lines{"link block_tag:1 block_tag2:1", "link block_tag0:1 block_tag2:2",
                        "link block_tag2:1 block_tag3:1", "link block_tag3:1 block_tag1:1", "fill"}))
        << inherited;
  }
  // No warnings, because every optional argument is supplied.
  EXPECT_EQ(err, "");
}

// Any other period, including the vector "[0.1 0]", adds a clock at (2,3), two sample-and-holds
// and a clock split at (2,2). These take tags 4 to 7 after the five shared blocks, and events run
// from the clock to the split and then to each hold.
TEST_F(GenrScicosG32a, RelationalOperatorAnyOtherSampleTimeHoldsBothInputs) {
  for (const char* period : {"0.1", "[0.1 0]"}) {
    set_tag_counter(0);
    EXPECT_EQ(run(Genr_scicos_relational_operator::genr, relational(period, "<=")),
              (lines{"super h"} + relational_blocks + clock("block_tag4", period, 2, 3) +
                  samphold("samphold1", "block_tag5", "int -1", 1) + samphold("samphold2", "block_tag6", "int -1", 0) +
                  lines{"block blk0 CLKSPLIT_f", "add clock_split block_tag7 (2,2) 0/0",
                        "link block_tag:1 block_tag5:1", "link block_tag0:1 block_tag6:1",
                        "link block_tag5:1 block_tag2:1", "link block_tag6:1 block_tag2:2",
                        "link block_tag2:1 block_tag3:1", "link block_tag3:1 block_tag1:1",
                        "event block_tag4:1 block_tag7:1", "event block_tag7:1 block_tag5:1",
                        "event block_tag7:2 block_tag6:1", "fill"}))
        << period;
  }
}

// Only two dump lines are checked per case; the rest of the layout is covered by the tests above.
TEST_F(GenrScicosG32a, RelationalOperatorSettings) {
  struct relational_case {
    info_builder info;
    std::string params;
    lines warnings;
  };
  // Prefix that every warning for block R starts with.
  const std::string identity = "\"block R, with type RelationalOperator\",\n    ";
  // "~=" gives rule 1 and "==" gives rule 0. An unsupported single type falls back with
  // Datatype=int 1, a missing OutDataTypeStr gives -1, and a missing ZeroCross gives zcr 0; each
  // fallback adds its warning.
  const std::vector<relational_case> cases{
      {info_builder("R", regular(block_type::RelationalOperator))
           .arg("SampleTime", dstring("-1")).arg("Operator", dstring("~=")).arg("OutDataTypeStr", dstring("single")),
       "rule=int 1 zcr=int 0 Datatype=int 1",
       {identity + "ZeroCross was not found in the block arguments,\n    using default (no zero crossing)",
        "out data type single is not supported, double is used instead."}},
      {info_builder("R", regular(block_type::RelationalOperator))
           .arg("SampleTime", dstring("-1")).arg("Operator", dstring("==")).arg("ZeroCross", dbool(false)),
       "rule=int 0 zcr=int 0 Datatype=int -1",
       {identity + "OutDataTypeStr was not found in the Simulink block arguments,\n    using default (\"Inherit\" mode)"}},
  };
  for (const auto& c : cases) {
    err.clear();
    set_tag_counter(0);
    const lines code = run(Genr_scicos_relational_operator::genr, c.info);
    // Guards the indexing below. Index 11 is the RELATIONALOP params line: super (0), in1 (1-3),
    // in2 (4-6), out (7-9), block (10), params (11), add (12), CONVERT (13), params (14).
    ASSERT_GT(code.size(), 14u);
    EXPECT_EQ(code[11], "params blk0: " + c.params);
    EXPECT_EQ(code[14], "params blk0: it=int -1 ot=int -1 np=int 0");
    EXPECT_EQ(warnings(err), c.warnings) << c.params;
  }
}

// Refusals happen before any block is made: the tag counter stays 0 and err stays empty. "!=" is
// refused, whereas "~=" is accepted above.
TEST_F(GenrScicosG32a, RelationalOperatorRefusesUnknownOperatorsBeforeMakingBlocks) {
  const std::string identity = "during block translation,\n    \"block R, with type RelationalOperator\",\n    ";
  EXPECT_EQ(error_of([&] { run(Genr_scicos_relational_operator::genr, relational("-1", "!=")); }),
            identity + "unknown comparison operator ``!=''");
  // Operator is still required when the block is sampled.
  info_builder no_operator("R", regular(block_type::RelationalOperator));
  no_operator.arg("SampleTime", dstring("0.1"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_relational_operator::genr, no_operator); }),
            identity + "block must have argument Operator");
  EXPECT_EQ(tag_counter(), "0");
  EXPECT_EQ(err, "");
}

// ---- MinMax -------------------------------------------------------------------------------------

info_builder min_max(const char* sample_time, const char* function, I::code_value n) {
  // Declares three inputs and one output with ZeroCross off; the input count is passed as a code
  // value so callers can feed negative or oversized numbers.
  info_builder b("MM", regular(block_type::MinMax));
  b.ports(3, 1).arg("SampleTime", dstring(sample_time)).arg("ZeroCross", dbool(false)).arg("Inputs", std::move(n));
  b.arg("Function", dstring(function));
  return b;
}

// The inherited form is a bare MAXMIN on h with no super block: "max" gives mm=int 2 and "min"
// gives mm=int 1. A negative count such as -3 is passed through unchecked, unlike the sampled form
// in SampledInputCounts.
TEST_F(GenrScicosG32a, MinMaxInheritedIsTheBareBlockEvenForANegativeCount) {
  EXPECT_EQ(run(Genr_scicos_min_max::genr, min_max("-1", "max", dint("2"))),
            (lines{"block h MAXMIN", "params h: mm=int 2 nin=int 2 zcr=int 0"}));
  EXPECT_EQ(run(Genr_scicos_min_max::genr, min_max("-1", "min", dint("-3"))),
            (lines{"block h MAXMIN", "params h: mm=int 1 nin=int -3 zcr=int 0"}));
  EXPECT_EQ(err, "");
}

// Function names are matched exactly, so "Max" is refused just like "value". The output must equal
// the not-yet-translated placeholder's, with the counter reset before each run so the tags line
// up.
TEST_F(GenrScicosG32a, MinMaxOtherFunctionsWarnAndGoToThePlaceholder) {
  for (const char* function : {"Max", "value"}) {
    err.clear();
    set_tag_counter(0);
    const lines code = run(Genr_scicos_min_max::genr, min_max("0.1", function, dint("3")));
    EXPECT_EQ(err, std::string("quillon warning: MinMax block with Function ") + function + " not yet supported\n");
    set_tag_counter(0);
    EXPECT_EQ(code, run(Genr_scicos_not_yet_translated::genr, min_max("0.1", function, dint("3"))));
  }
}

// Inputs go on rows in descending order, so for n=3 in1 sits at row 2 and in3 at row 0. The int8
// type gives it=int 5, the split lands at (1,3) and the clock at (1,4), i.e. rows n and n+1. Links
// are listed from the last input down, and the output is made after MAXMIN, so it takes
// block_tag8.
TEST_F(GenrScicosG32a, MinMaxSampledHoldsEachInputAndMakesOutLast) {
  info_builder b = min_max("0.5", "max", dint("3"));
  b.arg("OutDataTypeStr", dstring("int8"));
  EXPECT_EQ(run(Genr_scicos_min_max::genr, b),
            (lines{"super h"} + in_port(1, "in1", "block_tag", 2) + in_port(2, "in2", "block_tag0", 1) +
                in_port(3, "in3", "block_tag1", 0) + samphold("samphold1", "block_tag2", "int 5", 2) +
                samphold("samphold2", "block_tag3", "int 5", 1) + samphold("samphold3", "block_tag4", "int 5", 0) +
                lines{"block blk0 CLKSPLIT_f", "add split_event block_tag5 (1,3) 0/0"} +
                clock("block_tag6", "0.5", 1, 4) +
                lines{"block blk0 MAXMIN", "params blk0: mm=int 2 nin=int 3 zcr=int 0",
                      "add max_min block_tag7 (2,0) 3/1",
                      "link block_tag1:1 block_tag4:1", "link block_tag0:1 block_tag3:1", "link block_tag:1 block_tag2:1",
                      "link block_tag4:1 block_tag7:3", "link block_tag3:1 block_tag7:2", "link block_tag2:1 block_tag7:1",
                      "event block_tag5:3 block_tag4:1", "event block_tag5:2 block_tag3:1",
                      "event block_tag5:1 block_tag2:1"} +
                out_port("block_tag8", 3, 0) +
                lines{"event block_tag6:1 block_tag5:1", "link block_tag7:1 block_tag8:1", "fill"}));
  EXPECT_EQ(err, "");
}

// With zero inputs there are no ports or holds: the split falls to (1,0), the clock to (1,1), and
// MAXMIN shows 0/1.
TEST_F(GenrScicosG32a, MinMaxWithoutInputsOrDataType) {
  const lines code = run(Genr_scicos_min_max::genr, min_max("0.5", "min", dint("0")));
  EXPECT_EQ(code, (lines{"super h", "block blk0 CLKSPLIT_f", "add split_event block_tag (1,0) 0/0"} +
                   clock("block_tag0", "0.5", 1, 1) +
                   lines{"block blk0 MAXMIN", "params blk0: mm=int 1 nin=int 0 zcr=int 0", "add max_min block_tag1 (2,0) 0/1"} +
                   out_port("block_tag2", 3, 0) +
                   lines{"event block_tag0:1 block_tag:1", "link block_tag1:1 block_tag2:1", "fill"}));
  // The missing OutDataTypeStr draws the only warning.
  EXPECT_EQ(warnings(err), (lines{"\"block MM, with type MinMax\",\n    OutDataTypeStr was not found in the Simulink block "
                                  "arguments,\n    using default (\"Inherit\" mode)"}));
  // The sample-and-holds get the inherit code.
  set_tag_counter(0);
  const lines one = run(Genr_scicos_min_max::genr, min_max("0.5", "min", dint("1")));
  ASSERT_GT(one.size(), 6u);
  EXPECT_EQ(lines(one.begin() + 4, one.begin() + 7), samphold("samphold1", "block_tag0", "int -1", 0));
}

// ---- The input counts of sampled blocks ----------------------------------------------------------

TEST_F(GenrScicosG32a, SampledInputCounts) {
  // failure holds what failure_of returns and error what error_of returns. When a failure escapes
  // error_of, the inner comparison never runs, so the empty error in those cases is never checked.
  struct count_case {
    translator genr;
    info_builder info;
    std::string failure;
    std::string error;
  };
  // MultiPortSwitch arguments with the input count and sample time varied.
  const auto mport = [](const char* sample_time, std::int64_t n) {
    info_builder b("MS", regular(block_type::MultiPortSwitch));
    b.arg("SampleTime", dstring(sample_time)).arg("Inputs", dint(std::to_string(n))).arg("RndMeth", dstring("Zero"));
    b.arg("zeroidx", dbool(false)).arg("OutDataTypeStr", dstring("double"));
    return b;
  };
  // Start of every over-bound message; the refused value is appended.
  const std::string too_many = "Inputs should be a natural number of at most 100000, not ";
  // A negative count fails through Unatural.of_int for a sampled MinMax and for both forms of
  // MultiPortSwitch. 100001 and 200000 are refused as translation errors.
  const std::vector<count_case> cases{
      {Genr_scicos_min_max::genr, min_max("0.1", "max", dint("-1")), "Unatural.of_int: negative argument", ""},
      {Genr_scicos_mport_switch::genr, mport("-1", -1), "Unatural.of_int: negative argument", ""},
      {Genr_scicos_mport_switch::genr, mport("0.1", -1), "Unatural.of_int: negative argument", ""},
      {Genr_scicos_min_max::genr, min_max("0.1", "max", dint("100001")), "no failure",
       "during block translation,\n    \"block MM, with type MinMax\",\n    " + too_many + "100001"},
      {Genr_scicos_mport_switch::genr, mport("0.1", 200000), "no failure",
       "during block translation,\n    \"block MS, with type MultiPortSwitch\",\n    " + too_many + "200000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(failure_of([&] { EXPECT_EQ(error_of([&] { run(c.genr, c.info); }), c.error); }), c.failure);
    // Every case, failure or error, leaves the tag counter at 0.
    EXPECT_EQ(tag_counter(), "0") << c.failure << c.error;
  }
  // The bound itself is allowed.
  EXPECT_EQ(error_of([&] { Genr_scicos_parameters::check_input_count(min_max("0.1", "max", dint("0")), Unatural::of_int(100000)); }),
            "<no error>");
  // 100000 passes with "<no error>" but 100001 is refused, so the bound is inclusive.
  EXPECT_EQ(error_of([&] { Genr_scicos_parameters::check_input_count(min_max("0.1", "max", dint("0")), Unatural::of_int(100001)); }),
            "during block translation,\n    \"block MM, with type MinMax\",\n    " + too_many + "100001");
}

// ---- MultiPortSwitch ----------------------------------------------------------------------------

TEST_F(GenrScicosG32a, MultiPortSwitchRulesAndBase) {
  // Each supported rounding name maps to its code: Zero 0, Round 1, Ceiling 2, Floor 3.
  const std::vector<std::pair<const char*, std::int64_t>> rules{{"Zero", 0}, {"Round", 1}, {"Ceiling", 2}, {"Floor", 3}};
  for (const auto& [method, code] : rules) EXPECT_EQ(Genr_scicos_mport_switch::get_rule(method), code) << method;
  EXPECT_EQ(err, "");
  // Names are matched exactly: "Nearest" and lowercase "floor" both fall back to Round (1), each
  // with one warning.
  EXPECT_EQ(Genr_scicos_mport_switch::get_rule("Nearest"), 1);
  EXPECT_EQ(Genr_scicos_mport_switch::get_rule("floor"), 1);
  EXPECT_EQ(warnings(err), (lines{"Rounding rule Nearest not supported; Round used instead.",
                                  "Rounding rule floor not supported; Round used instead."}));

  // The inherited form is a bare M_SWITCH: zeroidx false gives base=int 1, and Floor gives
  // rule=int 3.
  info_builder b("MS", regular(block_type::MultiPortSwitch));
  b.arg("SampleTime", dstring("-1")).arg("Inputs", dint("3")).arg("RndMeth", dstring("Floor")).arg("zeroidx", dbool(false));
  EXPECT_EQ(run(Genr_scicos_mport_switch::genr, b), (lines{"block h M_SWITCH", "params h: nin=int 3 base=int 1 rule=int 3"}));
  // zeroidx may come as the string "on", which yields base=int 0.
  info_builder zero_based("MS", regular(block_type::MultiPortSwitch));
  zero_based.arg("SampleTime", dstring("-1")).arg("Inputs", dint("2")).arg("RndMeth", dstring("Round"))
      .arg("zeroidx", dstring("on"));
  EXPECT_EQ(run(Genr_scicos_mport_switch::genr, zero_based),
            (lines{"block h M_SWITCH", "params h: nin=int 2 base=int 0 rule=int 1"}));
}

// The control input is held as well, so Inputs 2 makes three ports, three holds and "3/1", while
// nin stays 2. uint16 gives it=int 7. Unlike MinMax, the output port is made before the switch, so
// the output takes block_tag7 and the switch block_tag8.
TEST_F(GenrScicosG32a, MultiPortSwitchSampledHoldsTheControlInputToo) {
  info_builder b("MS", regular(block_type::MultiPortSwitch));
  b.arg("SampleTime", dstring("0.01")).arg("Inputs", dint("2")).arg("RndMeth", dstring("Ceiling"))
      .arg("zeroidx", dbool(true)).arg("OutDataTypeStr", dstring("uint16"));
  EXPECT_EQ(run(Genr_scicos_mport_switch::genr, b),
            (lines{"super h"} + in_port(1, "in1", "block_tag", 2) + in_port(2, "in2", "block_tag0", 1) +
                in_port(3, "in3", "block_tag1", 0) + samphold("samphold1", "block_tag2", "int 7", 2) +
                samphold("samphold2", "block_tag3", "int 7", 1) + samphold("samphold3", "block_tag4", "int 7", 0) +
                lines{"block blk0 CLKSPLIT_f", "add split_event block_tag5 (1,3) 0/0"} +
                clock("block_tag6", "0.01", 1, 4) + out_port("block_tag7", 3, 0) +
                lines{"block blk0 M_SWITCH", "params blk0: nin=int 2 base=int 0 rule=int 2",
                      "add mport_switch block_tag8 (2,0) 3/1",
                      "link block_tag1:1 block_tag4:1", "link block_tag0:1 block_tag3:1", "link block_tag:1 block_tag2:1",
                      "link block_tag4:1 block_tag8:3", "link block_tag3:1 block_tag8:2", "link block_tag2:1 block_tag8:1",
                      "event block_tag5:3 block_tag4:1", "event block_tag5:2 block_tag3:1",
                      "event block_tag5:1 block_tag2:1", "event block_tag6:1 block_tag5:1",
                      "link block_tag8:1 block_tag7:1", "fill"}));
  EXPECT_EQ(err, "");
}

// ---- Merge --------------------------------------------------------------------------------------

TEST_F(GenrScicosG32a, MergeWarnsForEachOptionItCannotExpress) {
  // The dump never changes with these options; only the warnings in err do.
  struct merge_case {
    const char* initial;
    I::code_value unequal;
    const char* offsets;
    std::string err;
  };
  const std::string initial = "quillon warning: Merge block translation:initial output is not supported\n";
  const std::string widths = "quillon warning:\n  Merge block translation:AllowUnequalInputPortWidths is not supported\n";
  const std::string offsets = "quillon warning: Merge block translation:InputPortOffsets is not supported\n";
  // "[]" for the initial output is silent, while "0" and "[ ]" both warn. An offsets value of "0"
  // warns, and the string "on" is coerced to true with its own warning, which then draws the
  // widths warning.
  const std::vector<merge_case> cases{
      {"[]", dbool(false), "[]", ""},
      {"0", dbool(false), "[]", initial},
      {"[ ]", dbool(true), "0", initial + widths + offsets},
      {"[]", dstring("on"), "[]",
       "quillon warning:\n  during block translation,\n    Implicit coercion of string ``on'' to a boolean value for "
       "ident \"AllowUnequalInputPortWidths\"\n" + widths},
  };
  for (const auto& c : cases) {
    err.clear();
    info_builder b("Mg", regular(block_type::Merge));
    b.arg("Inputs", dint("3")).arg("InitialOutput", dstring(c.initial)).arg("AllowUnequalInputPortWidths", c.unequal);
    b.arg("InputPortOffsets", dstring(c.offsets));
    // Always NRMSOM_f with nin=int 3, plus the "nin h 3" line added by the inner_nin dump option.
    EXPECT_EQ(run(Genr_scicos_merge::genr, b), (lines{"block h NRMSOM_f", "params h: nin=int 3", "nin h 3"}));
    EXPECT_EQ(err, c.err) << c.initial << c.offsets;
  }
}

// A negative Inputs fails in Unatural.of_int, while a missing AllowUnequalInputPortWidths is an
// ordinary translation error.
TEST_F(GenrScicosG32a, MergeErrors) {
  info_builder negative("Mg", regular(block_type::Merge));
  negative.arg("Inputs", dint("-2")).arg("InitialOutput", dstring("[]")).arg("AllowUnequalInputPortWidths", dbool(false));
  negative.arg("InputPortOffsets", dstring("[]"));
  EXPECT_EQ(failure_of([&] { run(Genr_scicos_merge::genr, negative); }), "Unatural.of_int: negative argument");
  info_builder missing("Mg", regular(block_type::Merge));
  missing.arg("Inputs", dint("2")).arg("InitialOutput", dstring("[]")).arg("InputPortOffsets", dstring("[]"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_merge::genr, missing); }),
            "during block translation,\n    \"block Mg, with type Merge\",\n    block must have argument "
            "AllowUnequalInputPortWidths");
}

// ---- Compare To Constant and Compare To Zero ------------------------------------------------------

info_builder comparison(const char* mask, const char* path) {
  // The type is a Simulink block reference built from the mask name and a library path with
  // embedded newlines; that path also appears escaped in the error identity.
  return info_builder("CC", Genr_utils::simulink_block_reference_type(mask, path));
}
info_builder to_constant() {
  return comparison("Compare To Constant", "simulink/Logic and Bit\nOperations/Compare\nTo Constant");
}
info_builder to_zero() { return comparison("Compare To Zero", "simulink/Logic and Bit\nOperations/Compare\nTo Zero"); }

// Layout: input at (0,0), output at (2,0), constant at (0,1), relational at (1,0). The constant
// feeds relational input 2 and the signal feeds input 1, and the link to port 2 is listed first.
lines comparison_code(const std::string& c, const std::string& relational) {
  return lines{"super h"} + in_port(1, "in", "block_tag", 0) + out_port("block_tag0", 2, 0) +
         lines{"block blk0 CONST_m", "params blk0: C=" + c, "add constant block_tag1 (0,1) 0/1", "block blk0 RELATIONALOP",
               "params blk0: " + relational, "add relational block_tag2 (1,0) 2/1", "link block_tag1:1 block_tag2:2",
               "link block_tag:1 block_tag2:1", "link block_tag2:1 block_tag0:1", "fill"};
}

// Covers both comparisons: one reached through the registry, one called directly.
TEST_F(GenrScicosG32a, ComparisonsWithAConstant) {
  // "const" is never read for Compare To Zero: an integer would draw a coercion warning.
  info_builder zero = to_zero();
  zero.arg("relop", dstring(">=")).arg("ZeroCross", dbool(true)).arg("OutDataTypeStr", dstring("boolean"))
      .arg("const", dint("7"));
  // Through the registered translator.
  Genr_block::run_initializers(0);
  // The translator is found by the block's explicit type. Compare To Zero always writes C=int 0,
  // ">=" gives rule=int 5, and boolean gives Datatype=int 9.
  EXPECT_EQ(run(Genr_block::find_translator(zero.get().block_explicit_type), zero),
            comparison_code("int 0", "rule=int 5 zcr=int 1 Datatype=int 9"));
  EXPECT_EQ(err, "");
  set_tag_counter(0);
  info_builder constant = to_constant();
  constant.arg("const", dstring("3")).arg("relop", dstring("~=")).arg("ZeroCross", dbool(false))
      .arg("OutDataTypeStr", dstring("int8"));
  // The constant "3" is emitted as expr 3; "~=" gives rule 1, and int8 gives Datatype 5.
  EXPECT_EQ(run(Genr_scicos_compare_to_constant::genr_compare_to_constant, constant),
            comparison_code("expr 3", "rule=int 1 zcr=int 0 Datatype=int 5"));
  EXPECT_EQ(err, "");
}

// Both default warnings are issued before the operator check refuses the block, and no tags are
// used.
TEST_F(GenrScicosG32a, ComparisonWarningsComeBeforeTheOperatorError) {
  const std::string identity = "\"block CC, with type Compare To Zero, simulink/Logic and Bit\\nOperations/Compare\\nTo "
                               "Zero\",\n    ";
  const lines both_warnings{
      identity + "ZeroCross was not found in the block arguments,\n    using default (no zero crossing)",
      identity + "OutDataTypeStr was not found in the Simulink block arguments,\n    using default (\"Inherit\" mode)"};
  // nullptr means relop is left out entirely.
  const std::vector<std::pair<const char*, std::string>> cases{{nullptr, "block must have argument relop"},
                                                                {"!=", "unknown comparison operator ``!=''"}};
  for (const auto& [op, message] : cases) {
    err.clear();
    info_builder b = to_zero();
    if (op != nullptr) b.arg("relop", dstring(op));
    // The shared routine takes the constant as its first argument, here 0, before the handle and
    // block info.
    EXPECT_EQ(error_of([&] { Genr_scicos_compare_to_constant::genr_comparison(dint("0"), I::Hbi{"h"}, b); }),
              "during block translation,\n    " + identity + message);
    EXPECT_EQ(warnings(err), both_warnings) << message;
    EXPECT_EQ(tag_counter(), "0");
  }
  // Compare To Constant requires const even when relop is valid.
  info_builder no_constant = to_constant();
  no_constant.arg("relop", dstring("<"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_compare_to_constant::genr_compare_to_constant, no_constant); }),
            "during block translation,\n    \"block CC, with type Compare To Constant, simulink/Logic and "
            "Bit\\nOperations/Compare\\nTo Constant\",\n    block must have argument const");
}

}  // namespace
}  // namespace quillon::test::g32a
