// File names as text under both host rule sets: extensions, suffixes, explicit names, normalisation.
#include "basics/path.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon::test::path_test {
namespace {
using Path::host_kind;
// W and O stand for the two host kinds so that each table row starts with a single letter.
constexpr host_kind W = host_kind::Windows;
constexpr host_kind O = host_kind::Other;

class PathNames : public ::testing::Test {
 protected:
  // The host kind is process-wide state, so it is put back after every test. Without this, a test
  // ending on Windows rules would change the answers of the next test, and the default-host test
  // would fail depending on order.
  void TearDown() override { Path::reset_host_kind(); }
};

// One row: host, name, second argument (extension, suffix, directory...), expected text.
struct row {
  host_kind host;
  // The arg field is the second argument of the operation under test. Operations that take only a
  // name ignore it, so their rows pass "".
  std::string name, arg, expected;
};

// Each row sets its own host before running, so one list may mix hosts. After the loop the host is
// left at the last row's kind until TearDown resets it.
template <class F>
void check_rows(const char* what, const std::vector<row>& rows, F op) {
  for (const row& r : rows) {
    Path::set_host_kind(r.host);
    // The trace names the operation, host and both inputs, so a failing row can be found among
    // many similar ones.
    SCOPED_TRACE(std::string(what) + " on " + (r.host == W ? "Windows" : "other host") + ": \"" + r.name + "\", \"" +
                 r.arg + "\"");
    // The operation receives the name first and the argument second. The do_in lambda below swaps
    // them back into directory-first order.
    EXPECT_EQ(op(r.name, r.arg), r.expected);
  }
}

// Boolean answers become text so that they can go through the same string comparison as every
// other row.
std::string bool_text(bool b) { return b ? "true" : "false"; }

TEST_F(PathNames, DefaultHostIsTheRealOneAndResetReturnsToIt) {
  // The real host is expected to be Other, so this expectation holds only when the tests run on a
  // host other than Windows.
  EXPECT_EQ(Path::get_host_kind(), O);
  Path::set_host_kind(W);
  EXPECT_EQ(Path::get_host_kind(), W);
  // A reset returns to the real host rather than to the last value that was set.
  Path::reset_host_kind();
  EXPECT_EQ(Path::get_host_kind(), O);
}

TEST_F(PathNames, ToFileExtensionAcceptsEmptyAndDotted) {
  // Accepted texts come back unchanged. An empty text and a lone "." both count as extensions.
  for (const char* ok : {"", ".", ".mdl"}) EXPECT_EQ(Path::to_file_extension(ok), ok);
}

TEST_F(PathNames, ToFileExtensionRefusalQuotesTextAndCharacters) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"mdl", R"(Path.to_file_extension: first character of "mdl" is 'm'; it should be '.'.)"},
      {"\n\"x\\", R"(Path.to_file_extension: first character of "\n\"x\\" is '\n'; it should be '.'.)"},
      {"'q\"", R"(Path.to_file_extension: first character of "'q\"" is '\''; it should be '.'.)"},
      {"\"q", R"(Path.to_file_extension: first character of "\"q" is '"'; it should be '.'.)"},
      {std::string("\x01\x7f\t\r\b", 5),
       R"(Path.to_file_extension: first character of "\001\127\t\r\b" is '\001'; it should be '.'.)"},
      {"\xc3\xa9t\xe9", "Path.to_file_extension: first character of \"\xc3\xa9t\xe9\" is '\xc3'; it should be '.'."},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    try {
      Path::to_file_extension(text);
      // Reaching this line means the text was accepted. Any exception other than Invalid_argument
      // escapes the try block and fails the test on its own.
      ADD_FAILURE() << "accepted";
    } catch (const Invalid_argument& e) {
      EXPECT_EQ(e.message(), message);
    }
  }
}

