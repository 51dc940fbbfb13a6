// The kbr lookup table generators: Lookup, Lookup2D and Lookup_n-D, their method tables, table
// texts and two shapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kbr_runner.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup2d.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_lookup_nd.hpp"

namespace quillon::test::kbr_lookup_tables {
namespace {

using B = Mdl_block_types::block_type;
using method = std::pair<std::string, std::string>;

// Replaces each "quillon warning:" followed by a line break and two spaces with the one-line
// prefix. The search resumes where the replacement began; this cannot loop, because the
// replacement text does not contain the pattern.
std::string unbroken(std::string err) {
  const std::string broken = "quillon warning:\n  ";
  for (std::size_t at = err.find(broken); at != std::string::npos; at = err.find(broken, at))
    err.replace(at, broken.size(), "quillon warning: ");
  return err;
}

// Builds a 1-in, 1-out Lookup block with breakpoints [1 2], table [3 4] and double output. Only
// the method and the sample time vary.
info_builder lookup(const char* meth, const char* sample_time = "-1") {
  info_builder b("L", regular(B::Lookup));
  b.ports(1, 1).arg("InputValues", dstring("[1 2]")).arg("Table", dstring("[3 4]")).arg("LookUpMeth", dstring(meth));
  b.arg("SampleTime", dstring(sample_time)).arg("OutDataTypeStr", dstring("double"));
  return b;
}

// Builds a Lookup2D block with two inputs and the symbolic row, column and table names r, c and T.
info_builder lookup2d(const char* meth, const char* sample_time = "-1") {
  info_builder b("L", regular(B::Lookup2D));
  b.ports(2, 1).arg("RowIndex", dstring("r")).arg("ColumnIndex", dstring("c")).arg("Table", dstring("T"));
  b.arg("LookUpMeth", dstring(meth)).arg("SampleTime", dstring(sample_time));
  return b;
}

// Builds a Lookup_n-D block. The dimension count is passed as integer text, and breakpoints exist
// for two dimensions only.
info_builder lookup_nd(const char* dimensions, const char* interp, const char* extrap, const char* sample_time = "-1") {
  info_builder b("N", regular(B::Lookup_n_D));
  b.ports(2, 1).arg("SampleTime", dstring(sample_time)).arg("NumberOfTableDimensions", dint(dimensions));
  b.arg("Table", dstring("T")).arg("InterpMethod", dstring(interp)).arg("ExtrapMethod", dstring(extrap));
  b.arg("BreakpointsForDimension1", dstring("b1")).arg("BreakpointsForDimension2", dstring("b2"));
  b.arg("OutDataTypeStr", dstring("double"));
  return b;
}

// Builds the expected LookupTable params line. The same side text fills both Leftside and
// Rightside.
std::string lookup_params(const std::string& m, const std::string& side, const char* activation = "0",
                          const char* table = "[3 4]", const char* block = "blk") {
  return std::string("params ") + block + ": xx=expr [1 2] yy=expr " + table + " Method=string " + m +
         " typ=string double EventGen=int 0 externalActivation=int " + activation + " Leftside=string " + side +
         " Rightside=string " + side;
}

// Builds the expected LookupTable2D params line. The outside handling is one DoOutside field.
std::string lookup2d_params(const std::string& m, const std::string& outside, const char* activation = "0",
                            const char* block = "blk") {
  return std::string("params ") + block + ": xx=expr r yy=expr c zz=expr T Method=string " + m + " DoOutside=string " +
         outside + " EventGen=int 0 externalActivation=int " + activation;
}

class KbrLookupTables : public KbrTest {};

// Interpolating methods map to Linear and the "Use Input" methods map to ZeroOrder variants. Every
// method except Interpolation-Extrapolation holds end values. "Cubic spline" falls back to Linear
// with Extrapolation and one warning.
TEST_F(KbrLookupTables, LookupMethods) {
  struct {
    const char* text;
    method expected;
  } const cases[] = {
      {"Interpolation-Extrapolation", {"Linear", "Extrapolation"}},
      {"Interpolation-Use End Values", {"Linear", "Hold"}},
      {"Use Input Above", {"ZeroOrder(ceil)", "Hold"}},
      {"Use Input Below", {"ZeroOrder(floor)", "Hold"}},
      {"Use Input Nearest", {"ZeroOrder(nearest)", "Hold"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dump(lookup(c.text)),
              (lines{"block blk system/LookupTables/LookupTable", lookup_params(c.expected.first, c.expected.second)}))
        << c.text;
  }
  EXPECT_EQ(err, "");
  EXPECT_EQ(dump(lookup("Cubic spline"))[1], lookup_params("Linear", "Extrapolation"));
  // The second line of the message starts in column 0.
  EXPECT_EQ(err,
            "quillon warning:\n  genr_lookup: extrapolation method Cubic spline is not\nsupported, using "
            "Interpolation-Extrapolation\n");
}

// The same five method texts map onto the 2D method names. Again only Interpolation-Extrapolation
// extrapolates.
TEST_F(KbrLookupTables, Lookup2DMethods) {
  struct {
    const char* text;
    method expected;
  } const cases[] = {
      {"Interpolation-Extrapolation", {"Bilinear interpolation", "Bilinear extrapolation"}},
      {"Interpolation-Use End Values", {"Bilinear interpolation", "Hold"}},
      {"Use Input Above", {"Point_just_above", "Hold"}},
      {"Use Input Below", {"Point_just_below", "Hold"}},
      {"Use Input Nearest", {"Nearest_point", "Hold"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dump(lookup2d(c.text)), (lines{"block blk system/LookupTables/LookupTable2D",
                                             lookup2d_params(c.expected.first, c.expected.second)}))
        << c.text;
  }
  EXPECT_EQ(err, "");
  EXPECT_EQ(dump(lookup2d("Cubic spline"))[1], lookup2d_params("Bilinear interpolation", "Bilinear extrapolation"));
  // unbroken joins the wrapped warning header so that the comparison does not depend on that line
  // break.
  EXPECT_EQ(unbroken(err),
            "quillon warning: Lookup2d translation: extrapolation method Cubic spline is not supported,\nusing "
            "Interpolation-Extrapolation extrapolation method\n");
}

// With no Table argument, the table comes from the OutputValues parameter binding, and having
// neither is an error. Lookup2D needs LookUpMeth even when Table is given.
TEST_F(KbrLookupTables, TableTextFromTableThenOutputValues) {
  info_builder b("L", regular(B::Lookup));
  b.arg("InputValues", dstring("[1 2]")).arg("LookUpMeth", dstring("Use Input Below"));
  b.arg("SampleTime", dstring("-1")).arg("OutDataTypeStr", dstring("double"));
  EXPECT_EQ(error_of([&] { run(b); }),
            "during block translation,\n    \"block L, with type Lookup\",\n    block must have parameter binding for "
            "OutputValues");
  b.binding("OutputValues", dstring("[7 8]"));
  EXPECT_EQ(dump(b)[1], lookup_params("ZeroOrder(floor)", "Hold", "0", "[7 8]"));
  // Table wins over the binding.
  b.arg("Table", dstring("[5 6]"));
  EXPECT_EQ(dump(b)[1], lookup_params("ZeroOrder(floor)", "Hold", "0", "[5 6]"));
  info_builder no_method("L", regular(B::Lookup2D));
  no_method.arg("Table", dstring("T")).arg("SampleTime", dstring("-1"));
  EXPECT_EQ(error_of([&] { run(no_method); }),
            "during block translation,\n    \"block L, with type Lookup2D\",\n    block must have argument LookUpMeth");
}

TEST_F(KbrLookupTables, LookupSampled) {
  const lines expected = joined({
      "super blk",
      "diagram scsm0",
      in_port("in_port", "block_tag", 0, 0),
      out_port("out_port", "block_tag0", 1, 0),
      "block blk0 system/LookupTables/LookupTable",
      lookup_params("Linear", "Hold", "1", "[3 4]", "blk0"),
      "add lookup block_tag1 (1,0) 1/1",
      "block blk0 system/ActivationOperations/SampleClock",
      "params blk0: frequ=float 0.1 offset=int 0",
      "add sample_clock block_tag2 (1,1) 0/0",
      "link block_tag:1 block_tag1:1",
      "link block_tag1:1 block_tag0:1",
      "event block_tag2:1 block_tag1:1",
      "fill blk scsm0",
  });
  EXPECT_EQ(dump(lookup("Interpolation-Use End Values", "0.1")), expected);
  set_tag_counter(0);
  // Index 12 is the SampleClock's params line.
  EXPECT_EQ(dump(lookup("Interpolation-Use End Values", "Ts"))[12], "params blk0: frequ=expr Ts offset=int 0");
  EXPECT_EQ(err, "");
}

// The expected 2D sampled layout is shared between tests. The "LOOKUP" line is at index 12 once
// the port lines are expanded, and each test replaces it. In this layout the clock frequency is
// written as expr 0.1, not as a float.
const lines sampled_2d = joined({
    "super blk",
    "diagram scsm0",
    in_port("in_port1", "block_tag", 0, 0),
    in_port("in_port2", "block_tag0", 0, 1, 2),
    out_port("out_port", "block_tag1", 2, 0),
    "block blk0 system/LookupTables/LookupTable2D",
    "LOOKUP",
    "add lookup block_tag2 (2,0) 2/1",
    "block blk0 system/ActivationOperations/SampleClock",
    "params blk0: frequ=expr 0.1 offset=int 0",
    "add sample_clock block_tag3 (1,3) 0/0",
    "link block_tag:1 block_tag2:1",
    "link block_tag0:1 block_tag2:2",
    "link block_tag2:1 block_tag1:1",
    "event block_tag3:1 block_tag2:1",
    "fill blk scsm0",
});

// The placeholder at index 12 is replaced with the 2D params, carrying Hold and externalActivation
// 1.
TEST_F(KbrLookupTables, Lookup2DSampled) {
  lines expected = sampled_2d;
  expected[12] = lookup2d_params("Bilinear interpolation", "Hold", "1", "blk0");
  EXPECT_EQ(dump(lookup2d("Interpolation-Use End Values", "0.1")), expected);
}

// get_intrapo and get_extrapo depend on the dimension. An empty expectation means that pair is not
// checked. In one dimension, Flat and Cubic spline give a lower-case "extrapolation", Linear gives
// "Extrapolation", and Clip gives Hold.
TEST_F(KbrLookupTables, NdMethods) {
  struct {
    std::int64_t dimensions;
    const char* text;
    std::string interpolation;
    std::string extrapolation;
  } const cases[] = {
      {1, "Flat", "ZeroOrder(floor)", "extrapolation"},
      {1, "Linear", "Linear", "Extrapolation"},
      {1, "Nearest", "ZeroOrder(nearest)", "Hold"},
      {1, "Clip", "Not_a_knot", "Hold"},
      {1, "Cubic spline", "Not_a_knot", "extrapolation"},
      {2, "Flat", "Point_just_below", ""},
      {2, "Linear", "Bilinear interpolation", "Bilinear extrapolation"},
      {2, "Nearest", "Nearest_point", "Hold"},
      {2, "Clip", "", "Hold"},
  };
  for (const auto& c : cases) {
    if (!c.interpolation.empty()) {
      EXPECT_EQ(Genr_scicos_pro_lookup_nd::get_intrapo(c.dimensions, c.text), c.interpolation) << c.text;
    }
    if (!c.extrapolation.empty()) {
      EXPECT_EQ(Genr_scicos_pro_lookup_nd::get_extrapo(c.dimensions, c.text), c.extrapolation) << c.text;
    }
  }
  EXPECT_EQ(err, "");
}

// Dimension 1 gives a LookupTable with b1 as xx and T as yy. Dimension 2 gives a LookupTable2D
// with b1, b2 and T.
TEST_F(KbrLookupTables, NdSingleBlocks) {
  EXPECT_EQ(dump(lookup_nd("1", "Linear", "Clip")),
            (lines{"block blk system/LookupTables/LookupTable",
                   "params blk: xx=expr b1 yy=expr T Method=string Linear typ=string double EventGen=int 0 "
                   "externalActivation=int 0 Leftside=string Hold Rightside=string Hold"}));
  EXPECT_EQ(dump(lookup_nd("1", "Cubic spline", "Cubic spline"))[1],
            "params blk: xx=expr b1 yy=expr T Method=string Not_a_knot typ=string double EventGen=int 0 "
            "externalActivation=int 0 Leftside=string extrapolation Rightside=string extrapolation");
  EXPECT_EQ(err, "");
  EXPECT_EQ(dump(lookup_nd("2", "Flat", "Nearest")),
            (lines{"block blk system/LookupTables/LookupTable2D",
                   "params blk: xx=expr b1 yy=expr b2 zz=expr T Method=string Point_just_below DoOutside=string Hold "
                   "EventGen=int 0 externalActivation=int 0"}));
  EXPECT_EQ(err, "");
}

// Cubic spline in two dimensions becomes bilinear, with one warning for each option. The
// extrapolation option "Akima" is warned about before the interpolation option.
TEST_F(KbrLookupTables, NdCubicSplineInTwoDimensionsWarnsExtrapolationFirst) {
  EXPECT_EQ(dump(lookup_nd("2", "Cubic spline", "Akima"))[1],
            "params blk: xx=expr b1 yy=expr b2 zz=expr T Method=string Bilinear interpolation DoOutside=string "
            "Bilinear extrapolation EventGen=int 0 externalActivation=int 0");
  EXPECT_EQ(unbroken(err),
            "quillon warning: 2D lookup cubic spline option \"Akima\" replaced by bilinear.\n"
            "quillon warning: 2D lookup cubic spline option \"Cubic spline\" replaced by bilinear.\n");
}

TEST_F(KbrLookupTables, NdSampled) {
  // in_port1, out_port and the clock are made first.
  const lines expected = joined({
      "super blk",
      "diagram scsm0",
      in_port("in_port1", "block_tag", 0, 0),
      in_port("in_port2", "block_tag2", 0, 1, 2),
      out_port("out_port", "block_tag0", 2, 0),
      "block blk0 system/LookupTables/LookupTable2D",
      "params blk0: xx=expr b1 yy=expr b2 zz=expr T Method=string Bilinear interpolation DoOutside=string "
      "Hold EventGen=int 0 externalActivation=int 1",
      "add lookup block_tag3 (2,0) 2/1",
      "block blk0 system/ActivationOperations/SampleClock",
      "params blk0: frequ=expr 0.1 offset=int 0",
      "add sample_clock block_tag1 (1,3) 0/0",
      "link block_tag:1 block_tag3:1",
      "link block_tag2:1 block_tag3:2",
      "link block_tag3:1 block_tag0:1",
      "event block_tag1:1 block_tag3:1",
      "fill blk scsm0"});
  EXPECT_EQ(dump(lookup_nd("2", "Linear", "Clip", "0.1")), expected);
  set_tag_counter(0);
  // A one-dimensional sampled dump has 18 lines. Its lookup has one input, and the first input
  // still links to tag 2.
  const lines one = dump(lookup_nd("1", "Linear", "Clip", "0.1"));
  ASSERT_EQ(one.size(), 18u);
  EXPECT_EQ(one[7], "add out_port block_tag0 (2,0) 1/0");
  EXPECT_EQ(one[10], "add lookup block_tag2 (2,0) 1/1");
  EXPECT_EQ(one[13], "add sample_clock block_tag1 (1,3) 0/0");
  EXPECT_EQ(one[14], "link block_tag:1 block_tag2:1");
}

// Dimension 3 warns and yields exactly what the not-yet-translated placeholder translator produces
// when called directly on the same block with the same dump options.
TEST_F(KbrLookupTables, NdOtherDimensionsArePlaceholders) {
  const auto& placeholder = Genr_block::find_translator(Mdl_fake_block_types::not_yet_translated_block_type);
  const lines inherited = dump(lookup_nd("3", "Linear", "Clip"));
  EXPECT_EQ(err, "quillon warning: Lookup table with dimension 3 not supported yet\n");
  set_tag_counter(0);
  EXPECT_EQ(inherited, structure_dump(placeholder(I::Hbi{"blk"}, lookup_nd("3", "Linear", "Clip").get()),
                                      {.floats = true, .diagrams = true}));
  // Sampled: the placeholder's tags come after the three taken by the dropped pieces.
  set_tag_counter(0);
  const lines sampled = dump(lookup_nd("3", "Linear", "Clip", "0.1"));
  // Starting the counter at 3 reproduces the three tags already taken in the sampled case.
  set_tag_counter(3);
  EXPECT_EQ(sampled, structure_dump(placeholder(I::Hbi{"blk"}, lookup_nd("3", "Linear", "Clip", "0.1").get()),
                                    {.floats = true, .diagrams = true}));
  // No line of the sampled result refers to in_port1.
  for (const auto& l : sampled) EXPECT_EQ(l.find("in_port1"), std::string::npos) << l;
}

// NumberOfTableDimensions is required before any table is built.
TEST_F(KbrLookupTables, NdNeedsItsDimension) {
  info_builder b("N", regular(B::Lookup_n_D));
  b.arg("SampleTime", dstring("-1")).arg("Table", dstring("T"));
  EXPECT_EQ(error_of([&] { run(b); }),
            "during block translation,\n    \"block N, with type Lookup_n-D\",\n    block must have argument "
            "NumberOfTableDimensions");
}

// With warnings off, the Cubic spline fallbacks still apply in both the 1D and 2D cases, and
// nothing is written to err.
TEST_F(KbrLookupTables, QuietUnderNoWarnings) {
  Configuration::set_no_warnings();
  EXPECT_EQ(dump(lookup("Cubic spline"))[1], lookup_params("Linear", "Extrapolation"));
  EXPECT_EQ(dump(lookup_nd("2", "Cubic spline", "Cubic spline"))[0], "block blk system/LookupTables/LookupTable2D");
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace quillon::test::kbr_lookup_tables
