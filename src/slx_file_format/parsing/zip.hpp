// Zip: the one module that talks to the ZIP archive library: an archive opened read-only, its
// members in central-directory order, and one member's inflated bytes copied into a descriptor.
#pragma once
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "basics/errors.hpp"

struct zip;

namespace quillon::Zip {

// A refusal of the archive library, with its text ("Not a zip archive", "CRC error"), about the
// archive named.
class Error : public quillon::Exception {
 public:
  Error(std::string archive, std::string message) : Exception(std::move(message)), archive_(std::move(archive)) {}
  const std::string& archive() const noexcept { return archive_; }

 private:
  std::string archive_;
};

struct member {
  std::uint64_t index;
  std::string name;  // as stored, never recoded
  bool is_directory;  // the name ends with "/"
  std::optional<std::time_t> modification_time;
};

// Closed when destroyed, on every path.
class archive {
 public:
  explicit archive(const std::string& file_name);
  ~archive();
  archive(const archive&) = delete;
  archive& operator=(const archive&) = delete;

  std::uint64_t member_count() const;
  std::vector<member> members() const;
  // Appends the member's inflated bytes to the open descriptor, checking its CRC, and lowers
  // `budget` by what it wrote. False, with the budget spent, when the member holds more than
  // the budget. Raises Error on a damaged member and Sys_error on a failed write.
  bool copy_to(const member& m, int fd, std::uint64_t& budget) const;

 private:
  std::string name_;
  ::zip* archive_;
};

}  // namespace quillon::Zip
