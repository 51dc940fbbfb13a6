// Throughput of the box pretty-printer on long generated documents of nested boxes; the
// fitted complexity must stay linear in the number of tokens.
#include <benchmark/benchmark.h>

#include <string>

#include "basics/format.hpp"

namespace {
using namespace quillon;

// Lays out a document of state.range(0) words written by `write` into a string, flushed.
template <class Write>
void measure(benchmark::State& state, Write write) {
  const std::int64_t n = state.range(0);
  std::string out;
  for (auto _ : state) {
    out.clear();
    auto ppf = Format::formatter_of_buffer(out);
    write(*ppf, n);
    Format::pp_print_flush(*ppf);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(out.size()) * state.iterations());
  state.SetComplexityN(n);
}

// A script-like document: v boxes of 16 lines, each line an hov box of 16 words separated
// by breaks, so that long lines fill and wrap.
void layout_low_level(benchmark::State& state) {
  measure(state, [](Format::formatter& ppf, std::int64_t n) {
    for (std::int64_t i = 0; i < n; ++i) {
      if (i % 256 == 0) Format::pp_open_vbox(ppf, 2);
      if (i % 16 == 0) Format::pp_open_hovbox(ppf, 2);
      Format::pp_print_string(ppf, (i % 3 == 0) ? "alpha" : "be");
      if (i % 16 != 15) {
        Format::pp_print_space(ppf);
        continue;
      }
      Format::pp_close_box(ppf);
      Format::pp_print_cut(ppf);
      if (i % 256 == 255) {
        Format::pp_close_box(ppf);
        Format::pp_force_newline(ppf);
      }
    }
  });
}

// The same kind of document written through format strings, four tokens per call.
void layout_fprintf(benchmark::State& state) {
  measure(state, [](Format::formatter& ppf, std::int64_t n) {
    for (std::int64_t i = 0; i < n; i += 4) {
      if (i % 256 == 0) Format::fprintf(ppf, "@[<v 2>");
      if (i % 16 == 0) Format::fprintf(ppf, "@[<hov 2>");
      Format::fprintf(ppf, "x%d =@ %s;@ ", i, "value");
      if (i % 16 == 12) Format::fprintf(ppf, "@]@,");
      if (i % 256 == 252) Format::fprintf(ppf, "@]@\n");
    }
  });
}

// About 10^6 tokens at the largest size; doubling the size must about double the time.
void sizes(benchmark::internal::Benchmark* b) {
  b->RangeMultiplier(2)->Range(1 << 17, 1 << 20)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);
}
BENCHMARK(layout_low_level)->Apply(sizes);
BENCHMARK(layout_fprintf)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
