// Throughput and peak memory of the XML lexer's token loop, and of the whole reader (grammar and
// expansion), over a generated block-diagram-like document of about 20 MB (CR LF line ends, nested
// systems, blocks and parameters, references, comments).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "bench_models.hpp"
#include "xml/expand/xml.hpp"
#include "xml/parsing/xml_lexer_buffer.hpp"
#include "xml/parsing/xml_token_loop.hpp"

namespace {
using namespace quillon;
using bench::peak_resident_bytes;

// The peak started again from what is resident now, which it returns: generating the document
// holds two copies of it for a moment, and that peak is not the reader's. Where the peak cannot
// be reset, the peak so far.
double restart_peak() {
  std::FILE* reset = std::fopen("/proc/self/clear_refs", "w");
  if (reset == nullptr) return peak_resident_bytes();
  const bool written = std::fputs("5", reset) >= 0;
  if (std::fclose(reset) != 0 || !written) return peak_resident_bytes();
  // The resident size: the second number of statm, in pages.
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return peak_resident_bytes();
  long size = 0, resident = 0;
  const bool parsed = std::fscanf(f, "%ld %ld", &size, &resident) == 2;
  std::fclose(f);
  return parsed ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) : peak_resident_bytes();
}

void add_system(std::string& out, int depth, int& counter, std::size_t target) {
  out += "<System>\r\n";
  while (out.size() < target) {
    const int n = ++counter;
    out += "  <!-- block " + std::to_string(n) + " -->\r\n";
    out += "  <Block BlockType=\"Gain\" Name=\"Gain&#32;" + std::to_string(n) + "\" SID=\"" + std::to_string(n) +
           "\">\r\n";
    out += "    <P Name=\"Position\">[10, 20, 40, 50]</P>\r\n";
    out += "    <P Name=\"Gain\">a &lt; b &amp;&amp; c &gt; d</P>\r\n";
    out += "    <P Name=\"Description\">line&#10;next &quot;quoted&quot; &#x41;</P>\r\n";
    if (depth < 3 && n % 50 == 0) {
      add_system(out, depth + 1, counter, out.size() + 20000);
    }
    out += "  </Block>\r\n";
  }
  out += "</System>\r\n";
}

std::string generated_document(std::size_t bytes) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ModelInformation Version=\"1.0\">\r\n<Model>\r\n";
  int counter = 0;
  add_system(out, 0, counter, bytes);
  out += "</Model>\r\n</ModelInformation>\r\n";
  return Xml_lexer::text_mode(out);
}

void lexer_tokens(benchmark::State& state) {
  static const std::string text = generated_document(20'000'000);
  const double before = restart_peak();
  std::int64_t tokens = 0;
  for (auto _ : state) {
    Xml_lexer::token_loop loop(text, "bench.xml");
    loop.run([](auto) {}, [&](const auto&, const auto&) { ++tokens; });
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["tokens"] = static_cast<double>(tokens) / static_cast<double>(state.iterations());
  state.counters["peak_growth_per_file_byte"] = (peak_resident_bytes() - before) / static_cast<double>(text.size());
}
BENCHMARK(lexer_tokens)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each tree is dropped at the end of its reading, so the peak holds the file and one reading.
void reader_parse(benchmark::State& state) {
  static const std::string text = generated_document(20'000'000);
  const double before = restart_peak();
  for (auto _ : state) {
    Xml_expand::budget spent;
    const Xml_ast::raw_document doc = Xml::parse_text(text, "bench.xml", spent);
    benchmark::DoNotOptimize(&doc);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size()) * state.iterations());
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
  state.counters["peak_growth_per_file_byte"] = (peak_resident_bytes() - before) / static_cast<double>(text.size());
}
BENCHMARK(reader_parse)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
