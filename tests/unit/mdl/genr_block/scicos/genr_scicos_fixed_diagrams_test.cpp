// The integrator, function-call generator, discrete pulse generator, From Workspace, complex
// conversion and digital clock generators: their diagrams, configurations, fallbacks, reading
// order and the period of their own sample clocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../common/genr_harness.hpp"
#include "mdl/genr_block/scicos/genr_scicos_complex_to_coordinates.hpp"
#include "mdl/genr_block/scicos/genr_scicos_coordinates_to_complex.hpp"
#include "mdl/genr_block/scicos/genr_scicos_digital_clock.hpp"
#include "mdl/genr_block/scicos/genr_scicos_discrete_pulse_generator.hpp"
#include "mdl/genr_block/scicos/genr_scicos_from_workspace.hpp"
#include "mdl/genr_block/scicos/genr_scicos_function_call_generator.hpp"
#include "mdl/genr_block/scicos/genr_scicos_integrator.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "scicos_dump.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::fixed_diagrams {
namespace {

using Mdl_block_types::block_type;

// Formats a grid position as " (column,row) ". structure_dump prints it between a block's tag and
// the trailing pair.
std::string grid(int column, int row) { return " (" + std::to_string(column) + "," + std::to_string(row) + ") "; }

// An input port block. Its port number goes into prt, and the dump ends with the pair 0/1.
lines in_port(int port, const std::string& name, const std::string& tag, int column, int row) {
  return {"block blk0 IN_f", "params blk0: prt=int " + std::to_string(port) + " otsz=int -1 ot=int -1",
          "add " + name + " " + tag + grid(column, row) + "0/1"};
}
lines out_port(const std::string& name, const std::string& tag, int column, int row) {
  return {"block blk0 OUT_f", "params blk0: prt=int 1", "add " + name + " " + tag + grid(column, row) + "1/0"};
}
// The period carries its kind, for example "expr 0.1" or "float 0.5", because generators differ in
// which kind they emit.
lines clock(const std::string& tag, const std::string& period, int column, int row) {
  return {"block blk0 SampleCLK", "params blk0: frequ=" + period + " offset=int 0",
          "add sample_clock " + tag + grid(column, row) + "0/0"};
}
lines virtual_clock(const std::string& tag, int column, int row) {
  return {"block blk0 VirtualCLK0", "add virtual_clk0 " + tag + grid(column, row) + "0/0"};
}

// Shared text of the warning given when no sample-time argument is present.
const std::string missing_sample_time =
    "Neither SampleTime, nor tsamp, nor sample_time was found\n    in the block arguments, using default (\"Inherit\" "
    "mode)";

class GenrScicosFixedDiagrams : public GenrTest {
 protected:
  void SetUp() override {
    GenrTest::SetUp();
    Genr_scicos_registration::start_up();
  }
  // structure_dump is called with floats on, so the float periods of the digital clock appear in
  // the dump.
  static lines run(const translator& genr, const Genr_block_types::genr_info& info) {
    return structure_dump(genr(I::Hbi{"h"}, info), {.floats = true});
  }
  // The placeholder's code for the same block, from the same tag counter.
  static lines placeholder(const Genr_block_types::genr_info& info) {
    // Always restarts from counter 0, so callers also reset to 0 before running the generator, and
    // equal output shows the generator handed over before taking any tag.
    set_tag_counter(0);
    return run(Genr_scicos_not_yet_translated::genr, info);
  }
  // The tag counter as text, compared with "0" to show that no tag was taken.
  static std::string tag_counter() { return std::to_string(Mdl_translation::genr_translation_table().block_tag_counter); }
  // A plain warning too long for the first line.
  static std::string broken_warning(const std::string& text) { return "quillon warning:\n  " + text + "\n"; }
  // Error text for a generator failure: the quoted block identity, then the message.
  static std::string during(const std::string& identity, const std::string& message) {
    return "during block translation,\n    \"" + identity + "\",\n    " + message;
  }
};

// ---- Integrator ---------------------------------------------------------------------------------

info_builder integrator(const char* reset, const char* source, I::code_value limit) {
  // Every argument the integrator reads is set. The limits are strings, so they come out as the
  // expressions inf and -inf.
  info_builder b("I", regular(block_type::Integrator));
  b.arg("ExternalReset", dstring(reset)).arg("InitialConditionSource", dstring(source)).arg("LimitOutput", limit);
  b.arg("InitialCondition", dstring("x_init")).arg("UpperSaturationLimit", dstring("inf"));
  b.arg("LowerSaturationLimit", dstring("-inf"));
  return b;
}

TEST_F(GenrScicosFixedDiagrams, IntegratorWithAnInternalConditionIsTheBareBlock) {
  // LimitOutput false gives satur 0 and true gives satur 1.
  const std::vector<std::pair<bool, std::string>> cases{{false, "0"}, {true, "1"}};
  for (const auto& [limited, satur] : cases) {
    EXPECT_EQ(run(Genr_scicos_integrator::genr, integrator("none", "internal", dbool(limited))),
              (lines{"block h INTEGRAL_m", "params h: x0=expr x_init reinit=int 0 satur=int " + satur +
                                               " maxp=expr inf lowp=expr -inf"}));
  }
  EXPECT_EQ(err, "");
}

TEST_F(GenrScicosFixedDiagrams, IntegratorWithAnExternalConditionLoadsItAtTimeZero) {
  // An external initial condition gives a super block. Input 2 feeds the integrator's second port,
  // reinit becomes 1, and an EVTGEN_f with tt 0 sends one event into the integrator. The string
  // "on" is accepted as LimitOutput with a coercion warning and gives satur 1.
  EXPECT_EQ(run(Genr_scicos_integrator::genr, integrator("none", "external", dstring("on"))),
            (lines{"super h"} + in_port(1, "in1", "block_tag", 0, 1) + in_port(2, "in2", "block_tag0", 0, 0) +
             out_port("out", "block_tag1", 3, 0) +
             lines{"block blk0 INTEGRAL_m",
                   "params blk0: x0=expr x_init reinit=int 1 satur=int 1 maxp=expr inf lowp=expr -inf",
                   "add integrator block_tag2 (1,0) 2/1", "block blk0 EVTGEN_f", "params blk0: tt=int 0",
                   "add event_gen block_tag3 (1,1) 0/0", "link block_tag:1 block_tag2:1", "link block_tag0:1 block_tag2:2",
                   "link block_tag2:1 block_tag1:1", "event block_tag3:1 block_tag2:1", "fill"}));
  EXPECT_EQ(warnings(err),
            (lines{"Implicit coercion of string ``on'' to a saturation value for ident \"LimitOutput\""}));
}

TEST_F(GenrScicosFixedDiagrams, IntegratorResetsAndUnknownConfigurationsGoToThePlaceholder) {
  struct fallback {
    const char* reset;
    const char* source;
    std::string warning;
  };
  // Prefix shared by every integrator fallback warning.
  const std::string head = "Integrator Simulink block translation: ";
  std::vector<fallback> cases;
  // Any reset mode other than "none" is not implemented yet and goes to the placeholder.
  for (const char* reset : {"either", "falling", "level", "level hold", "rising"})
    cases.push_back({reset, "internal", head + "\"" + reset + "\" configuration is not yet implemented"});
  // An unknown source, or a reset whose case does not match, such as "Rising", gives an "unknown
  // configuration" warning naming the reset value, and also falls back.
  cases.push_back({"none", "other", head + "unknown configuration \"none\""});
  cases.push_back({"Rising", "external", head + "unknown configuration \"Rising\""});
  for (const auto& c : cases) {
    err.clear();
    set_tag_counter(0);
    // The limits and the initial condition are not needed when no INTEGRAL_m is made.
    info_builder b("I", regular(block_type::Integrator));
    b.arg("ExternalReset", dstring(c.reset)).arg("InitialConditionSource", dstring(c.source))
        .arg("LimitOutput", dbool(false));
    const lines code = run(Genr_scicos_integrator::genr, b);
    EXPECT_EQ(err, broken_warning(c.warning)) << c.reset;
    EXPECT_EQ(code, placeholder(b)) << c.reset;
  }
}

TEST_F(GenrScicosFixedDiagrams, IntegratorMissingArguments) {
  // Builds an integrator with all six arguments set except the one named in absent.
  const auto without = [](const char* reset, const char* absent) {
    info_builder b("I", regular(block_type::Integrator));
    for (const auto& [name, value] : std::vector<std::pair<const char*, I::code_value>>{
             {"ExternalReset", dstring(reset)}, {"InitialConditionSource", dstring("internal")},
             {"LimitOutput", dbool(true)}, {"InitialCondition", dstring("0")},
             {"UpperSaturationLimit", dstring("1")}, {"LowerSaturationLimit", dstring("-1")}})
      if (std::string(name) != absent) b.arg(name, value);
    return b;
  };
  // The second case shows that LimitOutput is read even for a "rising" reset, which would
  // otherwise go to the placeholder, so its absence is an error.
  const std::vector<std::tuple<const char*, const char*, std::string>> cases{
      {"none", "ExternalReset", "ExternalReset"},
      {"rising", "LimitOutput", "LimitOutput"},
      {"none", "LimitOutput", "LimitOutput"},
      {"none", "InitialCondition", "InitialCondition"},
      {"none", "LowerSaturationLimit", "LowerSaturationLimit"},
  };
  for (const auto& [reset, absent, named] : cases) {
    const auto block = without(reset, absent);
    EXPECT_EQ(error_of([&] { run(Genr_scicos_integrator::genr, block); }),
              during("block I, with type Integrator", std::string("block must have argument ") + named))
        << reset << " " << absent;
  }
  // These missing-argument failures produce no warnings.
  EXPECT_EQ(err, "");
  // Unlike "on", the string "yes" cannot be coerced to a saturation value and is a type error.
  info_builder text_limit = integrator("none", "internal", dstring("yes"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_integrator::genr, text_limit); }),
            "during block translation,\n    identifier ``LimitOutput'' is bound to ``Mdl_basics_deep_ast.Deep_string "
            "\"yes\"''\nwhich is not of type ``saturation''");
}

