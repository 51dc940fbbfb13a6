// The kbr clock-driven sources: random and noise sources, sine and signal generators, repeating
// sequences, initial condition, pulse generator, digital clock, function-call generator and From
// Workspace.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "kbr_runner.hpp"

namespace quillon::test::kbr_sources {
namespace {

using B = Mdl_block_types::block_type;

// Builds a block info whose type is a library reference made from a type name and a library path;
// the path keeps "\n" where the block name breaks, and RepeatingTableHasNoClock shows that a blank
// in place of that line feed is a different key with no translator.
info_builder library(const char* name, const char* type, const char* path) {
  return info_builder(name, Genr_utils::simulink_block_reference_type(type, path));
}

// Returns the three expected dump lines for a SampleClock: its parameters with the period text,
// which already carries its "expr" or "float" prefix, and offset 0, then the "add" line at
// (column,row) with no data ports. For example clock("expr 0.1", "block_tag1", 0, 1) yields
// "frequ=expr 0.1 offset=int 0" and "add sample_clock block_tag1 (0,1) 0/0".
lines clock(const std::string& frequ, const std::string& tag, int column, int row) {
  return {"block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=" + frequ + " offset=int 0",
          "add sample_clock " + tag + " (" + std::to_string(column) + "," + std::to_string(row) + ") 0/0"};
}
// Concatenates groups of expected lines in the order given, so an expected dump is written as
// helper output (out_port, clock, expression) and literal groups in the order the translator emits
// them.
lines join(std::initializer_list<lines> parts) {
  lines all;
  for (const lines& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
// Expected text in err for a warning that carries no block identity: a header line, then the text
// indented by two spaces, ending in a line feed.
std::string bare(const std::string& text) { return "quillon warning:\n  " + text + "\n"; }
// Expected entry of warnings(err) for a block-specific warning: the quoted identity, a comma, then
// a line feed and four spaces before the text.
std::string identity_warning(const std::string& identity, const std::string& text) {
  return "\"" + identity + "\",\n    " + text;
}
// Warning expected when a block has none of the three sample-time argument names; its "\n    "
// matches how the message is wrapped.
const std::string no_sample_time =
    "Neither SampleTime, nor tsamp, nor sample_time was found\n    in the block arguments, using default "
    "(\"Inherit\" mode)";
// Prefix of every "block must have argument" error returned by error_of; the quoted block identity
// and the message follow it.
const std::string missing = "during block translation,\n    ";

// Adds nothing to KbrTest; it only groups the source tests under one fixture name.
class KbrSources : public KbrTest {};

// ---- Random number sources ----

info_builder normal(const char* sample_time) {
  // SampleTime is attached only when a text is passed, so nullptr exercises the
  // default-sample-time path; Mean, Variance and Seed are left to callers so the reading-order
  // test can omit them one at a time.
  info_builder b("R", regular(B::RandomNumber));
  if (sample_time != nullptr) b.arg("SampleTime", dstring(sample_time));
  return b;
}

TEST_F(KbrSources, NormalSourceIsAlwaysAClockedSuperBlock) {
  const lines rand_lines{"block blk0 system/SignalGenerators/Random",
                         "params blk0: distribution=string Normal A=expr 0 B=expr sqrt(2) seed=expr 5",
                         "add rand block_tag0 (0,0) 0/1"};
  // Expected super block for one sample-time text: out port tag block_tag, random block
  // block_tag0, clock block_tag1; the data link goes from the random block to the out port and the
  // clock's event drives the random block. Variance 2 appears as B=sqrt(2), the standard
  // deviation, and Mean 0 as A.
  const auto expected = [&](const std::string& frequ) {
    return join({{"super blk", "diagram scsm0"},
                 out_port("out", "block_tag", 1, 0),
                 rand_lines,
                 clock(frequ, "block_tag1", 0, 1),
                 {"link block_tag0:1 block_tag:1", "event block_tag1:1 block_tag0:1", "fill blk scsm0"}});
  };
  // No clock ever gets the period -1, however it is written; other texts stay as written.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"-1", "expr 0"}, {"-1.0", "expr 0"}, {" -1 ", "expr 0"}, {"0.1", "expr 0.1"}, {"Ts", "expr Ts"}};
  // Each case resets the tag counter so the dump's tags start again at block_tag and match the
  // fixed tags in expected; the streamed c.first names the failing case.
  for (const auto& c : cases) {
    set_tag_counter(0);
    EXPECT_EQ(dump(normal(c.first).arg("Mean", dstring("0")).arg("Variance", dstring("2")).arg("Seed", dstring("5"))),
              expected(c.second))
        << c.first;
  }
  // No case warns, because SampleTime is given in every one.
  EXPECT_EQ(err, "");
}

TEST_F(KbrSources, NormalSourceReadingOrder) {
  // Variance is read before any block; then Mean before Seed, with the parameters.
  EXPECT_EQ(error_of([&] { run(normal("-1")); }),
            missing + "\"block R, with type RandomNumber\",\n    block must have argument Variance");
  set_tag_counter(0);
  EXPECT_EQ(error_of([&] { run(normal("-1").arg("Variance", dstring("2"))); }),
            missing + "\"block R, with type RandomNumber\",\n    block must have argument Mean");
  set_tag_counter(0);
  EXPECT_EQ(error_of([&] { run(normal("-1").arg("Variance", dstring("2")).arg("Mean", dstring("0"))); }),
            missing + "\"block R, with type RandomNumber\",\n    block must have argument Seed");
  // Without a sample time: the warning, then a clock at 0.
  err.clear();
  set_tag_counter(0);
  // Index 9 is the clock's parameter line: 2 header lines, 3 from out_port, 3 for the random block
  // (5 to 7), then the clock's block line at 8 and its parameters at 9.
  const lines d =
      dump(normal(nullptr).arg("Mean", dstring("0")).arg("Variance", dstring("2")).arg("Seed", dstring("5")));
  // The default "Inherit" mode gives the clock period 0, the same as an explicit -1.
  EXPECT_EQ(d[9], "params blk0: frequ=expr 0 offset=int 0");
  // Exactly one warning is recorded, and it carries the block identity.
  EXPECT_EQ(warnings(err), (lines{identity_warning("block R, with type RandomNumber", no_sample_time)}));
}

TEST_F(KbrSources, UniformSource) {
  // With Minimum -1 and Maximum 1 the expected B is "(1) - (-1)", the range width 2 written as
  // text, so the uniform source spans A to A+B, that is -1 to 1.
  info_builder b("U", regular(B::UniformRandomNumber));
  b.arg("SampleTime", dstring("0.1"))
      .arg("Minimum", dstring("-1"))
      .arg("Maximum", dstring("1"))
      .arg("Seed", dstring("3"));
  // Dumped once and reused for both the full comparison and the scan for input ports below.
  const lines d = dump(b);
  EXPECT_EQ(d, join({{"super blk", "diagram scsm0"},
                     out_port("out", "block_tag", 1, 0),
                     {"block blk0 system/SignalGenerators/Random",
                      "params blk0: distribution=string Uniform A=expr -1 B=expr (1) - (-1) seed=expr 3",
                      "add rand block_tag0 (0,0) 0/1"},
                     clock("expr 0.1", "block_tag1", 0, 1),
                     {"link block_tag0:1 block_tag:1", "event block_tag1:1 block_tag0:1", "fill blk scsm0"}}));
  // No input port and no single block.
  for (const auto& l : d) EXPECT_EQ(l.find("system/Ports/Input"), std::string::npos);
  // Maximum, then Minimum, before any block.
  info_builder m("U", regular(B::UniformRandomNumber));
  // m has no arguments at all, yet the first failure names Maximum, so Maximum is read before
  // anything else.
  EXPECT_EQ(error_of([&] { run(m); }),
            missing + "\"block U, with type UniformRandomNumber\",\n    block must have argument Maximum");
  // Adding only Maximum moves the failure to Minimum, the next argument read.
  m.arg("Maximum", dstring("1"));
  EXPECT_EQ(error_of([&] { run(m); }),
            missing + "\"block U, with type UniformRandomNumber\",\n    block must have argument Minimum");
}

// ---- Band-limited white noise ----

info_builder noise() { return library("N", "Band-Limited White Noise.", "simulink/Sources/Band-Limited\nWhite Noise"); }

TEST_F(KbrSources, NoiseSource) {
  // Ts 0.1 and Cov 0.01 give B = sqrt(0.01) ./ sqrt(0.1), about 0.1 / 0.316, so the standard
  // deviation is near 0.316; A is the integer 0, a zero mean.
  auto b = noise().arg("Ts", dstring("0.1")).arg("Cov", dstring("0.01")).arg("seed", dstring("7"));
  EXPECT_EQ(dump(b), join({{"super blk", "diagram scsm0"},
                           out_port("out", "block_tag", 1, 0),
                           {"block blk0 system/SignalGenerators/Random",
                            "params blk0: distribution=string Normal A=int 0 B=expr sqrt (0.01) ./ sqrt (0.1) "
                            "seed=expr 7",
                            "add rand block_tag0 (0,0) 0/1"},
                           clock("expr 0.1", "block_tag1", 0, 1),
                           {"link block_tag0:1 block_tag:1", "event block_tag1:1 block_tag0:1", "fill blk scsm0"}}));
  // Ts -1: "B" keeps it as written, the clock runs at 0.
  set_tag_counter(0);
  // Cov given as the identifier c and seed as the vector text "[1 2]" are copied into the
  // parameters as expression text; d[6] is the random block's parameters and d[9] the clock's,
  // with the same layout as the normal source.
  const lines d = dump(noise().arg("Ts", dstring("-1")).arg("Cov", dident("c")).arg("seed", dstring("[1 2]")));
  EXPECT_EQ(d[6], "params blk0: distribution=string Normal A=int 0 B=expr sqrt (c) ./ sqrt (-1) seed=expr [1 2]");
  EXPECT_EQ(d[9], "params blk0: frequ=expr 0 offset=int 0");
}

TEST_F(KbrSources, NoiseSourceReadsTsCovSeedInOrderAndNeedsTheFullStop) {
  // The identity includes both the type name and the library path, with the path's line feed shown
  // escaped as "\\n".
  const std::string who =
      "\"block N, with type Band-Limited White Noise., simulink/Sources/Band-Limited\\nWhite Noise\",\n    ";
  auto b = noise();
  // The empty block fails on Ts, then each added argument moves the failure to the next: Cov, then
  // seed.
  EXPECT_EQ(error_of([&] { run(b); }), missing + who + "block must have argument Ts");
  b.arg("Ts", dstring("0.1"));
  EXPECT_EQ(error_of([&] { run(b); }), missing + who + "block must have argument Cov");
  b.arg("Cov", dstring("1"));
  EXPECT_EQ(error_of([&] { run(b); }), missing + who + "block must have argument seed");
  // The same lookup without the trailing full stop in the type name throws Not_found, so the
  // registered key for the noise source must include that full stop.
  EXPECT_THROW(Genr_block::find_translator(Genr_utils::simulink_block_reference_type(
                   "Band-Limited White Noise", "simulink/Sources/Band-Limited\nWhite Noise")),
               Not_found);
}

// ---- Sine wave ----

info_builder sine(const char* sample_time, const char* time_source, const char* sine_type) {
  // Every argument the sine reads is present; Phase is the identifier p, which appears unchanged
  // as P=expr p in the output.
  info_builder b("S", regular(B::Sin));
  b.arg("SampleTime", dstring(sample_time)).arg("TimeSource", dstring(time_source)).arg("SineType", dstring(sine_type));
  b.arg("Amplitude", dstring("2")).arg("Frequency", dstring("3")).arg("Phase", dstring("p")).arg("Bias", dstring("1"));
  return b;
}

TEST_F(KbrSources, SineOnSimulationTime) {
  // Sample time "0" gives a single sine block with externalActivation 0 and no super block or
  // clock.
  EXPECT_EQ(dump(sine("0", "Use simulation time", "Time based")),
            (lines{"block blk system/SignalGenerators/SineWaveGenerator",
                   "params blk: M=expr 2 F=expr 3 P=expr p offs=expr 1 externalActivation=int 0"}));
  // Any other sample time gives a super block whose sine has externalActivation 1 and is driven by
  // a clock at the given period.
  const auto sampled = [&](const std::string& frequ) {
    return join({{"super blk", "diagram scsm0"},
                 out_port("out", "block_tag", 1, 0),
                 {"block blk0 system/SignalGenerators/SineWaveGenerator",
                  "params blk0: M=expr 2 F=expr 3 P=expr p offs=expr 1 externalActivation=int 1",
                  "add sin block_tag0 (0,0) 0/1"},
                 clock(frequ, "block_tag1", 0, 1),
                 {"link block_tag0:1 block_tag:1", "event block_tag1:1 block_tag0:1", "fill blk scsm0"}});
  };
  set_tag_counter(0);
  EXPECT_EQ(dump(sine("0.01", "Use simulation time", "Time based")), sampled("expr 0.01"));
  // Inherited: still the super block, its clock at 0.
  set_tag_counter(0);
  // Even "-1" produces the clocked super block; only the clock period becomes 0.
  EXPECT_EQ(dump(sine("-1", "Use simulation time", "Time based")), sampled("expr 0"));
  EXPECT_EQ(err, "");
}

TEST_F(KbrSources, SineCasesWithoutTranslation) {
  // The first two rows expect this message even though their sine type is "Sample based".
  const std::string frame = "Sin Simulink block translation: ``Frame Based'' type not yet implemented";
  struct row {
    const char* time_source;
    const char* sine_type;
    std::string warning;
  };
  // Each row is a selector combination that is not translated: it writes a warning and a
  // placeholder block with icon 'Sin?'. "Use Simulation Time" with a capital S is in this list, so
  // the time-source text is matched case-sensitively.
  const std::vector<row> rows{
      {"Use simulation time", "Sample based", frame},
      {"Use external signal", "Sample based", frame},
      {"Use external signal", "Time based",
       "Sin Simulink block translation: ``Use external signal'' option not yet implemented"},
      {"Use simulation time", "Frame",
       "Sin Simulink block translation: time source ``Use simulation time'' or sine "
       "type ``Frame'' not yet implemented"},
      {"Use Simulation Time", "Time based",
       "Sin Simulink block translation: time source ``Use Simulation Time'' or "
       "sine type ``Time based'' not yet implemented"},
  };
  for (const row& r : rows) {
    // err is cleared for each row so bare(r.warning) is compared against that row's warning only.
    err.clear();
    set_tag_counter(0);
    const lines d = dump(sine("0", r.time_source, r.sine_type));
    EXPECT_EQ(err, bare(r.warning)) << r.time_source << " / " << r.sine_type;
    // The icon line is searched for rather than indexed, since the test does not fix its position
    // in the dump.
    EXPECT_NE(std::find(d.begin(), d.end(), "icon blk 'Sin?'"), d.end());
  }
  // Quiet with warnings off, the same code.
  Configuration::set_no_warnings();
  err.clear();
  set_tag_counter(0);
  // With warnings off, the same placeholder is produced and err stays empty.
  const lines quiet = dump(sine("0", "Use external signal", "Time based"));
  EXPECT_NE(std::find(quiet.begin(), quiet.end(), "icon blk 'Sin?'"), quiet.end());
  EXPECT_EQ(err, "");
}

TEST_F(KbrSources, SineReadsSineTypeBeforeTimeSource) {
  info_builder b("S", regular(B::Sin));
  b.arg("SampleTime", dstring("0"));
  // With only SampleTime given, the failure names SineType, so SineType is read before TimeSource.
  EXPECT_EQ(error_of([&] { run(b); }), missing + "\"block S, with type Sin\",\n    block must have argument SineType");
  b.arg("SineType", dstring("Time based"));
  EXPECT_EQ(error_of([&] { run(b); }),
            missing + "\"block S, with type Sin\",\n    block must have argument TimeSource");
  // The sine's own arguments only on the translated path, "M" (Amplitude) evaluated last.
  b.arg("TimeSource", dstring("Use simulation time"));
  EXPECT_EQ(error_of([&] { run(b); }), missing + "\"block S, with type Sin\",\n    block must have argument Frequency");
  set_tag_counter(0);
  b.arg("Frequency", dstring("1")).arg("Phase", dstring("0")).arg("Bias", dstring("0"));
  EXPECT_EQ(error_of([&] { run(b); }), missing + "\"block S, with type Sin\",\n    block must have argument Amplitude");
}

// ---- Signal generator ----

info_builder signal(const char* wave, const char* units, const char* amplitude = "3", const char* frequency = "50") {
  // Amplitude 3 and frequency 50 are the defaults; the wave names matched below are lower-case.
  info_builder b("G", regular(B::SignalGenerator));
  b.arg("WaveForm", dstring(wave)).arg("TimeSource", dstring("Use simulation time"));
  b.arg("Amplitude", dstring(amplitude)).arg("Frequency", dstring(frequency)).arg("Units", dstring(units));
  return b;
}

TEST_F(KbrSources, SignalGeneratorWaveForms) {
  struct row {
    const char* wave;
    const char* units;
    const char* amplitude;
    const char* frequency;
    lines expected;
  };
  // Each row maps a wave and its units to a single block. In Hertz, a sine gets F = 2 * pi * (f),
  // and a square or sawtooth gets period 1 / (f); in rad/sec, F is f as written and the period is
  // 2 * pi / (w). Square levels are -(A) and A at 50% duty, so amplitude 3 at 2 Hz gives -3 and 3
  // with period 0.5. A sawtooth falls from A to -(A). A random wave is uniform from -abs(k) over a
  // width of 2 * abs(k) with seed 0, whatever the units.
  const std::vector<row> rows{
      {"sine",
       "Hertz",
       "3",
       "50",
       {"block blk system/SignalGenerators/SineWaveGenerator",
        "params blk: M=expr 3 F=expr 2 * pi * (50) P=float 0. offs=float 0."}},
      {"sine",
       "rad/sec",
       "3",
       "50",
       {"block blk system/SignalGenerators/SineWaveGenerator",
        "params blk: M=expr 3 F=expr 50 P=float 0. offs=float 0."}},
      {"square",
       "Hertz",
       "3",
       "2",
       {"block blk system/SignalGenerators/SquareWaveGenerator",
        "params blk: FV=expr -(3) SV=expr 3 period=expr 1 / (2) dutyCycle=float 50. offset=float 0. "
        "datatype=string inherit"}},
      {"square",
       "rad/sec",
       "3",
       "w",
       {"block blk system/SignalGenerators/SquareWaveGenerator",
        "params blk: FV=expr -(3) SV=expr 3 period=expr 2 * pi / (w) dutyCycle=float 50. offset=float 0. "
        "datatype=string inherit"}},
      {"sawtooth",
       "rad/sec",
       "3",
       "w",
       {"block blk system/SignalGenerators/Sawtooth",
        "params blk: period=expr 2 * pi / (w) down=expr 3 up=expr -(3) tinit=float 0."}},
      {"sawtooth",
       "Hertz",
       "3",
       "2",
       {"block blk system/SignalGenerators/Sawtooth",
        "params blk: period=expr 1 / (2) down=expr 3 up=expr -(3) tinit=float 0."}},
      {"random",
       "Hertz",
       "k",
       "2",
       {"block blk system/SignalGenerators/Random",
        "params blk: distribution=string Uniform A=expr -abs(k) B=expr 2 * abs(k) seed=int 0"}},
      {"random",
       "rad/sec",
       "k",
       "2",
       {"block blk system/SignalGenerators/Random",
        "params blk: distribution=string Uniform A=expr -abs(k) B=expr 2 * abs(k) seed=int 0"}},
  };
  // Every row yields a single block tagged only "blk", with no super block, so no tag reset is
  // needed between rows.
  for (const row& r : rows) EXPECT_EQ(dump(signal(r.wave, r.units, r.amplitude, r.frequency)), r.expected) << r.wave;
  EXPECT_EQ(err, "");
}

TEST_F(KbrSources, SignalGeneratorFallsBackWithAWarning) {
  // "Sine" with a capital letter is not one of the matched wave names; it gives a warning and a
  // placeholder with icon 'SignalGenerator?'.
  const lines d = dump(signal("Sine", "Hertz"));
  EXPECT_EQ(err, bare("Signal generator Simulink block translation: Waveform ``Sine'' not yet implemented"));
  EXPECT_NE(std::find(d.begin(), d.end(), "icon blk 'SignalGenerator?'"), d.end());
  err.clear();
  auto b = signal("sine", "Hertz");
  // A lower-case sine that is otherwise valid still falls back when the time source is an external
  // signal.
  b.arg("TimeSource", dstring("Use external signal"));
  // The dump is discarded; only the warning text is checked.
  dump(b);
  EXPECT_EQ(err, bare("Signal generator Simulink block translation: Time source ``Use external signal'' not yet "
                      "implemented"));
}

TEST_F(KbrSources, SignalGeneratorReadsAllFiveTexts) {
  // A random wave does not use Units and still needs it.
  info_builder b("G", regular(B::SignalGenerator));
  b.arg("WaveForm", dstring("random")).arg("TimeSource", dstring("Use simulation time"));
  b.arg("Amplitude", dstring("1")).arg("Frequency", dstring("1"));
  // Units is the only argument missing here, so the failure names it even for a random wave.
  EXPECT_EQ(error_of([&] { run(b); }),
            missing + "\"block G, with type SignalGenerator\",\n    block must have argument Units");
}

// ---- Repeating sequences ----

info_builder table() { return library("T", "Repeating table", "simulink/Sources/Repeating\nSequence"); }
info_builder interpolated(const char* lookup) {
  // SampleTime -1 and data type double are fixed; only the lookup method varies across callers,
  // and the time and output vectors are short literal texts.
  auto b = library("I", "Repeating Sequence Interpolated", "simulink/Sources/Repeating\nSequence\nInterpolated");
  b.arg("SampleTime", dstring("-1")).arg("OutDataTypeStr", dstring("double")).arg("LookUpMeth", dstring(lookup));
  b.arg("TimeValues", dstring("[0 1]")).arg("OutValues", dstring("[2 3]"));
  return b;
}

TEST_F(KbrSources, RepeatingTableHasNoClock) {
  // The repeating table becomes a SignalGenerator with externalActivation 0, linear interpolation
  // and Repeat on both sides, with rep_seq_t as xx and rep_seq_y as yy; there is no clock and no
  // event link.
  EXPECT_EQ(dump(table().arg("rep_seq_t", dstring("[0 2]")).arg("rep_seq_y", dstring("[0 2]"))),
            join({{"super blk", "diagram scsm0"},
                  out_port("out", "block_tag", 1, 0),
                  {"block blk0 system/SignalGenerators/SignalGenerator",
                   "params blk0: xx=expr [0 2] yy=expr [0 2] typ=string double outevent=int 0 "
                   "externalActivation=int 0 Method=string Linear Leftside=string Repeat Rightside=string Repeat",
                   "add curv_c block_tag0 (0,0) 0/1", "link block_tag0:1 block_tag:1", "fill blk scsm0"}}));
  // A blank for the line feed is another key.
  EXPECT_THROW(Genr_block::find_translator(
                   Genr_utils::simulink_block_reference_type("Repeating table", "simulink/Sources/Repeating Sequence")),
               Not_found);
}

TEST_F(KbrSources, InterpolatedSequenceListsTheClockBeforeTheGenerator) {
  // Unlike the table, the interpolated sequence is clocked: the clock's lines come right after the
  // out port and before the generator, the clock sits at (1,1) with period 0 from SampleTime -1,
  // and the generator has externalActivation 1.
  EXPECT_EQ(dump(interpolated("Interpolation-Extrapolation")),
            join({{"super blk", "diagram scsm0"},
                  out_port("out", "block_tag", 1, 0),
                  clock("expr 0", "block_tag1", 1, 1),
                  {"block blk0 system/SignalGenerators/SignalGenerator",
                   "params blk0: xx=expr [0 1] yy=expr [2 3] typ=string double outevent=int 0 "
                   "externalActivation=int 1 Method=string Linear Leftside=string Repeat Rightside=string Repeat",
                   "add curv_c block_tag0 (0,0) 0/1", "link block_tag0:1 block_tag:1",
                   "event block_tag1:1 block_tag0:1", "fill blk scsm0"}}));
  EXPECT_EQ(err, "");
  set_tag_counter(0);
  auto b = interpolated("Use Input Below");
  b.arg("SampleTime", dstring("0.5"));
  // With the clock listed first, its parameters are at index 6: 2 header lines, 3 out_port lines,
  // the clock's block line at 5 and its parameters at 6.
  EXPECT_EQ(dump(b)[6], "params blk0: frequ=expr 0.5 offset=int 0");
}

TEST_F(KbrSources, InterpolatedSequenceLookupMethods) {
  const std::string below_instead =
      "repeating sequence interpolated block: method is not supported, using input below instead of nearest or above";
  // Lookup method to generator Method: interpolation-extrapolation gives Linear; input below gives
  // ZeroOrder silently; above and nearest also give ZeroOrder, with one shared warning; "Cubic"
  // gives ZeroOrder with its own warning.
  const std::vector<std::tuple<const char*, const char*, std::string>> rows{
      {"Interpolation-Extrapolation", "Linear", ""},
      {"Use Input Above", "ZeroOrder", bare(below_instead)},
      {"Use Input Below", "ZeroOrder", ""},
      {"Use Input Nearest", "ZeroOrder", bare(below_instead)},
      {"Cubic", "ZeroOrder",
       bare("repeating sequence interpolated block: method is Cubic not supported, using input below")},
  };
  for (const auto& [lookup, method, warning] : rows) {
    err.clear();
    set_tag_counter(0);
    const lines d = dump(interpolated(lookup));
    // d[9] is the generator's parameters, after the three clock lines at 5 to 7 and its block line
    // at 8; the trailing space in the search stops "ZeroOrder" from matching a longer word.
    EXPECT_NE(d[9].find("Method=string " + std::string(method) + " "), std::string::npos) << lookup;
    EXPECT_EQ(err, warning) << lookup;
  }
  // Values are read with the parameters; the data type defaults with its warning.
  auto b = library("I", "Repeating Sequence Interpolated", "simulink/Sources/Repeating\nSequence\nInterpolated");
  // OutDataTypeStr and OutValues are missing; the failure names OutValues, and by then one
  // warning, for the defaulted data type, has been recorded.
  b.arg("SampleTime", dstring("-1")).arg("LookUpMeth", dstring("Use Input Below")).arg("TimeValues", dstring("t"));
  err.clear();
  set_tag_counter(0);
  EXPECT_EQ(error_of([&] { run(b); }), missing +
                                           "\"block I, with type Repeating Sequence Interpolated, "
                                           "simulink/Sources/Repeating\\nSequence\\nInterpolated\",\n    "
                                           "block must have argument OutValues");
  EXPECT_EQ(warnings(err).size(), 1u);
}

TEST_F(KbrSources, StairSequenceFeedsItsRegisterBack) {
  auto b = library("Z", "Repeating Sequence Stair", "simulink/Sources/Repeating\nSequence\nStair");
  b.arg("OutValues", dstring("[3 1 4]")).arg("SampleTime", dstring("-1")).arg("OutDataTypeStr", dstring("int8"));
  // The instructions are inspected directly because the stair sequence adds a diagram-context step
  // that the line dump is not compared on.
  const auto code = run(b);
  const auto steps = Concat_list::list_of_clist(code);
  ASSERT_GE(steps.size(), 3u);
  // The third step sets scsm0's context to the script "OutValues=[3 1 4]", so the shift register's
  // parameters can refer to OutValues by name.
  const auto* context = std::get_if<I::Set_diagram_context>(&steps[2]);
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(context->diagram.id, "scsm0");
  EXPECT_EQ(std::get<I::Context_code>(context->context).script.script.text, "OutValues=[3 1 4]");
  // The context step is erased from a copy of the steps, and the rest is rebuilt into a list and
  // compared with plain expected lines.
  std::vector<I::instruction> rest(steps);
  rest.erase(rest.begin() + 2);
  // The shift register holds K = length(OutValues) values, 3 for [3 1 4], starting from
  // OutValues(:)'. Its output goes to a split at (2,0) whose first output feeds the out port and
  // whose second feeds back to the register's input, so the values cycle at each clock event.
  EXPECT_EQ(structure_dump(Concat_list::list(std::move(rest)), {.floats = true, .diagrams = true}),
            join({{"super blk", "diagram scsm0"},
                  out_port("out", "block_tag0", 3, 0),
                  clock("expr 0", "block_tag1", 1, 2),
                  {"block blk0 system/Dynamical/ShiftRegister",
                   "params blk0: K=expr length(OutValues) z0=expr OutValues(:)' type=string int8 "
                   "externalActivation=int 1",
                   "add shift_register block_tag (1,1) 1/1", "block blk0 system/Links/Split",
                   "add split block_tag2 (2,0) 1/3", "link block_tag:1 block_tag2:1", "link block_tag2:1 block_tag0:1",
                   "link block_tag2:2 block_tag:1", "event block_tag1:1 block_tag:1", "fill blk scsm0"}}));
  EXPECT_EQ(err, "");
}

// ---- Initial condition ----

TEST_F(KbrSources, InitialConditionFiveBlocksFourLinks) {
  // The constant C=0 is clocked at period 0 (from -1) and feeds selector input 1, the outer input
  // feeds selector input 2, and the selector output goes to the out port: five blocks with three
  // data links and one event link.
  info_builder b("C", regular(B::InitialCondition));
  b.arg("SampleTime", dstring("-1")).arg("Value", dstring("0"));
  EXPECT_EQ(dump(b), join({{"super blk", "diagram scsm0"},
                           in_port("in", "block_tag", 0, 0),
                           out_port("out", "block_tag0", 3, 0),
                           {"block blk0 system/SignalGenerators/Constant",
                            "params blk0: C=expr 0 typ=string inherit externalActivation=int 1",
                            "add constant block_tag1 (1,1) 0/1", "block blk0 system/Routing/SelectInput",
                            "params blk0: typ=string inherit nin=int 2 externalActivation=int 0",
                            "add selector block_tag2 (2,0) 2/1"},
                           clock("expr 0", "block_tag3", 1, 2),
                           {"link block_tag1:1 block_tag2:1", "link block_tag:1 block_tag2:2",
                            "link block_tag2:1 block_tag0:1", "event block_tag3:1 block_tag1:1", "fill blk scsm0"}}));
  EXPECT_EQ(err, "");
}

TEST_F(KbrSources, InitialConditionValueIsCoerced) {
  info_builder b("C", regular(B::InitialCondition));
  // The Value vector holds integers instead of a string, so each element and then the whole vector
  // is coerced to text, which gives three warnings and C=expr [1, 2].
  b.arg("SampleTime", dstring("0.2")).arg("Value", dvector({dint("1"), dint("2")}));
  const lines d = dump(b);
  // d[9] is the constant's parameters: 2 header lines, 3 for in_port, 3 for out_port, then the
  // constant's block line at 8. d[15] is the clock's parameters, after the selector's three lines
  // at 11 to 13 and the clock's block line at 14.
  EXPECT_EQ(d[9], "params blk0: C=expr [1, 2] typ=string inherit externalActivation=int 1");
  EXPECT_EQ(d[15], "params blk0: frequ=expr 0.2 offset=int 0");
  EXPECT_EQ(warnings(err), (lines{"Implicit coercion of int ``1'' to a string for ident \"Value\"",
                                  "Implicit coercion of int ``2'' to a string for ident \"Value\"",
                                  "Implicit coercion of vector ``[1, 2]'' to a string for ident \"Value\""}));
  info_builder m("C", regular(B::InitialCondition));
  // An empty block fails on Value, not on SampleTime.
  EXPECT_EQ(error_of([&] { run(m); }),
            missing + "\"block C, with type InitialCondition\",\n    block must have argument Value");
}

// ---- Discrete pulse generator ----

info_builder pulse(const char* type, const char* source) {
  // Amplitude 1, width 50 (a percentage of the period when time based), phase delay 0 and period 2
  // are fixed; only the pulse type and time source vary.
  info_builder b("P", regular(B::DiscretePulseGenerator));
  b.arg("PulseType", dstring(type)).arg("TimeSource", dstring(source)).arg("Amplitude", dstring("1"));
  b.arg("PulseWidth", dstring("50")).arg("PhaseDelay", dstring("0")).arg("Period", dstring("2"));
  return b;
}

// Time based: the output is Amplitude while u1 lies in [0, period*width/100 + phase). With period
// 2 and width 50 the bound is (2)*(50)/100+0 = 1, so the output is high for the first half of each
// period.
const std::string time_exx = "exx=string ((u1>=0)&&(u1<(2)*(50)/100+0))*(1)";
// Sample based: the width is used directly as a count, with the phase added: u1 < (50) + (0).
const std::string sample_exx = "exx=string ((u1>=0)&&(u1<(50) + (0)))*(1)";
// Expected lines for the MathExpression that turns the time or count u1 into the pulse: one input,
// zero-crossing on, not externally activated, placed at (column,row) with one input and one
// output.
lines expression(const std::string& exx, const std::string& tag, int column, int row) {
  return {"block blk0 system/MathOperations/MathExpression",
          "params blk0: nin=int 1 work=expr _fenv_ " + exx + " zc=int 1 externalActivation=int 0",
          "add expression " + tag + " (" + std::to_string(column) + "," + std::to_string(row) + ") 1/1"};
}

TEST_F(KbrSources, PulseOnSimulationTimeFromASawtooth) {
  // On simulation time, a sawtooth with period 2 rising from 0 to 2 supplies u1, the time within
  // the current period. It is unclocked, so no sample time is read and no warning appears.
  EXPECT_EQ(dump(pulse("Time based", "Use simulation time")),
            join({{"super blk", "diagram scsm0"},
                  out_port("out", "block_tag", 2, 0),
                  expression(time_exx, "block_tag0", 1, 0),
                  {"block blk0 system/SignalGenerators/Sawtooth",
                   "params blk0: period=expr 2 down=float 0. up=expr 2 tinit=float 0.",
                   "add saw_tooth_name block_tag1 (0,0) 0/1", "link block_tag0:1 block_tag:1",
                   "link block_tag1:1 block_tag0:1", "fill blk scsm0"}}));
  // No sample time is read.
  EXPECT_EQ(err, "");
}

TEST_F(KbrSources, PulseFromSamplesCountsModuloThePeriod) {
  auto b = pulse("Sample based", "Use simulation time");
  b.arg("SampleTime", dstring("0.5"));
  // Sample based: a ModuloCounter with base 2 (the period) and initial state "(0)-1" (the phase
  // delay minus one) is clocked at the sample time and feeds the expression. Here the period
  // appears as float 0.5, not expr.
  EXPECT_EQ(dump(b), join({{"super blk", "diagram scsm0"},
                           out_port("out", "block_tag", 2, 0),
                           expression(sample_exx, "block_tag0", 1, 0),
                           {"block blk0 system/SignalGenerators/ModuloCounter",
                            "params blk0: ini_state=expr (0)-1 base=expr 2 typ=string double",
                            "add modulo_counter block_tag2 (0,0) 0/1"},
                           clock("float 0.5", "block_tag1", 1, 1),
                           {"link block_tag0:1 block_tag:1", "link block_tag2:1 block_tag0:1",
                            "event block_tag1:1 block_tag2:1", "fill blk scsm0"}}));
  // The clock's period: a float when the text reads as one, else an expression; never -1.
  const std::vector<std::pair<const char*, const char*>> cases{
      {"Ts", "frequ=expr Ts"}, {"-1", "frequ=float 0"}, {"-1.0", "frequ=float 0"}};
  for (const auto& c : cases) {
    set_tag_counter(0);
    auto s = pulse("Sample based", "Use simulation time");
    s.arg("SampleTime", dstring(c.first));
    // Index 12 is the clock's parameters: 2 header, 3 out port, 3 expression, 3 modulo counter,
    // then the clock's block line at 11.
    EXPECT_EQ(dump(s)[12], "params blk0: " + std::string(c.second) + " offset=int 0") << c.first;
  }
  set_tag_counter(0);
  err.clear();
  // Without SampleTime, the clock period is float 0 and one identity-tagged warning is recorded.
  EXPECT_EQ(dump(pulse("Sample based", "Use simulation time"))[12], "params blk0: frequ=float 0 offset=int 0");
  EXPECT_EQ(warnings(err), (lines{identity_warning("block P, with type DiscretePulseGenerator", no_sample_time)}));
}

TEST_F(KbrSources, PulseOnAnExternalTime) {
  // With an external time, the input passes through Modulo with a constant 2, the period, then
  // through the expression to the out port; there is no clock. Time-based and sample-based differ
  // only in the expression text.
  const auto expected = [](const std::string& exx) {
    return join(
        {{"super blk", "diagram scsm0"},
         out_port("out", "block_tag", 3, 1),
         expression(exx, "block_tag3", 2, 1),
         in_port("in", "block_tag0", 0, 1),
         {"block blk0 system/MathOperations/Modulo", "params blk0: op=string Modulo externalActivation=int 0",
          "add  modulo block_tag2 (1,1) 2/1", "block blk0 system/SignalGenerators/Constant",
          "params blk0: C=expr 2 typ=string inherit externalActivation=int 0", "add constant block_tag1 (0,0) 0/1",
          "link block_tag3:1 block_tag:1", "link block_tag2:1 block_tag3:1", "link block_tag0:1 block_tag2:1",
          "link block_tag1:1 block_tag2:2", "fill blk scsm0"}});
  };
  EXPECT_EQ(dump(pulse("Time based", "Use external signal")), expected(time_exx));
  set_tag_counter(0);
  EXPECT_EQ(dump(pulse("Sample based", "Use external signal")), expected(sample_exx));
  EXPECT_EQ(err, "");
}

TEST_F(KbrSources, PulseErrors) {
  // A lower-case "time based" is not a known pulse type, and the error names both the pulse type
  // and the time source as given.
  EXPECT_EQ(error_of([&] { run(pulse("time based", "Use simulation time")); }),
            "DiscretePuseGenerator translation: unknown pulse-type 'time based'\nor time-source 'Use simulation time'");
  // Every argument is read before the pulse type is looked at.
  info_builder b("P", regular(B::DiscretePulseGenerator));
  b.arg("PulseType", dstring("other")).arg("TimeSource", dstring("x")).arg("Amplitude", dstring("1"));
  b.arg("PulseWidth", dstring("50"));
  EXPECT_EQ(error_of([&] { run(b); }),
            missing + "\"block P, with type DiscretePulseGenerator\",\n    block must have argument PhaseDelay");
}

// ---- Digital clock ----

TEST_F(KbrSources, DigitalClock) {
  // The Time block is driven by the clock (externalActivation 1), and its output goes to the out
  // port; the clock sits at (1,1).
  const auto expected = [](const std::string& frequ) {
    return join({{"super blk", "diagram scsm0"},
                 out_port("out", "block_tag", 1, 0),
                 {"block blk0 system/SignalGenerators/Time", "params blk0: externalActivation=int 1",
                  "add time_f block_tag0 (0,0) 0/1"},
                 clock(frequ, "block_tag1", 1, 1),
                 {"link block_tag0:1 block_tag:1", "event block_tag1:1 block_tag0:1", "fill blk scsm0"}});
  };
  info_builder b("D", regular(B::DigitalClock));
  b.arg("SampleTime", dstring("0.1"));
  // Run once so the same instructions are both dumped and scanned step by step.
  const auto code = run(b);
  EXPECT_EQ(structure_dump(code, {.floats = true, .diagrams = true}), expected("expr 0.1"));
  // The time block's parameters follow its origin.
  const auto steps = Concat_list::list_of_clist(code);
  // Finds the first step that instantiates the Time block.
  std::size_t time_at = 0;
  while (time_at < steps.size() &&
         !(std::holds_alternative<I::Instantiate_block>(steps[time_at]) &&
           std::get<I::Instantiate_block>(steps[time_at]).block_type.block_type == "system/SignalGenerators/Time"))
    ++time_at;
  // Checked first so the two lookups below stay within the list.
  ASSERT_LT(time_at + 5, steps.size());
  // In the instructions, the Time block's origin is set four steps after its instantiation, and
  // its parameters are set on the step after that.
  EXPECT_TRUE(std::holds_alternative<I::Set_block_origin>(steps[time_at + 4]));
  EXPECT_TRUE(std::holds_alternative<I::Set_block_parameters>(steps[time_at + 5]));
  set_tag_counter(0);
  // With no arguments, the clock period defaults to 0, with one warning.
  EXPECT_EQ(dump(info_builder("D", regular(B::DigitalClock))), expected("expr 0"));
  EXPECT_EQ(warnings(err), (lines{identity_warning("block D, with type DigitalClock", no_sample_time)}));
}

// ---- Function-call generator ----

info_builder fcg(const char* sample_time) {
  // The key includes "&" and two line feeds in the path; SampleTime is always attached and
  // numberOfIterations is left to callers.
  auto b = library("F", "Function-Call Generator", "simulink/Ports &\nSubsystems/Function-Call\nGenerator");
  b.arg("SampleTime", dstring(sample_time));
  return b;
}

TEST_F(KbrSources, FunctionCallGeneratorListsTheClockFirst) {
  // The clock is listed first, at (1,1), then a Constant with empty value C=[] that the clock
  // activates, then the out port at (2,0); the Constant's output feeds the port.
  const auto expected = [](const std::string& frequ) {
    return join(
        {{"super blk", "diagram scsm0"},
         clock(frequ, "block_tag1", 1, 1),
         {"block blk0 system/SignalGenerators/Constant",
          "params blk0: C=expr [] typ=string inherit externalActivation=int 1", "add const block_tag0 (1,0) 1/1"},
         out_port("out", "block_tag", 2, 0),
         {"link block_tag0:1 block_tag:1", "event block_tag1:1 block_tag0:1", "fill blk scsm0"}});
  };
  EXPECT_EQ(dump(fcg("0.1").arg("numberOfIterations", dstring("1"))), expected("expr 0.1"));
  set_tag_counter(0);
  // An integer 1 for numberOfIterations is accepted after a coercion warning, and sample time -1
  // gives period 0 silently.
  EXPECT_EQ(dump(fcg("-1").arg("numberOfIterations", dint("1"))), expected("expr 0"));
  EXPECT_EQ(warnings(err), (lines{"Implicit coercion of int ``1'' to a string for ident \"numberOfIterations\""}));
}

TEST_F(KbrSources, FunctionCallGeneratorOtherCounts) {
  // "1.0" warns just as "2" does, so only a count written as 1 is accepted; others give a warning
  // and a placeholder with icon 'Function-Call Generator?'.
  for (const char* n : {"2", "1.0"}) {
    err.clear();
    set_tag_counter(0);
    const lines d = dump(fcg("0.1").arg("numberOfIterations", dstring(n)));
    EXPECT_EQ(err, bare("Function call generator Simulink block translation:\n" + std::string(n) +
                        " number of iterations required,\nonly 1 iteration is supported yet."));
    EXPECT_NE(std::find(d.begin(), d.end(), "icon blk 'Function-Call Generator?'"), d.end()) << n;
  }
  // Without numberOfIterations, the translation fails instead of defaulting.
  EXPECT_EQ(error_of([&] { run(fcg("0.1")); }), missing +
                                                    "\"block F, with type Function-Call Generator, simulink/Ports "
                                                    "&\\nSubsystems/Function-Call\\nGenerator\",\n    block "
                                                    "must have argument numberOfIterations");
}

// ---- From Workspace ----

info_builder workspace(const char* sample_time) {
  info_builder b("W", regular(B::FromWorkspace));
  // Interpolate true gives Method Linear, "Setting to zero" gives Rightside Zero, and ZeroCross
  // false gives outevent 0.
  b.arg("SampleTime", dstring(sample_time)).arg("VariableName", dstring("simin")).arg("Interpolate", dbool(true));
  b.arg("OutputAfterFinalValue", dstring("Setting to zero")).arg("ZeroCross", dbool(false));
  return b;
}

TEST_F(KbrSources, FromWorkspaceShapes) {
  // The template's %d is replaced with the activation flag by `with`, not by printf formatting.
  const std::string params =
      "varnam=string simin nout=int 1 externalActivation=int %d outevent=int 0 "
      "Method=string Linear Rightside=string Zero";
  const auto with = [&](const char* activation) {
    std::string p = params;
    // Replaces the two characters "%d" with the flag text.
    p.replace(p.find("%d"), 2, activation);
    return p;
  };
  // These sample texts, including "-1" with a leading blank and "0", give a single SignalIn with
  // externalActivation 0 and no super block.
  for (const char* t : {"-1", "-1.0", " -1", "0"})
    EXPECT_EQ(dump(workspace(t)), (lines{"block blk system/SignalImporters/SignalIn", "params blk: " + with("0")}))
        << t;
  // Any other sample time, a number or an identifier, gives a super block whose SignalIn has
  // externalActivation 1 and is driven by a clock at that period.
  const auto sampled = [&](const std::string& frequ) {
    return join({{"super blk", "diagram scsm0"},
                 out_port("out", "block_tag", 1, 0),
                 {"block blk0 system/SignalImporters/SignalIn", "params blk0: " + with("1"),
                  "add from_workspace block_tag0 (0,0) 0/1"},
                 clock(frequ, "block_tag1", 0, 1),
                 {"link block_tag0:1 block_tag:1", "event block_tag1:1 block_tag0:1", "fill blk scsm0"}});
  };
  EXPECT_EQ(dump(workspace("0.1")), sampled("expr 0.1"));
  set_tag_counter(0);
  EXPECT_EQ(dump(workspace("Ts")), sampled("expr Ts"));
  EXPECT_EQ(err, "");
}

TEST_F(KbrSources, FromWorkspaceOutputMethodsAndInterpolation) {
  // OutputAfterFinalValue to Rightside: cyclic repetition to Repeat, extrapolation to
  // Extrapolation, holding to Hold, setting to zero to Zero, and Wrap to Hold with a warning.
  const std::vector<std::pair<const char*, const char*>> rows{{"Cyclic repetition", "Repeat"},
                                                              {"Extrapolation", "Extrapolation"},
                                                              {"Holding final value", "Hold"},
                                                              {"Setting to zero", "Zero"},
                                                              {"Wrap", "Hold"}};
  for (const auto& r : rows) {
    err.clear();
    auto b = workspace("-1");
    // Interpolate given as the text "off" gives Method ZeroOrder.
    b.arg("OutputAfterFinalValue", dstring(r.first)).arg("Interpolate", dstring("off"));
    const lines d = dump(b);
    EXPECT_NE(d[1].find("Method=string ZeroOrder Rightside=string " + std::string(r.second)), std::string::npos)
        << r.first;
    if (std::string(r.first) == "Wrap") {
      // Only the last warning in err is compared, so any earlier output in err does not affect
      // this check.
      EXPECT_EQ(err.substr(err.rfind("quillon warning:")),
                bare("genr_from_workspace: output method Wrap is not supported,holding final value"));
    }
  }
  // Without ZeroCross: its warning and "0".
  err.clear();
  info_builder b("W", regular(B::FromWorkspace));
  b.arg("SampleTime", dstring("-1")).arg("VariableName", dstring("v")).arg("Interpolate", dbool(false));
  b.arg("OutputAfterFinalValue", dstring("Extrapolation"));
  // Without ZeroCross, outevent defaults to 0 and one identity-tagged warning is recorded.
  EXPECT_NE(dump(b)[1].find("outevent=int 0"), std::string::npos);
  EXPECT_EQ(warnings(err), (lines{identity_warning("block W, with type FromWorkspace",
                                                   "ZeroCross was not found in the block arguments,\n"
                                                   "    using default (no zero crossing)")}));
  info_builder m("W", regular(B::FromWorkspace));
  m.arg("SampleTime", dstring("-1")).arg("VariableName", dstring("v"));
  // With only SampleTime and VariableName, the failure names Interpolate.
  EXPECT_EQ(error_of([&] { run(m); }),
            missing + "\"block W, with type FromWorkspace\",\n    block must have argument Interpolate");
}

// ---- Warnings off ----

TEST_F(KbrSources, NoWarningsSameCode) {
  // Builds three dumps that each warn (a defaulted sample time, an unsupported iteration count,
  // the nearest lookup) and joins them; each starts from tag counter 0 so both calls produce
  // comparable tags.
  const auto make = [] {
    set_tag_counter(0);
    lines all = dump(normal(nullptr).arg("Mean", dstring("0")).arg("Variance", dstring("1")).arg("Seed", dstring("1")));
    set_tag_counter(0);
    const lines f = dump(fcg("0.1").arg("numberOfIterations", dstring("3")));
    set_tag_counter(0);
    const lines i = dump(interpolated("Use Input Nearest"));
    return join({all, f, i});
  };
  // Output with warnings on, kept as the reference.
  const lines loud = make();
  EXPECT_NE(err, "");
  Configuration::set_no_warnings();
  err.clear();
  // With warnings off, the same lines are produced and nothing is written to err.
  EXPECT_EQ(make(), loud);
  EXPECT_EQ(err, "");
}

}  // namespace
}  // namespace quillon::test::kbr_sources
