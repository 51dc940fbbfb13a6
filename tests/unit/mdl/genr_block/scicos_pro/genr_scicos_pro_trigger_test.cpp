// The kbr trigger and trigger-and-enable event generators.
#include <gtest/gtest.h>

#include <string>

#include "kbr_runner.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::test::kbr_trigger {
namespace {

namespace F = Mdl_fake_block_types;

// Adds nothing to KbrTest, whose SetUp replays the kbr registration, so each test reaches its
// generator through the translator registered under the block type.
class KbrTrigger : public KbrTest {};

// Tags follow creation order: block_tag is the input port, block_tag0 the output port, block_tag1
// the event output and block_tag2 the edge detector. The links are listed detector-to-out before
// in-to-detector.
TEST_F(KbrTrigger, RisingIsAnEdgeDetectorBetweenThePorts) {
  const lines d = dump(info_builder("G", F::trigger_rising_event_generator_block_type));
  EXPECT_EQ(d, (joined({"super blk",
                        "diagram scsm0",
                        in_port("in", "block_tag", 0, 1),
                        out_port("out", "block_tag0", 3, 2),
                        "block blk0 system/Ports/EventOutput",
                        "params blk0: portNumber=int 1",
                        "add out_event block_tag1 (2,0) 0/0",
                        "block blk0 system/ActivationOperations/EdgeTrigger",
                        "params blk0: edge=string - to + showport=int 1",
                        "add Trigger block_tag2 (2,1) 1/0",
                        "link block_tag2:1 block_tag0:1",
                        "link block_tag:1 block_tag2:1",
                        "event block_tag2:1 block_tag1:1",
                        "fill blk scsm0"})));
  // err collects what translation writes, so empty means no warning or error was raised.
  EXPECT_EQ(err, "");
}

// One detector kind: its block type in the trigger module and in the trigger-and-enable module,
// the block both instantiate, and the parameter line expected right after it.
struct kind_case {
  const F::block_type* trigger;
  const F::block_type* trigger_and_enable;
  const char* detector;
  const char* parameters;  // nullptr: no parameter step
};

// Rising, falling and either share EdgeTrigger and differ only in its edge parameter. The
// function-call kind uses ExtractActivation and sets none.
const kind_case kind_cases[] = {
    {&F::trigger_rising_event_generator_block_type, &F::trigger_and_enable_rising_event_generator_block_type,
     "system/ActivationOperations/EdgeTrigger", "params blk0: edge=string - to + showport=int 1"},
    {&F::trigger_falling_event_generator_block_type, &F::trigger_and_enable_falling_event_generator_block_type,
     "system/ActivationOperations/EdgeTrigger", "params blk0: edge=string + to - showport=int 1"},
    {&F::trigger_either_event_generator_block_type, &F::trigger_and_enable_either_event_generator_block_type,
     "system/ActivationOperations/EdgeTrigger", "params blk0: edge=string Zcross showport=int 1"},
    {&F::trigger_function_call_event_generator_block_type,
     &F::trigger_and_enable_function_call_event_generator_block_type, "system/ActivationOperations/ExtractActivation",
     nullptr},
};

// The lines from the detector's instantiation up to the fill.
lines from_detector(const lines& d) {
  // Collects from the first line naming either detector. Once out is non-empty, every later line
  // is kept whatever it contains, such as the params line.
  lines out;
  for (const auto& l : d) {
    if (l.find("EdgeTrigger") != std::string::npos || l.find("ExtractActivation") != std::string::npos ||
        !out.empty())
      out.push_back(l);
  }
  // Drops the last kept line, which is the closing fill line in these dumps. With no detector
  // line, out stays empty and nothing is dropped. For the rising dump above, the last seven of its
  // eighteen lines are kept and six remain.
  if (!out.empty()) out.pop_back();
  return out;
}

TEST_F(KbrTrigger, EachKindInTheTriggerModule) {
  for (const kind_case& c : kind_cases) {
    // Resets the tag numbering so each kind's tags start again from block_tag and match the fixed
    // expected lines below.
    set_tag_counter(0);
    // Only the dump from the detector on is compared. The lines before it are checked in full for
    // the rising kind alone, in the test above.
    const lines d = from_detector(dump(info_builder("G", *c.trigger)));
    lines expected{std::string("block blk0 ") + c.detector};
    if (c.parameters != nullptr) expected.push_back(c.parameters);
    expected.push_back("add Trigger block_tag2 (2,1) 1/0");
    // A function-call trigger leaves "out" unfed.
    if (c.parameters != nullptr) expected.push_back("link block_tag2:1 block_tag0:1");
    // In every kind the input port drives the detector, and the detector's event reaches the event
    // output block_tag1.
    expected.push_back("link block_tag:1 block_tag2:1");
    expected.push_back("event block_tag2:1 block_tag1:1");
    // The label is the detector path, which the three EdgeTrigger kinds share, so a failure among
    // them is told apart only by the parameter line in the diff.
    EXPECT_EQ(d, expected) << c.detector;
  }
}

// Tags still follow creation: in1 block_tag, in2 block_tag0, out1 block_tag1, out2 block_tag2,
// event output block_tag3, split block_tag4, IfThenElse block_tag5, detector block_tag6. The dump
// lists out1 before in2 and adds the detector before the If.
TEST_F(KbrTrigger, FallingTriggerAndEnableListsInAnotherOrderThanItCreates) {
  const lines d = dump(info_builder("G", F::trigger_and_enable_falling_event_generator_block_type));
  // The split sends in2 both to the If's input and on to out2. The detector's output feeds out1,
  // and the detector's event activates the If, whose event reaches the event output.
  EXPECT_EQ(d, (joined({"super blk",
                        "diagram scsm0",
                        in_port("in1", "block_tag", 0, 2),
                        out_port("out1", "block_tag1", 3, 3),
                        in_port("in2", "block_tag0", 0, 1, 2),
                        out_port("out2", "block_tag2", 3, 2, 2),
                        "block blk0 system/Ports/EventOutput",
                        "params blk0: portNumber=int 1",
                        "add out_event block_tag3 (2,0) 0/0",
                        "block blk0 system/Links/Split",
                        "add split2 block_tag4 (1,1) 1/3",
                        "block blk0 system/ActivationOperations/EdgeTrigger",
                        "params blk0: edge=string + to - showport=int 1",
                        "add Trigger block_tag6 (2,2) 1/0",
                        "block blk0 system/ActivationOperations/IfThenElse",
                        "params blk0: externalActivation=int 1 nmod=expr 0",
                        "add If block_tag5 (2,1) 1/0",
                        "link block_tag:1 block_tag6:1",
                        "link block_tag0:1 block_tag4:1",
                        "link block_tag6:1 block_tag1:1",
                        "link block_tag4:1 block_tag5:1",
                        "link block_tag4:2 block_tag2:1",
                        "event block_tag6:1 block_tag5:1",
                        "event block_tag5:1 block_tag3:1",
                        "fill blk scsm0"})));
  EXPECT_EQ(err, "");
}

// As in the trigger module, only the tail from the detector is compared. Every kind keeps the same
// tags, links and If block after its detector, with the detector always at block_tag6.
TEST_F(KbrTrigger, EachKindInTheTriggerAndEnableModule) {
  for (const kind_case& c : kind_cases) {
    set_tag_counter(0);
    const lines d = from_detector(dump(info_builder("G", *c.trigger_and_enable)));
    lines expected{std::string("block blk0 ") + c.detector};
    if (c.parameters != nullptr) expected.push_back(c.parameters);
    // Function-call too: its detector still feeds out1.
    for (const char* l : {"add Trigger block_tag6 (2,2) 1/0", "block blk0 system/ActivationOperations/IfThenElse",
                          "params blk0: externalActivation=int 1 nmod=expr 0", "add If block_tag5 (2,1) 1/0",
                          "link block_tag:1 block_tag6:1", "link block_tag0:1 block_tag4:1",
                          "link block_tag6:1 block_tag1:1", "link block_tag4:1 block_tag5:1",
                          "link block_tag4:2 block_tag2:1", "event block_tag6:1 block_tag5:1",
                          "event block_tag5:1 block_tag3:1"})
      expected.push_back(l);
    EXPECT_EQ(d, expected) << c.detector;
  }
}

}  // namespace
}  // namespace quillon::test::kbr_trigger
