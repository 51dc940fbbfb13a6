// Throughput and peak memory of each stage of the .slx road (extraction and part reading, deep
// tree, classification, conversion) and of the whole road, over a generated archive whose block
// diagram is about 20 MB of nested subsystems, blocks, branched lines and a configuration set.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <zip.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "bench_models.hpp"
#include "configuration/configuration.hpp"
#include "slx_file_format/dast/xml_ast_to_xml_deep_ast.hpp"
#include "slx_file_format/explicit/xml_deep_ast_to_xml_explicit_ast.hpp"
#include "slx_file_format/explicit/xml_explicit_ast_to_mdl_ast.hpp"
#include "slx_file_format/parsing/slx_to_mdl_ast.hpp"
#include "slx_file_format/parsing/slx_to_xml_ast.hpp"

namespace {
using namespace quillon;
using bench::peak_resident_bytes;

// Appends one block element at a fixed position; `params` goes in verbatim before the closing tag,
// so it must already be indented, escaped XML ending in a newline.
void add_block(std::string& out, const char* type, const std::string& name, int sid, const std::string& params) {
  out += "        <Block BlockType=\"" + std::string(type) + "\" Name=\"" + name + "\" SID=\"" + std::to_string(sid) +
         "\">\n          <P Name=\"Position\">[110, 30, 140, 60]</P>\n" + params + "        </Block>\n";
}

// Connects output port 1 of the block with SID `src` to input port 1 of the block with SID `dst`;
// line(3, 4) gives "3#out:1" and "4#in:1".
std::string line(int src, int dst) {
  return "        <Line><P Name=\"Src\">" + std::to_string(src) + "#out:1</P><P Name=\"Dst\">" + std::to_string(dst) +
         "#in:1</P></Line>\n";
}

// Subsystems of an inport, ten gains and an outport, chained by lines, the last one branched,
// until the text reaches `bytes`.
std::string generated_blockdiagram(std::size_t bytes) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ModelInformation Version=\"1.0\"><Model>\n"
      "  <ConfigurationSet>\n"
      "    <Array PropName=\"ConfigurationSets\" Type=\"Handle\" Dimension=\"1*1\">\n"
      "      <Object ObjectID=\"1\" ClassName=\"Simulink.ConfigSet\">\n"
      "        <P Name=\"Name\">Configuration</P>\n"
      "        <Array PropName=\"Components\" Type=\"Handle\" Dimension=\"1*1\">\n"
      "          <Object ObjectID=\"2\" ClassName=\"Simulink.SolverCC\">\n"
      "            <P Name=\"StartTime\">0.0</P>\n            <P Name=\"StopTime\">10.0</P>\n"
      "            <P Name=\"RelTol\">1e-3</P>\n            <P Name=\"Solver\">ode45</P>\n"
      "          </Object>\n        </Array>\n      </Object>\n    </Array>\n  </ConfigurationSet>\n"
      "  <SystemDefaults/>\n  <BlockDefaults>\n    <P Name=\"ForegroundColor\">black</P>\n"
      "    <P Name=\"FontSize\">10</P>\n  </BlockDefaults>\n  <AnnotationDefaults/><LineDefaults/>\n"
      "  <BlockParameterDefaults>\n    <Block BlockType=\"Gain\"><P Name=\"Gain\">1</P></Block>\n"
      "    <Block BlockType=\"Inport\"><P Name=\"Port\">1</P></Block>\n"
      "    <Block BlockType=\"Outport\"><P Name=\"Port\">1</P></Block>\n  </BlockParameterDefaults>\n"
      "  <System>\n    <P Name=\"Location\">[0, 0, 900, 700]</P>\n";
  // One counter is shared by all subsystems, so every SID in the document is distinct: each
  // subsystem takes one SID, then its 13 inner blocks take the next 13.
  int sid = 0;
  // The size is checked only before each subsystem, so the text overshoots `bytes` by up to one
  // subsystem plus the closing tags.
  for (int b = 0; out.size() < bytes; ++b) {
    const int s = ++sid;
    out += "    <Block BlockType=\"SubSystem\" Name=\"sub" + std::to_string(b) + "\" SID=\"" + std::to_string(s) +
           "\">\n      <P Name=\"Ports\">[1, 1]</P>\n      <P Name=\"Position\">[15, 20, 45, 50]</P>\n"
           "      <System>\n        <P Name=\"Location\">[0, 0, 500, 400]</P>\n";
    // `first` is the inport's SID. In the first subsystem, the subsystem is 1, the inport 2, the
    // gains 3 to 12, the outport 13 and the terminator 14.
    const int first = sid + 1;
    add_block(out, "Inport", "in", ++sid, "          <P Name=\"Port\">1</P>\n");
    for (int k = 0; k < 10; ++k) {
      add_block(out, "Gain", "g" + std::to_string(k), ++sid,
                "          <P Name=\"Gain\">2.5e-3</P>\n"
                "          <P Name=\"ParamDataTypeStr\">Inherit: Same as input</P>\n"
                "          <P Name=\"MaskDisplay\">disp('x &lt; y')</P>\n");
    }
    add_block(out, "Outport", "out", ++sid, "          <P Name=\"Port\">1</P>\n");
    add_block(out, "Terminator", "t", ++sid, "");
    for (int k = first; k < first + 10; ++k) out += line(k, k + 1);
    // The last gain (first + 10) feeds a line with two branches, to the outport (first + 11) and
    // the terminator (first + 12); with first = 2, these are 12 to 13 and 14.
    out += "        <Line>\n          <P Name=\"Src\">" + std::to_string(first + 10) +
           "#out:1</P>\n          <P Name=\"Points\">[20, 0]</P>\n"
           "          <Branch><P Name=\"Dst\">" +
           std::to_string(first + 11) + "#in:1</P></Branch>\n          <Branch><P Name=\"Points\">[0, 60]</P><P "
           "Name=\"Dst\">" + std::to_string(first + 12) + "#in:1</P></Branch>\n        </Line>\n";
    out += "      </System>\n    </Block>\n";
  }
  return out + "  </System>\n</Model></ModelInformation>\n";
}

