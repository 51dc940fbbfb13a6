// The compile driver with fake stages: which road runs, which files are written where, what a
// failing stage leaves behind, the debug dump, and the refusal of an output that is the source.
#include "compiler/mdl_compile.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "basics/path.hpp"
#include "basics/umarshal.hpp"
#include "compiler/main_gen.hpp"
#include "configuration/arguments.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/genr_block/common/genr_utilities_common.hpp"
#include "mdl/genr_block/common/genr_toolkits.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl_file_format/parsing/mdl_ast_print.hpp"

namespace quillon::test::mdl_compile_test {
namespace {
using Mdl_compile::code;

// A stand-in code model: one comment per text, which the fake printer writes one per line.
code comments(const std::vector<std::string>& texts) {
  // Each text becomes one Comment instruction, in order, so the fake printer below can write them
  // back one per line.
  std::vector<Instructions::instruction> l;
  for (const std::string& t : texts) l.push_back(Instructions::Comment{t});
  return Concat_list::list(std::move(l));
}

// Any stat failure counts as the file being absent.
bool exists(const std::string& name) {
  struct stat st {};
  return ::stat(name.c_str(), &st) == 0;
}

// Reads the whole file as bytes, so the expected texts below are compared exactly, line ends
// included.
std::string contents(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Creates or truncates the file and writes the text as is.
void write(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

// Each test runs in a fresh directory of its own, with its own temporary directory for dumps.
class MdlCompile : public ::testing::Test {
 protected:
  // The working directory before the test, restored in TearDown so the temporary directory can be
  // removed.
  std::string home_;
  // The fresh directory made for this test, which is also the working directory while it runs.
  std::string dir_;
  // The calls the fake stages received, in order; the tests compare it against the expected road.
  std::vector<std::string> log_;

  // mkdtemp fills in the XXXXXX part, so each test gets a directory of its own. Changing into it
  // makes every relative name below land there. TMPDIR points at its tmp subdirectory, which is
  // where the debug-dump test looks for the dump.
  void SetUp() override {
    char buffer[] = "/tmp/quillon-driver-XXXXXX";
    ASSERT_NE(::mkdtemp(buffer), nullptr);
    dir_ = buffer;
    char* cwd = ::getcwd(nullptr, 0);
    home_ = cwd;
    std::free(cwd);
    ASSERT_EQ(::chdir(dir_.c_str()), 0);
    ASSERT_EQ(::mkdir("tmp", 0700), 0);
    ::setenv("TMPDIR", (dir_ + "/tmp").c_str(), 1);
    Configuration::reset();
    Path::reset_search_path();
    Mdl_compile::current_stages() = fakes();
  }

  // The real stages are put back first so other suites never see the fakes; the directory is left
  // before it is removed.
  void TearDown() override {
    Mdl_compile::current_stages() = Mdl_compile::default_stages();
    Configuration::reset();
    Path::reset_search_path();
    Path::reset_host_kind();
    ASSERT_EQ(::chdir(home_.c_str()), 0);
    Path::rmdir(dir_);
  }

  // Stages that record what they were asked and make values from the names they were given.
  Mdl_compile::stages fakes() {
    // Every fake logs its call. Readers return a tree whose first field is the file name, and that
    // name flows on through treat into the printed script.
    Mdl_compile::stages s;
    // A factory, so the three readers share one body and differ only in the kind they log:
    // "read_mdl m.mdl", "read_xml c.xml" and so on.
    auto reader = [this](const char* kind) {
      return [this, kind](const std::string& name) {
        log_.push_back(std::string(kind) + " " + name);
        return Mdl_ast::simulink_file{name, Mdl_ast::Implementation<Mdl_ast::stateflow_section>{}};
      };
    };
    s.read_mdl_file = reader("read_mdl");
    s.read_xml_file = reader("read_xml");
    s.read_slx_file = reader("read_slx");
    // The interface road logs its name and returns a fixed interface that carries the name.
    s.load_simulink_interface_source_file = [this](const std::string& name) {
      log_.push_back("interface " + name);
      return Mdl_compile::explicit_interface{"1.0.0", Ident::ident{"iface"}, name, {}};
    };
    // The system number is logged, so the tests can check which modelling system was registered: 0
    // by default and 1 for -stm kbr.
    s.run_initializers = [this](int system) { log_.push_back("run_initializers " + std::to_string(system)); };
    s.set_current_model_system = [this](int system) { log_.push_back("current " + std::to_string(system)); };
    // A tree named m.mdl yields the comments "diagram of m.mdl" and "end", which the printer turns
    // into the script "diagram of m.mdl\nend\n" followed by one more newline from the driver.
    s.treat_simulink_ast = [this](const Mdl_ast::simulink_file& tree) {
      log_.push_back("treat " + tree.first);
      return comments({"diagram of " + tree.first, "end"});
    };
    // Writes each comment followed by a break; a comment reading "fail" throws a Failure partway
    // through, which the entry maps to status 85.
    s.print_translated_file = [this](Format::formatter& ppf, const code& c) {
      log_.push_back("print");
      Concat_list::iter(
          [&](const Instructions::instruction& i) {
            const std::string& text = std::get<Instructions::Comment>(i).text;
            if (text == "fail") throw Failure("printer failed");
            Format::fprintf(ppf, "%s@\n", text);
          },
          c);
    };
    // The translators write one fixed line naming the source, enough for the output file to exist.
    s.translate_matlab_file = [this](Format::formatter& ppf, const std::string& name) {
      log_.push_back("matlab " + name);
      Format::fprintf(ppf, "// from %s", name);
    };
    s.translate_sime_file = [this](Format::formatter& ppf, const std::string& name) {
      log_.push_back("sime " + name);
      Format::fprintf(ppf, "sime of %s", name);
    };
    return s;
  }

  // One run of the program as the command line names it; the exit status.
  int run(std::vector<const char*> words) {
    // Goes through the real program entry, so the statuses and messages are the ones a user would
    // see.
    words.insert(words.begin(), "quillon");
    Arguments::init(static_cast<int>(words.size()), words.data());
    return Main_gen::run_phase("compil", Mdl_compile::compile);
  }
};

// With -c, the road runs the initializers and sets the current system (0 here) before it reads and
// treats, and it stops after writing the compiled model.
TEST_F(MdlCompile, CompileOnlyWritesTheCompiledModelAndNoScript) {
  write("m.mdl", "");
  EXPECT_EQ(run({"-c", "m.mdl"}), 0);
  EXPECT_TRUE(exists("m.mdlo"));
  EXPECT_FALSE(exists("m.nsp"));
  EXPECT_EQ(log_, (std::vector<std::string>{"run_initializers 0", "current 0", "read_mdl m.mdl", "treat m.mdl"}));
}

// Printing the compiled model gives the same script as the one-step run, and it calls only the
// printer: no read and no treat.
TEST_F(MdlCompile, ACompiledModelGivesTheScriptOfTheOneStepTranslation) {
  write("m.mdl", "");
  ASSERT_EQ(run({"m.mdl"}), 0);
  const std::string one_step = contents("m.nsp");
  EXPECT_EQ(one_step, "diagram of m.mdl\nend\n\n");
  ASSERT_EQ(::unlink("m.nsp"), 0);
  Configuration::reset();
  log_.clear();
  EXPECT_EQ(run({"m.mdlo"}), 0);
  EXPECT_EQ(contents("m.nsp"), one_step);
  EXPECT_EQ(log_, std::vector<std::string>{"print"});
}

// -o renames only the script; the compiled model keeps the source's base name, and no
// default-named script is written.
TEST_F(MdlCompile, OutputOptionNamesTheScriptButNotTheCompiledModel) {
  write("m.mdl", "");
  EXPECT_EQ(run({"-o", "out.sci", "m.mdl"}), 0);
  EXPECT_EQ(contents("out.sci"), "diagram of m.mdl\nend\n\n");
  EXPECT_TRUE(exists("m.mdlo"));
  EXPECT_FALSE(exists("m.nsp"));
  EXPECT_FALSE(exists("m.sci"));
}

// The source is found as lib/model.mdl, and both outputs are named from that located path rather
// than from the name typed.
TEST_F(MdlCompile, AModelFoundThroughTheSearchPathGetsItsOutputsBesideIt) {
  ASSERT_EQ(::mkdir("lib", 0700), 0);
  write("lib/model.mdl", "");
  EXPECT_EQ(run({"-I", "lib", "model.mdl"}), 0);
  EXPECT_TRUE(exists("lib/model.mdlo"));
  EXPECT_EQ(contents("lib/model.nsp"), "diagram of lib/model.mdl\nend\n\n");
  EXPECT_FALSE(exists("model.mdlo"));
  EXPECT_FALSE(exists("model.nsp"));
}

// The compiled model is kept, and the earlier m.nsp is left with its old text even though the
// printer had already written "first".
TEST_F(MdlCompile, AFailingPrinterRemovesTheScriptAndKeepsTheCompiledModel) {
  write("m.mdl", "");
  write("m.nsp", "earlier script\n");
  Mdl_compile::current_stages().treat_simulink_ast = [](const Mdl_ast::simulink_file&) {
    return comments({"first", "fail"});
  };
  EXPECT_EQ(run({"m.mdl"}), 85);
  EXPECT_TRUE(exists("m.mdlo"));
  EXPECT_EQ(contents("m.nsp"), "earlier script\n");
}

// The translator writes "half" and then fails. Neither prog.nsp nor e.cose is left behind, so a
// partial output does not survive the failure. The sime road reuses the same failing translator.
TEST_F(MdlCompile, AFailingTranslationLeavesNoProgramOrExpression) {
  write("prog.m", "x = 1;\n");
  write("e.sime", "u(1)");
  Mdl_compile::current_stages().translate_matlab_file = [](Format::formatter& ppf, const std::string&) {
    Format::fprintf(ppf, "half");
    Say::fatal_error("syntax");
  };
  Mdl_compile::current_stages().translate_sime_file = Mdl_compile::current_stages().translate_matlab_file;
  EXPECT_EQ(run({"prog.m"}), 3);
  EXPECT_FALSE(exists("prog.nsp"));
  Configuration::reset();
  EXPECT_EQ(run({"e.sime"}), 3);
  EXPECT_FALSE(exists("e.cose"));
}

// The kind is tested on the name as given, in the order .mdli .mdl .xml .slx .mdlo .mtlb .sime .m.
TEST_F(MdlCompile, DispatchByExtension) {
  // compile is called directly here, outside run_phase, so the configuration is checked once up
  // front.
  Configuration::init_and_check();
  // Empty code is enough: the output file is still written, and the log keeps the treat call.
  Mdl_compile::current_stages().treat_simulink_ast = [this](const Mdl_ast::simulink_file& tree) {
    log_.push_back("treat " + tree.first);
    return code{};
  };
  struct Case {
    std::string source;
    std::string first_step;
    std::string output;
  };
  // Each source's first road step and the file that road writes: interfaces give .mdlio, models
  // give .nsp, MATLAB programs give .nsp, and expressions give .cose.
  const Case cases[] = {
      {"a.mdli", "interface a.mdli", "a.mdlio"}, {"b.mdl", "read_mdl b.mdl", "b.nsp"},
      {"c.xml", "read_xml c.xml", "c.nsp"},      {"d.slx", "read_slx d.slx", "d.nsp"},
      {"f.mtlb", "matlab f.mtlb", "f.nsp"},      {"g.sime", "sime g.sime", "g.cose"},
      {"h.m", "matlab h.m", "h.nsp"},
  };
  // The log is cleared for each source so the first step found belongs to that source.
  for (const Case& c : cases) {
    write(c.source, "");
    log_.clear();
    Mdl_compile::compile(c.source);
    ASSERT_FALSE(log_.empty()) << c.source;
    // Skips the registration entries that the model road logs before reading.
    const auto first = std::find_if(log_.begin(), log_.end(), [](const std::string& s) {
      return s.rfind("run_initializers", 0) != 0 && s.rfind("current", 0) != 0;
    });
    EXPECT_EQ(*first, c.first_step) << c.source;
    EXPECT_TRUE(exists(c.output)) << c.source;
  }
}

TEST_F(MdlCompile, InterfaceRoadWritesBesideTheSourceWhatever_o_Says) {
  ASSERT_EQ(::mkdir("lib", 0700), 0);
  write("lib/i.mdli", "");
  EXPECT_EQ(run({"-I", "lib", "-o", "x.mdlio", "i.mdli"}), 0);
  EXPECT_TRUE(exists("lib/i.mdlio"));
  EXPECT_FALSE(exists("x.mdlio"));
  EXPECT_FALSE(exists("i.mdlio"));
  EXPECT_EQ(log_, std::vector<std::string>{"interface lib/i.mdli"});
}

// Neither failure reaches a stage, so the log stays empty.
TEST_F(MdlCompile, ANameWithoutARoad) {
  write("notes.txt", "");
  try {
    // An existing file whose extension matches no road gives a Say::Error naming the file.
    Mdl_compile::compile("notes.txt");
    ADD_FAILURE() << "no error";
  } catch (const Say::Error& e) {
    EXPECT_EQ(e.message(), "do not know what to do with file \"notes.txt\"");
  }
  // A missing name fails earlier, when it is located.
  try {
    // A name that does not exist fails as a Sys_error while it is being located, before any road
    // is chosen.
    Mdl_compile::compile("gone.txt");
    ADD_FAILURE() << "no error";
  } catch (const Sys_error& e) {
    EXPECT_EQ(e.message(), "gone.txt: No such file or directory");
  }
  EXPECT_TRUE(log_.empty());
}

// The suffix test follows the host's rules: capitals match on a Windows host only.
TEST_F(MdlCompile, CapitalExtensionsTakeARoadOnWindowsOnly) {
  // On the default host, M.MDL matches no road and throws before any stage runs. Once the Windows
  // host kind is set, the same name takes the model road, and its compiled model is M.mdlo.
  write("M.MDL", "");
  Configuration::set_compile_only();
  EXPECT_THROW(Mdl_compile::compile("M.MDL"), Say::Error);
  EXPECT_TRUE(log_.empty());
  Path::set_host_kind(Path::host_kind::Windows);
  Mdl_compile::compile("M.MDL");
  Path::reset_host_kind();
  EXPECT_EQ(log_, (std::vector<std::string>{"run_initializers 0", "current 0", "read_mdl M.MDL", "treat M.MDL"}));
  EXPECT_TRUE(exists("M.mdlo"));
}

// -stm kbr makes both registration calls use system 1, and both come before the read; the failing
// read then gives status 3.
TEST_F(MdlCompile, RegistrationFollowsTheConfiguredModellingSystemBeforeReading) {
  write("m.mdl", "");
  Mdl_compile::current_stages().read_mdl_file = [this](const std::string&) -> Mdl_ast::simulink_file {
    log_.push_back("read");
    Say::fatal_error("unreadable");
  };
  EXPECT_EQ(run({"-stm", "kbr", "m.mdl"}), 3);
  EXPECT_EQ(log_, (std::vector<std::string>{"run_initializers 1", "current 1", "read"}));
}

TEST_F(MdlCompile, DebugDumpIsOneNewFileThatStaysAfterAFailure) {
  ASSERT_EQ(::mkdir("dir.d", 0700), 0);
  write("dir.d/m.mdl", "");
  Mdl_compile::current_stages().treat_simulink_ast = [](const Mdl_ast::simulink_file&) -> code {
    Say::fatal_error("later stage");
  };
  ::testing::internal::CaptureStderr();
  const int status = run({"-d", "dir.d/m.mdl"});
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 3);
  const std::vector<std::string> dumps = Path::list_matching_files([](const std::string&) { return true; }, "tmp");
  ASSERT_EQ(dumps.size(), 1u);
  const std::string base = Path::base_name(dumps[0]);
  EXPECT_EQ(base.rfind("m-mdl-ast-", 0), 0u) << base;
  EXPECT_EQ(base.substr(base.size() - 4), ".log");
  // The expected dump is the tree the fake reader builds from the located name.
  const Mdl_ast::simulink_file tree{"dir.d/m.mdl", Mdl_ast::Implementation<Mdl_ast::stateflow_section>{}};
  EXPECT_EQ(contents(dumps[0]), Format::asprintf("%a@.", Mdl_ast_print::print_simulink_file, tree));
  EXPECT_NE(err.find("mdl_compile: wrote temporary mdl ast to " + dir_ + "/tmp/" + base), std::string::npos) << err;
}

// An output that is the located source under another name is refused before anything is written.
TEST_F(MdlCompile, AnOutputThatIsTheSourceIsRefused) {
  // A hard link makes out.nsp the same file as m.mdl under another name. The run is refused with
  // status 2, and the target is reported as ./out.nsp. No compiled model is written, the source is
  // untouched and no stage runs.
  write("m.mdl", "model text");
  ASSERT_EQ(::link("m.mdl", "out.nsp"), 0);
  ::testing::internal::CaptureStderr();
  const int status = run({"-o", "out.nsp", "m.mdl"});
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  EXPECT_EQ(err,
            "quillon: command line options error target file \"./out.nsp\" \n"
            "  would overwrite source file \"m.mdl\"\n");
  EXPECT_FALSE(exists("m.mdlo"));
  EXPECT_EQ(contents("m.mdl"), "model text");
  EXPECT_TRUE(log_.empty());
}

// Here the compiled model's name is a symbolic link to the source, and -c is refused in the same
// way with status 2.
TEST_F(MdlCompile, ACompiledModelThatIsTheSourceIsRefused) {
  write("m.mdl", "model text");
  ASSERT_EQ(::symlink("m.mdl", "m.mdlo"), 0);
  EXPECT_EQ(run({"-c", "m.mdl"}), 2);
  EXPECT_EQ(contents("m.mdl"), "model text");
  EXPECT_TRUE(log_.empty());
}

// The compiled-model road with the real printer: a .mdlo written here, printed by `quillon m.mdlo`.
class CompiledModelPrinting : public MdlCompile {
 protected:
  // Uses the real stages so that a compiled model is actually read and printed.
  void SetUp() override {
    MdlCompile::SetUp();
    Mdl_compile::current_stages() = Mdl_compile::default_stages();
  }
  // A two-instruction model: instantiate a diagram and set it to 3D, which tests the target's form
  // of true.
  static code model() {
    namespace I = Instructions;
    return Concat_list::list<I::instruction>({I::Instantiate_diagram{I::Hdi{"scsm"}},
                                              I::Set_diagram_3d{I::Hdi{"scsm"}, true}});
  }
  // Marshals the code under the "mdlo" tag, as a compiled model file holds it.
  static void write_mdlo(const std::string& name, const code& c) {
    write(name, Umarshal::to_bytes("mdlo", c));
  }
};

// The nsp script opens with two comment lines (the version and the source file) and writes true as
// %t.
TEST_F(CompiledModelPrinting, ScriptOfACompiledModel) {
  write_mdlo("m.mdlo", model());
  ASSERT_EQ(run({"-tl", "nsp", "m.mdlo"}), 0);
  EXPECT_EQ(contents("m.nsp"),
            "// Automatically generated by quillon version 1.2.0\n"
            "// from model source file m.mdlo\n"
            "scsm = instantiate_diagram ();\n"
            "scsm = set_diagram_3d (scsm, %t);\n");
}

// -o - sends the script to standard output and no .oct file is written. Octave comments start with
// % and true is written as 1.
TEST_F(CompiledModelPrinting, StandardOutputForOctave) {
  write_mdlo("m.mdlo", model());
  ::testing::internal::CaptureStdout();
  const int status = run({"-tl", "octave", "-o", "-", "m.mdlo"});
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out,
            "% Automatically generated by quillon version 1.2.0\n"
            "% from model source file m.mdlo\n"
            "scsm = instantiate_diagram ();\n"
            "scsm = set_diagram_3d (scsm, 1);\n");
  EXPECT_FALSE(exists("m.oct"));
}

// Refused before anything is written: an earlier script of that name is left as it was.
TEST_F(CompiledModelPrinting, MatlabTargetIsRefused) {
  write_mdlo("m.mdlo", model());
  write("m.m", "earlier\n");
  ::testing::internal::CaptureStderr();
  const int status = run({"-tl", "m", "m.mdlo"});
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 3);
  EXPECT_EQ(err, "quillon: fatal error No point in translating Simulink code to matlab code.\n");
  EXPECT_EQ(contents("m.m"), "earlier\n");
}

// The port number 0 is rejected while printing: status 85 and no m.nsp, while the compiled model
// stays.
TEST_F(CompiledModelPrinting, AFailedPrintingLeavesNoScript) {
  namespace I = Instructions;
  const I::connection_port zero{Ast_types::Mdl_name{"b"},
                                Mdl_rename_ast::Rename_left_connector{
                                    {{}, {}, Mdl_implementation_explicit_ast::Connection_port_value{
                                               {Unatural_types::to_natural(0)}}}}};
  write_mdlo("m.mdlo", Concat_list::list<I::instruction>({I::Add_connection_link{
                           I::Hdi{"scsm"}, I::Ccs{I::Hbti{"t"}, zero}, I::Ccd{I::Hbti{"u"}, zero}, {}}}));
  ::testing::internal::CaptureStderr();
  const int status = run({"m.mdlo"});
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 85);
  EXPECT_NE(err.find("0 is not a valid mdl port number"), std::string::npos) << err;
  EXPECT_FALSE(exists("m.nsp"));
  EXPECT_TRUE(exists("m.mdlo"));
}