// ---- Function-Call Generator ----------------------------------------------------------------------

info_builder function_call(I::code_value iterations) {
  // The function-call generator is looked up as a block reference type, with its library path.
  info_builder b("F", Genr_utils::simulink_block_reference_type(
                          "Function-Call Generator", "simulink/Ports &\nSubsystems/Function-Call\nGenerator"));
  b.arg("numberOfIterations", std::move(iterations));
  return b;
}

// From counter 0: the clock, then a sample-and-hold with it -1 fed by a constant 1, then the
// output. Only the sample-and-hold receives the clock's event.
lines function_call_code(const std::string& period) {
  return lines{"super h"} + clock("block_tag", period, 1, 1) +
         lines{"block blk0 SAMPHOLD_m", "params blk0: it=int -1", "add samphold block_tag0 (2,0) 1/1",
               "block blk0 CONST_m", "params blk0: C=expr 1", "add const block_tag1 (1,0) 1/1"} +
         out_port("out", "block_tag2", 3, 0) +
         lines{"link block_tag1:1 block_tag0:1", "link block_tag0:1 block_tag2:1", "event block_tag:1 block_tag0:1",
               "fill"};
}

TEST_F(GenrScicosFixedDiagrams, FunctionCallGeneratorFiringOnceIsASampledConstant) {
  info_builder sampled = function_call(dint("1"));
  sampled.arg("SampleTime", dstring("0.1"));
  EXPECT_EQ(run(Genr_scicos_function_call_generator::genr, sampled), function_call_code("expr 0.1"));
  EXPECT_EQ(err, "");
  // Without a sample time the clock runs at 0, not at the inherited -1.
  set_tag_counter(0);
  // An absent sample time gives the missing-argument warning and the clock period expr 0.
  EXPECT_EQ(run(Genr_scicos_function_call_generator::genr, function_call(dint("1"))), function_call_code("expr 0"));
  EXPECT_EQ(warnings(err), (lines{"\"block F, with type Function-Call Generator, simulink/Ports &\\nSubsystems/"
                                  "Function-Call\\nGenerator\",\n    " +
                                  missing_sample_time}));
}

