// The search path, lookup, scoped reading and writing, temporary files and directory trees, each
// test in a fresh temporary directory that is also the current directory.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "basics/path.hpp"

namespace quillon::test::file_access_test {
namespace {
namespace fs = std::filesystem;

// A failing ASSERT_TRUE here ends only this helper; the calling test carries on with the failure
// recorded.
void write_file(const std::string& name, const std::string& content) {
  std::ofstream out(name, std::ios::binary);
  out << content;
  ASSERT_TRUE(out.good()) << name;
}

// Reads the whole file as raw bytes; a file that cannot be opened reads as an empty string.
std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Names are sorted so listings compare equal whatever order the directory yields.
std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The iterator's own descriptor is counted on each call, so only differences between two calls
// mean anything.
std::size_t open_descriptors() {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Keeps permission and special bits, dropping the file-type bits of st_mode.
mode_t permissions(const std::string& name) {
  struct stat st;
  EXPECT_EQ(::stat(name.c_str(), &st), 0) << name;
  return st.st_mode & 07777;
}

// The message of the error `f` raises, which must be of kind E.
template <class E, class F>
std::string error_of(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.message();
  }
  // A call that raises nothing yields this text, so the comparison fails showing it; an error of
  // another kind propagates out.
  return "<no error>";
}

// This distinct exception is raised from inside readers and writers, so the tests can check it
// reaches the caller unchanged.
struct Writer_failed : Exception {
  Writer_failed() : Exception("writer failed half-way") {}
};

// Each test runs in a new directory under the system temporary directory, made current, with
// search path and host kind reset; TearDown restores the old directory and TMPDIR and removes the
// tree.
class FileAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "quillon-path-XXXXXX").string();
    // mkdtemp rewrites the trailing XXXXXX inside the buffer, so root_ is taken from tmpl only
    // after the call.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    root_ = tmpl;
    old_cwd_ = fs::current_path();
    fs::current_path(root_);
    // Tests set TMPDIR, so its prior value, or its absence, is kept for TearDown.
    if (const char* t = std::getenv("TMPDIR")) old_tmpdir_ = t;
    Path::reset_search_path();
    Path::reset_host_kind();
  }
  void TearDown() override {
    fs::current_path(old_cwd_);
    if (old_tmpdir_) ::setenv("TMPDIR", old_tmpdir_->c_str(), 1);
    else ::unsetenv("TMPDIR");
    // The search path is reset again so one test's setting cannot reach a later test.
    Path::reset_search_path();
    std::error_code ec;
    // The error_code overload keeps TearDown from throwing if removal fails.
    fs::remove_all(root_, ec);  // never follows links
  }
  std::string root_;
  fs::path old_cwd_;
  std::optional<std::string> old_tmpdir_;
};

// ---- Search path and lookup ---------------------------------------------------------------------

TEST_F(FileAccess, SearchPathStartsEmptyAndDefaultIsDot) {
  EXPECT_TRUE(Path::get_search_path().empty());
  EXPECT_EQ(Path::default_search_path(), (Path::search_path{"."}));
  Path::set_search_path(Path::default_search_path());
  fs::create_directory("lib");
  // push puts the new directory in front, giving {"lib", "."}.
  Path::push("lib");
  EXPECT_EQ(Path::get_search_path(), (Path::search_path{"lib", "."}));
}

