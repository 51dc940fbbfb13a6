// Zip: the archive library behind one small interface; its errors become Zip::Error.
#include "slx_file_format/parsing/zip.hpp"

#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace quillon::Zip {

namespace {

// Turns a library error code, as zip_open reports it, into its text through a temporary
// zip_error_t that is released before returning.
std::string error_text(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Lets unique_ptr close an opened member on every exit of copy_to, including a throw.
struct file_closer {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Loops because write may take fewer bytes than asked; an interrupted call is retried, and any
// other failure becomes Sys_error.
void write_all(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      throw Sys_error(std::strerror(errno));
    }
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

}  // namespace

archive::archive(const std::string& file_name) : name_(file_name) {
  int code = 0;
  // ZIP_CHECKCONS asks the library for consistency checks on open; on failure the library sets
  // code, which becomes the Error text.
  archive_ = zip_open(file_name.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (archive_ == nullptr) throw Error(name_, error_text(code));
}

archive::~archive() { zip_discard(archive_); }

std::uint64_t archive::member_count() const {
  const zip_int64_t n = zip_get_num_entries(archive_, 0);
  // A negative count from the library is read as an empty archive.
  return n < 0 ? 0 : static_cast<std::uint64_t>(n);
}

std::vector<member> archive::members() const {
  std::vector<member> found;
  const std::uint64_t n = member_count();
  found.reserve(n);
  for (std::uint64_t i = 0; i < n; ++i) {
    const char* name = zip_get_name(archive_, i, ZIP_FL_ENC_RAW);
    if (name == nullptr) throw Error(name_, zip_strerror(archive_));
    member m{i, name, false, std::nullopt};
    m.is_directory = !m.name.empty() && m.name.back() == '/';
    zip_stat_t st;
    zip_stat_init(&st);
    // The time is kept only when the stat call succeeds and marks it valid; otherwise it stays
    // empty.
    if (zip_stat_index(archive_, i, ZIP_FL_ENC_RAW, &st) == 0 && (st.valid & ZIP_STAT_MTIME) != 0)
      m.modification_time = st.mtime;
    found.push_back(std::move(m));
  }
  return found;
}

bool archive::copy_to(const member& m, int fd, std::uint64_t& budget) const {
  const std::unique_ptr<zip_file_t, file_closer> file(zip_fopen_index(archive_, m.index, 0));
  if (!file) throw Error(name_, zip_strerror(archive_));
  char buffer[1 << 16];
  for (;;) {
    const zip_int64_t n = zip_fread(file.get(), buffer, sizeof buffer);
    if (n < 0) throw Error(name_, zip_file_strerror(file.get()));
    if (n == 0) return true;
    // Declared sizes may lie: only the bytes actually inflated count.
    const std::size_t taken = static_cast<std::uint64_t>(n) > budget ? static_cast<std::size_t>(budget) : static_cast<std::size_t>(n);
    write_all(fd, buffer, taken);
    budget -= taken;
    if (taken < static_cast<std::size_t>(n)) return false;
  }
}

}  // namespace quillon::Zip
