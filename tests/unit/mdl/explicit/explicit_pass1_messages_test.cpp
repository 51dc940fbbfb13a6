// The explicit phase's messages: the frame laid out when the text is made, errors, warnings and
// debug traces on standard error, and the fatal-error report of an explicit-phase error.
#include "mdl/explicit/mdl_implementation_to_explicit_ast_messages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../configuration/configuration_fixture.hpp"
#include "basics/format.hpp"
#include "configuration/say.hpp"
#include "explicit_pass1_errors.hpp"

namespace quillon::test::explicit_pass1_messages_test {
namespace {
using test::error_of;
namespace X = Mdl_implementation_to_explicit_ast;

using ExplicitMessages = test::ConfigurationTest;

// Each case pairs a message with the text its frame gives it. The first and last stay on the line
// of "during explicit phase,". The two longer ones move to a new line indented by two spaces. A
// line end inside the message is kept as written, with no indent added after it.
TEST_F(ExplicitMessages, TheFrameIsLaidOutWhenTheTextIsMade) {
  struct layout_case {
    std::string message;
    std::string expected;
  };
  const std::vector<layout_case> cases = {
      {"Duplicated block position specification", "during explicit phase, Duplicated block position specification"},
      {"Incorrectly defined orientation of block \"G\" (with block type \"Gain\").",
       "during explicit phase,\n  Incorrectly defined orientation of block \"G\" (with block type \"Gain\")."},
      // A line end inside the text stands as it is and does not reset the column.
      {"a generation skipping connection is not allowed:\na connection line branch with target side cannot "
       "connect to parent node and child node",
       "during explicit phase,\n  a generation skipping connection is not allowed:\na connection line branch with "
       "target side cannot connect to parent node and child node"},
      {"short\nbreak", "during explicit phase, short\nbreak"},
  };
  for (const auto& c : cases) {
    // explicit_message and the text raised by explicit_error, captured by error_of, must both
    // equal the expected text, so the two give one and the same layout.
    EXPECT_EQ(X::explicit_message(c.message), c.expected);
    EXPECT_EQ(error_of([&] { X::explicit_error(c.message); }), c.expected);
  }
}

// duplicated_block_specification_error("position") yields exactly the first text of the layout
// cases. duplicated_error puts its argument between "Duplicated" and "specification".
TEST_F(ExplicitMessages, DuplicatedSpecifications) {
  EXPECT_EQ(error_of([] { X::duplicated_block_specification_error("position"); }),
            "during explicit phase, Duplicated block position specification");
  EXPECT_EQ(error_of([] { X::duplicated_error("default font for annotations"); }),
            "during explicit phase, Duplicated default font for annotations specification");
  // The inner text is plain formatting: box directives in it are plain characters.
  EXPECT_EQ(error_of([] { X::duplicated_error("a@ b"); }), "during explicit phase, Duplicated a@ b specification");
}

// The text raised by explicit_error goes unchanged into Say::Error. report_error adds "quillon:
// fatal error " in front and a final line end, and keeps the break and two-space indent that the
// frame made.
TEST_F(ExplicitMessages, AFatalErrorShowsTheSameText) {
  const std::string message =
      error_of([] { X::explicit_error("Incorrectly defined orientation of block \"G\" (with block type \"Gain\")."); });
  // report_error writes through ppf, a formatter that fills the string report.
  std::string report;
  auto ppf = Format::formatter_of_buffer(report);
  Say::report_error(*ppf, Say::Error(message));
  EXPECT_EQ(report,
            "quillon: fatal error during explicit phase,\n"
            "  Incorrectly defined orientation of block \"G\" (with block type \"Gain\").\n");
}

// Warnings are written to the fixture's err buffer. The short one follows "quillon warning: " on
// the same line, while the longer one starts on a new line indented by two spaces.
TEST_F(ExplicitMessages, WarningsOnlyWhenWarningsAreOn) {
  X::explicit_warning("Dangling connection line");
  X::explicit_warning("Line directed without target or branches was dropped");
  EXPECT_EQ(err,
            "quillon warning: during explicit phase, Dangling connection line\n"
            "quillon warning:\n  during explicit phase, Line directed without target or branches was dropped\n");
  // err is emptied so that the next check sees only what is written after set_no_warnings.
  err.clear();
  Configuration::set_no_warnings();
  X::explicit_warning("Dangling connection line");
  EXPECT_EQ(err, "");
}

// Outside debug mode neither the zorder trace nor explicit_debug writes anything. In debug mode a
// missing zorder still writes nothing, and a negative one is printed as given, e.g. (-2).
TEST_F(ExplicitMessages, ZorderTracesOnlyInDebugModeAndOnlyWithAZorder) {
  X::explicit_deep_zorder_dropped("block", 3);
  X::explicit_debug("anything");
  EXPECT_EQ(err, "");
  Configuration::set_debug();
  X::explicit_deep_zorder_dropped("block", std::nullopt);
  EXPECT_EQ(err, "");
  X::explicit_deep_zorder_dropped("block", 3);
  X::explicit_deep_zorder_dropped("connection line", -2);
  EXPECT_EQ(err,
            "quillon debug: during explicit phase, zorder option (3) for block was dropped\n"
            "quillon debug:\n  during explicit phase, zorder option (-2) for connection line was dropped\n");
}

}  // namespace
}  // namespace quillon::test::explicit_pass1_messages_test