TEST_F(FileAccess, FindOnTwoPushedDirectories) {
  fs::create_directories("lib1/sub");
  fs::create_directories("lib2");
  for (const char* f : {"here.mdl", "lib1/both.mdl", "lib2/both.mdl", "lib2/only2.mdl", "lib1/only1.mdl"}) write_file(f, "x");
  Path::set_search_path(Path::default_search_path());
  Path::push("lib1");
  Path::push("lib2");  // the later directory is searched first
  // An implicit name is tried as given first, then under lib2, lib1 and ".": both.mdl resolves to
  // lib2, and sub shows a directory is found too; "-", "./" names and absolute names come back as
  // given.
  const std::vector<std::pair<std::string, std::string>> found = {
      {"here.mdl", "here.mdl"},     {"only2.mdl", "lib2/only2.mdl"}, {"only1.mdl", "lib1/only1.mdl"},
      {"both.mdl", "lib2/both.mdl"}, {"sub", "lib1/sub"},             {"-", "-"},
      {"./here.mdl", "./here.mdl"},  {root_ + "/here.mdl", root_ + "/here.mdl"}};
  for (const auto& [name, located] : found) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Path::find(name), located);
    EXPECT_TRUE(Path::exists(name));
  }
  // Explicit names are never searched; a missing implicit name is reported as given.
  for (const std::string& name : std::vector<std::string>{"./only2.mdl", "../only2.mdl", root_ + "/only2.mdl", "missing.mdl",
                                                         "lib9/only2.mdl", std::string("here.mdl\0x", 10)}) {
    SCOPED_TRACE(name);
    // The message names the file exactly as asked; the 10-character name keeps its NUL and
    // trailing x, so it must not be taken for here.mdl.
    EXPECT_EQ(error_of<Sys_error>([&] { Path::find(name); }), name + ": No such file or directory");
    EXPECT_FALSE(Path::exists(name));
  }
}

TEST_F(FileAccess, DashExistsWhateverTheDisk) {
  EXPECT_EQ(Path::find("-"), "-");
  EXPECT_TRUE(Path::exists("-"));
}

TEST_F(FileAccess, KfindKeepsTheFirstSystemErrorAndStopsOnOthers) {
  std::vector<std::string> tried;
  const auto failing = [&](const std::string& n) -> std::string {
    tried.push_back(n);
    throw Sys_error("tried " + n);
  };
  // Every attempt raises Sys_error here: the name itself is tried, then each directory in list
  // order, and the first error, for f, is the one rethrown.
  EXPECT_EQ(error_of<Sys_error>([&] { Path::kfind_search_path(failing, {"a", "b"}, "f"); }), "tried f");
  EXPECT_EQ(tried, (std::vector<std::string>{"f", "a/f", "b/f"}));

  tried.clear();
  const auto stops = [&](const std::string& n) -> std::string {
    tried.push_back(n);
    if (n == "f") throw Sys_error("missing");
    throw Failure("broken " + n);
  };
  // Any other exception ends the search at once: b/f is never tried and the Failure from a/f
  // propagates.
  EXPECT_EQ(error_of<Failure>([&] { Path::kfind_search_path(stops, {"a", "b"}, "f"); }), "broken a/f");
  EXPECT_EQ(tried, (std::vector<std::string>{"f", "a/f"}));
}

TEST_F(FileAccess, PushRefusals) {
  write_file("plain.txt", "x");
  Path::set_search_path(Path::default_search_path());
  // A missing path and a path under a regular file both count as no such directory; an existing
  // regular file gets its own message.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"nodir", "Path: push: nodir no such directory"},
      {"plain.txt", "Path: push: plain.txt is not a directory"},
      {"plain.txt/x", "Path: push: plain.txt/x no such directory"}};
  for (const auto& [dir, message] : cases) {
    EXPECT_EQ(error_of<Failure>([&, &dir = dir] { Path::push(dir); }), message);
    // A refused push leaves the search path as it was.
    EXPECT_EQ(Path::get_search_path(), Path::default_search_path());
  }
  EXPECT_TRUE(Path::is_readable_directory("."));
  EXPECT_FALSE(Path::is_readable_directory("plain.txt"));
  EXPECT_FALSE(Path::is_readable_directory("nodir"));
}

