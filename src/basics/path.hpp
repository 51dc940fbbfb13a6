// File names and extensions, the search path, and file access that always closes what it opens.
#pragma once
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "basics/errors.hpp"

namespace quillon::Path {

// All file-name types are plain text; the distinctions are conventions checked by the operations.
using file_name = std::string;
using dir_name_t = std::string;  // `dir_name` is the operation below; C++ cannot give a type the same name
using path = std::string;
using explicit_file_name = std::string;  // "-", or a name that is not implicit
using file_extension = std::string;      // empty, or starts with "."
using file_suffix = std::string;
using search_path = std::vector<path>;  // front first
using t = std::vector<path>;

// ---- Host file-name rules -------------------------------------------------------------------

// Which host's file-name conventions the name operations follow. Selectable at run time so that
// both rule sets are exercised on any machine; the file system itself is always the real one.
enum class host_kind { Windows, Other };
host_kind get_host_kind();
void set_host_kind(host_kind);
void reset_host_kind();  // back to the real host

bool is_dir_sep(char);
bool is_relative(std::string_view);
bool is_implicit(std::string_view);
bool is_absolute(std::string_view);
bool is_explicit(std::string_view);
// Does `text` end with `suffix` (ignoring ASCII case on Windows)?
bool check_suffix_text(std::string_view text, std::string_view suffix);
// A directory joined with a name, with the host's separator.
file_name do_in(std::string_view dir, std::string_view name);
std::string base_name(std::string_view);
std::string dir_name(std::string_view);
// The maximal runs of non-separator characters of `text` from `start` on.
std::vector<std::string> split_string(bool (*is_sep)(char), std::string_view text, std::size_t start);

// ---- Extensions and suffixes ----------------------------------------------------------------

file_extension to_file_extension(std::string_view);  // Invalid_argument unless empty or starting with "."
file_suffix to_file_suffix(std::string_view);
file_extension get_extension(std::string_view);
bool check_extension(std::string_view name, std::string_view ext);
file_name add_extension(std::string_view name, std::string_view ext);
file_name chop_extension(std::string_view name, std::string_view ext);
file_name change_extension(std::string_view name, std::string_view ext);
file_name remove_extension(std::string_view name);
bool check_suffix(std::string_view name, std::string_view suffix);
file_name add_suffix(std::string_view name, std::string_view suffix);
file_name chop_suffix(std::string_view name, std::string_view suffix);

// ---- Names -------------------------------------------------------------------------------------

explicit_file_name to_explicit_file_name(std::string_view);  // Invalid_argument unless explicit
explicit_file_name make_explicit_file_name(std::string_view);
path normalize(std::string_view);
bool eq_file_name(std::string_view, std::string_view);

// ---- Search path -----------------------------------------------------------------------------

const search_path& default_search_path();  // the single directory "."
const search_path& get_search_path();
void set_search_path(search_path);
void reset_search_path();  // empty, as at start-up
// Puts an existing, readable directory in front of the search path; Failure "Path: push: ..." otherwise.
void push(const dir_name_t&);
bool is_readable_directory(const dir_name_t&);

[[noreturn]] void no_such_file_error(const file_name&);

// Tries `trial` on the name itself, then on each directory joined with it; a Sys_error moves on
// to the next candidate, any other error ends the lookup. When all fail, the first error is raised.
template <class Trial>
std::invoke_result_t<Trial&, const file_name&> kfind_search_path(Trial&& trial, const search_path& dirs,
                                                                 const file_name& name) {
  try {
    return trial(name);
  } catch (const Sys_error& first) {
    for (const path& dir : dirs) {
      const file_name candidate = do_in(dir, name);
      try {
        return trial(candidate);
      } catch (const Sys_error&) {
      }
    }
    throw;
  }
}

// "-" unchanged; an explicit name must exist as it is; an implicit one is looked for on the search path.
file_name find(const file_name&);
bool exists(const file_name&);

// ---- Scoped file access ---------------------------------------------------------------------

// An opened input: standard input, or a file that is closed when the channel is destroyed.
class in_channel {
 public:
  virtual ~in_channel() = default;
  virtual std::istream& stream() = 0;
  // Raises the Sys_error of a read that failed, so that a read error never looks like an end of file.
  virtual void finish() = 0;
};

// An opened output. Until commit() succeeds nothing replaces an earlier file of that name; a channel
// destroyed uncommitted discards what was written (standard output is only flushed).
class out_channel {
 public:
  virtual ~out_channel() = default;
  virtual std::ostream& stream() = 0;
  // Flushes and makes the output final; on failure raises Sys_error and discards the output.
  virtual void commit() = 0;
};

using in_opener = std::unique_ptr<in_channel> (*)(const file_name&);
using out_opener = std::unique_ptr<out_channel> (*)(const file_name&);

// Openers of files (never "-"): text and binary mode. Failures are Sys_error "name: reason".
std::unique_ptr<in_channel> open_in(const file_name&);
std::unique_ptr<in_channel> open_in_bin(const file_name&);
std::unique_ptr<out_channel> open_out(const file_name&);
std::unique_ptr<out_channel> open_out_bin(const file_name&);

// "-" gives the standard channel, which is never closed; any other name goes to the opener.
std::unique_ptr<in_channel> path_open_in(in_opener, const file_name&);
std::unique_ptr<out_channel> path_open_out(out_opener, const file_name&);

namespace detail {
// Runs `f` on the channel's stream, then `done` on the channel; whoever owns the channel
// closes it on every exit path.
template <class Channel, class F, class Done>
auto run_on(Channel& channel, F& f, Done done) {
  using result = std::invoke_result_t<F&, decltype(channel.stream())>;
  if constexpr (std::is_void_v<result>) {
    f(channel.stream());
    done(channel);
  } else {
    result r = f(channel.stream());
    done(channel);
    return r;
  }
}
}  // namespace detail

template <class Reader>
auto path_with_in_file(in_opener open, const file_name& name, Reader&& reader) {
  const std::unique_ptr<in_channel> channel = path_open_in(open, name);
  return detail::run_on(*channel, reader, [](in_channel& c) { c.finish(); });
}

template <class Writer>
auto path_with_out_file(out_opener open, const file_name& name, Writer&& writer) {
  const std::unique_ptr<out_channel> channel = path_open_out(open, name);
  return detail::run_on(*channel, writer, [](out_channel& c) { c.commit(); });
}

template <class Reader>
auto with_explicit_in_file(const explicit_file_name& name, Reader&& reader) {
  return path_with_in_file(&open_in, name, std::forward<Reader>(reader));
}
template <class Reader>
auto with_explicit_in_file_bin(const explicit_file_name& name, Reader&& reader) {
  return path_with_in_file(&open_in_bin, name, std::forward<Reader>(reader));
}
// The output goes to a new file beside the target, renamed over it once the writer succeeded.
template <class Writer>
auto with_explicit_out_file(const explicit_file_name& name, Writer&& writer) {
  return path_with_out_file(&open_out, name, std::forward<Writer>(writer));
}
template <class Writer>
auto with_explicit_out_file_bin(const explicit_file_name& name, Writer&& writer) {
  return path_with_out_file(&open_out_bin, name, std::forward<Writer>(writer));
}

// ---- Temporary files ----------------------------------------------------------------------------

// The system's temporary directory: $TMPDIR when set and not empty, else "/tmp".
dir_name_t temp_dir_name();
// Creates, exclusively and with mode 0600, a new file in the temporary directory named `prefix`,
// a unique part and `suffix`, open in text mode; `created` receives its full name.
std::unique_ptr<out_channel> open_temp_out(std::string_view prefix, std::string_view suffix, file_name& created);

// Writes a new temporary file and returns its full name. When the writer fails the file is
// closed and stays, and the failure passes on.
template <class Writer>
file_name with_temp_out_file(std::string_view prefix, std::string_view suffix, Writer&& writer) {
  file_name created;
  const std::unique_ptr<out_channel> channel = open_temp_out(prefix, suffix, created);
  detail::run_on(*channel, writer, [](out_channel& c) { c.commit(); });
  return created;
}

// ---- Directories --------------------------------------------------------------------------------

// Creates one directory (mode 0777 less the umask). True when it was created, false when a
// directory of that name already existed; any other refusal is a Sys_error.
bool mkdir(const dir_name_t&);
// Removes a directory and everything in it. A symbolic link is removed itself, never followed.
void rmdir(const dir_name_t&);
// The entries that exist and satisfy the predicate, made explicit, in descending byte order.
std::vector<explicit_file_name> list_matching_files(const std::function<bool(const std::string&)>& pred,
                                                    const dir_name_t&);
std::vector<explicit_file_name> list_files_with_extension(const file_extension&, const dir_name_t&);

}  // namespace quillon::Path
