// The table of simple translations: rows as registered, their helpers' edge cases, the order of
// their warnings and the refusals.
#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/genr_harness.hpp"
#include "scicos_dump.hpp"
#include "mdl/genr_block/scicos/genr_scicos_aliases.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::aliases {
namespace {

using B = Mdl_block_types::block_type;
using lines = std::vector<std::string>;

// Short name for a library reference key. Library paths keep the embedded newlines in which they
// are stored.
BE::explicit_block_type library(const char* name, const char* path) {
  return Genr_utils::simulink_block_reference_type(name, path);
}

// Fixture whose run looks up the translator in the registered table, so each case also proves that
// its key is registered.
class GenrAliases : public GenrTest {
 protected:
  void SetUp() override {
    GenrTest::SetUp();
    Genr_scicos_registration::start_up();
  }
  // The registered translator of the block's type, applied to the block.
  static lines run(const info_builder& b) {
    // The first registered key equal to the block's explicit type wins. Its output is rendered by
    // rows_dump as lines such as "block h CONST_m" and "params h: C=expr [1 2]".
    for (const auto& [key, translator] : Genr_block::get_initializers(0))
      if (key == b.get().block_explicit_type) return rows_dump(translator(I::Hbi{"h"}, b.get()));
    // Returns a single line, so an unregistered key shows up as a plain mismatch.
    return {"no translator"};
  }
};

// Block named "X" of a regular type, with no arguments until the caller adds them.
info_builder block(B t) { return info_builder("X", regular(t)); }

TEST_F(GenrAliases, TableHoldsFortyOneRowsRegisteredInOrder) {
  const auto& rows = Genr_scicos_aliases::rows();
  ASSERT_EQ(rows.size(), 41u);
  std::vector<BE::explicit_block_type> registered;
  // Reversed into registration order, as in RegistrationOrder.
  for (const auto& [key, translator] : Genr_block::get_initializers(0)) registered.insert(registered.begin(), key);
  // The rows come together, in table order, wherever the module's turn falls.
  const auto first = std::find(registered.begin(), registered.end(), rows[0].key);
  // Requires 41 keys from the first row's key onward, so first[k] stays within the vector for
  // every k below. If find fails, the distance is 0 and this stops the test.
  ASSERT_GE(registered.end() - first, 41);
  for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(first[static_cast<std::ptrdiff_t>(k)], rows[k].key) << k;
  EXPECT_EQ(rows[0].key, library("Algebraic Constraint", "simulink/Math\nOperations/Algebraic Constraint"));
  EXPECT_EQ(rows[24].key, regular(B::Product));
  EXPECT_EQ(rows[40].key, regular(B::ZeroPole));
}

struct row_case {
  const char* what;
  info_builder info;
  lines code;
};

// Notable cases: a Terminator becomes a one-input MUX. Element-wise gain cuts text at '%' but
// keeps the space before it, while matrix gain keeps the whole text. SaturateOnIntegerOverflow and
// DoSatur both set over. Inport dims "-1" become "[ -1, 1]" and int8 becomes ot 5.
TEST_F(GenrAliases, RowsGiveOneBlockWithTheirParameters) {
  // More cases: Sum ignores '|' in "|+-+", and a count "2" gives empty signs for Sum but "[ +1, +1
  // ]" for Product. Product "++" passes through as "[ ++ ]". A StateSpace with empty A becomes a
  // GAINBLK of D. Manual Switch sw 0 selects ch 2. Relay texts become expressions, while the
  // integer 0 stays an int.
  const std::vector<row_case> cases{
      {"clock", block(B::Clock), {"block h TIME_f"}},
      {"split", info_builder("S", Mdl_fake_block_types::split_block_type), {"block h SPLIT_f"}},
      {"terminator", block(B::Terminator), {"block h MUX", "params h: in=int 1"}},
      {"constant", std::move(block(B::Constant).arg("Value", dstring("[1 2]"))),
       {"block h CONST_m", "params h: C=expr [1 2]"}},
      {"gain element-wise cut at the comment",
       std::move(block(B::Gain).arg("Gain", dstring("2*K % scale")).arg("Multiplication", dstring("Element-wise(K.*u)"))
                     .arg("SaturateOnIntegerOverflow", dbool(true))),
       {"block h GAINBLK", "params h: gain=expr 2*K  over=int 1 mulmethod=int 1"}},
      {"gain matrix keeps the text",
       std::move(block(B::Gain).arg("Gain", dstring("2*K % scale")).arg("Multiplication", dstring("Matrix(K*u)"))
                     .arg("DoSatur", dbool(false))),
       {"block h GAINBLK", "params h: gain=expr 2*K % scale over=int 0 mulmethod=int 0"}},
      {"gain matrix u*K",
       std::move(block(B::Gain).arg("Gain", dstring("K")).arg("Multiplication", dstring("Matrix(u*K)"))
                     .arg("DoSatur", dbool(false))),
       {"block h GAINBLK", "params h: gain=expr K over=int 0 mulmethod=int 0"}},
      {"slider gain never saturates",
       std::move(info_builder("S", library("Slider Gain", "simulink/Math\nOperations/Slider\nGain")).arg("gain", dstring("3"))),
       {"block h GAINBLK", "params h: gain=expr 3 over=int 0"}},
      {"inport",
       std::move(block(B::Inport).arg("Port", dstring("2")).arg("PortDimensions", dstring("-1"))
                     .arg("OutDataTypeStr", dstring("int8"))),
       {"block h IN_f", "params h: prt=expr 2 otsz=expr [ -1, 1] ot=int 5"}},
      {"outport", std::move(block(B::Outport).arg("Port", dstring("3"))), {"block h OUT_f", "params h: prt=expr 3"}},
      {"sum", std::move(block(B::Sum).arg("Inputs", dstring("|+-+")).arg("OutDataTypeStr", dstring("double"))
                            .arg("SaturateOnIntegerOverflow", dbool(false))),
       {"block h SUMMATION", "params h: Datatype=int 1 sgn=expr [ +1, -1, +1 ] satur=int 0"}},
      {"sum of a count", std::move(block(B::Sum).arg("Inputs", dstring("2")).arg("OutDataTypeStr", dstring("double"))
                                       .arg("DoSatur", dbool(true))),
       {"block h SUMMATION", "params h: Datatype=int 1 sgn=expr [  ] satur=int 1"}},
      {"product count", std::move(block(B::Product).arg("Inputs", dstring("2")).arg("OutDataTypeStr", dstring("double"))),
       {"block h PRODUCT", "params h: sgn=expr [ +1, +1 ]"}},
      {"product zero", std::move(block(B::Product).arg("Inputs", dstring("0")).arg("OutDataTypeStr", dstring("double"))),
       {"block h PRODUCT", "params h: sgn=expr [  ]"}},
      {"product signs", std::move(block(B::Product).arg("Inputs", dstring("*/*")).arg("OutDataTypeStr", dstring("double"))),
       {"block h PRODUCT", "params h: sgn=expr [ +1, -1, +1 ]"}},
      {"product other text", std::move(block(B::Product).arg("Inputs", dstring("++")).arg("OutDataTypeStr", dstring("double"))),
       {"block h PRODUCT", "params h: sgn=expr [ ++ ]"}},
      {"state space without states",
       std::move(block(B::StateSpace).arg("A", dstring(" [ ] ")).arg("D", dstring("5"))),
       {"block h GAINBLK", "params h: gain=expr 5 over=int 0"}},
      {"state space A []x", std::move(block(B::StateSpace).arg("A", dstring("[]x")).arg("D", dstring("5"))),
       {"block h GAINBLK", "params h: gain=expr 5 over=int 0"}},
      {"state space",
       std::move(block(B::StateSpace).arg("A", dstring("[1]")).arg("B", dstring("b")).arg("C", dstring("c"))
                     .arg("D", dstring("d")).arg("X0", dstring("0"))),
       {"block h CLSS", "params h: A=expr [1] B=expr b C=expr c D=expr d x0=expr 0"}},
      {"display", std::move(block(B::Display).arg("Format", dstring("short")).arg("Floating", dbool(false))
                                .arg("Decimation", dstring("1"))),
       {"block h AFFICH_m",
        "params h: in=expr [ -1, -2 ] font=int 1 fontsize=int 1 colr=int 1 nt=int 6 nd=int 3 herit=int 1"}},
      {"manual switch 0",
       std::move(info_builder("M", library("Manual Switch", "simulink3/Nonlinear/Manual Switch")).arg("sw", dint("0"))),
       {"block h TKSWITCH", "params h: ch=int 2 inh=int 1"}},
      {"transport delay with its initial input",
       std::move(block(B::TransportDelay).arg("DelayTime", dstring("1")).arg("InitialInput", dstring("7"))
                     .arg("BufferSize", dstring("1024"))),
       {"block h TIME_DELAY", "params h: T=expr 1 init=expr 7 N=expr 1024"}},
      {"transfer function",
       std::move(block(B::TransferFcn).arg("Numerator", dstring("[1]")).arg("Denominator", dstring("[1 1]"))),
       {"block h CLR", "params h: num=expr poly (fliplr ([1]), 's', 'coeff') den=expr poly (fliplr ([1 1]), 's', 'coeff')"}},
      {"zero pole",
       std::move(block(B::ZeroPole).arg("Gain", dstring("2")).arg("Zeros", dstring("[1]")).arg("Poles", dstring("[2 3]"))),
       {"block h CLR", "params h: num=expr 2 * poly ([1], \"s\", \"root\") den=expr poly ([2 3], \"s\", \"root\")"}},
      {"lti", std::move(info_builder("L", library("LTI Block", "cstblocks/LTI System")).arg("sys", dstring("s"))
                            .arg("IC", dstring("0"))),
       {"block h CLSS", "params h: A=expr s.A B=expr s.B C=expr s.C D=expr s.D x0=expr 0"}},
      {"goto", std::move(block(B::Goto).arg("GotoTag", dstring("A")).arg("TagVisibility", dstring("scoped"))),
       {"block h GOTO", "params h: tag=string A tagvis=int 2 BS=int 1"}},
      // Values a saved model holds as texts reach the script as the expressions they spell; a
      // number held as a number stays one, and tag names stay strings.
      {"relay on workspace names",
       std::move(block(B::Relay).arg("OnSwitchValue", dstring("eps")).arg("OffSwitchValue", dstring("-eps"))
                     .arg("OnOutputValue", dstring("Vref")).arg("OffOutputValue", dint("0"))
                     .arg("ZeroCross", dbool(true))),
       {"block h HYSTHERESIS", "params h: high_lim=expr eps low_lim=expr -eps out_high=expr Vref out_low=int 0 nzz=int 1"}},
      {"algebraic constraint z0 0",
       std::move(info_builder("A", library("Algebraic Constraint", "simulink/Math\nOperations/Algebraic Constraint"))
                     .arg("z0", dstring("0"))),
       {"block h CONSTRAINT_c", "params h: x0=expr 0"}},
      {"from", std::move(block(B::From).arg("GotoTag", dstring("0"))), {"block h FROM", "params h: tag=string 0 BS=int 1"}},
      {"goto tag visibility", std::move(block(B::GotoTagVisibility).arg("GotoTag", dstring("Vref"))),
       {"block h GotoTagVisibility", "params h: tag=string Vref"}},
  };
  for (const auto& c : cases) {
    err.clear();
    // Each case starts with no warnings and tags from 0, and must give exactly these lines with no
    // warning.
    set_tag_counter(0);
    EXPECT_EQ(run(c.info), c.code) << c.what;
    EXPECT_EQ(err, "") << c.what;
  }
}

TEST_F(GenrAliases, PortDimensionsUseTheToolkitIntegerReading) {
  // Integer-looking texts, including "0x10" and "1_000", are wrapped as "[ n, 1]". "+3", a
  // bracketed vector and a 30-digit number come back unchanged.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"-1", "[ -1, 1]"}, {"0x10", "[ 0x10, 1]"}, {"1_000", "[ 1_000, 1]"}, {"+3", "+3"}, {"[2 3]", "[2 3]"},
      {"123456789012345678901234567890", "123456789012345678901234567890"}};
  // With diagrams on, value_text renders the expression as "expr " followed by its text.
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(value_text(Genr_scicos_aliases::get_port_dims(dstring(text)), {.diagrams = true}),
              std::string("expr ") + expected)
        << text;
}