// The marshaled model is cut short by one byte. Only a nonzero status is required, and no script
// may appear.
TEST_F(CompiledModelPrinting, ADamagedCompiledModelIsRefusedBeforePrinting) {
  const std::string bytes = Umarshal::to_bytes("mdlo", model());
  write("m.mdlo", bytes.substr(0, bytes.size() - 1));
  ::testing::internal::CaptureStderr();
  const int status = run({"m.mdlo"});
  ::testing::internal::GetCapturedStderr();
  EXPECT_NE(status, 0);
  EXPECT_FALSE(exists("m.nsp"));
}

// A translator's error reaches the program entry through the real model road.
class BlockTranslation : public MdlCompile {
 protected:
  // start_up registers the toolkit; the second reset then empties the translators so each test can
  // add its own Gain translator alone.
  void SetUp() override {
    MdlCompile::SetUp();
    Mdl_compile::current_stages() = Mdl_compile::default_stages();
    Genr_block::reset();
    Genr_utils::reset();
    Genr_scicos_registration::start_up();
    // The toolkit stays; the tests register their own Gain translator on an empty list.
    Genr_block::reset();
  }
  // The toolkits and translator tables are cleared before the base teardown so no registration
  // leaks into other suites.
  void TearDown() override {
    Genr_toolkits::reset();
    Genr_block::reset();
    Genr_utils::reset();
    MdlCompile::TearDown();
  }

