// Time and peak memory of "pass dast" beside the reading of the same text into the model tree
// (lexer, grammar and Stateflow tree building): the generated model of the reader's benchmark and
// the largest model of the public corpus. The deep pass should not take longer than the reading.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_models.hpp"
#include "configuration/configuration.hpp"
#include "mdl/dast/mdl_ast_to_deep_ast_structure.hpp"
#include "mdl_file_format/parsing/mdl_parser.hpp"
#include "mdl_file_format/parsing/mdl_parsing_ast_to_mdl_ast.hpp"

namespace {
using namespace quillon;

// Lexes and parses the text, then turns the parsing tree into the model tree, naming the source
// "bench.mdl" in both steps.
Mdl_ast::simulink_file read_tree(const std::string& text) {
  Mdl_lexer::lexbuf buf(text, "bench.mdl");
  return Mdl_parsing_ast_to_mdl_ast::parsing_simulink_file_to_ast_simulink_file({"bench.mdl", Mdl_parser::mdl_file(buf)});
}

// Throughput comes from the text size times the iterations. Peak growth is how far the process's
// high-water mark rose after `before`, per byte of text. It is 0 when the loop never passed an
// earlier peak.
void counters(benchmark::State& state, const std::string& text, double before) {
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["peak_growth_per_file_byte"] =
      (bench::peak_resident_bytes() - before) / static_cast<double>(text.size());
}

void reading(benchmark::State& state, const std::string& text) {
  // Taken before the loop, so the trees built inside it count towards the growth.
  const double before = bench::peak_resident_bytes();
  for (auto _ : state) {
    Mdl_ast::simulink_file tree = read_tree(text);
    benchmark::DoNotOptimize(&tree);
  }
  counters(state, text, before);
}

void pass_dast(benchmark::State& state, const std::string& text) {
  // The model tree is read once here, outside the timed loop and before the memory snapshot, so
  // only the deep pass is timed and its growth measured.
  Configuration::set_no_warnings();
  const Mdl_ast::simulink_file tree = read_tree(text);
  const double before = bench::peak_resident_bytes();
  for (auto _ : state) {
    Mdl_deep_ast::deep_simulink_file deep = Mdl_ast_to_deep_ast::simulink_file_to_deep_ast(tree);
    benchmark::DoNotOptimize(&deep);
  }
  counters(state, text, before);
}

const std::string& generated_text() {
  // Built once and shared by both generated benchmarks: 5900 subsystems of ten Gain blocks, the
  // same text the reader's benchmark uses.
  static const std::string text = bench::generated_model(5900);
  return text;
}

void generated_reading(benchmark::State& state) { reading(state, generated_text()); }
void generated_pass_dast(benchmark::State& state) { pass_dast(state, generated_text()); }
BENCHMARK(generated_reading)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(generated_pass_dast)->Unit(benchmark::kMillisecond)->Iterations(3);

void corpus(benchmark::State& state, void (*run)(benchmark::State&, const std::string&)) {
  // Read once for both corpus benchmarks. An empty text means the corpus file could not be read,
  // and the benchmark is skipped.
  static const std::string text = bench::largest_corpus_model_text();
  if (text.empty()) {
    state.SkipWithError("the public corpus is not beside the repository");
    return;
  }
  run(state, text);
}
void largest_corpus_model_reading(benchmark::State& state) { corpus(state, reading); }
void largest_corpus_model_pass_dast(benchmark::State& state) { corpus(state, pass_dast); }
BENCHMARK(largest_corpus_model_reading)->Unit(benchmark::kMillisecond);
BENCHMARK(largest_corpus_model_pass_dast)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