TEST_F(GenrScicosFixedDiagrams, FunctionCallGeneratorOtherCountsGoToThePlaceholder) {
  // Any iteration count other than 1, including 0 and negative values, falls back to the
  // placeholder with the same warning.
  for (const char* count : {"0", "2", "-3"}) {
    err.clear();
    set_tag_counter(0);
    info_builder b = function_call(dint(count));
    b.arg("SampleTime", dstring("0.1"));
    const lines code = run(Genr_scicos_function_call_generator::genr, b);
    EXPECT_EQ(err, broken_warning("Function generator Simulink block translation: Number of iterations other than one "
                                  "not yet supported."))
        << count;
    EXPECT_EQ(code, placeholder(b)) << count;
  }
  // numberOfIterations is required: leaving it out is an error even when a sample time is given.
  EXPECT_EQ(error_of([] {
              info_builder b("F", Genr_utils::simulink_block_reference_type(
                                      "Function-Call Generator", "simulink/Ports &\nSubsystems/Function-Call\nGenerator"));
              b.arg("SampleTime", dstring("0.1"));
              run(Genr_scicos_function_call_generator::genr, b);
            }),
            during("block F, with type Function-Call Generator, simulink/Ports &\\nSubsystems/Function-Call\\nGenerator",
                   "block must have argument numberOfIterations"));
}