TEST_F(GenrAliases, EmptyStateMatrices) {
  // Any text after the closing bracket still counts as empty ("[]x"), and so does padding around
  // the brackets. Text before '[', an unclosed bracket, or a lone space does not, even though ""
  // does.
  for (const char* yes : {"", "[]", " [ ] ", "[\t]x", "[]x"}) EXPECT_TRUE(Genr_scicos_aliases::is_empty(yes)) << yes;
  for (const char* no : {"[1]", "x[]", "[", " "}) EXPECT_FALSE(Genr_scicos_aliases::is_empty(no)) << no;
}

TEST_F(GenrAliases, WarningsComeInEvaluationOrder) {
  // Sum: the first item (its data type) is evaluated after the saturation.
  run(block(B::Sum).arg("Inputs", dstring("++")));
  // warnings splits err into each warning's body. The saturation warning comes before the data
  // type warning.
  EXPECT_EQ(warnings(err),
            (lines{"\"block X, with type Sum\",\n    SaturateOnIntegerOverflow nor DoSatur was found in the block "
                   "arguments,\n    using default (no saturation)",
                   "\"block X, with type Sum\",\n    OutDataTypeStr was not found in the Simulink block arguments,\n  "
                   "  using default (\"Inherit\" mode)"}));
  err.clear();
  // A single "/" gives INVBLK with no parameter set. Its two warnings, the double-only note and
  // then the INVBLK choice, appear in that order.
  EXPECT_EQ(run(block(B::Product).arg("Inputs", dstring("/")).arg("OutDataTypeStr", dstring("Inherit: auto"))),
            lines{"block h INVBLK"});
  EXPECT_EQ(err,
            "quillon warning: Block Product only works for doubles, using doubles\n"
            "quillon warning:\n  Block Product with only one \"/\" argument, using scicos block INVBLK\n");
  err.clear();
  // The unexpected 'x' is skipped after a warning, so "*x/" still gives [ +1, -1 ].
  EXPECT_EQ(run(block(B::Product).arg("Inputs", dstring("*x/")).arg("OutDataTypeStr", dstring("double"))),
            (lines{"block h PRODUCT", "params h: sgn=expr [ +1, -1 ]"}));
  EXPECT_EQ(plain_warnings(), lines{"Product block translation: unexpected character 'x' in Inputs argument"});
  err.clear();
  // An unknown visibility warns and falls back to local.
  run(block(B::Goto).arg("GotoTag", dstring("A")).arg("TagVisibility", dstring("everywhere")));
  EXPECT_EQ(err,
            "quillon warning:\n  Goto block translation: unexpected visibility ``everywhere''\n"
            "Choosing local as visibility tag\n");
}

