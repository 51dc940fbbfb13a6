// The inputs the .mdl benchmarks share: a generated model in the layout a modelling tool writes,
// the largest model of the public corpus, and the process's peak resident size.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "basics/path.hpp"
#include "configuration/configuration.hpp"

namespace quillon::bench {

// The process's peak resident size in bytes (VmHWM).
inline double peak_resident_bytes() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char line[256];
  double kb = 0;
  while (std::fgets(line, sizeof line, f) != nullptr)
    if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atof(line + 6);
  std::fclose(f);
  return kb * 1024;
}

// A model of `blocks` subsystems of ten blocks each, with their lines, in the layout a
// modelling tool writes.
inline std::string generated_model(int blocks) {
  std::string s = "Model {\n  Name\t\t\t  \"big\"\n  Version\t\t  8.5\n  SavedCharacterEncoding  \"ISO-8859-1\"\n";
  s += "  BlockDefaults {\n    ForegroundColor\t    \"black\"\n    FontSize\t\t    10\n  }\n";
  s += "  System {\n    Name\t\t    \"big\"\n    Location\t\t    [100, 100, 900, 700]\n    ZoomFactor\t\t    \"100\"\n";
  for (int b = 0; b < blocks; ++b) {
    const std::string n = std::to_string(b);
    s += "    Block {\n      BlockType\t\t      SubSystem\n      Name\t\t      \"sub" + n +
         "\"\n      SID\t\t      \"" + n + "\"\n      Ports\t\t      [1, 1]\n      Position\t\t      [15, 20, 45, 50]\n";
    s += "      System {\n\tName\t\t\t\"sub" + n + "\"\n\tLocation\t\t[0, 0, 500, 400]\n";
    for (int k = 0; k < 10; ++k) {
      const std::string m = std::to_string(k);
      s += "\tBlock {\n\t  BlockType\t\t  Gain\n\t  Name\t\t\t  \"g" + m + "\"\n\t  SID\t\t\t  \"" + n + ":" + m +
           "\"\n\t  Position\t\t  [110, 30, 140, 60]\n\t  Gain\t\t\t  \"2.5e-3\"\n\t  ParamDataTypeStr\t  "
           "\"Inherit: Same as input\"\n\t  MaskDisplay\t\t  \"disp('x')\"\n\t  Tunable\t\t  on\n\t}\n";
    }
    for (int k = 0; k < 9; ++k) {
      s += "\tLine {\n\t  SrcBlock\t\t  \"g" + std::to_string(k) + "\"\n\t  SrcPort\t\t  1\n\t  Points\t\t  [20, 0; 0, 30]\n"
           "\t  DstBlock\t\t  \"g" + std::to_string(k + 1) + "\"\n\t  DstPort\t\t  1\n\t}\n";
    }
    s += "      }\n    }\n";
  }
  return s + "  }\n}\n";
}

// One system of `blocks` blocks of one type, each feeding the next, with what the passes require:
// a complete solver component, the block defaults and the type's parameter defaults. `settings` are
// each block's own parameter lines, `prefix` starts its name.
inline std::string block_chain_model(const std::string& type, const std::string& defaults,
                                     const std::string& settings, const std::string& prefix, int blocks) {
  std::string s =
      "Model {\nName \"m\"\nVersion 8.1\nArray {\nType \"Handle\"\nDimension 1\nSimulink.ConfigSet {\n$ObjectID 1\n"
      "Name \"Configuration\"\nArray {\nType \"Handle\"\nDimension 1\nSimulink.SolverCC {\n$ObjectID 2\n"
      "StartTime \"0.0\"\nStopTime \"10.0\"\nAbsTol \"auto\"\nMaxStep \"auto\"\nRelTol \"1e-3\"\nSolver \"ode45\"\n}\n"
      "PropName \"Components\"\n}\n}\nPropName \"ConfigurationSets\"\n}\n"
      "BlockDefaults {\nForegroundColor \"black\"\nBackgroundColor \"white\"\nDropShadow off\nNamePlacement \"normal\"\n"
      "FontName \"Helvetica\"\nFontSize 10\nFontWeight \"normal\"\nFontAngle \"normal\"\nShowName on\nBlockRotation 0\n"
      "BlockMirror off\n}\n"
      "BlockParameterDefaults {\nBlock {\nBlockType " +
      type + "\n" + defaults + "}\n}\nSystem {\nName \"m\"\nLocation [0, 0, 400, 300]\n";
  for (int b = 0; b < blocks; ++b) {
    const int x = 40 * (b % 100);
    const int y = 40 * (b / 100);
    s += "Block {\nBlockType " + type + "\nName \"" + prefix + std::to_string(b) + "\"\nPosition [" +
         std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(x + 30) + ", " + std::to_string(y + 30) +
         "]\n" + settings + "}\n";
  }
  for (int b = 0; b + 1 < blocks; ++b)
    s += "Line {\nSrcBlock \"" + prefix + std::to_string(b) + "\"\nSrcPort 1\nDstBlock \"" + prefix +
         std::to_string(b + 1) + "\"\nDstPort 1\n}\n";
  return s + "}\n}\n";
}

// The text of the largest model of the public corpus, "" when the corpus is not beside the repository.
inline std::string largest_corpus_model_text() {
  const std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path() / "../../shared/corpus/public";
  std::ifstream in(dir / "casper-astro__mlib_devel__xps_library.mdl", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Writes the model beside a copy of the test block interface in a fresh directory of the temporary
// one and configures the run as the program entry does for `quillon [-c] -nw m.mdl` there; gives
// the model's path.
inline std::string prepare_model_run(const std::string& directory, const std::string& model_text, bool compile_only) {
  const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / directory;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(here / "../tests/fixtures/lib/quillon_pervasives.mdli", dir / "quillon_pervasives.mdli");
  const std::string model = (dir / "m.mdl").string();
  std::ofstream(model, std::ios::binary) << model_text;
  Configuration::reset();
  if (compile_only) Configuration::set_compile_only();
  Configuration::set_no_warnings();
  Path::set_search_path(Configuration::get_search_path());
  Path::push(dir.string());
  Configuration::set_source_file(model);
  Configuration::init_and_check();
  return model;
}

}  // namespace quillon::bench