// ---- DiscretePulseGenerator -----------------------------------------------------------------------

info_builder pulse(const char* sample_time, const char* pulse_type, const char* time_source) {
  // A null sample time leaves the argument out. The other six arguments are all set as strings.
  info_builder b("P", regular(block_type::DiscretePulseGenerator));
  if (sample_time != nullptr) b.arg("SampleTime", dstring(sample_time));
  b.arg("PulseType", dstring(pulse_type)).arg("TimeSource", dstring(time_source)).arg("Amplitude", dstring("amp"));
  b.arg("Period", dstring("10")).arg("PulseWidth", dstring("5")).arg("PhaseDelay", dstring("0.5"));
  return b;
}

// PhaseDelay becomes E, PulseWidth becomes W, Period becomes F and Amplitude becomes A.
const std::string pulse_params = "E=expr 0.5 W=expr 5 F=expr 10 A=expr amp";

// The pulse block has no event link. The clock drives a VirtualCLK0, and the pulse output links to
// the out port.
lines time_based_pulse(const std::string& period) {
  return lines{"super h"} + out_port("out", "block_tag", 1, 0) +
         lines{"block blk0 PULSE_SD", "params blk0: " + pulse_params, "add pulse_sd block_tag0 (0,0) 0/1"} +
         virtual_clock("block_tag1", 1, 1) + clock("block_tag2", period, 1, 2) +
         lines{"link block_tag0:1 block_tag:1", "event block_tag2:1 block_tag1:1", "fill"};
}

TEST_F(GenrScicosFixedDiagrams, DiscretePulseGeneratorTimeBasedIsASuperBlockWithItsOwnClock) {
  // Inherited "-1" and "-1.0" become period 0, while a symbolic "Ts" is kept as an expression.
  const std::vector<std::pair<const char*, std::string>> cases{
      {"0.01", "expr 0.01"}, {"-1", "expr 0"}, {"-1.0", "expr 0"}, {"Ts", "expr Ts"}};
  for (const auto& [sample_time, period] : cases) {
    set_tag_counter(0);
    EXPECT_EQ(run(Genr_scicos_discrete_pulse_generator::genr, pulse(sample_time, "Time based", "1")),
              time_based_pulse(period))
        << sample_time;
  }
  EXPECT_EQ(err, "");
  set_tag_counter(0);
  // An absent sample time also gives period 0, but with a warning.
  EXPECT_EQ(run(Genr_scicos_discrete_pulse_generator::genr, pulse(nullptr, "Time based", "1")),
            time_based_pulse("expr 0"));
  EXPECT_EQ(warnings(err), (lines{"\"block P, with type DiscretePulseGenerator\",\n    " + missing_sample_time}));
}

