// Slx_to_xml_ast, extraction: the archive unpacked below one directory that nothing can redirect.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "configuration/configuration_files.hpp"
#include "slx_file_format/parsing/slx_to_xml_ast.hpp"
#include "slx_file_format/parsing/zip.hpp"

namespace quillon::Slx_to_xml_ast {

namespace {

// Shared by every extraction; set_extraction_limits replaces it for the extractions that follow.
extraction_limits current_limits = default_extraction_limits;

// Removing D holds one descriptor per level: deeper names could exhaust them.
constexpr std::size_t max_member_depth = 100;

// Owns one file descriptor, -1 for none. Assignment swaps, so the descriptor held before goes to
// the moved-from object and is closed when that object dies: `current = descriptor(fd)` closes the
// level above once the temporary ends. release gives up ownership so the caller can check close
// itself.
class descriptor {
 public:
  explicit descriptor(int fd = -1) : fd_(fd) {}
  descriptor(descriptor&& o) noexcept : fd_(std::exchange(o.fd_, -1)) {}
  descriptor& operator=(descriptor&& o) noexcept {
    std::swap(fd_, o.fd_);
    return *this;
  }
  ~descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

Sys_error sys_error(const std::string& name, int err) { return Sys_error(name + ": " + std::strerror(err)); }

// Empty parts are kept: "a//b/" gives "a", "", "b", "", and an empty name gives one empty part.
std::vector<std::string> split_at(std::string_view name, std::string_view separators) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = name.find_first_of(separators, start);
    parts.emplace_back(name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// The components that name something below D: empty and "." components name D itself.
std::vector<std::string> components(std::string_view name) {
  // "./a//b/" gives "a", "b"; only "/" separates here, so a backslash stays inside a component.
  std::vector<std::string> kept;
  for (std::string& c : split_at(name, "/"))
    if (!c.empty() && c != ".") kept.push_back(std::move(c));
  return kept;
}

// The name of level `level` of a member's directory chain: D, then one component more each.
std::string level_name(const Path::dir_name_t& d, const std::vector<std::string>& comps, std::size_t level) {
  // Level 0 is D and level 2 is D/comps[0]/comps[1]; the name serves only for messages, never for
  // a system call.
  std::string name = d;
  for (std::size_t i = 0; i < level; ++i) name = Path::do_in(name, comps[i]);
  return name;
}

// The directory D/comps[0]/.../comps[depth-1], made as the mkdir procedure makes it: its debug
// lines, an existing non-directory refused, the missing levels created top down. Every step goes
// through the descriptor of the level above, never through a path, and follows no link.
descriptor open_directories(int d_fd, const Path::dir_name_t& d, const std::vector<std::string>& comps,
                            std::size_t depth) {
  // A copy of d_fd, so replacing current while descending never closes the caller's descriptor.
  descriptor current(::dup(d_fd));
  if (current.get() < 0) throw sys_error(d, errno);
  // The first level that is not an existing directory, and whether something else is there.
  std::size_t first_missing = depth + 1;
  bool blocked = false;
  for (std::size_t i = 0; i < depth; ++i) {
    const int fd = ::openat(current.get(), comps[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
      current = descriptor(fd);
      continue;
    }
    const int err = errno;
    // ENOENT means nothing is there; ENOTDIR or ELOOP means a non-directory or a link is there,
    // which blocks the level; any other error is raised with the level's name.
    if (err != ENOENT && err != ENOTDIR && err != ELOOP) throw sys_error(level_name(d, comps, i + 1), err);
    first_missing = i + 1;
    blocked = err != ENOENT;
    break;
  }
  // Counts down from depth to 0 only to write the lines a recursive mkdir would. With depth 2 and
  // first_missing 1 it reports D/a/b and D/a missing and D existing, then stops. A blocked first
  // missing level is refused here, before anything is made.
  for (std::size_t level = depth + 1; level-- > 0;) {
    const std::string name = level_name(d, comps, level);
    debug(Format::sprintf("mkdir: %S", name));
    if (level < first_missing) {
      debug(Format::sprintf("mkdir: directory %S exists", name));
      break;
    }
    if (level == first_missing && blocked) fatal_error(Format::sprintf("can not create directory %S", name));
    debug(Format::sprintf("mkdir: directory %S does not exist", name));
  }
  // Level i is named by comps[i - 1]. EEXIST is accepted because the openat that follows decides:
  // a directory there is used, while a file or a link there is refused.
  for (std::size_t level = first_missing; level <= depth; ++level) {
    const std::string name = level_name(d, comps, level);
    debug(Format::sprintf("mkdir: creating %S", name));
    const char* c = comps[level - 1].c_str();
    if (::mkdirat(current.get(), c, 0777) != 0 && errno != EEXIST) throw sys_error(name, errno);
    const int fd = ::openat(current.get(), c, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
      if (errno == ENOTDIR || errno == ELOOP) fatal_error(Format::sprintf("can not create directory %S", name));
      throw sys_error(name, errno);
    }
    current = descriptor(fd);
  }
  return current;
}

[[noreturn]] void copy_failure(const std::string& member_name, const std::string& reason) {
  fatal_error(Format::sprintf("extract_zip_file: extract_entry: error occured when creating file %S: %s", member_name,
                              reason));
}

// One regular file, mode 0666 less the umask, whatever the member's attributes say.
void extract_file(const Zip::archive& archive, const Zip::member& m, int dir_fd, const std::string& file,
                  std::uint64_t& budget) {
  // O_NOFOLLOW refuses a link in the final name; O_TRUNC lets a later member of the same name
  // replace an earlier one.
  descriptor out(::openat(dir_fd, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  if (out.get() < 0) copy_failure(m.name, std::strerror(errno));
  std::string reason;
  try {
    // budget is passed by reference and shared by all members; a false return from copy_to is
    // reported as the byte limit being exceeded.
    if (!archive.copy_to(m, out.get(), budget))
      reason = Format::sprintf("extraction limit of %Ld bytes exceeded",
                               static_cast<std::int64_t>(current_limits.bytes));
  } catch (const Zip::Error& e) {
    reason = e.message();
  } catch (const Sys_error& e) {
    reason = e.message();
  }
  // An empty reason means the copy worked. The modification time is then set as both access and
  // modification time, and a failure to set it is ignored.
  if (reason.empty()) {
    if (m.modification_time) {
      const struct timespec times[2] = {{*m.modification_time, 0}, {*m.modification_time, 0}};
      (void)::futimens(out.get(), times);
    }
    // release lets close report a late write error, which fails the member like a failed copy.
    if (::close(out.release()) == 0) return;
    reason = std::strerror(errno);
  }
  // Closes whatever is still open before the partial file is unlinked; after a failed close, out
  // is already empty.
  out = descriptor();
  ::unlinkat(dir_fd, file.c_str(), 0);
  copy_failure(m.name, reason);
}

void extract_entry(const Zip::archive& archive, int d_fd, const Path::dir_name_t& d, const Zip::member& m,
                   std::uint64_t& budget) {
  debug(Format::sprintf("extract_zip_file: extract_entry: <- %S", m.name));
  std::vector<std::string> comps = components(m.name);
  // A file must name at least one component, so "" and "./" fail; a directory entry with none only
  // reopens D.
  if (!is_safe_member_name(m.name) || (!m.is_directory && comps.empty())) copy_failure(m.name, "unsafe member name");
  if (m.is_directory) {
    debug(Format::sprintf("extract_zip_file: extract_entry: directory entry %S", m.name));
    open_directories(d_fd, d, comps, comps.size());
    return;
  }
  debug(Format::sprintf("extract_zip_file: extract_entry: copying %s to %s", m.name, Path::do_in(d, m.name)));
  // comps is not empty here, so depth comps.size() - 1 makes every directory above the file, and
  // the file is written through the last of them.
  const descriptor dir = open_directories(d_fd, d, comps, comps.size() - 1);
  extract_file(archive, m, dir.get(), comps.back(), budget);
}

}  // namespace

// The cast to unsigned char keeps tolower defined for bytes above 127. "M.SLX" ends with ".slx",
// and an empty suffix matches every text.
bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  const std::string_view tail = text.substr(text.size() - suffix.size());
  for (std::size_t i = 0; i < suffix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(tail[i])) != std::tolower(static_cast<unsigned char>(suffix[i])))
      return false;
  return true;
}

extraction_limits get_extraction_limits() { return current_limits; }
void set_extraction_limits(extraction_limits limits) { current_limits = limits; }

void fatal_error(const std::string& message) { Say::fatal_error("slx_to_xml_ast: " + message); }
void debug(const std::string& message) { Configuration::debug("slx_to_xml_ast: " + message); }
void fdebug(const Say::message_printer& printer) {
  Configuration::fdebug([&printer](Format::formatter& f) { Format::fprintf(f, "slx_to_xml_ast: %t", printer); });
}

// "dir/Model.SLX" gives "dir/Model"; a base name without the extension is kept whole.
Path::dir_name_t extraction_directory(const Path::file_name& archive) {
  std::string base = Path::base_name(archive);
  if (ends_with_ignoring_case(base, Configuration::slx_extension)) base.resize(base.size() - Configuration::slx_extension.size());
  return Path::do_in(Path::dir_name(archive), base);
}

// Refused: empty names, NUL bytes, a leading slash or backslash, a drive letter such as "C:", any
// ".." between either separator, and more than 100 components counted as components() counts them.
bool is_safe_member_name(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  if (name[0] == '/' || name[0] == '\\') return false;
  if (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') return false;
  for (const std::string& c : split_at(name, "/\\"))
    if (c == "..") return false;
  return components(name).size() <= max_member_depth;
}

void create_extraction_directory(const Path::dir_name_t& d) {
  debug(Format::sprintf("mkdir: %S", d));
  // c_str would cut the name at the NUL and create another directory, so such a name fails first,
  // as if it were not found.
  if (d.find('\0') != std::string::npos) throw sys_error(d, ENOENT);
  // One mkdir both creates and tests. On EEXIST, lstat only chooses the message: a directory or a
  // link gives "already exists" and anything else gives "can not create".
  if (::mkdir(d.c_str(), 0777) != 0) {
    const int err = errno;
    if (err != EEXIST) throw sys_error(d, err);
    // Decided by what is there, never by a test made before the creation.
    struct stat st;
    if (::lstat(d.c_str(), &st) == 0 && (S_ISDIR(st.st_mode) || S_ISLNK(st.st_mode)))
      fatal_error(Format::sprintf("extraction directory %S already exists", d));
    fatal_error(Format::sprintf("can not create directory %S", d));
  }
  // These lines reproduce the trace a one-level mkdir procedure gives, written once the creation
  // has succeeded.
  const std::string parent = Path::dir_name(d);
  debug(Format::sprintf("mkdir: directory %S does not exist", d));
  debug(Format::sprintf("mkdir: %S", parent));
  debug(Format::sprintf("mkdir: directory %S exists", parent));
  debug(Format::sprintf("mkdir: creating %S", d));
}

void extract_zip_file(const Path::dir_name_t& d, const Path::file_name& archive_name) {
  debug(Format::sprintf("extract_zip_file: unzipping %s", archive_name));
  const Zip::archive archive(archive_name);
  // The member count is checked before D is opened or any byte is written.
  if (archive.member_count() > current_limits.members)
    fatal_error(Format::sprintf("extract_zip_file: archive holds more than %Ld members",
                                static_cast<std::int64_t>(current_limits.members)));
  // D is opened without following links, and every member is reached through this descriptor, so D
  // replaced by a link after its creation makes this open fail. Members go in archive order and
  // share one byte budget.
  const descriptor d_fd(::open(d.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (d_fd.get() < 0) throw sys_error(d, errno);
  std::uint64_t budget = current_limits.bytes;
  for (const Zip::member& m : archive.members()) extract_entry(archive, d_fd.get(), d, m, budget);
}

// With SLX debugging on, D stays for inspection.
void debug_rmdir(const Path::dir_name_t& d) {
  if (!Configuration::get_debug_slx()) Path::rmdir(d);
}

// D is created before the guard, so a D that already existed is refused and never removed; only a
// failed extraction into the new D removes it.
Path::dir_name_t extract_slx_file(const Path::file_name& archive) {
  const Path::dir_name_t d = extraction_directory(archive);
  create_extraction_directory(d);
  removing_on_error(d, [&] { extract_zip_file(d, archive); });
  return d;
}

}  // namespace quillon::Slx_to_xml_ast
