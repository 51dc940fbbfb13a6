// The option parser: left-to-right effects, argument taking, the two syntax errors and help.
#include "configuration/arguments.hpp"

#include "basics/path.hpp"
#include "configuration/configuration.hpp"
#include "xml/parsing/xml_configuration.hpp"

#include <gtest/gtest.h>

namespace quillon::test::arguments_test {
namespace {
using Arguments::option;

// A small table recording every effect in the order it happened.
struct Recorder {
  // log records every option action and every source-file callback, in call order, so tests check
  // effects and their order together.
  std::vector<std::string> log;
  // The table is rebuilt on each call, and its actions capture this, so the Recorder must outlive
  // any parse that uses it. Doc strings are printed verbatim after the key, embedded newline
  // included.
  std::vector<option> table() {
    return {
        {"-c", Arguments::Unit{[this] { log.push_back("c"); }}, ": switch"},
        {"-o", Arguments::String{[this](const std::string& s) { log.push_back("o=" + s); }}, ": text\n  more"},
    };
  }
  void run(std::vector<std::string> words) {
    // parse_argv treats the first word as the program name and uses it in error messages, as in
    // "./bin/prog: unknown option".
    words.insert(words.begin(), "./bin/prog");
    // Words that are not options go to the third argument, logged as src=. "Head" is the usage
    // header.
    Arguments::parse_argv(words, table(), [this](const std::string& s) { log.push_back("src=" + s); }, "Head");
  }
};

// The usage is the header, then each row as two spaces, key, space and doc, then the -help and
// --help entries that the parser appends itself.
const std::string usage =
    "Head\n"
    "  -c : switch\n"
    "  -o : text\n  more\n"
    "  -help  Display this list of options\n"
    "  --help  Display this list of options\n";

TEST(ArgumentsParser, UsageListsTheTableThenTheHelpKeys) {
  Recorder r;
  EXPECT_EQ(Arguments::usage_string(r.table(), "Head"), usage);
}

struct Case {
  std::vector<std::string> words;
  std::vector<std::string> effects;
};

TEST(ArgumentsParser, EffectsInCommandLineOrder) {
  // An empty word list runs nothing, and source words and switches interleave in order. An empty
  // word counts as a source, while an empty word after -o is its argument.
  const Case cases[] = {
      {{}, {}},
      {{"m.mdl", "-c", "-c"}, {"src=m.mdl", "c", "c"}},
      // A text option takes the next word whatever it is.
      {{"-o", "-c"}, {"o=-c"}},
      {{"-o", "-help", "x"}, {"o=-help", "src=x"}},
      {{"-o", ""}, {"o="}},
      {{"", "-c"}, {"src=", "c"}},
  };
  for (const Case& c : cases) {
    Recorder r;
    r.run(c.words);
    EXPECT_EQ(r.log, c.effects) << ::testing::PrintToString(c.words);
  }
}

struct Failing {
  std::vector<std::string> words;
  std::string first_line;
  std::vector<std::string> effects_before;
};

TEST(ArgumentsParser, SyntaxErrorsNameTheWordThenTheUsage) {
  // A dashed word that does not exactly match a key is unknown, so a bare "-", "-o=a", "-oa" and
  // "-C" all fail, and keys are case-sensitive. A trailing -o gives the needs-an-argument error.
  // Effects logged before the bad word have already happened and are not undone.
  const Failing cases[] = {
      {{"-x"}, "./bin/prog: unknown option `-x'.\n", {}},
      {{"-c", "-"}, "./bin/prog: unknown option `-'.\n", {"c"}},
      {{"-o=a"}, "./bin/prog: unknown option `-o=a'.\n", {}},
      {{"-oa"}, "./bin/prog: unknown option `-oa'.\n", {}},
      {{"-C"}, "./bin/prog: unknown option `-C'.\n", {}},
      {{"a", "-o"}, "./bin/prog: option `-o' needs an argument.\n", {"src=a"}},
  };
  for (const Failing& c : cases) {
    Recorder r;
    try {
      r.run(c.words);
      ADD_FAILURE() << "no error for " << ::testing::PrintToString(c.words);
    } catch (const Arguments::Bad& e) {
      // The message is the line naming the bad word followed by the full usage.
      EXPECT_EQ(e.message(), c.first_line + usage);
    }
    EXPECT_EQ(r.log, c.effects_before);
  }
}

// Help is reported by throwing Help with the usage text. Words after the help key, including the
// unknown -x, are never read, so only the first -c takes effect.
TEST(ArgumentsParser, HelpStopsReadingAndCarriesTheUsage) {
  for (const char* key : {"-help", "--help"}) {
    Recorder r;
    try {
      r.run({"-c", key, "-c", "-x"});
      ADD_FAILURE() << "no help request for " << key;
    } catch (const Arguments::Help& e) {
      EXPECT_EQ(e.message(), usage);
    }
    EXPECT_EQ(r.log, std::vector<std::string>{"c"});
  }
}

// An exception thrown by an action leaves parse_argv as it is, and the later -c is never
// processed.
TEST(ArgumentsParser, AnActionErrorLeavesAtOnce) {
  std::vector<std::string> log;
  std::vector<option> table = {
      {"-f", Arguments::String{[](const std::string& s) { throw Failure("refused " + s); }}, ""},
      {"-c", Arguments::Unit{[&log] { log.push_back("c"); }}, ""},
  };
  EXPECT_THROW(Arguments::parse_argv({"p", "-f", "a", "-c"}, table, [](const std::string&) {}, "H"), Failure);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace quillon::test::arguments_test

// Every row of the option table acts on the configuration as it is read.
namespace quillon::test::arguments_test {
namespace table {
namespace Qc = Quillon_configuration;

// words is the list after the program name, and holds checks the global state once parsing is
// done.
struct Row {
  std::vector<const char*> words;
  std::function<bool()> holds;
};

// The parser writes into global configuration and the search path, so the fixture resets both
// before and after each test to keep tests independent.
class ArgumentsTable : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { reset(); }
  static void reset() {
    Configuration::reset();
    Xml_configuration::reset();
    Path::set_search_path(Path::default_search_path());
  }
};

TEST_F(ArgumentsTable, EachOptionTakesEffect) {
  const Row rows[] = {
      {{"-c"}, [] { return Configuration::get_compile_only(); }},
      {{"-i", "x.mdl"}, [] { return Configuration::get_source_file() == "x.mdl"; }},
      {{"x.mdl"}, [] { return Configuration::get_source_file() == "x.mdl"; }},
      {{"-o", "out.nsp"}, [] { return Configuration::get_target_file() == "out.nsp"; }},
      {{"-I", "/"}, [] { return Path::get_search_path() == Path::search_path{"/", "."}; }},
      {{"-tl", "oct"},
       [] { return Configuration::get_target_language() == Qc::target_language{Qc::Target_simulink{Qc::simulink_target_language::Octave}}; }},
      {{"-target-language", "m"},
       [] { return Configuration::get_target_language() == Qc::target_language{Qc::Target_mtlb{Qc::Matlab{}}}; }},
      {{"-tr", "mtlb"}, [] { return Configuration::get_translator() == Qc::translator::T_mtlb; }},
      {{"-translator", "sime"}, [] { return Configuration::get_translator() == Qc::translator::T_sime; }},
      {{"-stm", "kbr"},
       [] { return Configuration::get_target_model_system() == Qc::target_model_system::Model_system_scicos_pro; }},
      {{"-sv", "modelica"},
       [] { return Configuration::get_target_model_system() == Qc::target_model_system::Model_system_modelica; }},
      {{"-ccf", "a.m"}, [] { return Configuration::get_companion_source_files() == std::vector<std::string>{"a.m"}; }},
      {{"-ocf", "b.m"}, [] { return Configuration::get_companion_target_files() == std::vector<std::string>{"b.m"}; }},
      {{"-mn", "Top"}, [] { return Configuration::get_slx_model_ident() == Ident::ident{"Top"}; }},
      {{"-ignore-encoding"}, [] { return Configuration::get_ignore_encoding(); }},
      {{"-source-encoding", "UTF-8"}, [] { return Configuration::is_source_encoding_set(); }},
      {{"-target-encoding", "UTF-8"}, [] { return Configuration::is_target_encoding_set(); }},
      {{"-verbose"}, [] { return Configuration::get_verbose(); }},
      {{"-v"}, [] { return Configuration::get_verbose(); }},
      {{"-nw"}, [] { return Configuration::get_no_warnings(); }},
      {{"-no-warnings"}, [] { return Configuration::get_no_warnings(); }},
      {{"-d"},
       [] {
         // -d sets only the general debug flag, while -debug sets all five. -dparse, -dxml and
         // -dslx each set their own flags without the general one.
         return Configuration::get_debug() && !Configuration::get_debug_parsing() &&
                !Xml_configuration::get_parsing_trace() && !Xml_configuration::get_debug() &&
                !Configuration::get_debug_slx();
       }},
      {{"-debug"},
       [] {
         return Configuration::get_debug() && Configuration::get_debug_parsing() &&
                Xml_configuration::get_parsing_trace() && Xml_configuration::get_debug() && Configuration::get_debug_slx();
       }},
      {{"-dparse"},
       [] {
         return Configuration::get_debug_parsing() && Xml_configuration::get_parsing_trace() &&
                !Configuration::get_debug();
       }},
      {{"-dxml"}, [] { return Xml_configuration::get_debug() && !Configuration::get_debug(); }},
      {{"-dslx"}, [] { return Configuration::get_debug_slx() && !Configuration::get_debug(); }},
  };
  for (const Row& row : rows) {
    // All rows share one test body, so the state is reset per row. Without this, a flag left by an
    // earlier row could make a later check pass.
    reset();
    std::vector<const char*> argv = row.words;
    argv.insert(argv.begin(), "quillon");
    // init receives the argument vector, including the program name, before parse_args reads it
    // against the program's own option table.
    Arguments::init(static_cast<int>(argv.size()), argv.data());
    Arguments::parse_args();
    EXPECT_TRUE(row.holds()) << row.words[0];
  }
}

// Each -I puts its directory in front, so the later /tmp precedes /, and "." stays last.
TEST_F(ArgumentsTable, LaterSearchDirectoriesComeFirst) {
  const char* argv[] = {"quillon", "-I", "/", "-I", "/tmp"};
  Arguments::init(5, argv);
  Arguments::parse_args();
  EXPECT_EQ(Path::get_search_path(), (Path::search_path{"/tmp", "/", "."}));
}

// program_directory is the text before the last '/', or "." when there is none. library_directory
// appends "/../lib" to it without normalising.
TEST_F(ArgumentsTable, ProgramDirectories) {
  const struct {
    const char* program;
    const char* which;
    const char* where;
  } cases[] = {{"quillon", ".", "./../lib"}, {"./bin/quillon", "./bin", "./bin/../lib"}, {"/opt/q/quillon", "/opt/q", "/opt/q/../lib"}};
  for (const auto& c : cases) {
    const char* argv[] = {c.program};
    Arguments::init(1, argv);
    EXPECT_EQ(Arguments::program_name(), c.program);
    EXPECT_EQ(Arguments::program_directory(), c.which);
    EXPECT_EQ(Arguments::library_directory(), c.where);
  }
}

TEST_F(ArgumentsTable, UsageHeaderNamesTheProgram) {
  // The header ends at "options are:" with no newline; usage_string adds the newline before the
  // option rows.
  EXPECT_EQ(Arguments::get_usage(), "Usage: quillon [options] <filename>\n  options are:");
}

}  // namespace table
}  // namespace quillon::test::arguments_test