TEST_F(GenrScicosFixedDiagrams, DiscretePulseGeneratorOtherTypes) {
  // Sample based with TimeSource "0" gives a bare PULSE_SD with no warning, even with sample time
  // "0".
  EXPECT_EQ(run(Genr_scicos_discrete_pulse_generator::genr, pulse("0", "Sample based", "0")),
            (lines{"block h PULSE_SD", "params h: " + pulse_params}));
  EXPECT_EQ(err, "");
  // Lowercase "time based", Sample based with TimeSource "1", and TimeSource "00" all fall back.
  // The source has to be exactly "0" for the bare form.
  for (const auto& [pulse_type, time_source] :
       std::vector<std::pair<const char*, const char*>>{{"Sample based", "1"}, {"time based", "1"}, {"Sample based", "00"}}) {
    err.clear();
    set_tag_counter(0);
    const lines code = run(Genr_scicos_discrete_pulse_generator::genr, pulse("0.1", pulse_type, time_source));
    EXPECT_EQ(err, broken_warning("DiscretePulseGenerator: non time based pulse type is not supported")) << pulse_type;
    EXPECT_EQ(code, placeholder(pulse("0.1", pulse_type, time_source))) << pulse_type;
  }
}

TEST_F(GenrScicosFixedDiagrams, DiscretePulseGeneratorNamesTheFirstMissingParameterWhateverItsType) {
  // Builds a pulse block with every listed argument except those in absent. The values are not
  // meant to be realistic.
  const auto without = [](const char* pulse_type, std::vector<std::string> absent) {
    info_builder b("P", regular(block_type::DiscretePulseGenerator));
    b.arg("SampleTime", dstring("0.1"));
    for (const auto& [name, value] : std::vector<std::pair<const char*, const char*>>{
             {"PulseType", pulse_type}, {"TimeSource", "0"}, {"Amplitude", "1"}, {"Period", "2"},
             {"PulseWidth", "50"}, {"PhaseDelay", "0"}})
      if (std::find(absent.begin(), absent.end(), name) == absent.end()) b.arg(name, dstring(value));
    return b;
  };
  // When several arguments are missing, the error names the first in reading order, whatever the
  // pulse type. For example, with PhaseDelay and Period both missing, Period is named.
  const std::vector<std::tuple<const char*, std::vector<std::string>, const char*>> cases{
      {"Sample based", {"PhaseDelay"}, "PhaseDelay"},
      {"Time based", {"PhaseDelay"}, "PhaseDelay"},
      {"Sample based", {"PhaseDelay", "Period"}, "Period"},
      {"Time based", {"PhaseDelay", "PulseWidth", "Amplitude"}, "Amplitude"},
      {"Time based", {"TimeSource"}, "TimeSource"},
  };
  for (const auto& [pulse_type, absent, named] : cases) {
    const auto block = without(pulse_type, absent);
    EXPECT_EQ(error_of([&] { run(Genr_scicos_discrete_pulse_generator::genr, block); }),
              during("block P, with type DiscretePulseGenerator", std::string("block must have argument ") + named));
    // The error comes before any tag is taken.
    EXPECT_EQ(tag_counter(), "0");
  }
}

// ---- From Workspace -----------------------------------------------------------------------------

info_builder from_workspace(const char* output_after) {
  // Interpolate and ZeroCross are off and the sample time is 0.2. Only OutputAfterFinalValue
  // varies.
  info_builder b("W", regular(block_type::FromWorkspace));
  b.arg("SampleTime", dstring("0.2")).arg("VariableName", dstring("simin")).arg("Interpolate", dbool(false));
  b.arg("ZeroCross", dbool(false)).arg("OutputAfterFinalValue", dstring(output_after));
  return b;
}

