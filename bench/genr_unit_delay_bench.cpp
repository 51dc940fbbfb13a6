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
  return bench::block_chain_model("UnitDelay", "SampleTime \"-1\"\nX0 \"0\"\n", "SampleTime \"0.1\"\nX0 \"0\"\n", "d",
                                  blocks);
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