TEST_F(PathNames, GetExtensionTakesTheBaseName) {
  // The extension is taken from the base name only, so "dir.d/file" has none. Only the last dot
  // counts ("a.tar.gz" gives ".gz"). A name that begins with a dot is all extension, and a
  // trailing dot gives ".". A backslash separates directories only on Windows, so on other hosts
  // "dir.d\\file" yields ".d\\file".
  check_rows("get_extension",
             {{O, "dir.d/file", "", ""},
              {O, "a.tar.gz", "", ".gz"},
              {O, ".profile", "", ".profile"},
              {O, "model.", "", "."},
              {O, "-", "", ""},
              {O, "dir.d\\file", "", ".d\\file"},
              {W, "dir.d\\file", "", ""},
              {W, "C:model.MDL", "", ".MDL"}},
             [](const std::string& n, const std::string&) { return Path::get_extension(n); });
}

TEST_F(PathNames, ExtensionOperations) {
  // "-" matches any extension on both hosts. The comparison ignores case only on Windows. A dot in
  // a directory part never counts.
  check_rows("check_extension",
             {{O, "-", ".whatever", "true"},
              {W, "-", ".whatever", "true"},
              {O, "MODEL.MDL", ".mdl", "false"},
              {W, "MODEL.MDL", ".mdl", "true"},
              {O, "dir.mdl/x", ".mdl", "false"},
              {O, "a/m.mdl", ".mdl", "true"}},
             [](const std::string& n, const std::string& e) { return bool_text(Path::check_extension(n, e)); });
  // add_extension leaves "-" as it is and otherwise appends the extension.
  check_rows("add_extension", {{O, "-", ".mdlo", "-"}, {O, "m", ".mdlo", "m.mdlo"}},
             [](const std::string& n, const std::string& e) { return Path::add_extension(n, e); });
  // An extension is chopped only when it matches, under the same case rule as check_extension.
  // Otherwise the name is returned unchanged.
  check_rows("chop_extension",
             {{O, "m.mdl", ".mdl", "m"},
              {O, "m.mdl", ".sci", "m.mdl"},
              {O, "MODEL.MDL", ".mdl", "MODEL.MDL"},
              {W, "MODEL.MDL", ".mdl", "MODEL"},
              {O, "-", "", "-"}},
             [](const std::string& n, const std::string& e) { return Path::chop_extension(n, e); });
  // The last extension of the base name is replaced, or the new one is appended when there is
  // none. On Windows the rest of the name keeps its case: "DIR\\MODEL.MDL" becomes
  // "DIR\\MODEL.mdlo".
  check_rows("change_extension",
             {{O, "dir/model.mdl", ".mdlo", "dir/model.mdlo"},
              {O, "model", ".mdlo", "model.mdlo"},
              {O, "-", ".mdlo", "-"},
              {O, "dir.d/model", ".nsp", "dir.d/model.nsp"},
              {W, "DIR\\MODEL.MDL", ".mdlo", "DIR\\MODEL.mdlo"}},
             [](const std::string& n, const std::string& e) { return Path::change_extension(n, e); });
  // Only the last extension is removed. A dot in a directory is left alone, and an empty name
  // stays empty.
  check_rows("remove_extension", {{O, "a.tar.gz", "", "a.tar"}, {O, "dir.d/file", "", "dir.d/file"}, {O, "", "", ""}},
             [](const std::string& n, const std::string&) { return Path::remove_extension(n); });
}

