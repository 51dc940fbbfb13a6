// The kbr Gain generator: its rules, its two shapes and its readings.
#include <gtest/gtest.h>

#include <string>

#include "kbr_runner.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_gain.hpp"

namespace quillon::test::kbr_gain {
namespace {

using B = Mdl_block_types::block_type;

// Builds a Gain block named "G" with gain K and saturation off. Only the multiplication rule and
// the sample time vary between callers, so the expected params lines in the tests can hard-code
// "gain=expr K overflow=string Nothing".
info_builder gain(const char* multiplication, const char* sample_time) {
  info_builder b("G", regular(B::Gain));
  b.arg("Gain", dstring("K")).arg("Multiplication", dstring(multiplication)).arg("SaturateOnIntegerOverflow", dbool(false));
  b.arg("SampleTime", dstring(sample_time));
  return b;
}

class KbrGain : public KbrTest {};

// With sample time "-1", each known rule gives a single block. Both element-wise spellings give
// the plain Gain block. Every Matrix spelling gives MatrixGain with a mulmethod: "Matrix(u*K)"
// gives u1*Gain, and "Matrix(*)" and both "Matrix(K*u)" forms give Gain*u1. externalActivation is
// 0 in every case because the sample time is inherited.
TEST_F(KbrGain, InheritedIsOneBlockByRule) {
  struct {
    const char* multiplication;
    lines expected;
  } const cases[] = {
      {"Element-wise(K.*u)",
       {"block blk system/MathOperations/Gain",
        "params blk: gain=expr K overflow=string Nothing externalActivation=int 0"}},
      {"Element-wise(.*)",
       {"block blk system/MathOperations/Gain",
        "params blk: gain=expr K overflow=string Nothing externalActivation=int 0"}},
      {"Matrix(u*K)",
       {"block blk system/MatrixOperations/MatrixGain",
        "params blk: gain=expr K overflow=string Nothing mulmethod=string u1*Gain externalActivation=int 0"}},
      {"Matrix(*)",
       {"block blk system/MatrixOperations/MatrixGain",
        "params blk: gain=expr K overflow=string Nothing mulmethod=string Gain*u1 externalActivation=int 0"}},
      {"Matrix(K*u)",
       {"block blk system/MatrixOperations/MatrixGain",
        "params blk: gain=expr K overflow=string Nothing mulmethod=string Gain*u1 externalActivation=int 0"}},
      {"Matrix(K*u) (u vector)",
       {"block blk system/MatrixOperations/MatrixGain",
        "params blk: gain=expr K overflow=string Nothing mulmethod=string Gain*u1 externalActivation=int 0"}},
  };
  // Streaming the rule text tags any failing comparison with the case that produced it.
  for (const auto& c : cases) EXPECT_EQ(dump(gain(c.multiplication, "-1")), c.expected) << c.multiplication;
  // None of the table's rules may produce a warning.
  EXPECT_EQ(err, "");
}

TEST_F(KbrGain, UnexpectedRuleWarnsAndIsElementWise) {
  // A rule that differs from the table only in operator, letter case or spacing is not matched. It
  // falls back to the element-wise Gain block and gives exactly one warning. err is cleared on
  // each pass so that each warning is compared alone.
  for (const char* text : {"Matrix(K.*u)", "matrix(*)", "Matrix( * )"}) {
    err.clear();
    EXPECT_EQ(dump(gain(text, "-1")).front(), "block blk system/MathOperations/Gain") << text;
    EXPECT_EQ(err, std::string("quillon warning: Gain block translation: unexpected rule ") + text + "\n");
  }
}

// A sample time other than inherited wraps the block in a sampled super block, and the inner block
// gets externalActivation 1.
TEST_F(KbrGain, OwnSampleTimeIsASampledSuperBlock) {
  const lines expected = sampled_super_block(
      "system/MatrixOperations/MatrixGain",
      "gain=expr K overflow=string Nothing mulmethod=string Gain*u1 externalActivation=int 1", "matrix_gain");
  EXPECT_EQ(dump(gain("Matrix(K*u)", "0.1")), expected);
  // Tags are numbered from a counter shared across dumps. It is reset here so that the second
  // dump's tags start again from the same value.
  set_tag_counter(0);
  // Element-wise keeps the inner name.
  const lines element_wise = dump(gain("Element-wise(K.*u)", "0.1"));
  EXPECT_EQ(element_wise[8], "block blk0 system/MathOperations/Gain");
  EXPECT_EQ(element_wise[9], "params blk0: gain=expr K overflow=string Nothing externalActivation=int 1");
  // The add line keeps the name matrix_gain, and because of the reset its tag is block_tag1.
  EXPECT_EQ(element_wise[10], "add matrix_gain block_tag1 (1,0) 1/1");
  // A literal "0" and a symbolic "Ts" are both treated as own sample times, so each gives a super
  // block.
  for (const char* t : {"0", "Ts"}) {
    set_tag_counter(0);
    EXPECT_EQ(dump(gain("Element-wise(K.*u)", t)).front(), "super blk") << t;
  }
  // -1 however written is inherited.
  for (const char* t : {"-1.0", " -1"}) {
    // The counter is reset for each spelling so that a failure in one case cannot shift the tags
    // seen by the next.
    set_tag_counter(0);
    EXPECT_NE(dump(gain("Element-wise(K.*u)", t)).front(), "super blk") << t;
  }
}

// The first run has neither Multiplication nor SampleTime. It fails on Multiplication while err is
// still empty, so the missing rule is reported before anything about the sample time is said.
TEST_F(KbrGain, ReadsMultiplicationBeforeTheSampleTime) {
  info_builder b("G", regular(B::Gain));
  b.arg("Gain", dstring("2"));
  EXPECT_EQ(error_of([&] { run(b); }),
            "during block translation,\n    \"block G, with type Gain\",\n    block must have argument Multiplication");
  EXPECT_EQ(err, "");
  // The sample-time warning comes before the rule's.
  b.arg("Multiplication", dstring("odd"));
  run(b);
  // Both positions are asserted to exist before they are compared, since npos would otherwise pass
  // EXPECT_LT by accident.
  const auto sample_time_warning = err.find("Neither SampleTime");
  const auto rule_warning = err.find("unexpected rule odd");
  ASSERT_NE(sample_time_warning, std::string::npos);
  ASSERT_NE(rule_warning, std::string::npos);
  EXPECT_LT(sample_time_warning, rule_warning);
}

// Gain is required and its absence is an error. SaturateOnIntegerOverflow is optional: when it is
// missing, the block is still translated with overflow Nothing and one warning that names the
// DoSatur alternative.
TEST_F(KbrGain, MissingGainAndSaturation) {
  info_builder b("G", regular(B::Gain));
  b.arg("Multiplication", dstring("Element-wise(K.*u)")).arg("SampleTime", dstring("-1"));
  EXPECT_EQ(error_of([&] { run(b); }),
            "during block translation,\n    \"block G, with type Gain\",\n    block must have argument Gain");
  b.arg("Gain", dstring("2"));
  err.clear();
  // Index 1 is the params line; it follows the block line.
  EXPECT_EQ(dump(b)[1], "params blk: gain=expr 2 overflow=string Nothing externalActivation=int 0");
  EXPECT_EQ(warnings(err), (std::vector<std::string>{
                               "\"block G, with type Gain\",\n    SaturateOnIntegerOverflow nor DoSatur was found in the "
                               "block arguments,\n    using default (no saturation)"}));
}

// Genr_block::reset clears earlier registrations, so exactly two entries exist. run_initializers
// then refuses the duplicate and names the block type in its error.
TEST_F(KbrGain, RegisteredOnceTwiceIsRefused) {
  Genr_block::reset();
  Genr_scicos_pro_gain::entry();
  Genr_scicos_pro_gain::entry();
  EXPECT_EQ(error_of([] { Genr_block::run_initializers(1); }),
            "Translation: Multiple definition of translator for block \"Gain\"");
}

}  // namespace
}  // namespace quillon::test::kbr_gain