TEST_F(GenrScicosFixedDiagrams, FromWorkspaceIsASuperBlockDrivenByItsClock) {
  // The FROMWS_c block reads the variable name as an expression. Its clock's event drives it, and
  // its output links to the out port.
  EXPECT_EQ(run(Genr_scicos_from_workspace::genr, from_workspace("Setting to zero")),
            (lines{"super h"} + out_port("out", "block_tag", 1, 0) +
             lines{"block blk0 FROMWS_c", "params blk0: varnam=expr simin Method=int 0 ZC=int 0 OutEnd=int 0",
                   "add from_workspace block_tag0 (0,0) 0/1"} +
             clock("block_tag1", "expr 0.2", 0, 1) +
             lines{"link block_tag0:1 block_tag:1", "event block_tag1:1 block_tag0:1", "fill"}));
  EXPECT_EQ(err, "");
}

TEST_F(GenrScicosFixedDiagrams, FromWorkspaceSettings) {
  struct setting_case {
    info_builder info;
    std::string params;
    std::string period;
    std::string err;
  };
  const std::string identity = "\"block W, with type FromWorkspace\",\n    ";
  // Warnings that carry the block identity are framed with "during block translation".
  const auto framed = [](const std::string& message) {
    return "quillon warning:\n  during block translation,\n    " + message + "\n";
  };
  info_builder no_zero_cross("W", regular(block_type::FromWorkspace));
  no_zero_cross.arg("VariableName", dstring("simin")).arg("Interpolate", dbool(true))
      .arg("OutputAfterFinalValue", dstring("Extrapolation"));
  // Interpolate true gives Method 1 and ZeroCross gives ZC. OutputAfterFinalValue maps "Setting to
  // zero" to 0, "Holding final value" to 1, "Cyclic repetition" to 2 and "Extrapolation" to 3. A
  // lowercase "holding final value" still gives 1, but with a warning.
  const std::vector<setting_case> cases{
      {from_workspace("Cyclic repetition").arg("Interpolate", dbool(true)).arg("ZeroCross", dbool(true)),
       "Method=int 1 ZC=int 1 OutEnd=int 2", "expr 0.2", ""},
      {from_workspace("Extrapolation"), "Method=int 0 ZC=int 0 OutEnd=int 3", "expr 0.2", ""},
      {from_workspace("Holding final value"), "Method=int 0 ZC=int 0 OutEnd=int 1", "expr 0.2", ""},
      {from_workspace("holding final value"), "Method=int 0 ZC=int 0 OutEnd=int 1", "expr 0.2",
       broken_warning("genr_from_workspace: output method holding final value is not supported,holding final value")},
      // Missing ZeroCross and sample time: their warnings in reading order, ZC 0 and a clock at 0.
      {no_zero_cross, "Method=int 1 ZC=int 0 OutEnd=int 3", "expr 0",
       framed(identity + missing_sample_time) +
           framed(identity + "ZeroCross was not found in the block arguments,\n    using default (no zero crossing)")},
  };
  for (const auto& c : cases) {
    err.clear();
    set_tag_counter(0);
    const lines code = run(Genr_scicos_from_workspace::genr, c.info);
    // Thirteen lines: super, three for the out port, three for FROMWS_c, three for the clock, then
    // the link, the event and fill. Index 5 is FROMWS_c's parameter line and index 8 is the
    // clock's.
    ASSERT_EQ(code.size(), 13u);
    EXPECT_EQ(code[5], "params blk0: varnam=expr simin " + c.params);
    EXPECT_EQ(code[8], "params blk0: frequ=" + c.period + " offset=int 0");
    EXPECT_EQ(err, c.err) << c.params;
  }
}

TEST_F(GenrScicosFixedDiagrams, FromWorkspaceMissingArguments) {
  info_builder b("W", regular(block_type::FromWorkspace));
  // Interpolate is the first missing argument reported, even though ZeroCross and
  // OutputAfterFinalValue are also absent.
  b.arg("SampleTime", dstring("0.2")).arg("VariableName", dstring("simin"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_from_workspace::genr, b); }),
            during("block W, with type FromWorkspace", "block must have argument Interpolate"));
  // A string where a boolean is expected is a type error, not a coercion.
  b.arg("Interpolate", dstring("maybe"));
  EXPECT_EQ(error_of([&] { run(Genr_scicos_from_workspace::genr, b); }),
            "during block translation,\n    identifier ``Interpolate'' is bound to ``Mdl_basics_deep_ast.Deep_string "
            "\"maybe\"''\nwhich is not of type ``boolean''");
}