TEST_F(PathNames, SuffixOperations) {
  // The suffix is looked for at the end of the base name just before its extension. "-" never has
  // one, case is ignored only on Windows, and a directory named "dir_x" does not count.
  check_rows("check_suffix",
             {{O, "-", "", "false"},
              {O, "model_x.mdl", "_x", "true"},
              {O, "model.mdl", "_x", "false"},
              {O, "model_X.mdl", "_x", "false"},
              {W, "model_X.mdl", "_x", "true"},
              {O, "dir_x/model.mdl", "_x", "false"}},
             [](const std::string& n, const std::string& s) { return bool_text(Path::check_suffix(n, s)); });
  // The suffix goes in before the extension, or at the end when there is no extension. "-" is left
  // unchanged.
  check_rows("add_suffix", {{O, "model.mdl", "_x", "model_x.mdl"}, {O, "model", "_x", "model_x"}, {O, "-", "_x", "-"}},
             [](const std::string& n, const std::string& s) { return Path::add_suffix(n, s); });
  // On Windows the suffix matches regardless of case and is cut out. The rest keeps its original
  // case: "MODEL_X.MDL" becomes "MODEL.MDL".
  check_rows("chop_suffix",
             {{O, "model_x.mdl", "_x", "model.mdl"},
              {O, "model.mdl", "_x", "model.mdl"},
              {O, "-", "_x", "-"},
              {W, "MODEL_X.MDL", "_x", "MODEL.MDL"}},
             [](const std::string& n, const std::string& s) { return Path::chop_suffix(n, s); });
}

TEST_F(PathNames, HostRulesForNames) {
  // Answers as four letters: relative, implicit, absolute, explicit.
  check_rows("classification",
             {{O, "m.mdl", "", "RI.."},
              {O, "./m.mdl", "", "R..E"},
              {O, "../m.mdl", "", "R..E"},
              {O, "/m.mdl", "", "..AE"},
              {O, ".\\m.mdl", "", "RI.."},
              {O, "C:\\m.mdl", "", "RI.."},
              {O, "-", "", "RI.E"},
              {O, "..", "", "RI.."},
              {W, ".\\m.mdl", "", "R..E"},
              {W, "..\\m.mdl", "", "R..E"},
              {W, "\\m.mdl", "", "..AE"},
              {W, "/m.mdl", "", "..AE"},
              {W, "C:m.mdl", "", "..AE"},
              {W, "m.mdl", "", "RI.."}},
             [](const std::string& n, const std::string&) {
               // For example "./m.mdl" gives "R..E": relative, not implicit, not absolute,
               // explicit. "-" gives "RI.E", both implicit and explicit. On other hosts
               // backslashes and drive letters are ordinary characters, so ".\\m.mdl" and
               // "C:\\m.mdl" are plain implicit names. On Windows "C:m.mdl" counts as absolute and
               // explicit.
               return std::string(Path::is_relative(n) ? "R" : ".") + (Path::is_implicit(n) ? "I" : ".") +
                      (Path::is_absolute(n) ? "A" : ".") + (Path::is_explicit(n) ? "E" : ".");
             });
  // A separator is added only when the directory does not already end in one. On other hosts a
  // backslash is not a separator, hence "d\\/a". Windows joins with a backslash, accepts "/" as an
  // existing one, and joins "C:" with nothing between.
  check_rows("do_in",
             {{O, "a", "", "a"},
              {O, "a", "d", "d/a"},
              {O, "a", "d/", "d/a"},
              {O, "a", "d\\", "d\\/a"},
              {W, "a", "", "a"},
              {W, "a", "d", "d\\a"},
              {W, "a", "d/", "d/a"},
              {W, "a", "d\\", "d\\a"},
              {W, "a", "C:", "C:a"}},
             [](const std::string& n, const std::string& d) { return Path::do_in(d, n); });
  // Trailing separators are dropped before splitting, so "a/b//" gives "b" and "a". A bare name
  // lives in ".", and the root is both its own base and its own directory.
  check_rows("base_name | dir_name",
             {{O, "a/b/c", "", "c | a/b"},
              {O, "a/b//", "", "b | a"},
              {O, "a", "", "a | ."},
              {O, "/", "", "/ | /"},
              {O, "/a", "", "a | /"},
              {O, "a\\b", "", "a\\b | ."},
              {W, "a\\b", "", "b | a"},
              {W, "C:\\x\\y", "", "y | C:\\x"}},
             [](const std::string& n, const std::string&) { return Path::base_name(n) + " | " + Path::dir_name(n); });
}

