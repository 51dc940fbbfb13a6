// Time of the whole pass road, from "pass dast" through the explicit, split, action and rename passes,
// on generated models of growing size: branched lines, enabled, triggered-and-enabled, if-action and
// atomic sub-systems, each holding an enabled sub-system. Doubling the model should at most double
// the time (compare the time per block of the three sizes).
//
// `pass_road` times each road in a new run of this program, which first reads the model: every road
// starts, as in a translation, on a heap that has never held the passes' trees. `pass_road_warm`
// repeats the road in one process: there a small model's trees stay in the caches from one run to the
// next, which a translation never sees, so its time per block grows with the model until the trees
// no longer fit in them. Run with --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
// and compare the "min" rows.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "basics/path.hpp"
#include "configuration/configuration.hpp"
#include "mdl/action/mdl_to_rename_ast.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast_to_mdl_ast.hpp"

namespace {
using namespace quillon;

std::string block(const std::string& type, const std::string& name, const std::string& extra = "") {
  return "Block {\nBlockType " + type + "\nName \"" + name + "\"\nPosition [10, 10, 40, 60]\n" + extra + "}\n";
}
std::string line(const std::string& src, const std::string& dst, const std::string& port) {
  return "Line {\nSrcBlock \"" + src + "\"\nSrcPort 1\nDstBlock \"" + dst + "\"\nDstPort " + port + "\n}\n";
}
std::string branched(const std::string& src, const std::string& dst1, const std::string& port1, const std::string& dst2) {
  return "Line {\nSrcBlock \"" + src + "\"\nSrcPort 1\nPoints [20, 0]\nBranch {\nDstBlock \"" + dst1 + "\"\nDstPort " +
         port1 + "\n}\nBranch {\nPoints [0, 50]\nDstBlock \"" + dst2 + "\"\nDstPort 1\n}\n}\n";
}
std::string sub_system(const std::string& name, const std::string& ports, const std::string& body,
                       const std::string& extra = "") {
  return "Block {\nBlockType SubSystem\nName \"" + name + "\"\nPorts " + ports + "\nPosition [100, 100, 140, 150]\n" +
         extra + "System {\nName \"" + name + "\"\nLocation [0, 0, 10, 10]\n" + body + "}\n}\n";
}

// `groups` groups of 11 blocks (5 of them in sub-systems, 2 of action) and their lines.
std::string generated_model(int groups) {
  std::string s =
      "Model {\nName \"m\"\nVersion 8.1\nArray {\nType \"Handle\"\nDimension 1\nSimulink.ConfigSet {\n$ObjectID 1\n"
      "Name \"Configuration\"\nArray {\nType \"Handle\"\nDimension 1\nSimulink.SolverCC {\n$ObjectID 2\n"
      "StartTime \"0.0\"\n}\nPropName \"Components\"\n}\n}\nPropName \"ConfigurationSets\"\n}\n"
      "BlockDefaults {\nForegroundColor \"black\"\nBackgroundColor \"white\"\nDropShadow off\nNamePlacement \"normal\"\n"
      "FontName \"Helvetica\"\nFontSize 10\nFontWeight \"normal\"\nFontAngle \"normal\"\nShowName on\nBlockRotation 0\n"
      "BlockMirror off\n}\n"
      "BlockParameterDefaults {\nBlock {\nBlockType Gain\nGain \"1\"\nSaturateOnIntegerOverflow off\n}\n}\n"
      "System {\nName \"m\"\nLocation [0, 0, 10, 10]\n";
  std::string top_lines;
  const std::string io = block("Inport", "In1", "Port \"1\"\n") + block("Outport", "Out1", "Port \"1\"\n");
  for (int g = 0; g < groups; ++g) {
    const std::string n = std::to_string(g);
    const std::string inner = sub_system("n", "[1, 1, 1]", io + block("EnablePort", "E") + line("In1", "Out1", "1"));
    // A system lists its blocks before its lines.
    std::string body = io + inner;
    const std::string lines = line("In1", "n", "1") + line("n", "Out1", "1") + branched("In1", "n", "enable", "Out1");
    std::string ports = "[1, 1]", extra, control;
    switch (g % 4) {
      case 0: ports = "[1, 1, 1]", body += block("EnablePort", "Enable"), control = "enable"; break;
      case 1:
        ports = "[1, 1, 1, 1]", body += block("EnablePort", "Enable") + block("TriggerPort", "Trigger", "TriggerType \"either\"\n");
        control = "trigger";
        break;
      case 2: ports = "[1, 1, 0, 0, 0, 0, 0, 1]", body += block("ActionPort", "Action"), control = "ifaction"; break;
      default: extra = "TreatAsAtomicUnit on\nSystemSampleTime \"0.1\"\n"; break;
    }
    body += lines;
    s += block("Gain", "a" + n) + block("Gain", "b" + n) + block("Gain", "c" + n) + sub_system("s" + n, ports, body, extra);
    top_lines += branched("a" + n, "s" + n, "1", "c" + n);
    if (!control.empty()) top_lines += line("b" + n, "s" + n, control);
    if (g % 4 == 1) top_lines += line("c" + n, "s" + n, "enable");
  }
  return s + top_lines + "}\n}\n";
}

Mdl_ast::simulink_file read_tree(const std::string& text) {
  Mdl_lexer::lexbuf buf(text, "bench.mdl");
  return Mdl_parsing_ast_to_mdl_ast::parsing_simulink_file_to_ast_simulink_file({"bench.mdl", Mdl_parser::mdl_file(buf)});
}

// The test block interface, copied where loading it may write its compiled form.
void use_test_interface() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillon-pass-pipeline-bench";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(here / "../tests/fixtures/lib/quillon_pervasives.mdli", dir / "quillon_pervasives.mdli",
                             std::filesystem::copy_options::overwrite_existing);
  Configuration::set_no_warnings();
  Path::set_search_path(Configuration::get_search_path());
  Path::push(dir.string());
  Configuration::set_source_file("bench.mdl");
  Configuration::init_and_check();
}

