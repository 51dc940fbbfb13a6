// The kbr atomic, if-action and enable event generators.
#include <gtest/gtest.h>

#include <string>

#include "kbr_runner.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::test::kbr_event_gen {
namespace {

namespace F = Mdl_fake_block_types;

// Empty fixture: every test here runs with the set-up of the shared KbrTest base.
class KbrEventGen : public KbrTest {};

// Builds a bare atomic event generator named A; each test adds the SystemSampleTime it needs, or
// leaves it out.
info_builder atomic() { return info_builder("A", F::atomic_event_generator_block_type); }

// Expected dump of the atomic generator: a SampleClock at frequency frequ whose event drives the
// single EventOutput. frequ is inserted as text, so a symbolic period such as Ts stays symbolic.
lines atomic_lines(const std::string& frequ) {
  return {"super blk",
          "diagram scsm0",
          "icon blk 'EventGen'",
          "block blk0 system/ActivationOperations/SampleClock",
          "params blk0: frequ=expr " + frequ + " offset=int 0",
          "add sample_clock block_tag0 (1,1) 0/0",
          "block blk0 system/Ports/EventOutput",
          "params blk0: portNumber=int 1",
          "add out block_tag (1,0) 0/0",
          "event block_tag0:1 block_tag:1",
          "fill blk scsm0"};
}

TEST_F(KbrEventGen, AtomicClocksAtTheSubsystemsPeriodAsWritten) {
  // The clock is listed first though "out" holds the earlier tag.
  for (const char* t : {"0.1", "Ts"}) {
    set_tag_counter(0);
    // The period is copied as written, so "Ts" is not evaluated and "0.1" is not reformatted.
    EXPECT_EQ(dump(atomic().arg("SystemSampleTime", dstring(t))), atomic_lines(t)) << t;
  }
  EXPECT_EQ(err, "");
}

// An inherited period, however -1 is spelt, gives a clock at frequency 0 rather than -1.
TEST_F(KbrEventGen, AtomicInheritedPeriodNeverClocksAtMinusOne) {
  for (const char* t : {"-1", "-1.0", " -1 "}) {
    set_tag_counter(0);
    EXPECT_EQ(dump(atomic().arg("SystemSampleTime", dstring(t))), atomic_lines("0")) << t;
  }
}

TEST_F(KbrEventGen, AtomicSampleTimeFromInstanceDataOrCoerced) {
  // The sample time may also come from instance data. A float argument is accepted after being
  // coerced to a string, with a warning.
  EXPECT_EQ(dump(atomic().instance("SystemSampleTime", dstring("0.2"))), atomic_lines("0.2"));
  set_tag_counter(0);
  EXPECT_EQ(dump(atomic().arg("SystemSampleTime", dfloat("0.5"))), atomic_lines("0.5"));
  EXPECT_NE(err.find("Implicit coercion of float ``0.5'' to a string"), std::string::npos) << err;
}

// Unlike the enable generator, the atomic one has no default, so a missing SystemSampleTime aborts
// the translation.
TEST_F(KbrEventGen, AtomicWithoutSampleTimeStops) {
  EXPECT_EQ(error_of([&] { run(atomic()); }),
            "during block translation,\n    \"block A, with type AtomicEventGen, "
            "quillon/src/mdl/genr_block/scicos/genr_atomic\",\n    SystemSampleTime was not found in the block "
            "arguments.");
}

TEST_F(KbrEventGen, IfActionTurnsTheActionSignalIntoAnEvent) {
  // Its arguments (the action port's) are not read.
  const lines d = dump(info_builder("I", F::if_action_event_generator_block_type).arg("SampleTime", dint("3")));
  // The input is linked to an IfThenElse block, and its first event output drives the EventOutput.
  // The tags are drawn in, out_event, If, in the same order as the blocks are emitted.
  EXPECT_EQ(d, (joined({"super blk",
                        "diagram scsm0",
                        in_port("in", "block_tag", 0, 1),
                        "block blk0 system/Ports/EventOutput",
                        "params blk0: portNumber=int 1",
                        "add out_event block_tag0 (1,0) 0/0",
                        "block blk0 system/ActivationOperations/IfThenElse",
                        "params blk0: externalActivation=int 0 nmod=expr 0",
                        "add If block_tag1 (1,1) 1/0",
                        "link block_tag:1 block_tag1:1",
                        "event block_tag1:1 block_tag0:1",
                        "fill blk scsm0"})));
  EXPECT_EQ(err, "");
}

info_builder enable() { return info_builder("E", F::enable_event_generator_block_type); }

// The prefix shared by both enable layouts: ports and split on the tags block_tag through
// block_tag2. The split later sends one copy of the input to the If block and the other to out.
lines enable_head = joined({"super blk", "diagram scsm0", in_port("in", "block_tag", 0, 1),
                            out_port("out", "block_tag0", 3, 2), "block blk0 system/Ports/EventOutput",
                            "params blk0: portNumber=int 1", "add out_event block_tag1 (2,0) 0/0",
                            split("split", "block_tag2", 1, 1)});

// Without a clock, the If block takes block_tag3 and keeps externalActivation 0.
lines enable_unclocked() {
  lines d = enable_head;
  for (const char* l : {"block blk0 system/ActivationOperations/IfThenElse",
                        "params blk0: externalActivation=int 0 nmod=expr 0", "add If block_tag3 (2,1) 1/0",
                        "link block_tag:1 block_tag2:1", "link block_tag2:1 block_tag3:1",
                        "link block_tag2:2 block_tag0:1", "event block_tag3:1 block_tag1:1", "fill blk scsm0"})
    d.push_back(l);
  return d;
}

TEST_F(KbrEventGen, EnableInheritedHasNoClock) {
  for (const char* t : {"-1", "-1.0", " -1"}) {
    set_tag_counter(0);
    EXPECT_EQ(dump(enable().arg("SampleTime", dstring(t))), enable_unclocked()) << t;
  }
  EXPECT_EQ(err, "");
}

// With no sample time at all, the enable generator warns and falls back to inherit mode, which
// gives the unclocked layout.
TEST_F(KbrEventGen, EnableOfASimpleBlockWarnsForTheMissingSampleTime) {
  EXPECT_EQ(dump(enable()), enable_unclocked());
  EXPECT_EQ(warnings(err),
            (std::vector<std::string>{"\"block E, with type EnableEventGen, quillon/src/mdl/genr_block/scicos/"
                                      "genr_enable\",\n    Neither SampleTime, nor tsamp, nor sample_time was found\n"
                                      "    in the block arguments, using default (\"Inherit\" mode)"}));
}

// When sampled, the clock draws block_tag3 before the If block draws block_tag4, yet the If block
// is emitted first. It switches to externalActivation 1 and is fired by the clock's event.
TEST_F(KbrEventGen, EnableSampledClocksTheIfBlockWhichTakesTheLastTag) {
  for (const char* t : {"0.5", "Ts"}) {
    set_tag_counter(0);
    lines expected = enable_head;
    for (const std::string& l :
         {std::string("block blk0 system/ActivationOperations/IfThenElse"),
          std::string("params blk0: externalActivation=int 1 nmod=expr 0"), std::string("add If block_tag4 (2,1) 1/0"),
          std::string("block blk0 system/ActivationOperations/SampleClock"),
          "params blk0: frequ=expr " + std::string(t) + " offset=int 0",
          std::string("add sample_clock block_tag3 (1,1) 0/0"), std::string("link block_tag:1 block_tag2:1"),
          std::string("link block_tag2:1 block_tag4:1"), std::string("link block_tag2:2 block_tag0:1"),
          std::string("event block_tag4:1 block_tag1:1"), std::string("event block_tag3:1 block_tag4:1"),
          std::string("fill blk scsm0")})
      expected.push_back(l);
    EXPECT_EQ(dump(enable().arg("SampleTime", dstring(t))), expected) << t;
  }
}

}  // namespace
}  // namespace quillon::test::kbr_event_gen
