// Throughput and peak memory of the MATLAB translator on generated programs up to 5 MB,
// translated to Nsp as a script text and as a file, and the 5 MB file on 1 to 8 threads. Times
// are wall-clock times: the file service works on several threads.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "basics/format.hpp"
#include "configuration/quillon_configuration.hpp"
#include "matlab/translating/m_to_host.hpp"
#include "matlab/translating/mtlb_make_host_print.hpp"
#include "matlab/translating/mtlb_nsp_host.hpp"

namespace {
using namespace quillon;
namespace Qc = Quillon_configuration;

// One function of about 1.3 KB: loops, conditions, a switch, matrices, cells, strings and
// comments, its names numbered so that no two functions are alike.
void append_function(std::string& out, int k) {
  const std::string n = std::to_string(k);
  out += "% Function " + n + ": a mixed workload.\n";
  out += "function [total, names] = work_" + n + "(x, y, opts)\n";
  out += "  total = 0;\n  names = {};\n";
  out += "  m = [1 2 3; 4 5 6; 7 8 " + n + "];\n";
  out += "  for i = 1:numel(x)\n";
  out += "    v = x(i) * 2.5e-3 + y(mod(i, 3) + 1) ^ 2 - m(2, end);\n";
  out += "    if v > 10 && ~isempty(opts)\n";
  out += "      total = total + v / (1 + abs(v));\n";
  out += "    elseif v ~= 0\n";
  out += "      total -= sqrt(v' * v);\n";
  out += "    else\n";
  out += "      total = total + sum(m(:, 2)) .* [1, 2, 3];\n";
  out += "    end\n";
  out += "  end\n";
  out += "  k = 0;\n";
  out += "  while k < 10 && total >= -1e6\n";
  out += "    k = k + 1; total = total * 0.5 + k;\n";
  out += "  end\n";
  out += "  switch opts.mode\n";
  out += "    case 'fast'\n";
  out += "      names{end + 1} = sprintf('it''s %d: \"%s\"\\n', k, 'fast');\n";
  out += "    case {'slow', \"careful\"}\n";
  out += "      names{end + 1} = [\"mode \", opts.mode, ' \\\\ done'];\n";
  out += "    otherwise\n";
  out += "      try\n";
  out += "        names = cellfun(@(s) upper(s), {'a', 'b', 'c'}, 'UniformOutput', false);\n";
  out += "      catch err\n";
  out += "        disp(err.message);\n";
  out += "      end\n";
  out += "  end\n";
  out += "  r = struct('id', " + n + ", 'vals', {{1, 2, 3}});\n";
  out += "  total = total + r.id + numel(r.vals) + ...\n";
  out += "          max([total, -total, 0]);\n";
  out += "end\n\n";
}

// A program of at least `bytes` bytes.
std::string generate_program(std::size_t bytes) {
  std::string out;
  out.reserve(bytes + 4096);
  for (int k = 0; out.size() < bytes; ++k) append_function(out, k);
  return out;
}

// The program of state.range(0) KB, generated once per size.
const std::string& program(std::int64_t kb) {
  static std::map<std::int64_t, std::string> programs;
  auto [it, fresh] = programs.try_emplace(kb);
  if (fresh) it->second = generate_program(static_cast<std::size_t>(kb) << 10);
  return it->second;
}

const Qc::target_language nsp{Qc::Target_mtlb{Qc::Scicos_host{Qc::simulink_target_language::Nsp}}};

// Peak resident memory of the process so far, in MB.
double peak_rss_mb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;  // ru_maxrss is in KB on Linux
}

void report(benchmark::State& state, const std::string& in, std::size_t out_size) {
  state.SetBytesProcessed(static_cast<std::int64_t>(in.size()) * state.iterations());
  state.SetComplexityN(static_cast<std::int64_t>(in.size()));
  state.counters["input_MB"] = static_cast<double>(in.size()) / (1 << 20);
  state.counters["output_MB"] = static_cast<double>(out_size) / (1 << 20);
  state.counters["peak_rss_MB"] = peak_rss_mb();
}

void translate_script_to_nsp(benchmark::State& state) {
  const auto& translate = M_to_host::script_translator_for(nsp);
  const Mtlb_host::quoted_text in{program(state.range(0))};
  std::size_t out_size = 0;
  for (auto _ : state) {
    const Mtlb_host::quoted_text out = translate(in);
    out_size = out.text.size();
    benchmark::DoNotOptimize(out.text.data());
  }
  if (out_size == 0) state.SkipWithError("the translation is empty");
  report(state, in.text, out_size);
}

void translate_file_to_nsp(benchmark::State& state) {
  char name[] = "/tmp/quillon-bench-XXXXXX.m";
  const int fd = mkstemps(name, 2);
  if (fd < 0) {
    state.SkipWithError("cannot create a temporary file");
    return;
  }
  close(fd);
  const std::string& in = program(state.range(0));
  if (!(std::ofstream(name, std::ios::binary) << in)) {
    std::remove(name);
    state.SkipWithError("cannot write the temporary file");
    return;
  }
  const auto& translate = M_to_host::file_translator_for(nsp);
  std::size_t out_size = 0;
  for (auto _ : state) {
    std::string out;
    auto f = Format::formatter_of_buffer(out);
    translate(*f, Path::file_name(name));
    Format::pp_print_flush(*f);
    out_size = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  std::remove(name);
  if (out_size == 0) state.SkipWithError("the translation is empty");
  report(state, in, out_size);
}

// The 5 MB program read and printed in parts on state.range(0) threads (1: read whole), to show
// how the file service scales with the cores it finds.
void translate_5mb_on_threads(benchmark::State& state) {
  const std::string& in = program(5 << 10);
  const Mtlb_make_host_print::printer pr(Mtlb_nsp_host::dictionary());
  const auto threads = static_cast<unsigned>(state.range(0));
  std::size_t out_size = 0;
  for (auto _ : state) {
    std::optional<std::string> out = pr.translate_in_parts("bench.m", in, 64 << 10, threads);
    if (!out) out = pr.translate_whole("bench.m", in);
    out_size = out->size();
    benchmark::DoNotOptimize(out->data());
  }
  report(state, in, out_size);
}

// Sizes in KB, the file service first: the peak memory is the process's so far. The script
// service names its source "<string: TEXT>", one name shared by every position of the reading.
BENCHMARK(translate_file_to_nsp)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(64)->Arg(256)->Arg(1 << 10)->Arg(5 << 10)->Complexity();
BENCHMARK(translate_5mb_on_threads)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(1)->Arg(2)->Arg(4)->Arg(8);
BENCHMARK(translate_script_to_nsp)->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(4)->Arg(64)->Arg(1 << 10)->Complexity();

}  // namespace

BENCHMARK_MAIN();