// Every libzip or filesystem step in archive construction goes through here, and a failed step
// throws with that step's name.
void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("writing the benchmark archive: ") + what);
}

// The archive, written once with libzip into a fresh temporary directory removed at exit.
struct archive_input {
  std::filesystem::path dir;
  std::string archive;
  // Uncompressed size of both XML parts together, the divisor of every rate and growth figure.
  std::uint64_t xml_bytes = 0;
  // Size of the written archive file, so compressed.
  std::uint64_t archive_bytes = 0;

  archive_input() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillon-slx-bench-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs the writable buffer of `pattern`,
    // which then names the directory.
    check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    dir = pattern;
    archive = (dir / "big.slx").string();
    const std::string diagram = generated_blockdiagram(20'000'000);
    static const std::string config_info = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ConfigSetInfo/>\n";
    xml_bytes = diagram.size() + config_info.size();
    int code = 0;
    zip_t* z = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    check(z != nullptr, "zip_open");
    for (const auto& [name, text] : {std::pair<const char*, const std::string*>{"simulink/blockdiagram.xml", &diagram},
                                     {"simulink/configSetInfo.xml", &config_info}}) {
      zip_source_t* src = zip_source_buffer(z, text->data(), text->size(), 0);
      check(src != nullptr, "zip_source_buffer");
      // When adding fails the source still belongs to the caller and is freed here; on success the
      // archive owns it.
      if (zip_file_add(z, name, src, ZIP_FL_ENC_UTF_8) < 0) {
        zip_source_free(src);
        check(false, "zip_file_add");
      }
    }
    check(zip_close(z) == 0, "zip_close");
    // Measured after zip_close, since libzip writes the file only on close.
    archive_bytes = std::filesystem::file_size(archive);
  }
  ~archive_input() {
    // Errors are swallowed so that removal never throws while the static is destroyed at exit.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

const archive_input& input() {
  // Built on the first call only and destroyed at program exit, which removes the directory.
  static const archive_input in;
  return in;
}

// The stages, each taking what the one before gives.
Slx_to_xml_ast::read_result extracted() { return Slx_to_xml_ast::read_slx_file(input().archive); }
// Each stage calls the previous one afresh, so deep() rereads the archive and classified() reruns
// extraction and the deep tree.
Xml_deep_ast::xml_deep_model deep() { return Xml_ast_to_xml_deep_ast::xml_ast_to_xml_deep_ast(extracted()); }
Xml_explicit_ast::explicit_xml_model classified() {
  return Xml_deep_ast_to_xml_explicit_ast::xml_deep_ast_to_xml_explicit_ast(deep());
}

// Rates are per byte of the XML parts; the peak growth is per byte of those parts as well.
void report(benchmark::State& state, double before) {
  const archive_input& in = input();
  // Bytes count the uncompressed XML per iteration, so the reported rate is XML bytes per second,
  // not archive bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(in.xml_bytes) * state.iterations());
  state.counters["xml_MB"] = static_cast<double>(in.xml_bytes) / 1e6;
  state.counters["archive_MB"] = static_cast<double>(in.archive_bytes) / 1e6;
  state.counters["peak_MB"] = peak_resident_bytes() / 1e6;
  // Growth is the peak rise since `before` over the XML size; a 40 MB rise over 20 MB of XML gives
  // 2.
  state.counters["peak_growth_per_xml_byte"] = (peak_resident_bytes() - before) / static_cast<double>(in.xml_bytes);
}

void extraction_and_parts(benchmark::State& state) {
  // The archive is built before `before` is taken, so the generated 20 MB text does not count
  // toward this benchmark's growth.
  input();
  const double before = peak_resident_bytes();
  for (auto _ : state) {
    Slx_to_xml_ast::read_result r = extracted();
    benchmark::DoNotOptimize(&r);
    state.PauseTiming();
    { const auto gone = std::move(r); }
    state.ResumeTiming();
  }
  report(state, before);
}
// Three fixed iterations, since each one reads the whole 20 MB archive.
BENCHMARK(extraction_and_parts)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each later stage is timed alone: its input is built, and its result freed, with the clock paused.
template <class Input, class Stage>
void timed_stage(benchmark::State& state, Input make_input, Stage stage) {
  input();
  const double before = peak_resident_bytes();
  for (auto _ : state) {
    state.PauseTiming();
    // The previous stages run here, untimed, each iteration producing a fresh input.
    auto from = make_input();
    state.ResumeTiming();
    // The input is moved in, so a stage taking its argument by value may consume it.
    auto result = stage(std::move(from));
    benchmark::DoNotOptimize(&result);
    state.PauseTiming();
    { const auto gone = std::move(result); }
    state.ResumeTiming();
  }
  report(state, before);
}

void deep_tree(benchmark::State& state) {
  timed_stage(state, extracted, [](Slx_to_xml_ast::read_result r) {
    return Xml_ast_to_xml_deep_ast::xml_ast_to_xml_deep_ast(std::move(r));
  });
}
BENCHMARK(deep_tree)->Unit(benchmark::kMillisecond)->Iterations(3);

void classification(benchmark::State& state) {
  timed_stage(state, deep, [](Xml_deep_ast::xml_deep_model m) {
    return Xml_deep_ast_to_xml_explicit_ast::xml_deep_ast_to_xml_explicit_ast(std::move(m));
  });
}
BENCHMARK(classification)->Unit(benchmark::kMillisecond)->Iterations(3);

void conversion(benchmark::State& state) {
  // This stage takes the model by const reference, so the moved argument binds without being
  // consumed and `from` is freed at the end of the iteration.
  timed_stage(state, classified, [](const Xml_explicit_ast::explicit_xml_model& m) {
    return Xml_explicit_ast_to_mdl_ast::explicit_xml_ast_to_mdl_ast(m);
  });
}
BENCHMARK(conversion)->Unit(benchmark::kMillisecond)->Iterations(3);

void whole_road(benchmark::State& state) {
  input();
  const double before = peak_resident_bytes();
  for (auto _ : state) {
    // Extraction through conversion in one call; the result is freed inside the timed loop, unlike
    // the stage benchmarks.
    const Mdl_ast::simulink_file f = Slx_to_mdl_ast::read_slx_file(input().archive);
    benchmark::DoNotOptimize(&f);
  }
  report(state, before);
}
BENCHMARK(whole_road)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Warnings off: one per block parameter would time the terminal rather than the reader.
int main(int argc, char** argv) {
  quillon::Configuration::set_no_warnings();
  benchmark::Initialize(&argc, argv);
  // Arguments the library did not consume are reported, and the run stops with status 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
