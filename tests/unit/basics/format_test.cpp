// The box pretty-printer: layout, directives, conversions and format checks.
#include "basics/format.hpp"

#include <gtest/gtest.h>

#include "basics/errors.hpp"

namespace {
using namespace quillon;

TEST(Format, BasicLayout) {
  EXPECT_EQ(Format::asprintf("@[<hv 2>during %s,@ %s@]", "explicit phase", "bad"), "during explicit phase, bad");
  std::string long_text(70, 'x');
  EXPECT_EQ(Format::asprintf("@[<hv 2>during %s,@ %s@]", "explicit phase", long_text),
            "during explicit phase,\n  " + long_text);
  EXPECT_EQ(Format::asprintf("@[<v 5>%s: fatal error %s@]@.", "quillon", "x"), "quillon: fatal error x\n");
  EXPECT_EQ(Format::sprintf("%s@[%d", "a", 3), "a@[3");
}

TEST(Format, RuntimeCheck) {
  EXPECT_EQ(Format::asprintf(Format::runtime("%d-%s"), 3, "x"), "3-x");
  EXPECT_THROW(Format::asprintf(Format::runtime("%d-%s"), 3), Invalid_argument);
  EXPECT_THROW(Format::asprintf(Format::runtime("%d"), "x"), Invalid_argument);
}

static_assert(Format::format_matches<int, const char*>("%d %s"));
static_assert(!Format::format_matches<const char*>("%d"));
static_assert(!Format::format_matches<int>("%d %d"));

}  // namespace