TEST_F(GenrAliases, WarningsWithFallbacks) {
  struct warning_case {
    info_builder info;
    std::string line;
    std::string warning;
  };
  // Each fallback: sw 3 selects ch 1. "Element-wise" without the "(K.*u)" form gives mulmethod 0.
  // BusCreator becomes a Mux with in = 3. Format hex falls back to long, nt 12 and nd 5, against
  // short's 6 and 3.
  const std::vector<warning_case> cases{
      {std::move(info_builder("M", library("Manual Switch", "simulink/Signal\nRouting/Manual Switch")).arg("sw", dint("3"))),
       "params h: ch=int 1 inh=int 1", "ManualSwitch block translation: unexpected connected input 3, using 1"},
      {std::move(block(B::Gain).arg("Gain", dstring("1")).arg("Multiplication", dstring("Element-wise"))
                     .arg("DoSatur", dbool(false))),
       "params h: gain=expr 1 over=int 0 mulmethod=int 0", "Gain block translation: unexpected rule Element-wise"},
      {std::move(block(B::BusCreator).arg("Inputs", dstring("3"))), "params h: in=expr 3",
       "BusCreator not supported yet: using Mux block instead."},
      {std::move(block(B::Display).arg("Format", dstring("hex")).arg("Floating", dbool(false))
                     .arg("Decimation", dstring("1"))),
       "params h: in=expr [ -1, -2 ] font=int 1 fontsize=int 1 colr=int 1 nt=int 12 nd=int 5 herit=int 1",
       "Display block translation: unsupported format ``hex'', using long"},
  };
  for (const auto& c : cases) {
    err.clear();
    const lines code = run(c.info);
    // Stops the test before code[1] is read when fewer than two lines come back.
    ASSERT_EQ(code.size(), 2u) << c.line;
    EXPECT_EQ(code[1], c.line);
    EXPECT_EQ(plain_warnings(), lines{c.warning}) << c.line;
  }
  // Display checks floating, then decimation, then the format.
  err.clear();
  // Floating on, decimation 2 and format e each warn, and none of them refuses the block.
  run(block(B::Display).arg("Format", dstring("e")).arg("Floating", dbool(true)).arg("Decimation", dstring("2")));
  EXPECT_EQ(plain_warnings(), (lines{"Display block translation: unsupported floating ``on''",
                                     "Display block translation: unsupported decimation ``2''",
                                     "Display block translation: unsupported format ``e'', using long"}));
}