TEST_F(FileAccess, PushRefusesAnUnreadableDirectory) {
  // The superuser reads every directory: the check runs in a child without privileges.
  fs::create_directory("locked");
  // mkdtemp makes the root 0700; widening it to 0755 lets the child reach locked, whose mode 0311
  // grants execute to all and write to the owner but read to none.
  ASSERT_EQ(::chmod(root_.c_str(), 0755), 0);
  ASSERT_EQ(::chmod("locked", 0311), 0);
  // EXPECT_EXIT runs the block in a child process, so switching to user and group 65534 leaves the
  // test process unchanged; exit code 2 means that switch failed, 1 that the push was not refused
  // or the search path changed.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
        const bool refused = error_of<Failure>([] { Path::push("locked"); }) == "Path: push: directory locked can not be read";
        std::_Exit(refused && Path::get_search_path().empty() && !Path::is_readable_directory("locked") ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// ---- Reading ------------------------------------------------------------------------------------

TEST_F(FileAccess, ReadsTextAndBinaryUnchanged) {
  // The explicit length 20 keeps the NUL and the bytes after it; both the text and the binary
  // reader must return these bytes unchanged, CR LF included.
  const std::string bytes("line 1\r\nline 2\n\0\xff end", 20);
  write_file("m.mdl", bytes);
  const auto slurp = [](std::istream& in) { return std::string(std::istreambuf_iterator<char>(in), {}); };
  EXPECT_EQ(Path::with_explicit_in_file("m.mdl", slurp), bytes);
  EXPECT_EQ(Path::with_explicit_in_file_bin("./m.mdl", slurp), bytes);
}

TEST_F(FileAccess, ReadOpeningFailuresNeverRunTheReader) {
  fs::create_directory("sub");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"missing.mdl", "missing.mdl: No such file or directory"},
      {"sub", "sub: Is a directory"},
      {"sub/missing/m.mdl", "sub/missing/m.mdl: No such file or directory"}};
  // Opening fails before the reader is called: each error is a Sys_error with the name as given
  // and the system's message, and ran stays false.
  for (const auto& [name, message] : cases) {
    bool ran = false;
    EXPECT_EQ(error_of<Sys_error>([&, &name = name] { Path::with_explicit_in_file_bin(name, [&](std::istream&) { ran = true; }); }),
              message);
    EXPECT_FALSE(ran);
  }
}

TEST_F(FileAccess, AReadErrorIsNotAnEndOfFile) {
  // Reading this process's memory at address 0 fails with an I/O error.
  const auto slurp = [](std::istream& in) { return std::string(std::istreambuf_iterator<char>(in), {}); };
  // The bytes read before the error must not come back as if the file had ended; the failure
  // surfaces as Sys_error.
  EXPECT_EQ(error_of<Sys_error>([&] { Path::with_explicit_in_file_bin("/proc/self/mem", slurp); }),
            "/proc/self/mem: Input/output error");
}

TEST_F(FileAccess, FailingReaderStillClosesItsChannel) {
  write_file("m.mdl", "abc");
  const std::size_t before = open_descriptors();
  std::size_t during = 0;
  EXPECT_THROW(Path::with_explicit_in_file("m.mdl",
                                           [&](std::istream& in) -> int {
                                             during = open_descriptors();
                                             in.get();
                                             throw Writer_failed();
                                           }),
               Writer_failed);
  // One more descriptor while the reader runs shows the file open; the count back at before shows
  // it closed as Writer_failed passed through unchanged.
  EXPECT_EQ(during, before + 1);
  EXPECT_EQ(open_descriptors(), before);
}

TEST_F(FileAccess, DashReadsStandardInputAndLeavesItOpen) {
  write_file("input.txt", "from stdin\n");
  // Standard input is pointed at input.txt with dup2 and later restored from saved, so reading "-"
  // gets the file's line.
  const int saved = ::dup(0);
  const int fd = ::open("input.txt", O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::dup2(fd, 0), 0);
  ::close(fd);
  std::string line;
  Path::with_explicit_in_file("-", [&](std::istream& in) { std::getline(in, line); });
  EXPECT_EQ(line, "from stdin");
  EXPECT_NE(::fcntl(0, F_GETFD), -1);  // still open
  ::dup2(saved, 0);
  ::close(saved);
  // Clears any end-of-file or error state left on std::cin so later tests can still read it.
  std::cin.clear();
}

// ---- Writing ------------------------------------------------------------------------------------

TEST_F(FileAccess, WritesAndReturnsTheWritersResult) {
  // Under umask 022 a plainly created file gets 0644; only out.nsp remaining shows nothing else
  // was left beside it.
  const mode_t old_mask = ::umask(022);
  const int n = Path::with_explicit_out_file("./out.nsp", [](std::ostream& out) {
    out << "script\n";
    return 7;
  });
  // The call returns whatever the writer returns.
  EXPECT_EQ(n, 7);
  EXPECT_EQ(read_file("out.nsp"), "script\n");
  EXPECT_EQ(permissions("out.nsp"), 0644u);  // as a plainly created file, not the temporary's 0600
  EXPECT_EQ(entries("."), (std::vector<std::string>{"out.nsp"}));

  // Replacing a file keeps its permissions.
  ASSERT_EQ(::chmod("out.nsp", 0640), 0);
  Path::with_explicit_out_file_bin("out.nsp", [](std::ostream& out) { out << std::string("bin\0\r\n", 6); });
  EXPECT_EQ(read_file("out.nsp"), std::string("bin\0\r\n", 6));
  EXPECT_EQ(permissions("out.nsp"), 0640u);
  ::umask(old_mask);
}