// ---- Complex conversions --------------------------------------------------------------------------

TEST_F(GenrScicosFixedDiagrams, ComplexConversionsThroughTheirRegisteredRows) {
  // The complex conversions are reached through find_translator, so the registered initializers
  // must run first.
  Genr_block::run_initializers(0);
  struct row_case {
    block_type type;
    const char* parameter;
    const char* option;
    lines code;
    std::string err;
  };
  // The bare form: one block under h with only decomptyp set.
  const auto bare = [](const char* type, const char* decomptyp) {
    return lines{std::string("block h ") + type, std::string("params h: decomptyp=int ") + decomptyp};
  };
  // Picking one output gives a super block with decomptyp 1. The block's output port 1 or 2 is the
  // one linked to out1.
  const auto one = [](const char* type, int port) {
    return lines{"super h"} + in_port(1, "in", "block_tag", 0, 0) + out_port("out1", "block_tag0", 2, 0) +
           lines{std::string("block blk0 ") + type, "params blk0: decomptyp=int 1", "add ctri block_tag1 (1,0) 1/2",
                 "link block_tag:1 block_tag1:1", "link block_tag1:" + std::to_string(port) + " block_tag0:1", "fill"};
  };
  // Inputs to complex always use decomptyp 2. Outputs of both parts use decomptyp 1 bare, and one
  // part uses the super block. An unrecognised output option, such as lowercase "real and imag",
  // keeps the bare both-parts block and adds a warning.
  const std::vector<row_case> cases{
      {block_type::RealImagToComplex, "Input", "Real and imag", bare("MATZREIM", "2"), ""},
      {block_type::MagnitudeAngleToComplex, "Input", "Magnitude and angle", bare("MATMAGPHI", "2"), ""},
      {block_type::ComplexToMagnitudeAngle, "Output", "Magnitude and angle", bare("MATMAGPHI", "1"), ""},
      {block_type::ComplexToMagnitudeAngle, "Output", "Magnitude", one("MATMAGPHI", 1), ""},
      {block_type::ComplexToMagnitudeAngle, "Output", "Angle", one("MATMAGPHI", 2), ""},
      {block_type::ComplexToRealImag, "Output", "Real", one("MATZREIM", 1), ""},
      {block_type::ComplexToRealImag, "Output", "Imag", one("MATZREIM", 2), ""},
      {block_type::ComplexToRealImag, "Output", "real and imag", bare("MATZREIM", "1"),
       broken_warning("Complex to Real and imag Simulink block translation: Option real and imag not supported.")},
      {block_type::ComplexToMagnitudeAngle, "Output", "Imag", bare("MATMAGPHI", "1"),
       broken_warning("Complex to Magnitude and angle Simulink block translation: Option Imag not supported.")},
  };
  for (const auto& c : cases) {
    err.clear();
    set_tag_counter(0);
    info_builder b("C", regular(c.type));
    b.arg(c.parameter, dstring(c.option));
    EXPECT_EQ(run(Genr_block::find_translator(b.get().block_explicit_type), b), c.code) << c.option;
    EXPECT_EQ(err, c.err) << c.option;
  }
}

