// The kbr continuous integrator: its configuration table and its three super blocks.
#include <gtest/gtest.h>

#include <string>

#include "genr_scicos_pro_activation_dump.hpp"

namespace quillon::test::kbr_integrator {
namespace {

using B = Mdl_block_types::block_type;

// The integrator tests reuse the activation fixture for its port line helpers.
class KbrIntegrator : public kbr_activation::KbrActivationTest {};

// Builds an Integrator whose reset mode, initial-condition source and two port flags vary. The
// initial condition x_0, LimitOutput off and the ±inf limits stay fixed.
info_builder integrator(const char* reset, const char* source, bool saturation, bool state) {
  return info_builder("I", regular(B::Integrator))
      .arg("ExternalReset", dstring(reset))
      .arg("InitialConditionSource", dstring(source))
      .arg("ShowSaturationPort", dbool(saturation))
      .arg("ShowStatePort", dbool(state))
      .arg("InitialCondition", dstring("x_0"))
      .arg("LimitOutput", dstring("off"))
      .arg("UpperSaturationLimit", dstring("inf"))
      .arg("LowerSaturationLimit", dstring("-inf"));
}

// Builds the expected Integral params line for a given block name. reinit is "0" for the plain
// block and "1" inside every super block shown here.
std::string integral_params(const char* host, const char* reinit) {
  return std::string("params ") + host + ": x0=expr x_0 reinit=int " + reinit +
         " satur=string off limit=expr {max: expr inf; min: expr -inf}";
}

// Reset none, internal source and no extra ports give a single Integral block with reinit 0 and no
// warning.
TEST_F(KbrIntegrator, PlainIsOneIntegralBlockWithoutActivation) {
  EXPECT_EQ(dump(integrator("none", "internal", false, false)),
            (lines{"block blk system/Dynamical/Integral", integral_params("blk", "0")}));
  EXPECT_EQ(err, "");
}

// A state port gives super block A. A Split sends the integral's output to out1, and through
// LastInput to out2.
TEST_F(KbrIntegrator, StatePortIsSuperBlockA) {
  EXPECT_EQ(dump(integrator("none", "internal", false, true)),
            (joined({"super blk",
                     "diagram scsm0",
                     in_port("in", "block_tag", 0, 1),
                     out_port("out1", "block_tag0", 4, 1),
                     out_port("out2", "block_tag1", 4, 0, 2),
                     "block blk0 system/Dynamical/Integral",
                     integral_params("blk0", "1"),
                     "add integrator block_tag2 (1,0) 1/1",
                     "block blk0 system/Links/Split",
                     "add split block_tag4 (2,0) 1/3",
                     "block blk0 system/Hybrid/LastInput",
                     "params blk0: externalActivation=int 0",
                     "add lastinput block_tag3 (3,0) 1/1",
                     "link block_tag:1 block_tag2:1",
                     "link block_tag2:1 block_tag4:1",
                     "link block_tag4:1 block_tag0:1",
                     "link block_tag4:2 block_tag3:1",
                     "link block_tag3:1 block_tag1:1",
                     "fill blk scsm0"})));
}

// An external initial condition with a state port gives super block B. The second input feeds the
// integral's second port, and an InitialEvent block drives the integral once.
TEST_F(KbrIntegrator, ExternalConditionAndStatePortIsSuperBlockB) {
  EXPECT_EQ(dump(integrator("none", "external", false, true)),
            (joined({"super blk",
                     "diagram scsm0",
                     in_port("in1", "block_tag", 0, 1),
                     in_port("in2", "block_tag0", 0, 0, 2),
                     out_port("out1", "block_tag1", 4, 1),
                     out_port("out2", "block_tag2", 4, 0, 2),
                     "block blk0 system/Dynamical/Integral",
                     integral_params("blk0", "1"),
                     "add integrator block_tag3 (1,0) 2/1",
                     "block blk0 system/Links/Split",
                     "add split block_tag5 (2,0) 1/3",
                     "block blk0 system/Hybrid/LastInput",
                     "params blk0: externalActivation=int 0",
                     "add lastinput block_tag4 (3,0) 1/1",
                     "block blk0 system/ActivationOperations/InitialEvent",
                     "add event_gen block_tag6 (1,1) 0/0",
                     "link block_tag:1 block_tag3:1",
                     "link block_tag0:1 block_tag3:2",
                     "link block_tag3:1 block_tag5:1",
                     "link block_tag5:1 block_tag1:1",
                     "link block_tag5:2 block_tag4:1",
                     "link block_tag4:1 block_tag2:1",
                     "event block_tag6:1 block_tag3:1",
                     "fill blk scsm0"})));
}

// An external initial condition without a state port gives super block C. It has no Split and no
// LastInput, and its single output sits at x 3.
TEST_F(KbrIntegrator, ExternalConditionIsSuperBlockC) {
  EXPECT_EQ(dump(integrator("none", "external", false, false)),
            (joined({"super blk",
                     "diagram scsm0",
                     in_port("in1", "block_tag", 0, 1),
                     in_port("in2", "block_tag0", 0, 0, 2),
                     out_port("out", "block_tag1", 3, 0),
                     "block blk0 system/Dynamical/Integral",
                     integral_params("blk0", "1"),
                     "add integrator block_tag2 (1,0) 2/1",
                     "block blk0 system/ActivationOperations/InitialEvent",
                     "add event_gen block_tag3 (1,1) 0/0",
                     "link block_tag:1 block_tag2:1",
                     "link block_tag0:1 block_tag2:2",
                     "link block_tag2:1 block_tag1:1",
                     "event block_tag3:1 block_tag2:1",
                     "fill blk scsm0"})));
}

// The untranslated rows of the configuration table: the warning, then the placeholder.
struct untranslated_case {
  // The value given to ExternalReset.
  const char* reset;
  // The value given to InitialConditionSource.
  const char* source;
  // The value given to ShowSaturationPort.
  bool saturation;
  // The value given to ShowStatePort.
  bool state;
  // The expected text after the fixed warning prefix.
  const char* message;
};

const std::string not_yet = " configuration is not yet implemented";
const std::string unknown = "Integrator Simulink block translation: unknown configuration ";

// A recognised reset other than none, with no ports shown, is "not yet implemented" whatever the
// source, as "either" with "anything" shows. A shown port, or an unknown spelling such as
// "Rising", gives "unknown configuration". Reset none is also unknown when it comes with the
// saturation port or with an "inherited" source.
TEST_F(KbrIntegrator, UntranslatedConfigurationsWarnAndGiveThePlaceholder) {
  const untranslated_case cases[] = {
      {"none", "internal", true, false, "unknown configuration \"none\""},
      {"none", "external", true, true, "unknown configuration \"none\""},
      {"none", "inherited", false, false, "unknown configuration \"none\""},
      {"rising", "internal", false, false, "\"rising\" configuration is not yet implemented"},
      {"either", "anything", false, false, "\"either\" configuration is not yet implemented"},
      {"falling", "internal", false, false, "\"falling\" configuration is not yet implemented"},
      {"level", "internal", false, false, "\"level\" configuration is not yet implemented"},
      {"level hold", "internal", false, false, "\"level hold\" configuration is not yet implemented"},
      {"falling", "internal", false, true, "unknown configuration \"falling\""},
      {"level", "internal", true, false, "unknown configuration \"level\""},
      {"Rising", "internal", false, false, "unknown configuration \"Rising\""},
  };
  for (const untranslated_case& c : cases) {
    err.clear();
    set_tag_counter(0);
    const lines d = dump(integrator(c.reset, c.source, c.saturation, c.state));
    EXPECT_EQ(err, std::string("quillon warning:\n  Integrator Simulink block translation: ") + c.message + "\n")
        << c.reset << " " << c.source;
    ASSERT_GE(d.size(), 4u);
    EXPECT_EQ(d[3], "icon blk 'Integrator?'") << c.reset << " " << c.source;
  }
}

// set_no_warnings only silences the message; the placeholder is still produced.
TEST_F(KbrIntegrator, QuietUnderNoWarnings) {
  Configuration::set_no_warnings();
  EXPECT_EQ(dump(integrator("rising", "internal", false, false))[3], "icon blk 'Integrator?'");
  EXPECT_EQ(err, "");
}

// A missing ShowSaturationPort defaults to false with one warning. ShowStatePort given as the
// string "off" is still read as false, so a single Integral block results.
TEST_F(KbrIntegrator, MissingSaturationPortFlagWarnsThenTranslates) {
  auto b = info_builder("I", regular(B::Integrator))
               .arg("ExternalReset", dstring("none"))
               .arg("InitialConditionSource", dstring("internal"))
               .arg("ShowStatePort", dstring("off"))
               .arg("InitialCondition", dstring("x_0"))
               .arg("LimitOutput", dstring("off"))
               .arg("UpperSaturationLimit", dstring("inf"))
               .arg("LowerSaturationLimit", dstring("-inf"));
  EXPECT_EQ(dump(b), (lines{"block blk system/Dynamical/Integral", integral_params("blk", "0")}));
  EXPECT_EQ(warnings(err).front(),
            "\"block I, with type Integrator\",\n    ShowSaturationPort was not found in the integrator block "
            "arguments,\n    using default (false)");
}

TEST_F(KbrIntegrator, MissingArguments) {
  EXPECT_EQ(error_of([&] { run(info_builder("I", regular(B::Integrator)).arg("ExternalReset", dstring("none"))); }),
            "during block translation,\n    \"block I, with type Integrator\",\n    block must have argument "
            "InitialConditionSource");
  // The placeholder reads no parameter of the integral block.
  auto b = info_builder("I", regular(B::Integrator))
               .arg("ExternalReset", dstring("rising"))
               .arg("InitialConditionSource", dstring("internal"))
               .arg("ShowSaturationPort", dbool(false))
               .arg("ShowStatePort", dbool(false));
  // So with reset rising, InitialCondition and the limits may all be absent.
  EXPECT_EQ(dump(b)[3], "icon blk 'Integrator?'");
}

}  // namespace
}  // namespace quillon::test::kbr_integrator
