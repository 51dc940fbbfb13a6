// File names print as escaped quoted texts, search paths as lists of them.
#include "basics/path_print.hpp"

#include <gtest/gtest.h>

#include "basics/format.hpp"

namespace quillon::test::path_print_test {
namespace {

TEST(PathPrint, QuotedNamesAndLists) {
  EXPECT_EQ(Format::asprintf("%a", Path_print::print_file_name, Path::file_name("dir/it's \"a\".mdl")),
            "\"dir/it\\'s \\\"a\\\".mdl\"");
  EXPECT_EQ(Format::asprintf("%a", Path_print::print_search_path, Path::search_path{"lib", "."}),
            "[ \"lib\"; \".\"; ]");
  EXPECT_EQ(Format::asprintf("%a", Path_print::print_t, Path::t{}), "[]");
}
}  // namespace
}  // namespace quillon::test::path_print_test