  // The one-Gain model and the library it needs.
  static void write_one_gain() {
    write("quillon_pervasives.mdli",
          contents(std::string(QUILLON_TEST_DIR) + "/../../fixtures/lib/quillon_pervasives.mdli"));
    write("m.mdl", contents(std::string(QUILLON_TEST_DIR) + "/one_gain.mdl"));
  }
};

// The translator asks for an argument named Gain2. The error names the block, Gain1 of type Gain,
// and the run ends with status 3.
TEST_F(BlockTranslation, AMissingArgumentNamesTheBlock) {
  Genr_block::add_initializer(0, Genr_utils::simulink_block_type(Mdl_block_types::block_type::Gain),
                              [](const Instructions::host_block_ident&, const Genr_block_types::genr_info& info) {
                                Genr_utilities_common::get_argument_value(info, Ident::Ident{"Gain2"});
                                return Concat_list::list<Instructions::instruction>({});
                              });
  write_one_gain();
  ::testing::internal::CaptureStderr();
  const int status = run({"-c", "m.mdl"});
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 3);
  EXPECT_EQ(err,
            "quillon: fatal error during block translation,\n"
            "    \"block Gain1, with type Gain\",\n"
            "    block must have argument Gain2\n");
}

// A table entry maps the Simulink argument Gain to the target parameter "gain". The check cuts out
// the script lines from instantiate_block through set_block_parameters and compares them.
TEST_F(BlockTranslation, ATableDrivenTranslationSetsTheTargetParameters) {
  namespace MG = Make_genr_utilities;
  Genr_utilities_scicos::get().add_scicos_translation(
      Genr_utils::simulink_block_type(Mdl_block_types::block_type::Gain),
      {MG::Parameter_spec{Ident::Ident{"gain"}, MG::Simulink_arg_expression{Ident::Ident{"Gain"}}}}, {});
  write_one_gain();
  ::testing::internal::CaptureStderr();
  const int status = run({"m.mdl"});
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(err.find("not yet available"), std::string::npos) << err;
  std::istringstream script(contents("m.nsp"));
  std::vector<std::string> block;
  bool in_block = false;
  // The line that starts the block is kept, and the set_block_parameters line is kept before the
  // flag turns off, so both ends are included.
  for (std::string line; std::getline(script, line);) {
    if (line.find("instantiate_block ('GAINBLK')") != std::string::npos) in_block = true;
    if (in_block) block.push_back(line);
    if (line.find("set_block_parameters") != std::string::npos) in_block = false;
  }
  EXPECT_EQ(block, (std::vector<std::string>{"  blk = instantiate_block ('GAINBLK');", "  params = cell (0, 2);",
                                             "    params.concatd [ { \"gain\", '2' } ];",
                                             "  blk = set_block_parameters (blk, params);"}))
      << contents("m.nsp");
}

}  // namespace
}  // namespace quillon::test::mdl_compile_test
