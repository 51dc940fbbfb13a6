// The shared generator services: messages, argument readers and their coercions, code values,
// block emission and links, and the block settings with their defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "genr_harness.hpp"

namespace quillon::test {
namespace {

namespace GC = Genr_utilities_common;

TEST_F(GenrTest, MissingZeroCrossWarnsWithTheBlockIdentity) {
  const info_builder relay("Relay", regular(Mdl_block_types::block_type::Relay));
  EXPECT_FALSE(GC::get_zero_crossing(relay));
  EXPECT_EQ(err,
            "quillon warning:\n"
            "  during block translation,\n"
            "    \"block Relay, with type Relay\",\n"
            "    ZeroCross was not found in the block arguments,\n"
            "    using default (no zero crossing)\n");
}

}  // namespace
}  // namespace quillon::test