TEST_F(FileAccess, FailingWriterLeavesNoFileAndAnEarlierOneUntouched) {
  write_file("earlier.mdlo", "earlier content");
  const auto half_way = [](std::ostream& out) {
    // Each writer variant runs on a new name and on an existing one; afterwards only earlier.mdlo
    // may remain, with its old content, so no partial file or leftover is kept and the old file is
    // not replaced.
    out << std::string(200000, 'x');  // more than one buffer: part of it reached the disk
    throw Writer_failed();
  };
  for (bool binary : {false, true}) {
    SCOPED_TRACE(binary ? "binary" : "text");
    for (const std::string name : {"./new.mdlo", "./earlier.mdlo"}) {
      const std::string message = error_of<Writer_failed>([&] {
        if (binary) Path::with_explicit_out_file_bin(name, half_way);
        else Path::with_explicit_out_file(name, half_way);
      });
      EXPECT_EQ(message, "writer failed half-way");
    }
    EXPECT_EQ(entries("."), (std::vector<std::string>{"earlier.mdlo"}));
    EXPECT_EQ(read_file("earlier.mdlo"), "earlier content");
  }
}

TEST_F(FileAccess, WriteOpeningFailuresNeverRunTheWriter) {
  fs::create_directory("sub");
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"./nodir/out.nsp", "./nodir/out.nsp: No such file or directory"},
      {"./sub", "./sub: Is a directory"},
      {"./sub/", "./sub/: Is a directory"}};
  for (const auto& [name, message] : cases) {
    bool ran = false;
    EXPECT_EQ(error_of<Sys_error>([&, &name = name] { Path::with_explicit_out_file(name, [&](std::ostream&) { ran = true; }); }), message);
    EXPECT_FALSE(ran);
  }
  // Failed openings create nothing: only sub is present, and sub stays empty even for ./sub/.
  EXPECT_EQ(entries("."), (std::vector<std::string>{"sub"}));
  EXPECT_TRUE(entries("sub").empty());
}

TEST_F(FileAccess, AWriteErrorIsReportedAndDiscardsTheOutput) {
  // A file-size limit makes the system refuse the writes that reach the disk.
  write_file("big.mdlo", "earlier content");
  struct rlimit old_limit;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // Ignoring SIGXFSZ turns a write past the limit into a "File too large" error instead of ending
  // the process; limit and handler are restored before any expectation is checked.
  const auto old_handler = ::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // 4096 bytes is far below the 100000 the writer produces, so writes reaching the disk are
  // refused.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string message = error_of<Sys_error>(
      [] { Path::with_explicit_out_file_bin("./big.mdlo", [](std::ostream& out) { out << std::string(100000, 'x'); }); });
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  ::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(message, "./big.mdlo: File too large");
  // The failed output is discarded: nothing new remains and big.mdlo keeps its earlier content.
  EXPECT_EQ(entries("."), (std::vector<std::string>{"big.mdlo"}));
  EXPECT_EQ(read_file("big.mdlo"), "earlier content");
}

TEST_F(FileAccess, DashWritesStandardOutputAndLeavesItOpen) {
  ::testing::internal::CaptureStdout();
  Path::with_explicit_out_file("-", [](std::ostream& out) { out << "to stdout\n"; });
  // For "-" written text cannot be taken back: "partial" still reaches standard output while the
  // exception propagates.
  EXPECT_THROW(Path::with_explicit_out_file("-",
                                            [](std::ostream& out) {
                                              out << "partial\n";
                                              throw Writer_failed();
                                            }),
               Writer_failed);
  std::cout << "still open\n";
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "to stdout\npartial\nstill open\n");
  // Standard output stays open and usable, and no file named "-" is created.
  EXPECT_NE(::fcntl(1, F_GETFD), -1);
  EXPECT_TRUE(std::cout.good());
  EXPECT_TRUE(entries(".").empty());
}

