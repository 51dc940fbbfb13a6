// Extraction of .slx archives: the directory beside the source, every member below it, and the
// hostile archives, none of which may touch anything outside that directory.
#include <sys/stat.h>

#include "slx_scratch_fixture.hpp"

namespace quillon {
namespace {

namespace S = Slx_to_xml_ast;
using namespace test;

// Each test starts in a fresh scratch folder holding only "sentinel", so a snapshot of two entries
// after a run means just m.slx and the sentinel are left and the ./m folder is gone.
class SlxExtraction : public SlxScratch {};

// The name as %S writes it: a backslash doubled.
std::string unsafe(const std::string& name) {
  std::string quoted;
  // Only backslashes are doubled, so "C:\evil" is expected as "C:\\evil" in the message.
  for (char c : name) quoted += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return "fatal: slx_to_xml_ast: extract_zip_file: extract_entry: error occured when creating file \"" + quoted +
         "\": unsafe member name";
}

// Builds a path of that many "a" components, e.g. 3 gives "a/a/a"; 101 is refused below and 100
// accepted.
std::string deep_name(int components) {
  std::string name = "a";
  for (int i = 1; i < components; ++i) name += "/a";
  return name;
}

TEST_F(SlxExtraction, UnsafeNamesAreRefusedAndNothingIsLeft) {
  const zip_member first{"simulink/blockdiagram.xml", "<a/>"};
  for (const std::string& name : {std::string("../evil"), std::string("simulink/../../evil"), std::string("/abs/evil"),
                                  std::string("C:\\evil"), std::string("simulink\\..\\..\\evil"), std::string(".."),
                                  std::string(""), deep_name(101)}) {
    SCOPED_TRACE(name);
    // A valid member comes first, so the refusal happens after ./m and its first file already
    // exist; the message names the bad member, not the first.
    EXPECT_EQ(extract({first, {name, "evil"}}), unsafe(name));
    // The folder made for the first member must be removed on refusal, leaving m.slx and the
    // sentinel.
    EXPECT_EQ(snapshot(root_).size(), 2u);
    EXPECT_EQ(read_file("sentinel"), "keep");
    // symlink_status makes even a dangling link named m count as left behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status("m")));
  }
  // A hundred levels are a real, if odd, archive.
  EXPECT_EQ(extract({{deep_name(100), "deep"}}), "ok");
  EXPECT_EQ(snapshot(root_).size(), 2u);
}

TEST_F(SlxExtraction, ALinkMemberBecomesARegularFile) {
  Configuration::set_debug_slx();
  // 0120777 shifted into the high 16 bits is the Unix mode of a symbolic link, pointing at the
  // text held as its content.
  write_file("m.slx", zip_archive({{"simulink/blockdiagram.xml", "/etc/passwd", 0120777u << 16}}));
  EXPECT_EQ(S::extract_slx_file("m.slx"), "./m");
  struct stat st;
  // lstat rather than stat, so a link would be seen as a link and not followed.
  ASSERT_EQ(::lstat("m/simulink/blockdiagram.xml", &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(read_file("m/simulink/blockdiagram.xml"), "/etc/passwd");
}

TEST_F(SlxExtraction, FileInTheWayAndDuplicates) {
  // The member "simulink" is written as a file, so the directory it blocks cannot be made for the
  // second member.
  EXPECT_EQ(extract({{"simulink", "file"}, {"simulink/blockdiagram.xml", "<a/>"}}),
            "fatal: slx_to_xml_ast: can not create directory \"./m/simulink\"");
  EXPECT_EQ(snapshot(root_).size(), 2u);
  // With this set, the extract helper's debug_rmdir leaves ./m in place, as the read_file below
  // relies on.
  Configuration::set_debug_slx();
  // Two spellings of one path: the later content wins. The same name twice is a damaged archive.
  EXPECT_EQ(extract({zip_directory("simulink/"), {"simulink/x.xml", "old"}, {"./simulink//x.xml", "new"}}), "ok");
  EXPECT_EQ(read_file("m/simulink/x.xml"), "new");
  fs::remove_all("m");
  // An exact duplicate name is refused by the archive library, reported as a zip error rather than
  // a fatal one.
  EXPECT_EQ(extract({{"x.xml", "old"}, {"x.xml", "new"}}), "zip: m.slx: File already exists");
}

TEST_F(SlxExtraction, AnExistingFolderIsRefusedAndKept) {
  fs::create_directory("m");
  write_file("m/sentinel", "mine");
  EXPECT_EQ(extract({{"simulink/blockdiagram.xml", "<a/>"}}),
            "fatal: slx_to_xml_ast: extraction directory \"./m\" already exists");
  EXPECT_EQ(read_file("m/sentinel"), "mine");
  fs::remove_all("m");
  // The link's target does not exist, yet the link alone is enough to refuse the folder.
  fs::create_directory_symlink("elsewhere", "m");
  EXPECT_EQ(extract({{"x", "y"}}), "fatal: slx_to_xml_ast: extraction directory \"./m\" already exists");
  // fs::remove drops the link itself before a plain file takes its name.
  fs::remove("m");
  write_file("m", "plain");
  EXPECT_EQ(extract({{"x", "y"}}), "fatal: slx_to_xml_ast: can not create directory \"./m\"");
  EXPECT_EQ(read_file("m"), "plain");

  // A source named ".slx" extracts into its own folder: refused, untouched.
  fs::create_directory("sub");
  // extraction_directory of ".slx" is "./", the current folder, which always exists.
  write_file("sub/.slx", zip_archive({{"x", "y"}}));
  fs::current_path("sub");
  EXPECT_EQ(outcome([] { S::extract_slx_file(".slx"); }),
            "fatal: slx_to_xml_ast: extraction directory \"./\" already exists");
  // The snapshot of "." shows only the source, so nothing was extracted into sub.
  EXPECT_EQ(snapshot("."), std::vector<std::string>{".slx = " + zip_archive({{"x", "y"}})});
}

TEST_F(SlxExtraction, LimitsOfMembersAndBytes) {
  // A budget of 1 MiB and 3 members; TearDown restores the defaults for the next test.
  S::set_extraction_limits({1 << 20, 3});
  EXPECT_EQ(extract({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}),
            "fatal: slx_to_xml_ast: extract_zip_file: archive holds more than 3 members");
  EXPECT_EQ(snapshot(root_).size(), 2u);
  // One byte over the budget; the member is refused while being written, and the folder is
  // removed.
  const zip_member bomb{"simulink/blockdiagram.xml", std::string((1 << 20) + 1, '\0'), 0100644u << 16, true};
  EXPECT_EQ(extract({bomb}),
            "fatal: slx_to_xml_ast: extract_zip_file: extract_entry: error occured when creating file "
            "\"simulink/blockdiagram.xml\": extraction limit of 1048576 bytes exceeded");
  EXPECT_EQ(snapshot(root_).size(), 2u);
  // The budget is the whole archive's.
  const zip_member half{"a", std::string(1 << 19, 'x')};
  // 524288 + 524288 bytes is exactly 1048576, which reaches the budget without exceeding it.
  EXPECT_EQ(extract({half, {"b", std::string(1 << 19, 'y')}}), "ok");
  // The one byte of "c" takes the running total to 1048577, so the third member is the one named.
  EXPECT_EQ(extract({half, {"b", std::string(1 << 19, 'y')}, {"c", "z"}}),
            "fatal: slx_to_xml_ast: extract_zip_file: extract_entry: error occured when creating file \"c\": "
            "extraction limit of 1048576 bytes exceeded");
}

TEST_F(SlxExtraction, DamagedArchivesAndMembers) {
  EXPECT_EQ(extract({{"simulink/blockdiagram.xml", "<a/>", 0100644u << 16, false, true}}),
            "fatal: slx_to_xml_ast: extract_zip_file: extract_entry: error occured when creating file "
            "\"simulink/blockdiagram.xml\": CRC error");
  EXPECT_EQ(snapshot(root_).size(), 2u);
  // A single newline is no archive, so the zip error comes before any folder is created.
  write_file("m.slx", "\n");
  EXPECT_EQ(outcome([] { S::extract_slx_file("m.slx"); }), "zip: m.slx: Not a zip archive");
  EXPECT_EQ(snapshot(root_), (std::vector<std::string>{"m.slx = \n", "sentinel = keep"}));
}

TEST_F(SlxExtraction, EveryMemberIsWrittenWithItsDebugLines) {
  Configuration::set_debug_slx();
  Configuration::set_debug();
  write_file("m.slx", zip_archive({{"[Content_Types].xml", "t"},
                                         {"simulink/extra/x.xml", "x", 0100644u << 16, true},
                                         zip_directory("metadata/")}));
  EXPECT_EQ(S::extract_slx_file("m.slx"), "./m");
  EXPECT_EQ(snapshot(root_), (std::vector<std::string>{"m.slx = " + read_file("m.slx"), "m/", "m/[Content_Types].xml = t",
                                                       "m/metadata/", "m/simulink/", "m/simulink/extra/",
                                                       "m/simulink/extra/x.xml = x", "sentinel = keep"}));
  struct stat st;
  ASSERT_EQ(::stat("m/simulink/extra/x.xml", &st), 0);
  // The lambda reads the umask by setting it and then restoring it; with a umask of 022 the
  // expected mode is 0644.
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~[] { const mode_t u = ::umask(0); ::umask(u); return u; }());
  // "@[<hv 2>%s debug:@ %t@]": a line that does not fit before the margin (78) breaks after "debug:".
  std::string expected;
  // ./m is made first; for each member the parents are checked from the deepest upward until one
  // exists, then created from the top down.
  for (const char* line : {"mkdir: \"./m\"",
                           "mkdir: directory \"./m\" does not exist",
                           "mkdir: \".\"",
                           "mkdir: directory \".\" exists",
                           "mkdir: creating \"./m\"",
                           "extract_zip_file: unzipping m.slx",
                           "extract_zip_file: extract_entry: <- \"[Content_Types].xml\"",
                           "extract_zip_file: extract_entry: copying [Content_Types].xml to ./m/[Content_Types].xml",
                           "mkdir: \"./m\"",
                           "mkdir: directory \"./m\" exists",
                           "extract_zip_file: extract_entry: <- \"simulink/extra/x.xml\"",
                           "extract_zip_file: extract_entry: copying simulink/extra/x.xml to ./m/simulink/extra/x.xml",
                           "mkdir: \"./m/simulink/extra\"",
                           "mkdir: directory \"./m/simulink/extra\" does not exist",
                           "mkdir: \"./m/simulink\"",
                           "mkdir: directory \"./m/simulink\" does not exist",
                           "mkdir: \"./m\"",
                           "mkdir: directory \"./m\" exists",
                           "mkdir: creating \"./m/simulink\"",
                           "mkdir: creating \"./m/simulink/extra\"",
                           "extract_zip_file: extract_entry: <- \"metadata/\"",
                           "extract_zip_file: extract_entry: directory entry \"metadata/\"",
                           "mkdir: \"./m/metadata\"",
                           "mkdir: directory \"./m/metadata\" does not exist",
                           "mkdir: \"./m\"",
                           "mkdir: directory \"./m\" exists",
                           "mkdir: creating \"./m/metadata\""}) {
    const std::string text = std::string("slx_to_xml_ast: ") + line;
    // The prefix "quillon debug: " is 15 characters; e.g. the 49-character "slx_to_xml_ast:
    // extract_zip_file: unzipping m.slx" gives 64 < 78 and stays on one line, while longer lines
    // break after "debug:" with a two-space indent.
    expected += text.size() + 15 < 78 ? "quillon debug: " + text + "\n" : "quillon debug:\n  " + text + "\n";
  }
  EXPECT_EQ(err, expected);
}

TEST_F(SlxExtraction, OtherCreationFailuresAreSystemErrors) {
  // The folder beside the source cannot be made because "nodir" does not exist, which surfaces as
  // a system error naming "nodir/m".
  EXPECT_EQ(outcome([] { S::extract_slx_file("nodir/m.slx"); }), "system: nodir/m: No such file or directory");
  // Only the sentinel is left, as m.slx is never written in this test.
  EXPECT_EQ(snapshot(root_), std::vector<std::string>{"sentinel = keep"});
}

// The archive library cuts a stored name at a NUL byte, so that an archive can never show one;
// the check still refuses such a name.
TEST(SlxMemberNames, NulAndDriveLetters) {
  EXPECT_FALSE(S::is_safe_member_name(std::string("a\0b", 3)));
  // A letter followed by a colon reads as a drive, so it is refused.
  EXPECT_FALSE(S::is_safe_member_name("z:x"));
  // A digit before the colon is no drive letter, so the name is kept.
  EXPECT_TRUE(S::is_safe_member_name("1:x"));
  // ".." refuses only a whole component; inside a component name it is allowed.
  EXPECT_TRUE(S::is_safe_member_name("simulink/..x/a..b"));
}

TEST(SlxExtractionDirectory, BesideTheSource) {
  EXPECT_EQ(S::extraction_directory("models/plant.slx"), "models/plant");
  // The ".slx" suffix is matched without regard to case, and a bare file name gets a "./" prefix.
  EXPECT_EQ(S::extraction_directory("Model.SLX"), "./Model");
  // Only the last ".slx" is removed.
  EXPECT_EQ(S::extraction_directory("a.slx.slx"), "./a.slx");
  EXPECT_EQ(S::extraction_directory("/abs/m.slx"), "/abs/m");
}

}  // namespace
}  // namespace quillon
