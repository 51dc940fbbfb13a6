// The kbr discrete integrator: its four layouts, its methods and its untranslated configurations.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "genr_scicos_pro_activation_dump.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::test::kbr_discrete_integral {
namespace {

using B = Mdl_block_types::block_type;

// Empty fixture: every test here runs with the set-up of the activation tests it derives from.
class KbrDiscreteIntegral : public kbr_activation::KbrActivationTest {};

// Builds a fully specified DiscreteIntegrator named D, with forward Euler, no external reset, no
// saturation port, gain 2, initial condition x_0 and an unlimited output. Only the sample time and
// the initial-condition source vary. A test can still change one argument by chaining another arg
// call on the result; the Methods test relies on the later value being the one translated.
info_builder integrator(const char* sample_time, const char* source) {
  // The gainval 2 and InitialCondition x_0 set here reappear in the expected lines as gain=expr 2
  // and x0=expr x_0.
  return info_builder("D", regular(B::DiscreteIntegrator))
      .arg("SampleTime", dstring(sample_time))
      .arg("ExternalReset", dstring("none"))
      .arg("ShowSaturationPort", dbool(false))
      .arg("IntegratorMethod", dstring("Integration: Forward Euler"))
      .arg("InitialConditionSource", dstring(source))
      .arg("gainval", dstring("2"))
      .arg("InitialCondition", dstring("x_0"))
      .arg("LimitOutput", dstring("off"))
      .arg("UpperSaturationLimit", dstring("inf"))
      .arg("LowerSaturationLimit", dstring("-inf"));
}

// The lines of each inner block, with the tag it draws: in1, split, extract_activation, gain,
// out and sample_clock are made first, whatever the layout, then integrator, in2, sample_clock2.
lines group(const std::string& name, const char* reinit = "0") {
  // The tag in each add line is fixed per group, not per layout. For example, the integrator is
  // always block_tag5 even when no sample clock is emitted, because block_tag4 was still drawn for
  // the clock. sample_clock2 is expected as an InitialEvent block, under that name.
  static const std::map<std::string, lines> groups{
      {"in1",
       {"block blk0 system/Ports/Input",
        "params blk0: portNumber=int 1 outsize=expr [-1, -2] outtyp=string inherit dept=int 0",
        "add in1 block_tag (0,1) 0/1"}},
      {"split", {"block blk0 system/Links/Split", "add split block_tag0 (1,0) 1/3"}},
      {"extract_activation",
       {"block blk0 system/ActivationOperations/ExtractActivation", "add extract_activation block_tag1 (2,1) 1/0"}},
      {"gain",
       {"block blk0 system/MathOperations/Gain", "params blk0: gain=expr 2 overflow=string Nothing externalActivation=int 0",
        "add gain block_tag2 (2,0) 1/1"}},
      {"out",
       {"block blk0 system/Ports/Output", "params blk0: portNumber=int 1 insize=expr [-1, -2] intyp=string inherit",
        "add out block_tag3 (4,0) 1/0"}},
      {"sample_clock",
       {"block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=expr 0.1 offset=int 0",
        "add sample_clock block_tag4 (2,1) 0/0"}},
      {"in2",
       {"block blk0 system/Ports/Input",
        "params blk0: portNumber=int 2 outsize=expr [-1, -2] outtyp=string inherit dept=int 0",
        "add in2 block_tag6 (0,0) 0/1"}},
      {"sample_clock2",
       {"block blk0 system/ActivationOperations/InitialEvent", "add sample_clock2 block_tag7 (3,1) 0/0"}},
  };
  // The integrator is built outside the table because its reinit parameter and port count depend
  // on the layout. With reinit "1" it takes a second input, which in2 feeds through link
  // block_tag6:1 block_tag5:2, so it reads 2/1 instead of 1/1.
  if (name == "integrator")
    return {"block blk0 system/Dynamical/DiscreteIntegral",
            std::string("params blk0: x0=expr x_0 method=string Forward Euler typ=string inherit reinit=int ") + reinit +
                " satur=string off limit=expr {max: expr inf; min: expr -inf}",
            std::string("add integrator block_tag5 (3,0) ") + (reinit == std::string("1") ? "2/1" : "1/1")};
  // at throws for a name missing from the table, so a misspelt group in a test fails instead of
  // silently emitting nothing.
  return groups.at(name);
}

// Assembles an expected dump as the super-block header, then each named group's lines in the order
// given, then the links and events, then the closing fill. The order of names must follow the
// translator's emission order, not the tag order. reinit is passed to every group, but only the
// integrator reads it.
lines super_block(const std::vector<std::string>& names, const char* reinit, const lines& links) {
  lines d{"super blk", "diagram scsm0"};
  for (const auto& n : names)
    for (const auto& l : group(n, reinit)) d.push_back(l);
  for (const auto& l : links) d.push_back(l);
  d.push_back("fill blk scsm0");
  return d;
}

// A 0.1 s sample time with an internal source needs no split: the sample clock (block_tag4) fires
// the integrator, and the data path is in1 to gain to integrator to out. It is emitted in the
// order in1, out, gain, integrator, clock, although the tags were drawn in1, gain, out, clock,
// integrator.
TEST_F(KbrDiscreteIntegral, InternalClocked) {
  EXPECT_EQ(dump(integrator("0.1", "internal")),
            super_block({"in1", "out", "gain", "integrator", "sample_clock"}, "0",
                        {"link block_tag:1 block_tag2:1", "link block_tag2:1 block_tag5:1",
                         "link block_tag5:1 block_tag3:1", "event block_tag4:1 block_tag5:1"}));
  // A supported configuration must translate without any warning.
  EXPECT_EQ(err, "");
}

// With sample time -1 there is no clock. The input is split, its first branch goes to the gain and
// its second to extract_activation, whose event (block_tag1:1) activates the integrator.
TEST_F(KbrDiscreteIntegral, InternalInheritedIsActivatedByItsInput) {
  EXPECT_EQ(dump(integrator("-1", "internal")),
            super_block({"in1", "extract_activation", "split", "out", "gain", "integrator"}, "0",
                        {"link block_tag:1 block_tag0:1", "link block_tag0:1 block_tag2:1",
                         "link block_tag0:2 block_tag1:1", "link block_tag2:1 block_tag5:1",
                         "link block_tag5:1 block_tag3:1", "event block_tag1:1 block_tag5:1"}));
  EXPECT_EQ(err, "");
}

// An external source sets reinit to 1. in2 feeds the integrator's second input, and the
// InitialEvent block (block_tag7) fires its second event input, alongside the sample clock on the
// first.
TEST_F(KbrDiscreteIntegral, ExternalClocked) {
  EXPECT_EQ(dump(integrator("0.1", "external")),
            super_block({"in1", "in2", "out", "gain", "integrator", "sample_clock", "sample_clock2"}, "1",
                        {"link block_tag:1 block_tag2:1", "link block_tag2:1 block_tag5:1",
                         "link block_tag6:1 block_tag5:2", "link block_tag5:1 block_tag3:1",
                         "event block_tag4:1 block_tag5:1", "event block_tag7:1 block_tag5:2"}));
}

// Combines the inherited split and extract_activation path with the external in2 and InitialEvent
// pair. block_tag4 is still skipped, although no clock appears.
TEST_F(KbrDiscreteIntegral, ExternalInherited) {
  EXPECT_EQ(dump(integrator("-1", "external")),
            super_block({"in1", "in2", "out", "split", "gain", "integrator", "extract_activation", "sample_clock2"}, "1",
                        {"link block_tag:1 block_tag0:1", "link block_tag0:1 block_tag2:1",
                         "link block_tag0:2 block_tag1:1", "link block_tag2:1 block_tag5:1",
                         "link block_tag6:1 block_tag5:2", "link block_tag5:1 block_tag3:1",
                         "event block_tag1:1 block_tag5:1", "event block_tag7:1 block_tag5:2"}));
}

// Any text that reads as -1 must give exactly the dump of "-1". The counter is reset before every
// dump so that the tag names line up.
TEST_F(KbrDiscreteIntegral, MinusOneHoweverWrittenDropsTheClock) {
  set_tag_counter(0);
  const lines inherited = dump(integrator("-1", "internal"));
  for (const char* t : {"-1.0", " -1"}) {
    set_tag_counter(0);
    EXPECT_EQ(dump(integrator(t, "internal")), inherited) << t;
  }
}

// Each case maps the IntegratorMethod text to the method written into the block and says whether a
// warning is expected. Accumulation texts keep their scheme but warn. A text that differs only in
// case or spacing is not recognised, and it falls back to Forward Euler with a warning.
TEST_F(KbrDiscreteIntegral, Methods) {
  const struct {
    const char* text;
    const char* method;
    bool warned;
  } cases[] = {
      {"Integration: Forward Euler", "Forward Euler", false},
      {"Integration: Backward Euler", "Backward Euler", false},
      {"Integration: Trapezoidal", "Trapezoidal", false},
      {"Accumulation: Forward Euler", "Forward Euler", true},
      {"Accumulation: Backward Euler", "Backward Euler", true},
      {"Accumulation: Trapezoidal", "Trapezoidal", true},
      {"integration: backward euler", "Forward Euler", true},
      {"Integration:  Trapezoidal", "Forward Euler", true},
  };
  for (const auto& c : cases) {
    // err and the tag counter are reset per case, so each expectation sees only that case's
    // warning and the same line layout.
    err.clear();
    set_tag_counter(0);
    const lines d = dump(integrator("0.1", "internal").arg("IntegratorMethod", dstring(c.text)));
    // Index 12 is the integrator's params line in the clocked internal layout. The lines are super
    // and diagram (0–1), in1 (2–4), out (5–7), gain (8–10), the integrator's block line (11) and
    // then its params (12).
    EXPECT_NE(d[12].find(std::string("method=string ") + c.method + " typ="), std::string::npos) << c.text;
    // The warning quotes the unrecognised text verbatim, followed by the method actually used.
    EXPECT_EQ(err, c.warned ? std::string("quillon warning:\n  Discrete Integrator Simulink block translation: "
                                          "Unsupported method '") +
                                  c.text + "'; using method '" + c.method + "'\n"
                            : std::string())
        << c.text;
  }
}

// A shown saturation port is not translated, so the placeholder icon (the type name followed by ?)
// appears at index 3. The warning reports both the saturation flag and the reset value.
TEST_F(KbrDiscreteIntegral, UntranslatedConfigurationsGiveThePlaceholder) {
  const lines saturation = dump(integrator("0.1", "internal").arg("ShowSaturationPort", dbool(true)));
  EXPECT_EQ(saturation[3], "icon blk 'DiscreteIntegrator?'");
  EXPECT_EQ(err,
            "quillon warning:\n  This configuration of discrete integrator Simulink block\n is not supported yet:\n "
            "show_saturation=true, external_reset=\"none\"\n\n");
  // err and the counter are cleared so the second configuration is checked on its own.
  err.clear();
  set_tag_counter(0);
  // The reset is compared exactly; the source is then not read.
  auto reset = info_builder("D", regular(B::DiscreteIntegrator))
                   .arg("SampleTime", dstring("0.1"))
                   .arg("ExternalReset", dstring("None"))
                   .arg("ShowSaturationPort", dbool(false))
                   .arg("IntegratorMethod", dstring("Integration: Forward Euler"));
  // The capital N in "None" is enough to reject the block. None of the later arguments, gainval
  // included, is supplied, and the translation still yields the placeholder without an error.
  EXPECT_EQ(dump(reset)[3], "icon blk 'DiscreteIntegrator?'");
  EXPECT_EQ(err,
            "quillon warning:\n  This configuration of discrete integrator Simulink block\n is not supported yet:\n "
            "show_saturation=false, external_reset=\"None\"\n\n");
}

// "External" is rejected as unknown, whereas lowercase "external" is translated, so the source
// text must match exactly.
TEST_F(KbrDiscreteIntegral, UnknownInitialConditionSource) {
  EXPECT_EQ(dump(integrator("0.1", "External"))[3], "icon blk 'DiscreteIntegrator?'");
  EXPECT_EQ(err, "quillon warning:\n  Discrete Integrator Simulink block translation: unknown initial condition "
                 "source \"External\"\n");
}

// The six blocks made before the source is examined include "in1", the placeholder's first port:
// the placeholder takes over with its own port blocks, after the six tags already drawn.
TEST_F(KbrDiscreteIntegral, UnknownSourceOnABlockWithPortsGivesOnlyThePlaceholder) {
  const auto block = integrator("0.1", "External").ports(1, 1);
  const lines d = dump(block);
  EXPECT_EQ(err, "quillon warning:\n  Discrete Integrator Simulink block translation: unknown initial condition "
                 "source \"External\"\n");
  // A counter value k makes the next tag block_tag(k-1), and 0 gives plain block_tag. Setting it
  // to 6 therefore replays the state after the six discarded draws, so the placeholder called
  // directly draws the same tags as inside the dump.
  set_tag_counter(6);
  const auto& placeholder = Genr_block::find_translator(Mdl_fake_block_types::not_yet_translated_block_type);
  EXPECT_EQ(d, kbr_activation::flat_dump(placeholder(I::Hbi{"blk"}, block)));
  // Only the placeholder's in1, on the seventh tag block_tag5, is present; the discarded in1 never
  // reaches the output.
  EXPECT_EQ(std::count_if(d.begin(), d.end(), [](const std::string& l) { return l.starts_with("add in1 block_tag5 "); }), 1);
}

// The source "External" would only warn, but gainval is read first. Its absence is therefore a
// hard error, and err stays empty because the source test is never reached.
TEST_F(KbrDiscreteIntegral, GainIsReadBeforeTheSourceIsTested) {
  auto b = info_builder("D", regular(B::DiscreteIntegrator))
               .arg("SampleTime", dstring("0.1"))
               .arg("ExternalReset", dstring("none"))
               .arg("ShowSaturationPort", dbool(false))
               .arg("IntegratorMethod", dstring("Integration: Forward Euler"))
               .arg("InitialConditionSource", dstring("External"));
  EXPECT_EQ(error_of([&] { run(b); }),
            "during block translation,\n    \"block D, with type DiscreteIntegrator\",\n    block must have argument "
            "gainval");
  EXPECT_EQ(err, "");
}

// A missing ShowSaturationPort only warns and defaults to false; the result must match the fully
// specified builder.
TEST_F(KbrDiscreteIntegral, MissingSaturationPortFlagWarnsThenTranslates) {
  auto b = info_builder("D", regular(B::DiscreteIntegrator))
               .arg("SampleTime", dstring("0.1"))
               .arg("ExternalReset", dstring("none"))
               .arg("IntegratorMethod", dstring("Integration: Forward Euler"))
               .arg("InitialConditionSource", dstring("internal"))
               .arg("gainval", dstring("2"))
               .arg("InitialCondition", dstring("x_0"))
               .arg("LimitOutput", dstring("off"))
               .arg("UpperSaturationLimit", dstring("inf"))
               .arg("LowerSaturationLimit", dstring("-inf"));
  const lines d = dump(b);
  // The counter is reset between the two dumps so that both draw the same tag names.
  set_tag_counter(0);
  EXPECT_EQ(d, dump(integrator("0.1", "internal")));
  EXPECT_EQ(warnings(err), (std::vector<std::string>{"\"block D, with type DiscreteIntegrator\",\n    ShowSaturationPort "
                                                     "was not found in the integrator block arguments,\n    using "
                                                     "default (false)"}));
}

}  // namespace
}  // namespace quillon::test::kbr_discrete_integral
