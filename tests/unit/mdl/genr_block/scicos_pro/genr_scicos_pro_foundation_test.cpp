// The kbr start-up, the placeholder and the Signum generator with its two shapes.
#include <gtest/gtest.h>

#include <string>

#include "kbr_runner.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::test::kbr_foundation {
namespace {

using B = Mdl_block_types::block_type;

// Builds a Signum block, named S by default; each test supplies its own SampleTime and ZeroCross.
info_builder signum(const char* name = "S") { return info_builder(name, regular(B::Signum)); }

const lines sampled_signum =
    sampled_super_block("system/MathOperations/Sign", "nzz=int 1 externalActivation=int 1", "signum");

class KbrFoundation : public KbrTest {};

// An inherited Signum is one Sign block placed directly on the host. The compiled code has exactly
// two steps, and ZeroCross true shows as nzz=int 1.
TEST_F(KbrFoundation, SignumInheritedIsOneBlockOnTheHost) {
  const auto code = run(signum().arg("SampleTime", dstring("-1")).arg("ZeroCross", dbool(true)));
  const auto steps = Concat_list::list_of_clist(code);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(structure_dump(code, {.diagrams = true}),
            (lines{"block blk system/MathOperations/Sign", "params blk: nzz=int 1 externalActivation=int 0"}));
  EXPECT_EQ(err, "");
}

// A 0.1 s period gives a 36-step sampled super block. A period of "0" is not treated as inherited
// and also gives a super block, while "-1.0" and " -1" do not.
TEST_F(KbrFoundation, SignumWithItsOwnSampleTimeIsASampledSuperBlock) {
  const auto code = run(signum().arg("SampleTime", dstring("0.1")).arg("ZeroCross", dbool(true)));
  EXPECT_EQ(Concat_list::list_of_clist(code).size(), 36u);
  EXPECT_EQ(structure_dump(code, {.diagrams = true}), sampled_signum);
  set_tag_counter(0);
  EXPECT_EQ(dump(signum().arg("SampleTime", dstring("0")).arg("ZeroCross", dbool(false))).front(), "super blk");
  // -1 however written is inherited.
  for (const char* t : {"-1.0", " -1"}) {
    set_tag_counter(0);
    EXPECT_NE(dump(signum().arg("SampleTime", dstring(t)).arg("ZeroCross", dbool(false))).front(), "super blk") << t;
  }
}

// Starting the counter at 2 makes the first drawn tag block_tag1, which goes to the input. The
// clock's block_tag4 is the fourth draw, so the tags continue from the counter rather than from
// zero.
TEST_F(KbrFoundation, SignumTagsStartFromTheCompilersCounter) {
  set_tag_counter(2);
  const lines d = dump(signum().arg("SampleTime", dstring("0.1")).arg("ZeroCross", dbool(true)));
  EXPECT_EQ(d[4], "add in block_tag1 (0,0) 0/1");
  EXPECT_EQ(d[13], "add sample_clock block_tag4 (1,1) 0/0");
}

// With neither argument present, both warnings are given, the sample time first and then
// ZeroCross. The defaults give an inherited Sign with nzz 0.
TEST_F(KbrFoundation, SignumWarnsForTheSampleTimeFirstThenZeroCross) {
  const lines d = dump(signum());
  EXPECT_EQ(d, (lines{"block blk system/MathOperations/Sign", "params blk: nzz=int 0 externalActivation=int 0"}));
  EXPECT_EQ(warnings(err),
            (std::vector<std::string>{
                "\"block S, with type Signum\",\n    Neither SampleTime, nor tsamp, nor sample_time was found\n"
                "    in the block arguments, using default (\"Inherit\" mode)",
                "\"block S, with type Signum\",\n    ZeroCross was not found in the block arguments,\n"
                "    using default (no zero crossing)"}));
}

// The string "on" is coerced to true with a warning, but an integer is rejected with a type error.
TEST_F(KbrFoundation, SignumZeroCrossReading) {
  EXPECT_EQ(dump(signum().arg("SampleTime", dstring("-1")).arg("ZeroCross", dstring("on")))[1],
            "params blk: nzz=int 1 externalActivation=int 0");
  EXPECT_EQ(warnings(err),
            (std::vector<std::string>{"Implicit coercion of string ``on'' to a boolean value for ident \"ZeroCross\""}));
  EXPECT_EQ(error_of([&] { run(signum().arg("SampleTime", dstring("-1")).arg("ZeroCross", dint("1"))); }),
            "during block translation,\n    identifier ``ZeroCross'' is bound to ``Mdl_basics_deep_ast.Deep_int "
            "\"1\"''\nwhich is not of type ``boolean''");
}

// Under the no-warnings setting, the same missing arguments leave err empty.
TEST_F(KbrFoundation, SignumQuietUnderNoWarnings) {
  Configuration::set_no_warnings();
  EXPECT_EQ(dump(signum())[0], "block blk system/MathOperations/Sign");
  EXPECT_EQ(err, "");
}

// ---- Placeholder ----

info_builder width() { return info_builder("W", regular(B::Width)); }

// The placeholder keeps the block's two inputs and one output as port blocks. It lists BlockType
// and every argument in the diagram context, and it marks the icon with a trailing ?.
TEST_F(KbrFoundation, PlaceholderKeepsThePortsAndListsTheParameters) {
  auto b = width().ports(2, 1).arg("SampleTime", dstring("-1"));
  const lines d = structure_dump(Genr_block::find_translator(Mdl_fake_block_types::not_yet_translated_block_type)(
                                     I::Hbi{"blk"}, b.get()),
                                 {.diagrams = true});
  EXPECT_EQ(d, (joined({"super blk", "diagram scsm0", "context scsm0: BlockType=string Width SampleTime=string -1",
                        "icon blk 'Width?'", in_port("in1", "block_tag", 0, 1), in_port("in2", "block_tag0", 0, 0, 2),
                        out_port("out1", "block_tag1", 5, 0), "fill blk scsm0"})));
  EXPECT_EQ(err, "");
}

// Requesting port activation adds an EventInput. Its tag block_tag2 is drawn after all the other
// ports, but it is emitted first. The implicit counts {1, 1} add in2 as an implicit input and turn
// the only output into an implicit one.
TEST_F(KbrFoundation, PlaceholderEventInputTakesTheLastTagAndIsListedFirst) {
  auto b = width().ports(1, 0);
  // get returns a const reference, so the test casts constness away to adjust the description the
  // builder holds.
  const_cast<Genr_block_types::genr_info&>(b.get()).block_port_activation_needed = true;
  const_cast<Genr_block_types::genr_info&>(b.get()).block_ports_description.number_of_implicit_ports = {
      Unatural_types::to_natural(1), Unatural_types::to_natural(1)};
  const lines d = structure_dump(Genr_block::find_translator(Mdl_fake_block_types::not_yet_translated_block_type)(
                                     I::Hbi{"blk"}, b.get()),
                                 {.diagrams = true});
  lines adds;
  for (const auto& l : d)
    if (l.starts_with("add ") || l.starts_with("block ")) adds.push_back(l);
  EXPECT_EQ(adds, (lines{"block blk0 system/Ports/EventInput", "add event_in block_tag2 (2,4) 0/0",
                         "block blk0 system/Ports/Input", "add in1 block_tag (0,0) 0/1",
                         "block blk0 system/Ports/ImplicitInput", "add in2 block_tag0 (0,1) 0/1",
                         "block blk0 system/Ports/ImplicitOutput", "add out1 block_tag1 (5,0) 1/0"}));
}

// 50000 + 50000 regular ports plus 0 + 1 implicit ports make 100001, one over the 100000 limit.
// The placeholder therefore raises an error, and no warning is written.
TEST_F(KbrFoundation, PlaceholderPortBound) {
  auto b = width();
  auto& ports = const_cast<Genr_block_types::genr_info&>(b.get()).block_ports_description;
  ports.number_of_regular_ports = {Unatural_types::to_natural(50000), Unatural_types::to_natural(50000)};
  ports.number_of_implicit_ports = {Unatural_types::to_natural(0), Unatural_types::to_natural(1)};
  const auto& placeholder = Genr_block::find_translator(Mdl_fake_block_types::not_yet_translated_block_type);
  EXPECT_EQ(error_of([&] { placeholder(I::Hbi{"blk"}, b.get()); }),
            "Translation: block W, with type Width has 100001 ports, more than 100000");
  EXPECT_EQ(err, "");
}

// ---- Start-up ----

TEST_F(KbrFoundation, PlaceholderIsRegisteredFirstAndEveryKeyOnce) {
  // Each pair of entries is compared, so a key registered twice fails the test and its name is
  // reported.
  const auto& list = Genr_block::get_initializers(1);
  ASSERT_FALSE(list.empty());
  // Newest first: the placeholder was queued first.
  EXPECT_EQ(list.back().first, Mdl_fake_block_types::not_yet_translated_block_type);
  for (std::size_t i = 0; i < list.size(); ++i)
    for (std::size_t j = i + 1; j < list.size(); ++j)
      EXPECT_FALSE(list[i].first == list[j].first) << Genr_block::string_of_key(list[i].first);
}

}  // namespace
}  // namespace quillon::test::kbr_foundation
