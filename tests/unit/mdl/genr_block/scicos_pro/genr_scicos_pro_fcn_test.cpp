// The kbr Fcn generator: the expression translated while the model compiles, in both shapes.
#include <gtest/gtest.h>

#include <string>

#include "kbr_runner.hpp"

namespace quillon::test::kbr_fcn {
namespace {

using B = Mdl_block_types::block_type;

// Builds an Fcn block named F from an expression and a sample time, both given as strings.
info_builder fcn(const char* expr, const char* sample_time) {
  info_builder b("F", regular(B::Fcn));
  b.arg("Expr", dstring(expr)).arg("SampleTime", dstring(sample_time));
  return b;
}

class KbrFcn : public KbrTest {};

// An inherited Fcn is a single MathExpression with no super block. The expression is rewritten on
// the way, for example "u(1) * 2" becomes "u1*2".
TEST_F(KbrFcn, InheritedIsOneExpressionBlock) {
  EXPECT_EQ(structure_dump(run(fcn("u(1) * 2", "-1")), {.diagrams = true}),
            (lines{"block blk system/MathOperations/MathExpression",
                   "params blk: nin=int 1 work=expr _fenv_ exx=string u1*2 zc=int 0 externalActivation=int 0"}));
  EXPECT_EQ(err, "");
}

// A sample time of 0.1 wraps the expression in an 18-line sampled super block. Inside it the
// expression takes external activation, and the clock runs at 0.1.
TEST_F(KbrFcn, OwnSampleTimeIsClocked) {
  const lines d = dump(fcn("sin(u(1))", "0.1"));
  ASSERT_EQ(d.size(), 18u);
  EXPECT_EQ(d[8], "block blk0 system/MathOperations/MathExpression");
  EXPECT_EQ(d[9], "params blk0: nin=int 1 work=expr _fenv_ exx=string sin(u1) zc=int 0 externalActivation=int 1");
  EXPECT_EQ(d[10], "add expression block_tag1 (1,0) 1/1");
  EXPECT_EQ(d[12], "params blk0: frequ=expr 0.1 offset=int 0");
}

// With no arguments, the sample-time warning is already in err when the Expr error is raised,
// which proves the sample time is read first.
TEST_F(KbrFcn, ReadsTheSampleTimeBeforeExpr) {
  info_builder b("F", regular(B::Fcn));
  EXPECT_EQ(error_of([&] { run(b); }),
            "during block translation,\n    \"block F, with type Fcn\",\n    block must have argument Expr");
  EXPECT_NE(err.find("Neither SampleTime"), std::string::npos);
}

}  // namespace
}  // namespace quillon::test::kbr_fcn
