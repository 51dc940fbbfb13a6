// Sampled unit delays in one system: `quillon -c` on generated models of 1,000 and 10,000 of
// them, and the whole run with the Nsp script for the larger; time and peak memory should grow
// linearly with the count.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "bench_models.hpp"
#include "basics/path.hpp"
#include "compiler/mdl_compile.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_toolkits.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace {
using namespace quillon;

// A chain of unit delays sampled at 0.1, with the solver component and block defaults the passes
// require.
std::string delay_model(int blocks) {
  std::string s =
      "Model {\nName \"m\"\nVersion 8.1\nArray {\nType \"Handle\"\nDimension 1\nSimulink.ConfigSet {\n$ObjectID 1\n"
      "Name \"Configuration\"\nArray {\nType \"Handle\"\nDimension 1\nSimulink.SolverCC {\n$ObjectID 2\n"
      "StartTime \"0.0\"\nStopTime \"10.0\"\nAbsTol \"auto\"\nMaxStep \"auto\"\nRelTol \"1e-3\"\nSolver \"ode45\"\n}\n"
      "PropName \"Components\"\n}\n}\nPropName \"ConfigurationSets\"\n}\n"
      "BlockDefaults {\nForegroundColor \"black\"\nBackgroundColor \"white\"\nDropShadow off\nNamePlacement \"normal\"\n"
      "FontName \"Helvetica\"\nFontSize 10\nFontWeight \"normal\"\nFontAngle \"normal\"\nShowName on\nBlockRotation 0\n"
      "BlockMirror off\n}\n"
      "BlockParameterDefaults {\nBlock {\nBlockType UnitDelay\nSampleTime \"-1\"\nX0 \"0\"\n}\n}\n"
      "System {\nName \"m\"\nLocation [0, 0, 400, 300]\n";
  for (int b = 0; b < blocks; ++b) {
    const int x = 40 * (b % 100);
    const int y = 40 * (b / 100);
    s += "Block {\nBlockType UnitDelay\nName \"d" + std::to_string(b) + "\"\nPosition [" + std::to_string(x) + ", " +
         std::to_string(y) + ", " + std::to_string(x + 30) + ", " + std::to_string(y + 30) +
         "]\nSampleTime \"0.1\"\nX0 \"0\"\n}\n";
  }
  for (int b = 0; b + 1 < blocks; ++b)
    s += "Line {\nSrcBlock \"d" + std::to_string(b) + "\"\nSrcPort 1\nDstBlock \"d" + std::to_string(b + 1) +
         "\"\nDstPort 1\n}\n";
  return s + "}\n}\n";
}

void run(benchmark::State& state, bool compile_only) {
  const int blocks = static_cast<int>(state.range(0));
  const std::string model = bench::prepare_model_run("quillon-unit-delay-bench", delay_model(blocks), compile_only);
  const std::filesystem::path dir = std::filesystem::path(model).parent_path();
  for (auto _ : state) {
    state.PauseTiming();
    // Each run starts up afresh, as the program does.
    Genr_toolkits::reset();
    Genr_utils::reset();
    Genr_block::reset();
    Genr_scicos_registration::start_up();
    state.ResumeTiming();
    Mdl_compile::compile(model);
  }
  state.counters["blocks"] = blocks;
  state.counters["mdlo_MB"] = static_cast<double>(std::filesystem::file_size(dir / "m.mdlo")) / 1e6;
  if (!compile_only) state.counters["nsp_MB"] = static_cast<double>(std::filesystem::file_size(dir / "m.nsp")) / 1e6;
  state.counters["peak_MB"] = bench::peak_resident_bytes() / 1e6;
  std::filesystem::remove_all(dir);
}

void compile_only(benchmark::State& state) { run(state, true); }
void compile_and_print_nsp(benchmark::State& state) { run(state, false); }

BENCHMARK(compile_only)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(compile_and_print_nsp)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
