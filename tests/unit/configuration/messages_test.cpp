// Warnings, debug traces, named steps and the two error reports, as they appear on standard error.
#include "configuration_fixture.hpp"
#include "configuration/say.hpp"

namespace quillon::test::messages_test {
namespace {
using namespace quillon::test;

using Messages = ConfigurationTest;

// "quillon warning: " takes 17 columns. A message that would go past 77 columns moves to its own
// line, indented by two.
TEST_F(Messages, WarningLayout) {
  struct warning_case {
    std::string message, printed;
  };
  const std::vector<warning_case> cases = {
      {"encoding ``Big5'' is not supported. Using ISO_8859_15",
       "quillon warning: encoding ``Big5'' is not supported. Using ISO_8859_15\n"},
      // What is pending must stay below the room left: 17 + 60 columns fit, 17 + 61 do not.
      {std::string(60, 'w'), "quillon warning: " + std::string(60, 'w') + "\n"},
      {std::string(61, 'w'), "quillon warning:\n  " + std::string(61, 'w') + "\n"},
      // The message's own line end is written as it stands.
      {"target file declared character encoding ``ISO-8859-1'' was ignored\n"
       "  since it conflicts with command line option encoding ``UTF-8''.",
       "quillon warning:\n"
       "  target file declared character encoding ``ISO-8859-1'' was ignored\n"
       "  since it conflicts with command line option encoding ``UTF-8''.\n"},
  };
  for (const auto& c : cases) {
    // The capture keeps adding to err, so it is cleared before each case to compare only that
    // warning.
    err.clear();
    Configuration::warning(c.message);
    EXPECT_EQ(err, c.printed);
  }
}

// No-warnings mode drops the warning, but the debug line is still printed.
TEST_F(Messages, NoWarningsModeSilencesWarningsOnly) {
  Configuration::set_no_warnings();
  Configuration::set_debug();
  Say::warning("not shown");
  Say::debug("shown");
  EXPECT_EQ(err, "quillon debug: shown\n");
}

// Outside debug mode the fdebug callback is never even called, and nothing is written.
TEST_F(Messages, DebugTracesOnlyInDebugMode) {
  bool called = false;
  Configuration::fdebug([&](Format::formatter&) { called = true; });
  Configuration::debug("hidden");
  EXPECT_FALSE(called);
  EXPECT_EQ(err, "");

  Configuration::set_debug();
  // "quillon debug: " takes 15 columns. 15 + 62 reaches 77 and fits; 15 + 63 moves the text to the
  // next line.
  Configuration::debug(std::string(62, 'd'));
  Configuration::debug(std::string(63, 'd'));
  // The vertical box opens at column 15, after the prefix, and indents by 2, so "a" and "b" start
  // at column 17.
  Say::fdebug([](Format::formatter& ppf) { Format::fprintf(ppf, "@[<v 2>list:@,a@,b@]"); });
  EXPECT_EQ(err, "quillon debug: " + std::string(62, 'd') + "\n" +  //
                     "quillon debug:\n  " + std::string(63, 'd') + "\n" +
                     "quillon debug: list:\n" + std::string(17, ' ') + "a\n" + std::string(17, ' ') + "b\n");
}

// fdebug_call passes its extra arguments to the function and returns its result, 20 gives 40. The
// work is framed by Starting and Ending lines, and a warning raised inside lands between them.
TEST_F(Messages, NamedStepFramesItsWorkInDebugMode) {
  Configuration::set_debug();
  const int result = Configuration::fdebug_call(
      "pass dast",
      [](int x) {
        Configuration::warning("inside");
        return x * 2;
      },
      20);
  EXPECT_EQ(result, 40);
  EXPECT_EQ(err,
            "quillon debug: Starting pass dast\n"
            "quillon warning: inside\n"
            "quillon debug: Ending pass dast\n");
}

// When the function throws, no Ending line is printed and the same Say::Error reaches the caller
// with its message intact.
TEST_F(Messages, FailingStepPrintsNoEndingAndPassesItsErrorOn) {
  Configuration::set_debug();
  EXPECT_THAT(
      [] { Say::fdebug_call("mdl file parsing", [](const std::string& m) -> int { Say::fatal_error(m); }, "boom"); },
      ::testing::ThrowsMessage<Say::Error>(::testing::StrEq("boom")));
  EXPECT_EQ(err, "quillon debug: Starting mdl file parsing\n");
}

// Outside debug mode the function still runs with its argument, but no frame lines are printed.
TEST_F(Messages, NamedStepIsSilentOutsideDebugMode) {
  std::string seen;
  Configuration::fdebug_call("pass stateflow tree building", [&](const std::string& s) { seen = s; }, "x");
  EXPECT_EQ(seen, "x");
  EXPECT_EQ(err, "");
}

// The second line of a fatal error starts at column 0, not indented under the prefix.
TEST_F(Messages, FatalErrorReportKeepsContinuationLinesAtTheLeftMargin) {
  try {
    Say::fatal_error("Translation: first line\nsecond line");
    FAIL() << "no error";
  } catch (const Say::Error& e) {
    std::string text;
    auto ppf = Format::formatter_of_buffer(text);
    Say::report_error(*ppf, e);
    EXPECT_EQ(text, "quillon: fatal error Translation: first line\nsecond line\n");
  }
}

// A command-line error stays on one line even far past the width at which warnings break.
TEST_F(Messages, CommandLineErrorReport) {
  EXPECT_EQ(reported([] { Configuration::command_line_error("a very long message " + std::string(70, 'x')); }),
            "quillon: command line options error a very long message " + std::string(70, 'x') + "\n");
}

}  // namespace
}  // namespace quillon::test::messages_test