constexpr const char* fresh_road_flag = "--fresh-road";

// The machines these run on are shared: the fastest repetition is the one least disturbed.
double fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

void count_blocks(benchmark::State& state, int groups) {
  state.counters["blocks"] = 11.0 * groups;
  state.counters["time_per_block"] =
      benchmark::Counter(11.0 * groups * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate |
                                                                                      benchmark::Counter::kInvert);
}

// Seconds of one road over the generated model of `groups` groups.
double time_road(int groups) {
  const Mdl_ast::simulink_file tree = read_tree(generated_model(groups));
  const auto start = std::chrono::steady_clock::now();
  {
    Mdl_rename_ast::rename_simulink_file renamed = Mdl_to_rename_ast::treat_simulink_ast(tree);
    benchmark::DoNotOptimize(&renamed);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The same, in a new run of this program: a forked child would start on its parent's used heap.
double fresh_road(int groups) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("pipe failed");
  const std::string count = std::to_string(groups);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    dup2(ends[1], STDOUT_FILENO);
    close(ends[0]);
    close(ends[1]);
    execl("/proc/self/exe", "pass_pipeline_bench", fresh_road_flag, count.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ends[1]);
  std::string out;
  char buffer[64];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) throw std::runtime_error("the road failed in its own run");
  return std::stod(out);
}

void pass_road(benchmark::State& state) {
  const int groups = static_cast<int>(state.range(0));
  for (auto _ : state) state.SetIterationTime(fresh_road(groups));
  count_blocks(state, groups);
}
BENCHMARK(pass_road)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime()
    ->ComputeStatistics("min", fastest);

void pass_road_warm(benchmark::State& state) {
  use_test_interface();
  const int groups = static_cast<int>(state.range(0));
  const Mdl_ast::simulink_file tree = read_tree(generated_model(groups));
  for (auto _ : state) {
    Mdl_rename_ast::rename_simulink_file renamed = Mdl_to_rename_ast::treat_simulink_ast(tree);
    benchmark::DoNotOptimize(&renamed);
  }
  count_blocks(state, groups);
}
BENCHMARK(pass_road_warm)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->ComputeStatistics("min", fastest);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == fresh_road_flag) {
    use_test_interface();
    std::printf("%.9f\n", time_road(std::atoi(argv[2])));
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
