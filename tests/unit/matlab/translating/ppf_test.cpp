// The tag formatter: continuation and plain line ends by region, single-line printing, the stack.
#include <gtest/gtest.h>

#include <string>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "matlab/translating/mtlb_ppf.hpp"

namespace quillon::test::ppf_test {
namespace {

const Mtlb_host::tag_newline_pair continued{" ...\n", "\n"};

// Prints a format without arguments.
struct layout {
  const char* fmt;
  void operator()(Format::formatter& f, int) const { Format::fprintf(f, Format::runtime(fmt)); }
};

TEST(MtlbPpf, BreaksWriteTheTextOfTheirRegion) {
  struct {
    const char* fmt;
    Mtlb_host::tag_newline_pair pair;
    const char* expected;
  } cases[] = {
      {"@[<v 4>@{<m>a@,b@}@]", continued, "a ...\n    b"},
      {"@[<v 0>@{<m>a@,@{<n>b@,c@}@,d@}@]", continued, "a ...\nb\nc ...\nd"},
      {"@[<v 0>@{<>a@,b@}@]", continued, "a ...\nb"},
      {"@[<v 2>a@,b@]", continued, "a\n  b"},
      {"@[<v 0>@{<m>a@,b@}@,c@]", {"\n", "\n"}, "a\nb\nc"},
      {"@[<v 0>@{<other>a@,b@}@]", continued, "<other>a\nb</other>"},
  };
  for (const auto& c : cases) EXPECT_EQ(Mtlb_ppf::make_tag_sprinter(c.pair, layout{c.fmt}, 0), c.expected) << c.fmt;
}

TEST(MtlbPpf, SingleLineKeepsOnlyTheIndentation) {
  EXPECT_EQ(Mtlb_ppf::make_single_line_sprinter(layout{"@[<v 2>a@,b@]"}, 0), "a  b");
  EXPECT_EQ(Mtlb_ppf::make_single_line_tag_sprinter(continued, layout{"@[<v 1>@{<n>a@,b@}@]"}, 0), "a\n b");
}

TEST(MtlbPpf, SingleLinePrinterRestoresTheLineEnds) {
  std::string out;
  auto f = Format::formatter_of_buffer(out);
  Mtlb_ppf::make_single_line_printer(layout{"@[<v 1>a@,b@]@?"}, *f, 0);
  Format::fprintf(*f, "@[<v 1>c@,d@]@?");
  EXPECT_EQ(out, "a bc\n d");
  out.clear();
  Mtlb_ppf::make_single_line_tag_printer(continued, layout{"@[<v 0>@{<m>a@,b@}@]@?"}, *f, 0);
  EXPECT_FALSE(Format::pp_get_mark_tags(*f));
  Format::fprintf(*f, "@[<v 0>c@,d@]@?");
  EXPECT_EQ(out, "a ...\nbc\nd");
}

// A formatter on `out` on which the tag printer has printed `fmt`, its switch given back.
auto tag_printed(std::string& out, const char* fmt) {
  auto f = Format::formatter_of_buffer(out);
  Mtlb_ppf::make_tag_printer(continued, layout{fmt}, *f, 0);
  EXPECT_FALSE(Format::pp_get_mark_tags(*f));
  return f;
}

TEST(MtlbPpf, TagPrinterRestoresTheSwitchAndStackStaysBalanced) {
  std::string out;
  auto f = tag_printed(out, "@[<v 0>@{<m>a@,b@}@]@?");
  EXPECT_EQ(out, "a ...\nb");
  // With the switch off, the installed markers are inactive.
  Format::fprintf(*f, "@[<v 0>@{<m>c@,d@}@]@?");
  EXPECT_EQ(out, "a ...\nbc\nd");
  EXPECT_THROW(Mtlb_ppf::top_tag_handler(), Failure);
}

// A region still queued when the printer returns is written at the flush, and its close gives
// back the switch it found.
TEST(MtlbPpf, RegionsQueuedPastThePrintAreWrittenAtTheFlush) {
  std::string out;
  auto f = tag_printed(out, "@[<v 0>@{<m>a@,b@}@]");
  EXPECT_EQ(out, "");
  Format::pp_print_flush(*f);
  EXPECT_EQ(out, "a ...\nb");
  EXPECT_FALSE(Format::pp_get_mark_tags(*f));
}

TEST(MtlbPpf, ClosingARegionThatDidNotOpenHereFails) {
  std::string out;
  auto f = Format::formatter_of_buffer(out);
  Format::pp_set_mark_tags(*f, true);
  // Opened under the formatter's own markers: a text longer than the line makes it written now.
  const std::string line(80, 'a');
  Format::fprintf(*f, "@{<m>%s", line);
  ASSERT_EQ(out, "<m>" + line);
  Mtlb_ppf::make_tag_ppf(continued, *f);
  try {
    Format::fprintf(*f, "@}@?");
    FAIL();
  } catch (const Failure& e) {
    EXPECT_STREQ(e.what(), "top_tag_handler");
  }
}

TEST(MtlbPpf, EmptyStackFailures) {
  try {
    Mtlb_ppf::pop_tag_handler();
    FAIL();
  } catch (const Failure& e) {
    EXPECT_STREQ(e.what(), "pop_tag_handler");
  }
  try {
    Mtlb_ppf::top_tag_handler();
    FAIL();
  } catch (const Failure& e) {
    EXPECT_STREQ(e.what(), "top_tag_handler");
  }
}

}  // namespace
}  // namespace quillon::test::ppf_test
