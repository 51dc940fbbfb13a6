// The traditional Scicos description: port bodies and auxiliary blocks (its target block types and
// codes are tested beside the kbr ones).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "genr_harness.hpp"
#include "mdl/genr_block/common/scicos_variant.hpp"

namespace quillon::test::scicos_variant_test {
namespace {

using Unatural_types::to_natural;

// Every test here drives one default-built Scicos variant `v`; `parameter`, `auxiliary` and
// `error_of` are used unqualified and come from the harness.
class ScicosVariant : public DescriptionTest {
 protected:
  Scicos_variant::variant v;
};

// The expected input port body is instantiate, parameters, then a fixed 15 by 10 size. Its
// parameters are `prt` first, then a tail list holding `otsz` and `ot`, both -1.
TEST_F(ScicosVariant, PortBodies) {
  const I::Hbi b{"b"};
  const I::scicos_size size{15.0, 10.0};
  const std::vector<I::instruction> in{
      I::Instantiate_block{b, I::Sbt{"IN_f"}},
      I::Set_block_parameters{
          b, {parameter("prt", DB::Deep_int{"2"}), {parameter("otsz", DB::Deep_int{"-1"}), parameter("ot", DB::Deep_int{"-1"})}}},
      I::Set_block_size{b, size}};
  // The natural port number 2 reaches the block as the integer text "2".
  EXPECT_EQ(v.in_port_body(b, {to_natural(2)}), in);
  // Every other port kind shares this shape: the same size, `prt` only, and an empty tail list.
  const auto only_prt = [&](const char* type) {
    return std::vector<I::instruction>{I::Instantiate_block{b, I::Sbt{type}},
                                       I::Set_block_parameters{b, {parameter("prt", DB::Deep_int{"3"}), {}}},
                                       I::Set_block_size{b, size}};
  };
  // The same port 3 serves all five remaining kinds, so each expects `prt` "3".
  const Ast_types::mdl_port_number p3{to_natural(3)};
  EXPECT_EQ(v.out_port_body(b, p3), only_prt("OUT_f"));
  EXPECT_EQ(v.implicit_in_port_body(b, p3), only_prt("INIMPL_f"));
  EXPECT_EQ(v.implicit_out_port_body(b, p3), only_prt("OUTIMPL_f"));
  EXPECT_EQ(v.in_port_event_body(b, p3), only_prt("CLKINV_f"));
  EXPECT_EQ(v.out_port_event_body(b, p3), only_prt("CLKOUTV_f"));
}

// Parameters come after the origin; a block without parameters sets none; the external
// activation is ignored.
TEST_F(ScicosVariant, AuxiliaryBlocks) {
  const I::Hdi d{"d"};
  const I::Hbi b{"b"};
  const DB::deep_value ignored = DB::Deep_string{"ignored"};
  // Grid (2,1) becomes origin (200,100), so each grid step is 100 units. This first draw in the
  // test takes tag "block_tag"; the next two calls take "block_tag0" and "block_tag1".
  EXPECT_EQ(v.time_f(d, b, "time", ignored, {to_natural(2), to_natural(1)}),
            auxiliary("d", "b", "TIME_f", "time", "block_tag", 0, 1, 200.0, 100.0, {}));
  // Samphold has one input and one output and sets `it` from its fourth argument.
  EXPECT_EQ(v.samphold(d, b, "hold", DB::Deep_int{"-1"}, ignored, {to_natural(0), to_natural(0)}),
            auxiliary("d", "b", "SAMPHOLD_m", "hold", "block_tag0", 1, 1, 0.0, 0.0, {parameter("it", DB::Deep_int{"-1"})}));
  // A relational operator has two inputs. Its three values become `rule`, `zcr` and `Datatype`, in
  // that order.
  EXPECT_EQ(v.relational_op(d, b, "relop", DB::Deep_int{"2"}, DB::Deep_int{"1"}, DB::Deep_int{"5"}, ignored,
                            {to_natural(1), to_natural(0)}),
            auxiliary("d", "b", "RELATIONALOP", "relop", "block_tag1", 2, 1, 100.0, 0.0,
                      {parameter("rule", DB::Deep_int{"2"}), parameter("zcr", DB::Deep_int{"1"}),
                       parameter("Datatype", DB::Deep_int{"5"})}));
  // The tag table is keyed by name, so reusing "time" fails even at another position.
  EXPECT_EQ(error_of([&] { v.time_f(d, b, "time", ignored, {to_natural(0), to_natural(0)}); }),
            "block tag table: attempt to store \"time\" twice");
}

// Three sampholds all stand in column 1 (x 100). Samphold1 is at y 200 and samphold3 at y 0, and
// tags are drawn in creation order.
TEST_F(ScicosVariant, SampholdsStandInColumnOneFirstLowest) {
  const DB::deep_value it = DB::Deep_int{"-1"};
  const auto [names, code] = v.sampholds(I::Hdi{"d"}, I::Hbi{"b"}, it, it, to_natural(3));
  EXPECT_EQ(names, (std::vector<std::string>{"samphold1", "samphold2", "samphold3"}));
  std::vector<I::instruction> expected;
  const std::vector<std::tuple<const char*, const char*, double>> blocks{
      {"samphold1", "block_tag", 200.0}, {"samphold2", "block_tag0", 100.0}, {"samphold3", "block_tag1", 0.0}};
  for (const auto& [name, tag, y] : blocks)
    for (auto& i : auxiliary("d", "b", "SAMPHOLD_m", name, tag, 1, 1, 100.0, y, {parameter("it", it)}))
      expected.push_back(i);
  // The code comes back as a concatenation list, so it is flattened before comparing.
  EXPECT_EQ(Concat_list::list_of_clist(code), expected);

  // A count of zero yields no names and an empty list, and no tag is drawn.
  const auto [no_names, no_code] = v.sampholds(I::Hdi{"d"}, I::Hbi{"b"}, it, it, to_natural(0));
  EXPECT_TRUE(no_names.empty());
  EXPECT_EQ(no_code, Concat_list::list<I::instruction>({}));
}

// `convert` takes no diagram or block handle; it always builds in `scsm0` through `blk0`. Grid
// (1,2) places it at (100,200).
TEST_F(ScicosVariant, ConvertInTheInnerDiagram) {
  using S = Scicos_variant::simulink_saturation;
  const auto convert = [&](const char* name, S s, const char* tag, const char* np) {
    // `it` is always -1 and `ot` is the given value. `np` is "1" with saturation and "0" without.
    EXPECT_EQ(v.convert(name, DB::Deep_int{"3"}, s, {to_natural(1), to_natural(2)}),
              auxiliary("scsm0", "blk0", "CONVERT", name, tag, 1, 1, 100.0, 200.0,
                        {parameter("it", DB::Deep_int{"-1"}), parameter("ot", DB::Deep_int{"3"}),
                         parameter("np", DB::Deep_int{np})}));
  };
  convert("on", S::Saturation_on, "block_tag", "1");
  // The counter is not reset between the two calls, so the second one takes "block_tag0".
  convert("off", S::Saturation_off, "block_tag0", "0");
}

}  // namespace
}  // namespace quillon::test::scicos_variant_test
