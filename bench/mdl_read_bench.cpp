// Throughput and peak memory of reading .mdl text into the parsing tree: a generated model of
// about 20 MB and the largest model of the public corpus.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_models.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"

namespace {
using namespace quillon;
using bench::generated_model;
using bench::peak_resident_bytes;

void read(benchmark::State& state, const std::string& text) {
  const double before = peak_resident_bytes();
  for (auto _ : state) {
    Mdl_lexer::lexbuf buf(text, "bench.mdl");
    auto contents = Mdl_parser::mdl_file(buf);
    benchmark::DoNotOptimize(&contents);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["peak_growth_per_file_byte"] = (peak_resident_bytes() - before) / static_cast<double>(text.size());
}

void generated(benchmark::State& state) {
  static const std::string text = generated_model(5900);
  read(state, text);
}
BENCHMARK(generated)->Unit(benchmark::kMillisecond)->Iterations(3);

void largest_corpus_model(benchmark::State& state) {
  const std::string text = bench::largest_corpus_model_text();
  if (text.empty()) {
    state.SkipWithError("the public corpus is not beside the repository");
    return;
  }
  read(state, text);
}
BENCHMARK(largest_corpus_model)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