TEST_F(GenrAliases, MissingParametersAndEmptyInputs) {
  const std::string frame = "during block translation,\n    \"block X, with type ";
  // Constant without Value is refused, with the usual frame around the message.
  EXPECT_EQ(error_of([&] { run(block(B::Constant)); }), frame + "Constant\",\n    block must have argument Value");
  EXPECT_EQ(error_of([&] { run(block(B::TransportDelay).arg("DelayTime", dstring("1")).arg("BufferSize", dstring("8"))); }),
            frame + "TransportDelay\",\n    none of InitialOutput, InitialInput arguments where found in block.");
  // The empty-Inputs refusal carries no "during block translation" frame.
  EXPECT_EQ(error_of([&] { run(block(B::Product).arg("Inputs", dstring("")).arg("OutDataTypeStr", dstring("double"))); }),
            "Block Product with empty Inputs argument");
  // A negative replication count throws Invalid_argument instead of giving an empty list.
  EXPECT_THROW(Genr_scicos_aliases::list_replicate(-1, "+1"), Invalid_argument);
}

TEST_F(GenrAliases, ProductInputCountIsBounded) {
  const auto product = [&](const char* inputs) {
    return run(block(B::Product).arg("Inputs", dstring(inputs)).arg("OutDataTypeStr", dstring("double")));
  };
  const lines at_bound = product("100000");
  ASSERT_EQ(at_bound.size(), 2u);
  // Each of the 100000 "+1" items adds 2 characters, plus ", " between items: 100000×2 + 99999×2 =
  // 400000 − 2 more than the empty "[  ]" line.
  EXPECT_EQ(at_bound[1].size(), std::string("params h: sgn=expr [  ]").size() + 100000 * 4 - 2);
  // Leading zeros and a trailing letter still give a translation rather than a refusal.
  EXPECT_EQ(product("000100000x").size(), 2u);
  const std::string frame = "during block translation,\n    \"block X, with type Product\",\n    ";
  EXPECT_EQ(error_of([&] { product("100001"); }), frame + "Inputs should count at most 100000 inputs, not 100001");
  EXPECT_EQ(error_of([&] { product("123456789012345678901234567890*"); }),
            frame + "Inputs should count at most 100000 inputs, not 123456789012345678901234567890");
}

}  // namespace
}  // namespace quillon::test::aliases
