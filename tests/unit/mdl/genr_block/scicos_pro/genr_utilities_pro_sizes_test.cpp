// The port-size lists of the kbr Mux and Demux generators: free sizes from a count, given sizes
// from a bracketed list, and what is not such a literal.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "kbr_runner.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"

namespace quillon::test::kbr_sizes {
namespace {

namespace GP = Genr_utilities_pro;
namespace M = Make_genr_utilities;

// std::get_if yields nullptr when the spec holds another alternative, so such a spec shows as "not
// a value" and fails the comparison instead of throwing.
std::string size_text(const M::block_value_spec& s) {
  const auto* v = std::get_if<M::Scicos_value>(&s);
  return v == nullptr ? "not a value" : value_text(v->value, {});
}

// "absent", or the sizes in brackets, each as the dump shows a value.
std::string shown(const std::optional<GP::size_array>& sizes) {
  if (!sizes) return "absent";
  std::string out = "[";
  // out.size() > 1 once an item follows the "[", so ", " goes before every item but the first:
  // {int -1, int -2} gives "[int -1, int -2]".
  for (const auto& s : *sizes) out += (out.size() > 1 ? ", " : "") + size_text(s);
  return out + "]";
}

// The expected messages are built around the Demux block. TheContextNamesTheCallersBlock checks
// that another caller's block name replaces it.
const std::string demux = "port size specifications in Demux block";
const std::string empty_set = "error: Empty set of " + demux;
std::string empty_item(const std::string& text) {
  // The quoted input comes back with control characters escaped, as the "[2\t,,3]" case expects a
  // backslash followed by t.
  return "error: Empty size specification in " + demux + " (\"" + text + "\")";
}
std::string too_many(const std::string& digits) {
  return "error: " + demux + " should count at most 100000 ports, not " + digits;
}

struct size_case {
  std::string text;
  std::string expected;
};

// The cases show several rules. A count n expands to int -1 down to int -n, and a zero or empty
// count is an empty set. A space after a comma or semicolon is skipped, but a separator after a
// space or at the start makes an empty item. An unclosed list counts as an empty set.
const std::vector<size_case> cases = {
    // Counts.
    {"3", "[int -1, int -2, int -3]"},
    {"0000003", "[int -1, int -2, int -3]"},  // leading zeros are no digits of the bound
    {"0", empty_set},
    {"000", empty_set},
    {"", empty_set},
    {"100001", too_many("100001")},
    {"123456789012345678901234567890", too_many("123456789012345678901234567890")},
    {"18446744073709551619", too_many("18446744073709551619")},  // 2^64 + 3: would wrap to 3
    // Bracketed lists.
    {"[2 3]", "[expr 2, expr 3]"},
    {"[2,3]", "[expr 2, expr 3]"},
    {"[2;3]", "[expr 2, expr 3]"},
    {"[ 2, 3 ]", "[expr 2, expr 3]"},
    {"[2,  3]", "[expr 2, expr 3]"},
    {"[\t\n\r 2 3]", "[expr 2, expr 3]"},
    {"[a b+1]", "[expr a, expr b+1]"},
    {"[-1 2.5e3]", "[expr -1, expr 2.5e3]"},
    {"[]", "[]"},
    {"[ ]", "[]"},
    {"[2,]", "[expr 2]"},
    {"[2, ]", "[expr 2]"},
    // Only a space, a comma or a semicolon separates.
    {"[2\t3]", "[expr 2\t3]"},
    {"[2\n3]", "[expr 2\n3]"},
    {"[2,\t3]", "[expr 2, expr \t3]"},
    {"[2 ,3]", empty_item("[2 ,3]")},
    {"[2 ;3]", empty_item("[2 ;3]")},
    {"[,2]", empty_item("[,2]")},
    {"[ ,2]", empty_item("[ ,2]")},
    {"[2,,3]", empty_item("[2,,3]")},
    {"[2\t,,3]", empty_item("[2\\t,,3]")},
    {"[2 3", empty_set},
    {"[2,", empty_set},
    {"[", empty_set},
    {"[2 [3]]", "error: nested '[' " + demux},
    {"[[", "error: nested '[' " + demux},
    // Something follows: not a literal, and nothing said.
    {"3 ", "absent"},
    {"3x", "absent"},
    {"2*k", "absent"},  // a count with something after it, not an expression
    {"100001x", "absent"},
    {"0 ", "absent"},
    {"[2 3] ", "absent"},
    {"[2 3]x", "absent"},
    {"[]]", "absent"},
};

class KbrSizes : public KbrTest {
 protected:
  static std::string outcome(const std::string& block, const std::string& text) {
    std::optional<GP::size_array> sizes;
    const std::string e = error_of([&] { sizes = GP::get_size_array(block, text); });
    // error_of returns "<no error>" when nothing is raised. Otherwise the text gets the "error: "
    // prefix that the table's messages carry.
    return e == "<no error>" ? shown(sizes) : "error: " + e;
  }
};

TEST_F(KbrSizes, FreeSizesCountDownFromMinusOne) {
  // A count of zero is an empty list here, unlike the text "0", which the table rejects as an
  // empty set.
  EXPECT_EQ(shown(GP::size_array_of_int(0)), "[]");
  EXPECT_EQ(shown(GP::size_array_of_int(2)), "[int -1, int -2]");
}

TEST_F(KbrSizes, CountsAndLists) {
  // Debug mode is on, yet each case must leave err empty. Even unrecognised tails like "3x" return
  // absent without the trace that text such as "n" gets in debug mode.
  Configuration::set_debug();
  for (const auto& c : cases) {
    // err builds up across iterations, so it is cleared before each case.
    err.clear();
    EXPECT_EQ(outcome("Demux", c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(err, "") << '"' << c.text << '"';
  }
}

TEST_F(KbrSizes, TheContextNamesTheCallersBlock) {
  EXPECT_EQ(outcome("Mux", "0"), "error: Empty set of port size specifications in Mux block");
  // Passed through reported, the same nesting failure is written as a fatal error line naming Mux.
  EXPECT_EQ(reported([] { GP::get_size_array("Mux", "[2 [3]]"); }),
            "quillon: fatal error nested '[' port size specifications in Mux block\n");
}

TEST_F(KbrSizes, TheSharedBoundIsInclusive) {
  std::optional<GP::size_array> sizes;
  // 100000 is accepted while 100001 in the table is rejected, so the bound itself is allowed.
  ASSERT_EQ(error_of([&] { sizes = GP::get_size_array("Demux", "100000"); }), "<no error>");
  ASSERT_TRUE(sizes.has_value());
  ASSERT_EQ(sizes->size(), 100000u);
  EXPECT_EQ(size_text(sizes->front()), "int -1");
  EXPECT_EQ(size_text(sizes->back()), "int -100000");
}

TEST_F(KbrSizes, ACellArrayWarnsUnlessWarningsAreOff) {
  // A cell array comes back absent with a warning. With warnings off, the same text is absent with
  // no output.
  EXPECT_EQ(outcome("Demux", "{2,3}"), "absent");
  EXPECT_EQ(warnings(err),
            (std::vector<std::string>{"get_size_array: unsupported cell array in expression \"{2,3}\" in " + demux}));
  err.clear();
  Configuration::set_no_warnings();
  EXPECT_EQ(outcome("Demux", "{2,3}"), "absent");
  EXPECT_EQ(err, "");
}

TEST_F(KbrSizes, AnyOtherTextIsTracedInDebugModeOnly) {
  for (const std::string text : {" 3", "-1", "+3", "n", "k*2", "(2)"}) {
    err.clear();
    EXPECT_EQ(outcome("Demux", text), "absent") << text;
    EXPECT_EQ(err, "") << text;
  }
  // Only with debug on is each text traced, and since warnings are off, the trace is a debug
  // message rather than a warning.
  Configuration::set_debug();
  Configuration::set_no_warnings();
  for (const std::string text : {" 3", "-1", "+3", "n", "k*2", "(2)"}) {
    err.clear();
    EXPECT_EQ(outcome("Demux", text), "absent") << text;
    EXPECT_EQ(err, "quillon debug:\n  during block translation,\n      get_size_array: expression \"" + text +
                       "\" in " + demux + "\n")
        << text;
  }
}

}  // namespace
}  // namespace quillon::test::kbr_sizes
