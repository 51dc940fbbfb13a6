// The program entry's mapping of every error of the processing phase to its message and status,
// and the names it gives errors in its uncaught and internal-error lines.
#include "compiler/main_gen.hpp"

#include <gtest/gtest.h>

#include "basics/path.hpp"
#include "configuration/arguments.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "xml/parsing/xml_lexer_error.hpp"

namespace quillon::test::main_gen_test {
namespace {

// Everything one run leaves behind: the exit status and the captured standard output and error, so
// a test can check all three together.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Configuration and the search path are global state that a run changes, so they are cleared both
// before and after each test; a test that runs more than once also resets the configuration
// between runs.
class MainGen : public ::testing::Test {
 protected:
  void SetUp() override {
    Configuration::reset();
    Path::reset_search_path();
  }
  void TearDown() override {
    Configuration::reset();
    Path::reset_search_path();
  }

  // Arguments::init receives a full argv, so the program name is put first. Both streams are
  // captured before the run so every line it writes is seen. The phase name "compil" comes back in
  // the verbose lines as "compiling file".
  static Outcome run(std::vector<const char*> words, const std::function<void(const std::string&)>& phase) {
    words.insert(words.begin(), "quillon");
    Arguments::init(static_cast<int>(words.size()), words.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = Main_gen::run_phase("compil", phase);
    std::string out = ::testing::internal::GetCapturedStdout();
    std::string err = ::testing::internal::GetCapturedStderr();
    return {status, out, err};
  }
};

// One case of the mapping: a thrower, the status it must produce and the exact standard-error
// text.
struct Raised {
  std::function<void()> raise;
  int status;
  std::string message;
};

// The statuses in this table: fatal error 3, late command-line error 2, parse error 80, failure
// 85, system error 90, and 100 for the rest, which are reported as internal errors with the
// error's description and "Please report".
TEST_F(MainGen, ProcessingErrorsMapToTheirMessagesAndStatuses) {
  const std::string internal = "Internal error: spurious exception during evaluation:\n";
  const Raised cases[] = {
      {[] { Say::fatal_error("stage broke\n  second line"); }, 3, "quillon: fatal error stage broke\n  second line\n"},
      {[] { throw Parsing::Parse_error(); }, 80, "Parsing error: bad file format\n"},
      {[] { throw Failure("Missing XML declaration"); }, 85, "failure during evaluation: Missing XML declaration\n"},
      {[] { throw Sys_error("m.mdl: No such file or directory"); }, 90,
       "system error: m.mdl: No such file or directory\n"},
      {[] { throw Not_found(); }, 100, internal + "Not_found\nPlease report\n"},
      {[] { throw Invalid_argument("Wstring.nth"); }, 100, internal + "Invalid_argument(\"Wstring.nth\")\nPlease report\n"},
      {[] { throw Division_by_zero(); }, 100, internal + "Division_by_zero\nPlease report\n"},
      // Handled in the command-line phase only: here it is an internal error.
      {[] { Configuration::command_line_error("late"); }, 100,
       internal + "Configuration.Error(\"late\")\nPlease report\n"},
      {[] { throw Main_gen::Late_command_line_error("target file \"t\" \n  would overwrite source file \"s\""); }, 2,
       "quillon: command line options error target file \"t\" \n  would overwrite source file \"s\"\n"},
      {[] { throw 42; }, 100, internal + "unknown exception\nPlease report\n"},
  };
  // The configuration is reset for each case so every run starts from the same command line,
  // m.mdl, and nothing goes to standard output.
  for (const Raised& c : cases) {
    Configuration::reset();
    const Outcome o = run({"m.mdl"}, [&c](const std::string&) { c.raise(); });
    EXPECT_EQ(o.status, c.status) << c.message;
    EXPECT_EQ(o.err, c.message);
    EXPECT_EQ(o.out, "");
  }
}

// With -v, the phase receives the source name, and the run is framed on standard error by a
// "compiling" line before it and a "successfully compiled" line after it.
TEST_F(MainGen, VerboseLinesFrameASuccessfulRun) {
  std::string seen;
  Outcome o = run({"-v", "m.mdl"}, [&seen](const std::string& source) { seen = source; });
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(seen, "m.mdl");
  EXPECT_EQ(o.err, "compiling file \"m.mdl\"\nFile \"m.mdl\" successfully compiled\n");
  // Without a source the phase receives the standard channel.
  Configuration::reset();
  // With no source word, the phase is handed "-", and the verbose lines name "-" too.
  o = run({"-v"}, [&seen](const std::string& source) { seen = source; });
  EXPECT_EQ(seen, "-");
  EXPECT_EQ(o.err, "compiling file \"-\"\nFile \"-\" successfully compiled\n");
}

// Four command lines that stop before the phase: -help prints usage to standard output with status
// 0, an unknown option gives status 1, two sources give 2, and an unknown -stm name gives 2 with a
// Not_found message. The flag stays false through all of them.
TEST_F(MainGen, CommandLineErrorsNeverReachThePhase) {
  bool ran = false;
  const auto phase = [&ran](const std::string&) { ran = true; };
  Outcome o = run({"-help"}, phase);
  EXPECT_EQ(o.status, 0);
  EXPECT_EQ(o.err, "");
  EXPECT_EQ(o.out.rfind("Usage: quillon [options] <filename>\n  options are:\n  -c : set the compile only mode\n", 0), 0u);
  Configuration::reset();
  o = run({"-x"}, phase);
  EXPECT_EQ(o.status, 1);
  EXPECT_EQ(o.err.rfind("command line parsing failure: quillon: unknown option `-x'.\nUsage: quillon", 0), 0u);
  Configuration::reset();
  o = run({"a.mdl", "b.mdl"}, phase);
  EXPECT_EQ(o.status, 2);
  Configuration::reset();
  o = run({"-stm", "nowhere", "m.mdl"}, phase);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err, "Fatal error: exception Not_found\n");
  EXPECT_FALSE(ran);
}

// describe_exception gives the error's kind and, when it carries a message, the message quoted
// with escapes: a"b becomes a\"b and a newline becomes \n. Kinds without a message print their
// bare name, and the lexer error's three fields print as underscores.
TEST(MainGenDescribe, NamesTheKindAndQuotesTheMessage) {
  EXPECT_EQ(describe_exception(Failure("Path: push: a\"b no such directory")),
            "Failure(\"Path: push: a\\\"b no such directory\")");
  EXPECT_EQ(describe_exception(Sys_error("x\ny")), "Sys_error(\"x\\ny\")");
  EXPECT_EQ(describe_exception(Not_found()), "Not_found");
  EXPECT_EQ(describe_exception(Parsing::Parse_error()), "Parsing.Parse_error");
  EXPECT_EQ(describe_exception(Say::Error("m")), "Say.Error(\"m\")");
  const Lexing::position p{"a.xml", 1, 0, 0};
  EXPECT_EQ(describe_exception(Xml_lexer::Error(Xml_lexer::Unterminated{"PI"}, p, p)), "Xml_lexer.Error(_, _, _)");
}

}  // namespace
}  // namespace quillon::test::main_gen_test
