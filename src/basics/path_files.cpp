// The search path, lookup along it, scoped file access, temporary files and directory trees.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <streambuf>

#include "basics/format.hpp"
#include "basics/path.hpp"

namespace quillon::Path {

namespace {

// Builds the Sys_error text as the name, a colon and space, then the system's message for `err`.
Sys_error sys_error(const std::string& name, int err) { return Sys_error(name + ": " + std::strerror(err)); }

// A name holding a NUL byte cannot reach the system unchanged: it names no file.
const char* c_name(const std::string& name) {
  // A C string stops at the first NUL, so the system would see a shorter, different name.
  // Reporting ENOENT instead keeps such a name from reaching any file.
  if (name.find('\0') != std::string::npos) throw sys_error(name, ENOENT);
  return name.c_str();
}

bool exists_on_disk(const std::string& name) {
  struct stat st;
  // The NUL test runs first so that `stat` never sees a truncated name. `stat` follows links, so a
  // dangling link counts as absent.
  return name.find('\0') == std::string::npos && ::stat(name.c_str(), &st) == 0;
}

// Real file-system joining, whatever host rules the name operations follow.
std::string join_real(const std::string& dir, const std::string& name) {
  // Examples: ("/tmp", "x") and ("/tmp/", "x") both give "/tmp/x", and ("", "x") gives "x".
  return dir.empty() || dir.back() == '/' ? dir + name : dir + "/" + name;
}

int mode_flags([[maybe_unused]] bool binary) {
#if defined(O_BINARY) && defined(O_TEXT)
  // These flags exist only on some platforms. Elsewhere both modes open the file identically.
  return binary ? O_BINARY : O_TEXT;
#else
  return 0;
#endif
}

void close_quietly(int& fd) {
  // Close errors are ignored. Setting -1 makes a second call do nothing, so a later destructor
  // cannot close a descriptor number that has since been reused.
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Unbuffered-by-stdio stream buffers over a descriptor, remembering the first system error.
class fd_outbuf : public std::streambuf {
 public:
  // The put area spans the whole 64 KiB buffer, so `overflow` runs only when it is full or on an
  // explicit eof.
  explicit fd_outbuf(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override {
    // The buffer is emptied first, so `c` always fits in the freshly reset area. An eof argument
    // only drains, and `not_eof` turns it into a success value.
    if (drain() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  // A failed drain returns -1, which makes the stream's flush set badbit.
  int sync() override { return drain(); }

 private:
  // Loops over partial writes and retries EINTR. Only the first error is kept, so later failures
  // never hide the original cause. The put area is reset only after every byte was written.
  int drain() {
    const char* p = pbase();
    while (p < pptr()) {
      const ssize_t n = ::write(fd_, p, static_cast<std::size_t>(pptr() - p));
      if (n < 0) {
        if (errno == EINTR) continue;
        if (error_ == 0) error_ = errno;
        return -1;
      }
      p += n;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return 0;
  }
  int fd_;
  int error_ = 0;
  char buffer_[1 << 16];
};

class fd_inbuf : public std::streambuf {
 public:
  // An empty get area forces the first read through `underflow`.
  explicit fd_inbuf(int fd) : fd_(fd) { setg(buffer_, buffer_, buffer_); }
  int error() const { return error_; }

 protected:
  // `read` returning 0 is end of file. A failure other than EINTR records the first errno and also
  // reports eof; `finish` is what tells the two apart.
  int_type underflow() override {
    for (;;) {
      const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
      if (n > 0) {
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(buffer_[0]);
      }
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && error_ == 0) error_ = errno;
      return traits_type::eof();
    }
  }

 private:
  int fd_;
  int error_ = 0;
  char buffer_[1 << 16];
};

class stdin_channel final : public in_channel {
 public:
  std::istream& stream() override { return std::cin; }
  void finish() override {
    // Only badbit counts as a failure here. The actual errno is unknown, so EIO stands in for it.
    if (std::cin.bad()) throw Sys_error(std::strerror(EIO));
  }
};

class file_in_channel final : public in_channel {
 public:
  // Members are built in declaration order, so `buf_` exists before `stream_` is handed its
  // address.
  file_in_channel(std::string name, int fd) : name_(std::move(name)), fd_(fd), buf_(fd), stream_(&buf_) {}
  ~file_in_channel() override { close_quietly(fd_); }
  std::istream& stream() override { return stream_; }
  void finish() override {
    // Reaching end of file is not an error; only a failed `read` recorded by the buffer raises.
    if (buf_.error() != 0) throw sys_error(name_, buf_.error());
  }

 private:
  std::string name_;
  int fd_;
  fd_inbuf buf_;
  std::istream stream_;
};

std::unique_ptr<in_channel> open_in_mode(const file_name& name, bool binary) {
  // O_CLOEXEC keeps the descriptor out of programs started with exec.
  const int fd = ::open(c_name(name), O_RDONLY | O_CLOEXEC | mode_flags(binary));
  if (fd < 0) throw sys_error(name, errno);
  // A directory opens but cannot be read; say so now rather than hand out an empty stream.
  struct stat st;
  // No channel owns the descriptor yet, so it is closed here before throwing.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    throw sys_error(name, EISDIR);
  }
  return std::make_unique<file_in_channel>(name, fd);
}

class stdout_channel final : public out_channel {
 public:
  // Errors from this flush are ignored; `commit` is where output failures surface.
  ~stdout_channel() override { std::cout.flush(); }
  std::ostream& stream() override { return std::cout; }
  void commit() override {
    // errno is cleared so that a stale value is not reported. If the flush fails without setting
    // errno, EIO is used.
    errno = 0;
    std::cout.flush();
    if (std::cout.bad()) throw Sys_error(std::strerror(errno != 0 ? errno : EIO));
  }
};

// A file written through a descriptor. With a temporary name, the output goes there and is renamed
// over the target on commit, and discarded otherwise; without one, the file is written in place
// (a device or a pipe, or a temporary file that stays whatever happens).
class file_out_channel final : public out_channel {
 public:
  file_out_channel(std::string shown, int fd, std::string temp, std::string target)
      : shown_(std::move(shown)), temp_(std::move(temp)), target_(std::move(target)), fd_(fd), buf_(fd), stream_(&buf_) {}
  ~file_out_channel() override {
    // Only in-place output is flushed on destruction. Uncommitted temporary output is deleted just
    // below, so flushing it would be wasted work. After `commit`, `fd_` is -1 and nothing more
    // happens.
    if (fd_ >= 0 && temp_.empty()) stream_.flush();
    close_quietly(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
  }
  std::ostream& stream() override { return stream_; }
  void commit() override {
    stream_.flush();
    if (buf_.error() != 0) fail(buf_.error());
    if (stream_.bad()) fail(EIO);
    // fsync runs before the rename, so the data is on disk before the new file replaces the
    // target.
    if (!temp_.empty() && ::fsync(fd_) != 0) fail(errno);
    const int fd = fd_;
    // `fd_` is cleared before `close`, so neither `fail` nor the destructor closes the descriptor
    // again even when `close` fails.
    fd_ = -1;
    if (::close(fd) != 0) fail(errno);
    if (!temp_.empty()) {
      if (::rename(temp_.c_str(), target_.c_str()) != 0) fail(errno);
      // Clearing the name stops the destructor from unlinking what is now the target.
      temp_.clear();
    }
  }

 private:
  [[noreturn]] void fail(int err) {
    close_quietly(fd_);
    // The temporary file is removed and its name cleared so that the destructor does not unlink it
    // a second time.
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
    throw sys_error(shown_, err);
  }
  std::string shown_;   // the name as the caller gave it, for messages
  std::string temp_;    // empty once renamed or discarded, or when writing in place
  std::string target_;  // what the temporary file replaces
  int fd_;
  fd_outbuf buf_;
  std::ostream stream_;
};

mode_t current_umask() {
  // The umask can only be read by setting it, so the old value is put back at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

std::unique_ptr<out_channel> open_out_mode(const file_name& name, bool binary) {
  const int flags = O_CLOEXEC | mode_flags(binary);
  std::string target = name;
  struct stat st;
  // Handles a link whose chain ends in a regular file. `realpath` resolves the whole chain, so the
  // temporary file is created beside the real file and the rename replaces that file, not the
  // link.
  if (::lstat(c_name(name), &st) == 0 && S_ISLNK(st.st_mode) && ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    // Write through a link to a regular file, as opening it would: the link stays a link.
    char resolved[PATH_MAX];
    if (::realpath(name.c_str(), resolved) == nullptr) throw sys_error(name, errno);
    target = resolved;
  }
  // A new file gets 0666 less the umask, as `open` with O_CREAT would give it.
  mode_t mode = 0666 & ~current_umask();
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) throw sys_error(name, EISDIR);
    if (!S_ISREG(st.st_mode)) {
      // A device or a pipe is written in place; it is never replaced nor removed.
      const int fd = ::open(target.c_str(), O_WRONLY | O_TRUNC | flags);
      if (fd < 0) throw sys_error(name, errno);
      return std::make_unique<file_out_channel>(name, fd, "", target);
    }
    // Replacing the file by rename needs only write access to the directory. This check keeps a
    // read-only file from being overwritten.
    if (::access(target.c_str(), W_OK) != 0) throw sys_error(name, errno);
    // Example: a file with mode 04755 is rewritten as 0755, and one with 0644 stays 0644.
    mode = st.st_mode & 0777;  // set-id bits are not carried over to the new file
  } else if (errno != ENOENT) {
    // Only ENOENT means the target is a new file; any other `stat` failure, such as EACCES, is
    // reported.
    throw sys_error(name, errno);
  }
  // mkostemp replaces the six X's with unique characters. Staying in the target's directory means
  // the rename never crosses file systems.
  std::string temp = target + ".XXXXXX";
  const int fd = ::mkostemp(temp.data(), flags);
  if (fd < 0) throw sys_error(name, errno);
  // mkostemp creates the file with mode 0600, so the intended mode is set here. On failure the
  // temporary file is removed.
  if (::fchmod(fd, mode) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    throw sys_error(name, err);
  }
  return std::make_unique<file_out_channel>(name, fd, std::move(temp), std::move(target));
}

// Starts empty; `push` prepends to it and `set_search_path` replaces it.
search_path current_search_path;

using dir_handle = std::unique_ptr<DIR, int (*)(DIR*)>;

// The entries of an open directory but "." and "..", sorted by bytes.
std::vector<std::string> sorted_entries(DIR* dir, const std::string& shown) {
  std::vector<std::string> names;
  for (;;) {
    // readdir returns null both at the end and on error, so only errno, cleared before each call,
    // tells them apart.
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) break;
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  if (errno != 0) throw sys_error(shown, errno);
  // std::string comparison orders the names by bytes.
  std::sort(names.begin(), names.end());
  return names;
}

dir_handle open_dir(const std::string& name) {
  DIR* dir = ::opendir(c_name(name));
  if (dir == nullptr) throw sys_error(name, errno);
  return dir_handle(dir, &::closedir);
}

// Empties the directory open as `fd` (taken over and closed). Every entry is judged without
// following links, and sub-directories are reached relative to their parent's descriptor, so a
// link, or a directory swapped for a link meanwhile, never leads outside the tree.
void remove_contents(int fd, const std::string& shown) {
  // On success the DIR owns `fd` and closes it with `closedir`; on failure `fd` is still ours to
  // close.
  DIR* raw = ::fdopendir(fd);
  if (raw == nullptr) {
    const int err = errno;
    ::close(fd);
    throw sys_error(shown, err);
  }
  const dir_handle dir(raw, &::closedir);
  const int dfd = ::dirfd(raw);
  for (const std::string& name : sorted_entries(raw, shown)) {
    // The joined name is used only in error messages; every system call works relative to `dfd`.
    const std::string joined = join_real(shown, name);
    struct stat st;
    if (::fstatat(dfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) throw sys_error(joined, errno);
    if (S_ISDIR(st.st_mode)) {
      const int child = ::openat(dfd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (child < 0) throw sys_error(joined, errno);
      // The child's descriptor is taken over by the recursive call. The directory entry can be
      // removed only after it has been emptied.
      remove_contents(child, joined);
      if (::unlinkat(dfd, name.c_str(), AT_REMOVEDIR) != 0) throw sys_error(joined, errno);
    } else if (::unlinkat(dfd, name.c_str(), 0) != 0) {
      throw sys_error(joined, errno);
    }
  }
}

}  // namespace

// ---- Search path -----------------------------------------------------------------------------

const search_path& default_search_path() {
  // Built once, on the first call.
  static const search_path dot{"."};
  return dot;
}
const search_path& get_search_path() { return current_search_path; }
void set_search_path(search_path dirs) { current_search_path = std::move(dirs); }
// Clears the path to empty, not to `default_search_path`.
void reset_search_path() { current_search_path.clear(); }

bool is_readable_directory(const dir_name_t& name) {
  if (name.find('\0') != std::string::npos) return false;
  DIR* raw = ::opendir(name.c_str());
  if (raw == nullptr) return false;
  const dir_handle dir(raw, &::closedir);
  try {
    // Reading every entry checks that listing the directory actually works, not just that it
    // opens.
    sorted_entries(raw, name);
  } catch (const Sys_error&) {
    return false;
  }
  return true;
}

void push(const dir_name_t& name) {
  struct stat st;
  // Example: pushing a missing "x" raises Failure "Path: push: x no such directory".
  const auto refuse = [](const std::string& reason) { return Failure(Format::asprintf("Path: %s", reason)); };
  if (name.find('\0') != std::string::npos || ::stat(name.c_str(), &st) != 0)
    throw refuse(Format::asprintf("push: %s no such directory", name));
  if (!S_ISDIR(st.st_mode)) throw refuse(Format::asprintf("push: %s is not a directory", name));
  if (!is_readable_directory(name)) throw refuse(Format::asprintf("push: directory %s can not be read", name));
  // The directory goes in front, so the last one pushed is searched first. Duplicates are kept:
  // pushing "a" twice gives ["a", "a"].
  current_search_path.insert(current_search_path.begin(), name);
}

void no_such_file_error(const file_name& name) { throw sys_error(name, ENOENT); }

file_name find(const file_name& name) {
  const auto existing = [](const file_name& candidate) {
    // Raises the ENOENT Sys_error that `kfind_search_path` treats as "try the next candidate".
    if (!exists_on_disk(candidate)) no_such_file_error(candidate);
    return candidate;
  };
  if (name == "-") return name;
  // A name that is not implicit is checked only as given; the search path is never used for it.
  if (!is_implicit(name)) return existing(name);
  // Example: with the search path ["lib", "."], "a.txt" is tried as given, then as "lib" joined
  // with it, then "." joined with it. If none exists, the error names "a.txt" itself.
  return kfind_search_path(existing, current_search_path, name);
}

bool exists(const file_name& name) {
  try {
    // "-" counts as existing. Errors other than Sys_error propagate.
    find(name);
    return true;
  } catch (const Sys_error&) {
    return false;
  }
}

// ---- Scoped file access ---------------------------------------------------------------------

std::unique_ptr<in_channel> open_in(const file_name& name) { return open_in_mode(name, false); }
std::unique_ptr<in_channel> open_in_bin(const file_name& name) { return open_in_mode(name, true); }
std::unique_ptr<out_channel> open_out(const file_name& name) { return open_out_mode(name, false); }
std::unique_ptr<out_channel> open_out_bin(const file_name& name) { return open_out_mode(name, true); }

std::unique_ptr<in_channel> path_open_in(in_opener open, const file_name& name) {
  if (name == "-") return std::make_unique<stdin_channel>();
  return open(name);
}
std::unique_ptr<out_channel> path_open_out(out_opener open, const file_name& name) {
  if (name == "-") return std::make_unique<stdout_channel>();
  return open(name);
}

// ---- Temporary files ----------------------------------------------------------------------------

dir_name_t temp_dir_name() {
  const char* dir = std::getenv("TMPDIR");
  // An empty TMPDIR is treated as unset.
  return dir != nullptr && *dir != '\0' ? dir : "/tmp";
}

std::unique_ptr<out_channel> open_temp_out(std::string_view prefix, std::string_view suffix, file_name& created) {
  for (std::string_view part : {prefix, suffix}) {
    // The explicit length 2 puts the NUL byte in the set; a plain literal would end at the NUL.
    if (part.find_first_of(std::string_view("/\0", 2)) != std::string_view::npos)
      throw Invalid_argument("Path.open_temp_out: " + std::string(part) + " is not a plain file name");
  }
  const dir_name_t dir = temp_dir_name();
  // Example: prefix "q", suffix ".log" and no TMPDIR give "/tmp/qXXXXXX.log". mkostemps keeps the
  // last 4 characters and replaces the six X's before them.
  std::string name = join_real(dir, std::string(prefix) + "XXXXXX" + std::string(suffix));
  const int fd = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC | mode_flags(false));
  if (fd < 0) throw sys_error(dir, errno);
  created = name;
  // An empty temporary name makes the channel write in place and never unlink, so the file stays
  // whatever happens.
  return std::make_unique<file_out_channel>(name, fd, "", name);
}

// ---- Directories --------------------------------------------------------------------------------

bool mkdir(const dir_name_t& name) {
  if (::mkdir(c_name(name), 0777) == 0) return true;
  const int err = errno;
  struct stat st;
  // EEXIST for a name that is not a directory, such as a plain file, is still raised.
  if (err == EEXIST && ::stat(name.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return false;
  throw sys_error(name, err);
}

void rmdir(const dir_name_t& name) {
  const int fd = ::open(c_name(name), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // A link to a directory is not the directory asked for: refuse it, as removing it would.
  if (fd < 0) throw sys_error(name, errno == ELOOP ? ENOTDIR : errno);
  remove_contents(fd, name);
  // `remove_contents` has already closed `fd`. The emptied directory itself is removed by name.
  if (::rmdir(name.c_str()) != 0) throw sys_error(name, errno);
}

std::vector<explicit_file_name> list_matching_files(const std::function<bool(const std::string&)>& pred,
                                                    const dir_name_t& dir) {
  const dir_handle handle = open_dir(dir);
  std::vector<explicit_file_name> found;
  for (const std::string& entry : sorted_entries(handle.get(), dir)) {
    // `do_in` follows the host rules, unlike `join_real`.
    const file_name joined = do_in(dir, entry);
    // `exists_on_disk` follows links, so dangling links are dropped. The predicate sees the bare
    // entry name, not the joined one.
    if (exists_on_disk(joined) && pred(entry)) found.push_back(make_explicit_file_name(joined));
  }
  // Reversing the ascending sort gives descending order: entries a, b, c come out as c, b, a.
  std::reverse(found.begin(), found.end());
  return found;
}

std::vector<explicit_file_name> list_files_with_extension(const file_extension& ext, const dir_name_t& dir) {
  return list_matching_files([&ext](const std::string& entry) { return check_extension(entry, ext); }, dir);
}

}  // namespace quillon::Path
