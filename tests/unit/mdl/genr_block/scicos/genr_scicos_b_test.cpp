// The sampled sources and sinks: uniform random number, trigonometry, to-workspace, sine wave and
// signal generator, over hand-built blocks with a set tag counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../common/genr_harness.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/genr_block/scicos/genr_scicos_signal_generator.hpp"
#include "mdl/genr_block/scicos/genr_scicos_sin.hpp"
#include "mdl/genr_block/scicos/genr_scicos_to_workspace.hpp"
#include "mdl/genr_block/scicos/genr_scicos_trigonometry.hpp"
#include "mdl/genr_block/scicos/genr_scicos_uniform_random_number.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::b {
namespace {

using Mdl_block_types::block_type;
using translator = std::function<I::code(const I::host_block_ident&, const Genr_block_types::genr_info&)>;

// Renders a parameter value as the expectations spell it: an integer as its bare text, an
// expression prefixed "e:", a string prefixed "s:". Any other alternative becomes "?", so an
// unexpected value kind shows up in the diff. For example, "typ=1" is an integer and "a=e:-1" is
// an expression.
std::string text_of(const I::code_value& v) {
  if (const auto* i = std::get_if<DB::Deep_int>(&v)) return i->text;
  if (const auto* e = std::get_if<DB::Deep_expression>(&v)) return "e:" + e->expression.text;
  if (const auto* s = std::get_if<DB::Deep_string>(&v)) return "s:" + s->text;
  return "?";
}

// Joins the tag id and the connector's port number with a dot, e.g. tag "block_tag3" and port 1
// give "block_tag3.1", as used in the link and event lines.
std::string port_of(const I::host_block_tag_ident& tag, const I::directed_port& p) {
  return tag.id + "." + std::to_string(p.explicit_connector_port_desc.number.to_int());
}

// One line per block made, parameter list and link; sizes and flips are left out.
std::vector<std::string> dump(const I::code& code) {
  std::vector<std::string> out;
  // The last size counts and origin seen carry over into the next "add" line, so a block's
  // Set_block_nin, Set_block_nout and Set_block_origin must come before its Add_block to be
  // printed. Until then they read -1.
  std::int64_t nin = -1;
  std::int64_t nout = -1;
  I::scicos_point origin{-1, -1};
  // Walks the flattened instruction list in emission order, so the expected lines also pin down
  // the order in which a translator builds blocks and links.
  for (const I::instruction& i : Concat_list::list_of_clist(code)) {
    if (const auto* s = std::get_if<I::Instantiate_super_block>(&i)) {
      out.push_back("super " + s->block.id);
    } else if (const auto* b = std::get_if<I::Instantiate_block>(&i)) {
      out.push_back(b->block.id + " = " + b->block_type.block_type);
    } else if (const auto* p = std::get_if<I::Set_block_parameters>(&i)) {
      std::string line = p->block.id + ":";
      // The parameters are stored as a first binding plus a tail; they are merged here so every
      // binding prints in order on one line.
      std::vector<I::scicos_block_parameter_binding> all{p->parameters.first};
      all.insert(all.end(), p->parameters.second.begin(), p->parameters.second.end());
      for (const auto& binding : all)
        line += " " + binding.bound_ident.name + "=" + text_of(std::get<I::Parameter_value>(binding.bound_value).value);
      out.push_back(line);
    } else if (const auto* n = std::get_if<I::Set_block_nin>(&i)) {
      nin = n->count;
    } else if (const auto* n = std::get_if<I::Set_block_nout>(&i)) {
      nout = n->count;
    } else if (const auto* o = std::get_if<I::Set_block_origin>(&i)) {
      origin = o->origin;
    } else if (const auto* a = std::get_if<I::Add_block>(&i)) {
      // Produces lines such as "add rand block_tag3 0,1 at 0,0": block name, tag, input and output
      // counts, then the origin.
      out.push_back(Format::sprintf("add %s %s %d,%d at %g,%g", a->name.name, a->tag.id, nin, nout, origin.sp_x,
                                    origin.sp_y));
    } else if (const auto* l = std::get_if<I::Add_directed_link>(&i)) {
      // " points" is appended only when the link has waypoints; the coordinates themselves are not
      // compared.
      out.push_back("link " + port_of(l->source.tag, l->source.port) + " -> " +
                    port_of(l->destination.tag, l->destination.port) + (l->points.empty() ? "" : " points"));
    } else if (const auto* e = std::get_if<I::Add_event_link>(&i)) {
      out.push_back("event " + port_of(e->source.tag, e->source.port) + " -> " +
                    port_of(e->destination.tag, e->destination.port) + (e->points.empty() ? "" : " points"));
    } else if (const auto* f = std::get_if<I::Fill_super_block>(&i)) {
      out.push_back("fill " + f->block.id + " " + f->diagram.id);
    } else if (std::holds_alternative<I::Instantiate_diagram>(i) || std::holds_alternative<I::Set_block_size>(i) ||
               std::holds_alternative<I::Set_block_flip>(i)) {
    } else {
      // Instantiate_diagram, size and flip instructions fall through silently above. Any other
      // kind becomes this marker line, so a new instruction a translator starts emitting breaks
      // every comparison that includes it.
      out.push_back("unexpected instruction");
    }
  }
  return out;
}

using lines = std::vector<std::string>;

// The port blocks as the toolkit makes them.
lines in_port(const std::string& tag, const std::string& at) {
  // Inside a super block each new block is first named blk0, then added under its tag; an input
  // port has 0 inputs and 1 output.
  return {"blk0 = IN_f", "blk0: prt=1 otsz=-1 ot=-1", "add in " + tag + " 0,1 at " + at};
}
lines out_port(const std::string& tag, const std::string& at) {
  return {"blk0 = OUT_f", "blk0: prt=1", "add out " + tag + " 1,0 at " + at};
}
lines clock(const std::string& period, const std::string& tag, const std::string& at) {
  // The period goes into frequ as an expression, while the offset is the integer 0.
  return {"blk0 = SampleCLK", "blk0: frequ=e:" + period + " offset=0", "add sample_clock " + tag + " 0,0 at " + at};
}
// Concatenates the groups in the order given, matching the emission order that dump records.
lines join(std::initializer_list<lines> parts) {
  lines r;
  for (const lines& p : parts) r.insert(r.end(), p.begin(), p.end());
  return r;
}

// One table row: the translator, the block description, the starting tag counter, the expected
// dump and the expected warnings.
struct translation_case {
  const char* label;
  translator genr;
  info_builder block;
  // The rows show how the counter maps to tag names. Counter 0 yields block_tag, then block_tag0,
  // block_tag1; counter 1 starts at block_tag0; counter 3 starts at block_tag2.
  std::int64_t tag_counter;
  lines expected;
  // The framed warnings, or the bare warning texts, in order.
  std::vector<std::string> framed;
  // When empty, no bare warning starting with "genr" may appear at all; otherwise this text, in
  // bare form, must appear somewhere in err.
  std::string bare;
};

class SampledBlocks : public GenrTest {
 protected:
  void SetUp() override {
    GenrTest::SetUp();
    // Runs after the base set-up, so every test starts with the scicos registration done.
    Genr_scicos_registration::start_up();
  }
  lines run(const translator& t, const Genr_block_types::genr_info& info, std::int64_t counter = 0) {
    // The counter is set before every translation, so tags depend only on the value passed, not on
    // earlier runs in the same test.
    set_tag_counter(counter);
    // The host ident "blk" becomes the id of the top block, giving "super blk", "blk = ..." and
    // "fill blk scsm0" in the dumps.
    return dump(t(I::Hbi{"blk"}, info));
  }
  // The placeholder's dump for the same block and counter.
  lines placeholder(const Genr_block_types::genr_info& info, std::int64_t counter = 0) {
    // Uses the same counter as the translator under test, so a fallback to the placeholder can be
    // compared line by line, tags included.
    return run(Genr_scicos_not_yet_translated::genr, info, counter);
  }
  // The exact form of an unframed warning; tests compare err against it or search for it.
  std::string bare(const std::string& text) { return "quillon warning:\n  " + text + "\n"; }
};

// The framed warning expected when a block has none of the three sample-time arguments; the
// inherit default it names is why the clock period is then "0".
const std::string no_sample_time =
    "\"block R, with type UniformRandomNumber\",\n    Neither SampleTime, nor tsamp, nor sample_time was found\n"
    "    in the block arguments, using default (\"Inherit\" mode)";

// SampleTime is left out so that each row can add its own or omit it.
info_builder random_block() {
  return std::move(info_builder("R", regular(block_type::UniformRandomNumber))
                       .arg("Minimum", dstring("-1"))
                       .arg("Maximum", dstring("1"))
                       .arg("Seed", dstring("0")));
}
lines random_code(const std::string& period) {
  // The minimum passes through as a, and b is the textual difference "(1) - (-1)" of maximum and
  // minimum. Placement puts the generator at 0,0, its output port at 100,0 and the clock at 0,100.
  return join({{"super blk"},
               out_port("block_tag2", "100,0"),
               {"blk0 = RAND_m", "blk0: typ=1 flag=0 a=e:-1 b=e:(1) - (-1) seed_c=e:[0, 0]",
                "add rand block_tag3 0,1 at 0,0"},
               clock(period, "block_tag4", "0,100"),
               {"link block_tag3.1 -> block_tag2.1", "event block_tag4.1 -> block_tag3.1", "fill blk scsm0"}});
}

info_builder trig_block(const char* sample_time) {
  return std::move(info_builder("T", regular(block_type::Trigonometry))
                       .arg("SampleTime", dstring(sample_time))
                       .arg("Operator", dstring("sin")));
}

info_builder workspace_block(const char* sample_time, const char* decimation) {
  return std::move(info_builder("W", regular(block_type::ToWorkspace))
                       .arg("SampleTime", dstring(sample_time))
                       .arg("VariableName", dstring("simout"))
                       .arg("MaxDataPoints", dstring("inf"))
                       .arg("Decimation", dstring(decimation)));
}

// Rows that differ only in how the sample time is written ("-1", "-1.0", missing) must give
// identical code; only the missing case adds a warning.
TEST_F(SampledBlocks, TranslationsAsTheBlockSettingsChoose) {
  const std::vector<translation_case> cases{
      {"random, sampled", Genr_scicos_uniform_random_number::genr,
       random_block().arg("SampleTime", dstring("0.1")), 3, random_code("0.1"), {}, ""},
      {"random, inherited: still a clock, at 0", Genr_scicos_uniform_random_number::genr,
       random_block().arg("SampleTime", dstring("-1")), 3, random_code("0"), {}, ""},
      {"random, inherited however written", Genr_scicos_uniform_random_number::genr,
       random_block().arg("SampleTime", dstring("-1.0")), 3, random_code("0"), {}, ""},
      {"random without a sample time", Genr_scicos_uniform_random_number::genr, random_block(), 3, random_code("0"),
       {no_sample_time}, ""},
      {"trigonometry, inherited", Genr_scicos_trigonometry::genr, trig_block("-1"), 0,
       {"blk = TrigFun", "blk: fun=e:sin"}, {}, ""},
      {"trigonometry, sampled", Genr_scicos_trigonometry::genr, trig_block("0.5"), 0,
       join({{"super blk"},
             in_port("block_tag", "0,0"),
             out_port("block_tag0", "300,0"),
             {"blk0 = SAMPHOLD_m", "blk0: it=e:inherit", "add samphold block_tag1 1,1 at 100,0"},
             {"blk0 = TrigFun", "blk0: fun=e:sin", "add trigonometry block_tag2 1,1 at 200,0"},
             clock("0.5", "block_tag3", "100,100"),
             {"link block_tag.1 -> block_tag1.1", "link block_tag1.1 -> block_tag2.1",
              "link block_tag2.1 -> block_tag0.1", "event block_tag3.1 -> block_tag1.1", "fill blk scsm0"}}),
       {}, ""},
      {"to workspace, inherited", Genr_scicos_to_workspace::genr, workspace_block("-1", "1"), 0,
       {"blk = TOWS_c", "blk: nz=e:inf varnam=e:simout herit=1"}, {}, ""},
      {"to workspace, sampled, decimation 2", Genr_scicos_to_workspace::genr, workspace_block("0.01", "2"), 1,
       join({{"super blk"},
             in_port("block_tag0", "0,0"),
             {"blk0 = TOWS_c", "blk0: nz=e:inf varnam=e:simout herit=0", "add to_workspace block_tag1 1,0 at 100,0"},
             clock("0.01", "block_tag2", "100,100"),
             {"link block_tag0.1 -> block_tag1.1", "event block_tag2.1 -> block_tag1.1", "fill blk scsm0"}}),
       {}, "genr_to_workspace: decimation factor 2 not supported, set to 1"},
      {"to workspace, decimation 1.0 is not 1", Genr_scicos_to_workspace::genr, workspace_block("-1", "1.0"), 0,
       {"blk = TOWS_c", "blk: nz=e:inf varnam=e:simout herit=1"}, {},
       "genr_to_workspace: decimation factor 1.0 not supported, set to 1"},
  };
  // err accumulates across translations, so it is cleared before each row.
  for (const translation_case& c : cases) {
    SCOPED_TRACE(c.label);
    err.clear();
    EXPECT_EQ(run(c.genr, c.block, c.tag_counter), c.expected);
    // Both checks must hold: the framed warnings match exactly, and then the bare-warning rule
    // applies.
    EXPECT_EQ(warnings(err), c.framed);
    if (c.bare.empty())
      EXPECT_EQ(err.find("quillon warning:\n  genr"), std::string::npos) << err;
    else
      EXPECT_NE(err.find(bare(c.bare)), std::string::npos) << err;
  }
}

// Without SampleTime and with decimation 2, both warnings are raised, and the sample-time one must
// come first in err.
TEST_F(SampledBlocks, TheDecimationWarningFollowsTheSampleTimeWarning) {
  info_builder b("W", regular(block_type::ToWorkspace));
  b.arg("VariableName", dstring("v")).arg("MaxDataPoints", dstring("10")).arg("Decimation", dstring("2"));
  run(Genr_scicos_to_workspace::genr, b);
  const std::size_t sample_time = err.find("Neither SampleTime");
  const std::size_t decimation = err.find(bare("genr_to_workspace: decimation factor 2 not supported, set to 1"));
  ASSERT_NE(sample_time, std::string::npos) << err;
  ASSERT_NE(decimation, std::string::npos) << err;
  EXPECT_LT(sample_time, decimation);
}

// A missing argument must fail with the exact error text before any tag is drawn or any warning is
// printed.
TEST_F(SampledBlocks, AMissingArgumentStopsBeforeAnythingIsBuilt) {
  struct missing_case {
    translator genr;
    info_builder block;
    std::string identity;
    std::string missing;
  };
  // Each row leaves out the argument the translator looks up first. The random block lacks both
  // Minimum and Maximum but must name Maximum, so Maximum is read first; ToWorkspace likewise
  // names MaxDataPoints before Decimation.
  const std::vector<missing_case> cases{
      {Genr_scicos_uniform_random_number::genr,
       info_builder("R", regular(block_type::UniformRandomNumber))
           .arg("SampleTime", dstring("-1")).arg("Seed", dstring("0")),
       "block R, with type UniformRandomNumber", "Maximum"},
      {Genr_scicos_trigonometry::genr, info_builder("T", regular(block_type::Trigonometry)).arg("SampleTime", dstring("1")),
       "block T, with type Trigonometry", "Operator"},
      {Genr_scicos_to_workspace::genr,
       info_builder("W", regular(block_type::ToWorkspace)).arg("SampleTime", dstring("-1")).arg("VariableName", dstring("v")),
       "block W, with type ToWorkspace", "MaxDataPoints"},
      // The sine reads all six before any decision, the signal generator all five.
      {Genr_scicos_sin::genr,
       info_builder("S", regular(block_type::Sin))
           .arg("SampleTime", dstring("0")).arg("Phase", dstring("0")).arg("Amplitude", dstring("1"))
           .arg("Frequency", dstring("1")).arg("Bias", dstring("1")).arg("SineType", dstring("Time based")),
       "block S, with type Sin", "TimeSource"},
      {Genr_scicos_signal_generator::genr,
       info_builder("G", regular(block_type::SignalGenerator))
           .arg("WaveForm", dstring("sawtooth")).arg("TimeSource", dstring("Use external signal"))
           .arg("Amplitude", dstring("1")).arg("Frequency", dstring("1")),
       "block G, with type SignalGenerator", "Units"},
  };
  for (const missing_case& c : cases) {
    SCOPED_TRACE(c.missing);
    err.clear();
    // error_of captures the failure raised inside run; the message includes the quoted block
    // identity.
    EXPECT_EQ(error_of([&] { run(c.genr, c.block); }),
              "during block translation,\n    \"" + c.identity + "\",\n    block must have argument " + c.missing);
    // run set the counter to 0, so a still-zero counter shows that no tag was taken before the
    // failure.
    EXPECT_EQ(Mdl_translation::genr_translation_table().block_tag_counter, 0);
    // The prefix "Si" matches both the Sin and the Signal generator warnings, so neither may have
    // been printed before the error.
    EXPECT_EQ(err.find("quillon warning:\n  Si"), std::string::npos) << err;
  }
}

// Passing nullptr omits SampleTime. Phase, amplitude and frequency are symbolic so the dump shows
// where each lands: M=a0, F=f0, P=p0.
info_builder sine(const char* sample_time, const char* bias, const char* time_source, const char* sine_type) {
  info_builder b("S", regular(block_type::Sin));
  if (sample_time != nullptr) b.arg("SampleTime", dstring(sample_time));
  b.arg("Phase", dstring("p0"))
      .arg("Amplitude", dstring("a0"))
      .arg("Frequency", dstring("f0"))
      .arg("Bias", dstring(bias))
      .arg("SineType", dstring(sine_type))
      .arg("TimeSource", dstring(time_source));
  return b;
}

const char* const simulation = "Use simulation time";
const char* const external = "Use external signal";

// The clock's event goes to the VirtualCLK0, not to the sine, and the VirtualCLK0 gets no
// parameter line. With counter 0 the tags run from block_tag to block_tag2.
lines sine_super_block(const std::string& period) {
  return join({{"super blk"},
               out_port("block_tag", "100,0"),
               {"blk0 = GENSIN_f", "blk0: M=e:a0 F=e:f0 P=e:p0", "add sin block_tag0 0,1 at 0,0",
                "blk0 = VirtualCLK0", "add virtual_clk0 block_tag1 0,0 at 100,100"},
               clock(period, "block_tag2", "100,200"),
               {"link block_tag0.1 -> block_tag.1", "event block_tag2.1 -> block_tag1.1", "fill blk scsm0"}});
}

// Sample time 0 gives a bare GENSIN_f, a positive or inherited sample time gives the clocked super
// block, and every unsupported setting falls back to the placeholder with one bare warning.
TEST_F(SampledBlocks, EveryRowOfTheSineTable) {
  const std::string frame = "Sin Simulink block translation: \"Frame Based\" type not yet implemented";
  struct sine_case {
    info_builder block;
    lines expected;  // empty: the placeholder
    std::string warning;
  };
  // Bias "0.0" counts as non-zero and "-1e0" as inherited. A frame-based sine type is reported
  // even when the time source is external, so that check comes first.
  const std::vector<sine_case> cases{
      {sine("0", "0", simulation, "Time based"), {"blk = GENSIN_f", "blk: M=e:a0 F=e:f0 P=e:p0"}, ""},
      {sine("0.1", "0", simulation, "Time based"), sine_super_block("0.1"), ""},
      {sine("-1", "0", simulation, "Time based"), sine_super_block("0"), ""},
      {sine("-1e0", "0", simulation, "Time based"), sine_super_block("0"), ""},
      {sine("0", "0.0", simulation, "Time based"), {}, "Sin Simulink block translation: non zero bias not yet supported"},
      {sine("0", "0", simulation, "Sample based"), {}, frame},
      {sine("0", "0", external, "Sample based"), {}, frame},
      {sine("0", "0", external, "Time based"), {},
       "Sin Simulink block translation: \"Use external signal\" option not yet implemented"},
      {sine("0", "0", "Use time", "Sample based"), {},
       "Sin Simulink block translation: time source Use time or sine type Sample based not yet implemented"},
  };
  for (const sine_case& c : cases) {
    SCOPED_TRACE(c.warning);
    err.clear();
    const lines got = run(Genr_scicos_sin::genr, c.block);
    // An empty expectation stands for the placeholder's own dump for the same block.
    EXPECT_EQ(got, c.expected.empty() ? placeholder(c.block) : c.expected);
    // err must equal the single bare warning exactly, so any extra output fails the row.
    EXPECT_EQ(err, c.warning.empty() ? "" : bare(c.warning));
  }
  err.clear();
  // A sine without a sample time still gets the clocked super block with period 0, plus exactly
  // one framed warning.
  EXPECT_EQ(run(Genr_scicos_sin::genr, sine(nullptr, "0", simulation, "Time based")), sine_super_block("0"));
  EXPECT_EQ(warnings(err).size(), 1u);
}

info_builder generator(const char* wave, const char* time_source, const char* units) {
  return std::move(info_builder("G", regular(block_type::SignalGenerator))
                       .arg("WaveForm", dstring(wave))
                       .arg("TimeSource", dstring(time_source))
                       .arg("Amplitude", dstring("A"))
                       .arg("Frequency", dstring("f0"))
                       .arg("Units", dstring(units)));
}

TEST_F(SampledBlocks, SignalGeneratorWaves) {
  // With Hertz units the frequency is wrapped as 2 * pi * (f0); with rad/sec it passes unchanged.
  // The phase is the integer 0.
  EXPECT_EQ(run(Genr_scicos_signal_generator::genr, generator("sine", simulation, "Hertz")),
            (lines{"blk = GENSIN_f", "blk: M=e:A F=e:2 * pi * (f0) P=0"}));
  EXPECT_EQ(run(Genr_scicos_signal_generator::genr, generator("sine", simulation, "rad/sec")),
            (lines{"blk = GENSIN_f", "blk: M=e:A F=e:f0 P=0"}));
  // A square wave runs between -abs(A) and abs(A), and rule is 1 for A >= 0 and 2 for A < 0.
  EXPECT_EQ(run(Genr_scicos_signal_generator::genr, generator("square", simulation, "Hertz")),
            (lines{"blk = GEN_SQR", "blk: Amin=e:-abs(A) Amax=e:abs(A) rule=e:(A >= 0) + 2 * (A < 0) F=e:2 * pi * (f0)"}));
  // None of the three supported waves may warn.
  EXPECT_EQ(err, "");

  const info_builder sawtooth = generator("sawtooth", simulation, "Hertz");
  EXPECT_EQ(run(Genr_scicos_signal_generator::genr, sawtooth), placeholder(sawtooth));
  // The expected text contains a newline right after the colon.
  EXPECT_EQ(err, bare("Signal generator Simulink block translation: \nWaveform sawtooth not yet implemented"));
  err.clear();
  const info_builder external_sawtooth = generator("sawtooth", external, "Hertz");
  // A sawtooth with an external time source reports the time source rather than the waveform, so
  // the time source is checked first. Counter 2 confirms that the placeholder match does not
  // depend on the counter.
  EXPECT_EQ(run(Genr_scicos_signal_generator::genr, external_sawtooth, 2), placeholder(external_sawtooth, 2));
  EXPECT_EQ(err, bare("Signal generator Simulink block translation: \nTime source Use external signal not yet implemented"));
}

TEST_F(SampledBlocks, WarningsOffLeaveTheCode) {
  // With warnings off the code is unchanged and falls back to the placeholder, but nothing at all
  // may reach err.
  Configuration::set_no_warnings();
  const info_builder b = sine("0", "0.0", simulation, "Time based");
  EXPECT_EQ(run(Genr_scicos_sin::genr, b), placeholder(b));
  run(Genr_scicos_to_workspace::genr, workspace_block("-1", "2"));
  EXPECT_EQ(err, "");
}

TEST_F(SampledBlocks, RegisteredUnderTheirBlockTypesInModuleOrder) {
  std::vector<std::string> keys;
  // Only entries keyed by a regular block type are collected; other key kinds are skipped.
  for (const auto& queued : Genr_block::get_initializers(0)) {
    if (const auto* r = std::get_if<BE::Explicit_block_regular_type>(&queued.first))
      keys.push_back(Mdl_block_types_tables::string_of_block_type(r->block_type));
  }
  // The list holds the last queued first.
  const std::vector<std::string> mine{"UniformRandomNumber", "Trigonometry", "ToWorkspace", "Sin", "SignalGenerator"};
  std::vector<std::string> found;
  for (const std::string& k : keys)
    if (std::find(mine.begin(), mine.end(), k) != mine.end()) found.push_back(k);
  // Filtering keeps the five scicos types in their list order; the full key list is printed on
  // failure.
  EXPECT_EQ(found, mine) << ::testing::PrintToString(keys);
  // get_F yields the same frequency text as the Hertz sine output, "2 * pi * (f0)".
  EXPECT_EQ(Genr_scicos_signal_generator::get_F("Hertz", "f0"), "2 * pi * (f0)");
}

}  // namespace
}  // namespace quillon::test::b
