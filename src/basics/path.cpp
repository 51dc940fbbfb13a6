// File names as text: host rules, extensions, suffixes, explicit names and normalisation.
#include "basics/path.hpp"

#include <algorithm>

#include "basics/format.hpp"

namespace quillon::Path {

namespace {

// The real host is fixed when the code is compiled; current_host starts from it.
constexpr host_kind real_host =
#ifdef _WIN32
    host_kind::Windows;
#else
    host_kind::Other;
#endif

// This shared state is read through windows() on every call below, so set_host_kind switches every
// rule of this file, including separators, drives and case-insensitive suffixes, until
// reset_host_kind.
host_kind current_host = real_host;

bool windows() { return current_host == host_kind::Windows; }

bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

char lower_ascii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Drops n final characters, or everything when the text is shorter.
std::string drop_last(std::string_view s, std::size_t n) { return std::string(s.substr(0, s.size() - std::min(n, s.size()))); }

// Base name and directory name without a drive prefix, trailing separators ignored.
std::string generic_base_name(std::string_view name) {
  // An empty name gives ".". A name made only of separators, such as "///", gives its first
  // character "/". "a/b/" gives "b", since trailing separators are skipped first.
  if (name.empty()) return ".";
  std::size_t end = name.size();
  while (end > 0 && is_dir_sep(name[end - 1])) --end;
  if (end == 0) return std::string(name.substr(0, 1));
  std::size_t beg = end;
  while (beg > 0 && !is_dir_sep(name[beg - 1])) --beg;
  return std::string(name.substr(beg, end - beg));
}
std::string generic_dir_name(std::string_view name) {
  if (name.empty()) return ".";
  std::size_t n = name.size();
  while (n > 0 && is_dir_sep(name[n - 1])) --n;  // trailing separators
  // Three backward scans are made: past trailing separators, past the base name, then past the
  // separators before it. For example, "a//b/" gives "a", "b" gives ".", and "/b" gives "/".
  if (n == 0) return std::string(name.substr(0, 1));
  while (n > 0 && !is_dir_sep(name[n - 1])) --n;  // the base name
  if (n == 0) return ".";
  while (n > 0 && is_dir_sep(name[n - 1])) --n;  // separators before it
  if (n == 0) return std::string(name.substr(0, 1));
  return std::string(name.substr(0, n));
}

// A Windows drive prefix such as "C:", or nothing.
std::size_t drive_length(std::string_view name) {
  // Drives exist only under the Windows host rules. "C:x" gives 2, while "1:x" gives 0 because the
  // first character must be an ASCII letter.
  if (!windows() || name.size() < 2 || name[1] != ':') return 0;
  const char c = lower_ascii(name[0]);
  return (c >= 'a' && c <= 'z') ? 2 : 0;
}

}  // namespace

host_kind get_host_kind() { return current_host; }
void set_host_kind(host_kind h) { current_host = h; }
void reset_host_kind() { current_host = real_host; }

bool is_dir_sep(char c) { return c == '/' || (windows() && c == '\\'); }

bool is_relative(std::string_view n) {
  // Under Windows rules, a name is absolute if it starts with either separator or has ':' as its
  // second character, whatever the first character is. So "C:foo" counts as absolute here.
  if (windows()) return (n.empty() || (n[0] != '/' && n[0] != '\\')) && (n.size() < 2 || n[1] != ':');
  return n.empty() || n[0] != '/';
}

bool is_implicit(std::string_view n) {
  if (!is_relative(n)) return false;
  // An implicit name is relative and does not start with "./" or "../", or with their backslash
  // forms under Windows rules. So "a/b" is implicit and "./a" is not.
  if (starts_with(n, "./") || starts_with(n, "../")) return false;
  return !(windows() && (starts_with(n, ".\\") || starts_with(n, "..\\")));
}

bool is_absolute(std::string_view n) { return !is_relative(n); }

// "-" counts as explicit even though it is implicit by the rules above.
bool is_explicit(std::string_view n) { return n == "-" || !is_implicit(n); }

bool check_suffix_text(std::string_view text, std::string_view suffix) {
  // Under Windows rules the comparison ignores ASCII case, so "A.ML" ends with ".ml"; elsewhere it
  // is exact.
  if (suffix.size() > text.size()) return false;
  const std::string_view end = text.substr(text.size() - suffix.size());
  if (!windows()) return end == suffix;
  return std::equal(end.begin(), end.end(), suffix.begin(),
                    [](char a, char b) { return lower_ascii(a) == lower_ascii(b); });
}

file_name do_in(std::string_view dir, std::string_view name) {
  std::string out(dir);
  // No separator is added after an empty dir or after one that already ends in a separator or
  // drive colon. So do_in("", "f") gives "f", do_in("d", "f") gives "d/f" (or "d\f" under Windows
  // rules), and do_in("C:", "f") gives "C:f".
  const bool direct = dir.empty() || dir.back() == '/' || (windows() && (dir.back() == '\\' || dir.back() == ':'));
  if (!direct) out += windows() ? '\\' : '/';
  out += name;
  return out;
}

std::string base_name(std::string_view name) { return generic_base_name(name.substr(drive_length(name))); }

std::string dir_name(std::string_view name) {
  const std::size_t drive = drive_length(name);
  // The drive prefix is kept in front of the directory part. Under Windows rules, "C:\a\b" gives
  // "C:" plus "\a".
  return std::string(name.substr(0, drive)) + generic_dir_name(name.substr(drive));
}

std::vector<std::string> split_string(bool (*is_sep)(char), std::string_view text, std::size_t start) {
  std::vector<std::string> parts;
  // Runs of separators collapse and empty parts are dropped, so "/a//b/" gives ["a", "b"]. A start
  // at or past the end gives no parts.
  std::size_t i = std::min(start, text.size());
  while (i < text.size()) {
    while (i < text.size() && is_sep(text[i])) ++i;
    const std::size_t beg = i;
    while (i < text.size() && !is_sep(text[i])) ++i;
    if (i > beg) parts.emplace_back(text.substr(beg, i - beg));
  }
  return parts;
}

file_extension to_file_extension(std::string_view s) {
  // The empty extension is accepted; any other extension must begin with '.'.
  if (s.empty() || s[0] == '.') return file_extension(s);
  throw Invalid_argument(
      Format::asprintf("Path.to_file_extension: first character of %S is %C; it should be %C.", s, s[0], '.'));
}

file_suffix to_file_suffix(std::string_view s) { return file_suffix(s); }

file_extension get_extension(std::string_view name) {
  const std::string base = base_name(name);
  // The extension is taken from the last dot of the base name and includes the dot. "a.tar.gz"
  // gives ".gz", ".hidden" gives ".hidden", and "d.x/f" gives "" because its base is "f".
  const std::size_t dot = base.rfind('.');
  return dot == std::string::npos ? file_extension() : base.substr(dot);
}

bool check_extension(std::string_view name, std::string_view ext) {
  return name == "-" || check_suffix_text(base_name(name), ext);
}

file_name add_extension(std::string_view name, std::string_view ext) {
  if (name == "-") return file_name(name);
  return file_name(name) + std::string(ext);
}

file_name chop_extension(std::string_view name, std::string_view ext) {
  // Unlike check_extension, the suffix test here runs on the whole name rather than its base name.
  return check_suffix_text(name, ext) ? drop_last(name, ext.size()) : file_name(name);
}

file_name change_extension(std::string_view name, std::string_view ext) {
  // For example, "a.b" with ".c" gives "a.c". "-" has no extension, so it stays "-" and gets no
  // new one.
  file_name rest = chop_extension(name, get_extension(name));
  if (rest != "-") rest += ext;
  return rest;
}

file_name remove_extension(std::string_view name) { return drop_last(name, get_extension(name).size()); }

bool check_suffix(std::string_view name, std::string_view suffix) {
  if (name == "-") return false;
  // The suffix is sought at the end of the base name with its extension removed. For example,
  // "d/foo_x.ml" has the suffix "_x".
  return check_suffix_text(base_name(remove_extension(name)), suffix);
}

file_name add_suffix(std::string_view name, std::string_view suffix) {
  if (name == "-") return file_name(name);
  const file_extension ext = get_extension(name);
  // The suffix goes in before the extension, so "a.ml" with "_s" gives "a_s.ml". If the result
  // would be "-", the extension is not appended.
  file_name out = chop_extension(name, ext) + std::string(suffix);
  if (out != "-") out += ext;
  return out;
}

file_name chop_suffix(std::string_view name, std::string_view suffix) {
  if (name == "-" || !check_suffix(name, suffix)) return file_name(name);
  const file_extension ext = get_extension(name);
  // For example, "a_s.ml" with "_s" first becomes "a_s", then "a", then gets ".ml" back to give
  // "a.ml".
  file_name out = drop_last(chop_extension(name, ext), suffix.size());
  if (out != "-") out += ext;
  return out;
}

explicit_file_name to_explicit_file_name(std::string_view name) {
  if (is_explicit(name)) return explicit_file_name(name);
  throw Invalid_argument(Format::asprintf("Path.to_explicit_file_name: %s is not explicit", name));
}

explicit_file_name make_explicit_file_name(std::string_view name) {
  if (is_explicit(name)) return explicit_file_name(name);
  // An implicit name gets the current directory in front, so "f" becomes "./f" (or ".\f" under
  // Windows rules), which is_explicit then accepts.
  return to_explicit_file_name(do_in(".", name));
}

path normalize(std::string_view name) {
  // Only outside Windows rules does an absolute name get its leading "/" restored after the
  // components are split off.
  const bool leading = !windows() && is_absolute(name);
  const bool trailing = !name.empty() && is_dir_sep(name.back());
  const std::vector<std::string> components = split_string(&is_dir_sep, name, 0);
  // Cancel from the last component towards the first; `kept` holds the finished rest, reversed.
  std::vector<const std::string*> kept;
  // For example, "a/b/../c" splits into [a, b, .., c]. Walking backwards, "c" is kept, ".." is
  // kept, "b" cancels "..", and "a" is kept, giving "a/c". The last component is always kept as it
  // is, and a ".." with nothing before it to cancel, as in "../a", stays.
  for (auto it = components.rbegin(); it != components.rend(); ++it) {
    if (kept.empty()) {
      kept.push_back(&*it);
    } else if (*it == ".") {
    } else if (*kept.back() == ".." && *it != "..") {
      kept.pop_back();
    } else {
      kept.push_back(&*it);
    }
  }
  std::string body;
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
    if (!body.empty()) body += '/';
    body += **it;
  }
  // Nothing left: "/" for an absolute name, else the empty text; a separator alone would turn
  // a relative name such as "a/../" into the root.
  if (body.empty()) return leading ? "/" : "";
  // A trailing separator survives, so "/a/./b/" gives "/a/b/". Every separator in the result is
  // '/', even under Windows rules, where '\' also splits.
  return (leading ? "/" : "") + body + (trailing ? "/" : "");
}

// Names are compared as normalised text, so "a/./b" equals "a/b". The comparison is case-sensitive
// on every host.
bool eq_file_name(std::string_view a, std::string_view b) { return normalize(a) == normalize(b); }

}  // namespace quillon::Path