TEST_F(GenrScicosFixedDiagrams, ComplexConversionsTowardComplexRefuseOneInput) {
  // The toward-complex conversions reject a one-part input and go to the placeholder. The option
  // must match exactly, since lowercase "real and imag" is rejected too.
  Genr_block::run_initializers(0);
  const std::vector<std::tuple<block_type, const char*, std::string>> cases{
      {block_type::MagnitudeAngleToComplex, "Magnitude",
       "\"Magnitude and angle\" to complex Simulink block translation: unsupported option \"Magnitude\""},
      {block_type::RealImagToComplex, "real and imag",
       "\"Real and imag\" to complex Simulink block translation: unsupported option \"real and imag\""},
  };
  for (const auto& [type, option, warning] : cases) {
    err.clear();
    set_tag_counter(0);
    info_builder b("C", regular(type));
    b.arg("Input", dstring(option));
    const lines code = run(Genr_block::find_translator(b.get().block_explicit_type), b);
    EXPECT_EQ(err, broken_warning(warning));
    EXPECT_EQ(code, placeholder(b)) << option;
  }
  // A conversion without its Output argument stops with an error.
  EXPECT_EQ(error_of([] { run(Genr_block::find_translator(regular(block_type::ComplexToRealImag)),
                             info_builder("C", regular(block_type::ComplexToRealImag))); }),
            during("block C, with type ComplexToRealImag", "block must have argument Output"));
}

// ---- DigitalClock ---------------------------------------------------------------------------------

TEST_F(GenrScicosFixedDiagrams, DigitalClockIsATimeSourceBesideAVirtualClock) {
  // uint16 gives ot 7, SaturateOnIntegerOverflow true gives np 1, and the period is emitted as the
  // float 0.5. TIME_f feeds CONVERT, which feeds the output, and the clock drives only the virtual
  // clock.
  info_builder b("D", regular(block_type::DigitalClock));
  b.arg("SampleTime", dstring("0.5")).arg("OutDataTypeStr", dstring("uint16")).arg("SaturateOnIntegerOverflow", dbool(true));
  const lines code = run(Genr_scicos_digital_clock::genr, b);
  EXPECT_EQ(code, (lines{"super h"} + out_port("out", "block_tag", 2, 0) +
                   lines{"block blk0 TIME_f", "add time_f block_tag0 (0,0) 0/1"} + virtual_clock("block_tag1", 1, 1) +
                   clock("block_tag2", "float 0.5", 1, 2) +
                   lines{"block blk0 CONVERT", "params blk0: it=int -1 ot=int 7 np=int 1", "add convert block_tag3 (1,0) 1/1",
                         "link block_tag0:1 block_tag3:1", "link block_tag3:1 block_tag:1",
                         "event block_tag2:1 block_tag1:1", "fill"}));
  EXPECT_EQ(err, "");
}

TEST_F(GenrScicosFixedDiagrams, DigitalClockPeriodsAndDefaults) {
  const std::vector<std::pair<const char*, I::code_value>> periods{
      {"0.5", dfloat("0.5")}, {"Ts", dexpr("Ts")}, {"-1", dfloat("0")}, {"-1.0", dfloat("0")}, {"1e-3", dfloat("1e-3")}};
  // Numeric text becomes a float, with "-1" and "-1.0" giving 0, while other text such as "Ts"
  // stays an expression.
  for (const auto& [text, value] : periods) EXPECT_EQ(Genr_scicos_digital_clock::clock_period(text), value) << text;

  // Nothing set: the three warnings in reading order, a clock at the float 0, inherited type, no saturation.
  const lines code = run(Genr_scicos_digital_clock::genr, info_builder("D", regular(block_type::DigitalClock)));
  // Eighteen lines: index 9 is the clock's parameter line and index 12 is CONVERT's, with an
  // inherited output type and no saturation.
  ASSERT_EQ(code.size(), 18u);
  EXPECT_EQ(code[9], "params blk0: frequ=float 0 offset=int 0");
  EXPECT_EQ(code[12], "params blk0: it=int -1 ot=int -1 np=int 0");
  const std::string identity = "\"block D, with type DigitalClock\",\n    ";
  EXPECT_EQ(warnings(err),
            (lines{identity + missing_sample_time,
                   identity + "OutDataTypeStr was not found in the Simulink block arguments,\n    using default "
                              "(\"Inherit\" mode)",
                   identity + "SaturateOnIntegerOverflow nor DoSatur was found in the block arguments,\n    using "
                              "default (no saturation)"}));
}

}  // namespace
}  // namespace quillon::test::fixed_diagrams