TEST_F(FileAccess, APipeIsWrittenInPlaceAndStaysAPipe) {
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  // The read end is opened first, non-blocking so this open does not wait; with a reader present,
  // opening the FIFO for writing does not block either.
  const int reader = ::open("pipe", O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  Path::with_explicit_out_file("./pipe", [](std::ostream& out) { out << "through the pipe"; });
  char buffer[64] = {};
  const ssize_t n = ::read(reader, buffer, sizeof buffer);
  ::close(reader);
  EXPECT_EQ(std::string(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), "through the pipe");
  // symlink_status checks the entry itself: it is still the FIFO rather than a regular file put in
  // its place.
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status("pipe")));
  EXPECT_EQ(entries("."), (std::vector<std::string>{"pipe"}));
}

TEST_F(FileAccess, AWriteThroughALinkKeepsTheLink) {
  fs::create_directory("real");
  write_file("real/out.nsp", "old");
  fs::create_symlink("real/out.nsp", "link.nsp");
  Path::with_explicit_out_file("./link.nsp", [](std::ostream& out) { out << "new"; });
  // Writing through link.nsp changes the target's content while link.nsp stays a link and real
  // holds no extra file.
  EXPECT_TRUE(fs::is_symlink("link.nsp"));
  EXPECT_EQ(read_file("real/out.nsp"), "new");
  EXPECT_EQ(entries("real"), (std::vector<std::string>{"out.nsp"}));
}

// ---- Temporary files ----------------------------------------------------------------------------

TEST_F(FileAccess, TemporaryDirectoryName) {
  ::unsetenv("TMPDIR");
  // An unset or empty TMPDIR falls back to /tmp; a set one is used as given.
  EXPECT_EQ(Path::temp_dir_name(), "/tmp");
  ::setenv("TMPDIR", "", 1);
  EXPECT_EQ(Path::temp_dir_name(), "/tmp");
  ::setenv("TMPDIR", root_.c_str(), 1);
  EXPECT_EQ(Path::temp_dir_name(), root_);
}

TEST_F(FileAccess, TemporaryFilesAreNewPrivateAndUniquelyNamed) {
  ::setenv("TMPDIR", root_.c_str(), 1);
  const auto write = [](std::ostream& out) { out << "dump\n"; };
  const std::string first = Path::with_temp_out_file("model-mdl-ast-", ".log", write);
  const std::string second = Path::with_temp_out_file("model-mdl-ast-", ".log", write);
  EXPECT_NE(first, second);
  for (const std::string& name : {first, second}) {
    const std::string prefix = root_ + "/model-mdl-ast-";
    // The name is root_ + "/model-mdl-ast-", then six characters, then the four of ".log".
    ASSERT_EQ(name.size(), prefix.size() + 6 + 4) << name;
    EXPECT_EQ(name.substr(0, prefix.size()), prefix);
    EXPECT_EQ(name.substr(name.size() - 4), ".log");
    EXPECT_EQ(permissions(name), 0600u);
    EXPECT_EQ(read_file(name), "dump\n");
  }
  // A failing writer leaves the dump as far as it got.
  EXPECT_THROW(Path::with_temp_out_file("m-mdl-ast-", ".log",
                                        [](std::ostream& out) {
                                          out << "partial";
                                          throw Writer_failed();
                                        }),
               Writer_failed);
  // Unlike the explicit writers, a failing writer leaves its temporary file; TMPDIR is root_, the
  // current directory, so entries finds it.
  const auto names = entries(".");
  const auto partial = std::find_if(names.begin(), names.end(), [](const std::string& n) { return n.rfind("m-mdl-ast-", 0) == 0; });
  ASSERT_NE(partial, names.end());
  EXPECT_EQ(read_file(*partial), "partial");
  // A prefix with a directory part is refused with Invalid_argument.
  EXPECT_THROW(Path::with_temp_out_file("../escape-", ".log", write), Invalid_argument);
  ::setenv("TMPDIR", (root_ + "/nodir").c_str(), 1);
  // A missing temporary directory is reported under the directory's name, not the file's.
  EXPECT_EQ(error_of<Sys_error>([&] { Path::with_temp_out_file("m-", ".log", write); }),
            root_ + "/nodir: No such file or directory");
}

// ---- Directories --------------------------------------------------------------------------------