TEST_F(PathNames, ExplicitNames) {
  // A "./" prefix, or ".\\" on Windows, is added only to implicit names. Names that are already
  // explicit or absolute, and "-", come back unchanged.
  check_rows("make_explicit_file_name",
             {{O, "m.mdl", "", "./m.mdl"},
              {O, "../m.mdl", "", "../m.mdl"},
              {O, "/abs/m.mdl", "", "/abs/m.mdl"},
              {O, "-", "", "-"},
              {W, "m.mdl", "", ".\\m.mdl"},
              {W, "..\\m.mdl", "", "..\\m.mdl"},
              {W, "C:\\m.mdl", "", "C:\\m.mdl"}},
             [](const std::string& n, const std::string&) { return Path::make_explicit_file_name(n); });
  // to_explicit_file_name checks instead of converting: explicit names and "-" pass through as
  // they are.
  EXPECT_EQ(Path::to_explicit_file_name("./m.mdl"), "./m.mdl");
  EXPECT_EQ(Path::to_explicit_file_name("-"), "-");
  // The implicit name is refused with the same message under both host rule sets.
  for (host_kind h : {O, W}) {
    Path::set_host_kind(h);
    try {
      Path::to_explicit_file_name("lib/m.mdl");
      ADD_FAILURE() << "accepted an implicit name";
    } catch (const Invalid_argument& e) {
      EXPECT_EQ(e.message(), "Path.to_explicit_file_name: lib/m.mdl is not explicit");
    }
  }
}

TEST_F(PathNames, Normalize) {
  // By these rows, "." components go except a trailing one. A ".." cancels the component before
  // it, and a ".." that has nothing left to cancel is kept. A name reduced to nothing becomes "".
  // On other hosts backslashes stay literal. On Windows the result is written with "/", and a
  // leading separator or a drive followed by ".." is dropped.
  check_rows("normalize",
             {{O, "a/./b/../c", "", "a/c"},
              {O, "./a", "", "a"},
              {O, "a/.", "", "a/."},
              {O, "../a", "", "../a"},
              {O, "a/b/../..", "", ""},
              {O, "a//b/", "", "a/b/"},
              {O, "", "", ""},
              {O, "/a/../b", "", "/b"},
              {O, "/..", "", "/.."},
              {O, "a/b/../../..", "", ".."},
              // Nothing left but separators: never a root made out of a relative name.
              {O, "/", "", "/"},
              {O, "a/../", "", ""},
              {O, "a\\..\\b", "", "a\\..\\b"},
              {W, "C:\\x\\..\\y", "", "C:/y"},
              {W, "\\a\\b", "", "a/b"},
              {W, "C:\\..", "", ""},
              {W, "/a/b/", "", "a/b/"}},
             [](const std::string& n, const std::string&) { return Path::normalize(n); });
  // The two names are equal once normalised, since both "./" and the doubled separator disappear.
  EXPECT_TRUE(Path::eq_file_name("simulink/./blockdiagram.xml", "simulink//blockdiagram.xml"));
  EXPECT_FALSE(Path::eq_file_name("simulink/a.xml", "simulink/b.xml"));
  // Under Windows rules the two separators compare equal, but letter case still matters.
  Path::set_host_kind(W);
  EXPECT_TRUE(Path::eq_file_name("a\\b", "a/b"));
  EXPECT_FALSE(Path::eq_file_name("A.xml", "a.xml"));
}

TEST_F(PathNames, SplitString) {
  const auto slash = [](char c) { return c == '/'; };
  // Splitting starts at the given index and drops empty pieces. Start 1 in "ab/cd" skips "a", and
  // a start past the end gives no pieces.
  EXPECT_EQ(Path::split_string(slash, "//a//bc/", 0), (std::vector<std::string>{"a", "bc"}));
  EXPECT_EQ(Path::split_string(slash, "ab/cd", 1), (std::vector<std::string>{"b", "cd"}));
  EXPECT_TRUE(Path::split_string(slash, "///", 0).empty());
  EXPECT_TRUE(Path::split_string(slash, "ab", 7).empty());
}

}  // namespace
}  // namespace quillon::test::path_test
