// The code model of a million instructions: written to a .mdlo, read back and flattened, and
// printed as an Nsp script (throughput in MB/s and the process's peak memory); and `quillon -c`
// on a generated model of 100,000 blocks in one system.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_models.hpp"
#include "basics/format.hpp"
#include "basics/path.hpp"
#include "basics/umarshal.hpp"
#include "compiler/mdl_compile.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/translation/code_to_host.hpp"
#include "mdl/translation/genr_block.hpp"

namespace {
using namespace quillon;
namespace I = Instructions;
namespace DB = Mdl_basics_deep_ast;

constexpr int instructions = 1000000;

// A system of blocks as the model compiler builds it: one Concat per block, each block a few
// instructions (instantiate, place, size, parameters, add).
I::code generated_code() {
  I::code c = Concat_list::list<I::instruction>({});
  const I::Hdi scsm{"scsm"};
  const I::Hbi blk{"blk"};
  for (int b = 0; b < instructions / 5; ++b) {
    const std::string n = std::to_string(b);
    c = Concat_list::concat(c, Concat_list::list<I::instruction>({
                                   I::Instantiate_block{blk, I::Sbt{"GAINBLK"}},
                                   I::Set_block_origin{blk, I::scicos_point{100.0 * (b % 50), -40.0 * (b / 50)}},
                                   I::Set_block_size{blk, I::scicos_size{40, 40}},
                                   I::Set_block_nin{blk, 1},
                                   I::Add_block{scsm, I::Hbti{"block_tag" + n}, blk, Ast_types::Mdl_name{"Gain" + n}},
                               }));
  }
  return c;
}

double peak_megabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_mdlo_write_read_flatten(benchmark::State& state) {
  const I::code c = generated_code();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string data = Umarshal::to_bytes("mdlo", c);
    const I::code back = Umarshal::of_bytes<I::code>("mdlo", data, "bench.mdlo");
    const std::vector<I::instruction> flat = Concat_list::list_of_clist(back);
    benchmark::DoNotOptimize(flat.size());
    bytes = data.size();
  }
  state.counters["mdlo_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_mdlo_write_read_flatten)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_print_nsp(benchmark::State& state) {
  Configuration::reset();
  Configuration::set_target_language("nsp");
  Configuration::set_source_file("bench.mdl");
  const I::code c = generated_code();
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    const auto f = Format::make_formatter([&](std::string_view s) { bytes += s.size(); }, [] {});
    Format::fprintf(*f, "%a@.", Code_to_host::print_translated_file, c);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
  state.counters["script_MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["peak_MB"] = peak_megabytes();
}
BENCHMARK(BM_print_nsp)->Unit(benchmark::kMillisecond)->Iterations(3);

// One system of Gain blocks, each feeding the next, with what the passes require: a complete
// solver component and the Gain parameter defaults.
std::string generated_model(int blocks) {
  return bench::block_chain_model("Gain", "Gain \"1\"\nSaturateOnIntegerOverflow off\n", "Gain \"2\"\n", "g", blocks);
}

// The model and the test block interface in a directory of their own, configured as the program
// entry does for `quillon -c -nw m.mdl` there.
void compile_only(benchmark::State& state) {
  const int blocks = static_cast<int>(state.range(0));
  const std::string model = bench::prepare_model_run("quillon-code-model-bench", generated_model(blocks), true);
  const std::filesystem::path dir = std::filesystem::path(model).parent_path();
  for (auto _ : state) {
    state.PauseTiming();
    Genr_block::reset();
    Genr_scicos_registration::start_up();
    state.ResumeTiming();
    Mdl_compile::compile(model);
  }
  state.counters["blocks"] = blocks;
  state.counters["mdlo_MB"] = static_cast<double>(std::filesystem::file_size(dir / "m.mdlo")) / 1e6;
  state.counters["peak_MB"] = peak_megabytes();
  std::filesystem::remove_all(dir);
}
BENCHMARK(compile_only)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