TEST_F(FileAccess, Mkdir) {
  write_file("plain.txt", "x");
  // mkdir returns true when it creates the directory and false when a directory is already there;
  // a regular file in the way or a missing parent raises Sys_error.
  EXPECT_TRUE(Path::mkdir("made"));
  EXPECT_TRUE(fs::is_directory("made"));
  EXPECT_FALSE(Path::mkdir("made"));
  EXPECT_EQ(error_of<Sys_error>([] { Path::mkdir("plain.txt"); }), "plain.txt: File exists");
  EXPECT_EQ(error_of<Sys_error>([] { Path::mkdir("a/b"); }), "a/b: No such file or directory");
}

TEST_F(FileAccess, RmdirRemovesEveryLevel) {
  fs::create_directories("tree/a/b/c");
  fs::create_directories("tree/empty");
  for (const char* f : {"tree/top.xml", "tree/a/one", "tree/a/b/two", "tree/a/b/c/three"}) write_file(f, "x");
  // The whole tree goes, the named directory included, with files at every level and an empty
  // subdirectory.
  Path::rmdir("tree");
  EXPECT_FALSE(fs::exists(fs::symlink_status("tree")));
  EXPECT_TRUE(entries(".").empty());
}

TEST_F(FileAccess, RmdirNeverFollowsALink) {
  fs::create_directories("outside/inner");
  write_file("outside/keep.txt", "keep");
  write_file("outside/inner/deep.txt", "deep");
  fs::create_directories("tree/sub");
  fs::create_directory_symlink("../outside", "tree/to_dir");
  fs::create_directory_symlink("../../outside", "tree/sub/to_dir");
  fs::create_symlink("../outside/keep.txt", "tree/to_file");
  fs::create_symlink("nowhere", "tree/dangling");
  // Links inside the tree, whether to directories, to files or dangling, are removed as links; the
  // files under outside are untouched.
  Path::rmdir("tree");
  EXPECT_EQ(entries("."), (std::vector<std::string>{"outside"}));
  EXPECT_EQ(read_file("outside/keep.txt"), "keep");
  EXPECT_EQ(read_file("outside/inner/deep.txt"), "deep");

  // A link named as the tree is not a directory to empty.
  fs::create_directory_symlink("outside", "link");
  // A link named as the tree fails with "Not a directory" and outside keeps every entry; a missing
  // tree reports "No such file or directory".
  EXPECT_EQ(error_of<Sys_error>([] { Path::rmdir("link"); }), "link: Not a directory");
  EXPECT_EQ(entries("outside"), (std::vector<std::string>{"inner", "keep.txt"}));
  EXPECT_EQ(error_of<Sys_error>([] { Path::rmdir("nodir"); }), "nodir: No such file or directory");
}

TEST_F(FileAccess, ListingsAreSortedByBytesThenReversed) {
  fs::create_directories("parts/d.xml");
  for (const char* f : {"parts/b.xml", "parts/a.xml", "parts/C.XML", "parts/c.txt", "parts/-"}) write_file(f, "x");
  fs::create_symlink("nowhere.xml", "parts/z.xml");  // dangling: does not exist
  // Matching is case-sensitive: C.XML and c.txt are left out and the dangling z.xml is skipped,
  // while d.xml, a directory, is listed; a relative directory gets a "./" prefix.
  EXPECT_EQ(Path::list_files_with_extension(".xml", "parts"),
            (std::vector<std::string>{"./parts/d.xml", "./parts/b.xml", "./parts/a.xml", "./parts/-"}));
  const auto all = Path::list_matching_files([](const std::string&) { return true; }, root_ + "/parts");
  const std::string p = root_ + "/parts/";
  // Byte order puts "-" (0x2D) before "C.XML" (0x43) before lowercase names, so the reversed list
  // starts at d.xml and ends at "-"; an absolute directory is joined as given.
  EXPECT_EQ(all, (std::vector<std::string>{p + "d.xml", p + "c.txt", p + "b.xml", p + "a.xml", p + "C.XML", p + "-"}));
  EXPECT_EQ(error_of<Sys_error>([] { Path::list_files_with_extension(".xml", "nodir"); }),
            "nodir: No such file or directory");
}

}  // namespace
}  // namespace quillon::test::file_access_test
