// Small byte-string operations: splitting at commas, blanks, ISO-8859-1 case changes,
// searching and cutting by position, filling to a width.
#include "basics/lib_strings.hpp"

#include <algorithm>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"

namespace quillon::Lib_strings {

namespace {

// The two scanning steps the comma splitter needs: a run of bytes other than a stop byte,
// and one expected byte; the latter reports what it met instead.
struct scanner {
  // The text being split and the index of the next byte to read; pos only moves forward and stops
  // at in.size().
  std::string_view in;
  std::size_t pos = 0;

  bool at_end() const { return pos >= in.size(); }
  // Returns the bytes from pos up to the next stop byte or the end, and leaves pos on that stop
  // byte; the result is empty when pos already sits on one.
  std::string run_not(char stop) {
    const std::size_t start = pos;
    while (pos < in.size() && in[pos] != stop) ++pos;
    return std::string(in.substr(start, pos - start));
  }
  // An empty result means success; otherwise the scanner's message.
  std::string expect(char c) {
    if (at_end()) return std::string("looking for '") + c + "', found end of input";
    if (in[pos] != c) return std::string("looking for '") + c + "', found '" + in[pos] + "'";
    ++pos;
    return {};
  }
};

std::int64_t length(std::string_view s) { return static_cast<std::int64_t>(s.size()); }

// Accepts only i in [0, length - 1], so an empty string rejects every position; for "abc", i = 3
// throws.
void check_position(std::string_view s, std::int64_t i, const char* operation) {
  if (i < 0 || i > length(s) - 1) throw Invalid_argument(operation);
}

std::string map_bytes(std::string_view s, char (*f)(char)) {
  std::string r(s);
  for (char& c : r) c = f(c);
  return r;
}

std::string map_first(std::string_view s, char (*f)(char)) {
  std::string r(s);
  if (!r.empty()) r[0] = f(r[0]);
  return r;
}

// A negative count gives the empty string, so callers may pass a width minus a length without
// checking it first.
std::string fill(char f, std::int64_t n) { return std::string(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)), f); }

}  // namespace

// Yields at least one field, because a field is read before the loop and another after each comma:
// "" gives [""], "a,,b" gives ["a", "", "b"], and "a," gives ["a", ""].
std::vector<std::string> split_string_at_comma(std::string_view t) {
  scanner sc{t};
  std::vector<std::string> fields;
  fields.push_back(sc.run_not(','));
  while (!sc.at_end()) {
    const std::string error = sc.expect(',');
    if (!error.empty())
      throw Failure("split_string_at_comma, while scanning ``" + std::string(t) + "'', encountered error " + error);
    fields.push_back(sc.run_not(','));
  }
  return fields;
}

// Drops only spaces and tabs; newlines and other blanks stay.
std::string suppress_spaces(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (char c : s)
    if (c != ' ' && c != '\t') r.push_back(c);
  return r;
}

// Unlike fill, a negative count is an error here and not an empty result.
std::string spaces(std::int64_t n) {
  if (n < 0) throw Invalid_argument("String.create");
  return fill(' ', n);
}

// ASCII capitals and the ISO-8859-1 capitals 192–222, skipping 215, move up by 32; every other
// byte comes back unchanged.
char lowercase_char(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 65 && b <= 90) || (b >= 192 && b <= 214) || (b >= 216 && b <= 222)) return static_cast<char>(b + 32);
  return c;
}

// The mirror of lowercase_char: 97–122 and 224–254, skipping 247, move down by 32; 255 stays as it
// is.
char uppercase_char(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 97 && b <= 122) || (b >= 224 && b <= 246) || (b >= 248 && b <= 254)) return static_cast<char>(b - 32);
  return c;
}

std::string lowercase(std::string_view s) { return map_bytes(s, lowercase_char); }
std::string uppercase(std::string_view s) { return map_bytes(s, uppercase_char); }
std::string capitalize(std::string_view s) { return map_first(s, uppercase_char); }
std::string uncapitalize(std::string_view s) { return map_first(s, lowercase_char); }

// On an empty s, i = 0 is still accepted. An empty p matches at any accepted i. starts_by("abc",
// 1, "bc") is true, while ("abc", 2, "cd") is false because 2 + 2 > 3.
bool starts_by(std::string_view s, std::int64_t i, std::string_view p) {
  if (i < 0 || (!s.empty() && i >= length(s))) throw Invalid_argument("starts_by");
  if (p.empty()) return true;
  return i + length(p) <= length(s) && s.substr(static_cast<std::size_t>(i), p.size()) == p;
}

// Searches from i inclusive, and throws Not_found when c occurs nowhere at or after i.
std::int64_t pos_string(std::string_view s, std::int64_t i, char c) {
  check_position(s, i, "pos_string");
  const auto k = s.find(c, static_cast<std::size_t>(i));
  if (k == std::string_view::npos) throw Not_found();
  return static_cast<std::int64_t>(k);
}

// Searches backward from i inclusive toward the start.
std::int64_t pos_string_rev(std::string_view s, std::int64_t i, char c) {
  check_position(s, i, "pos_string_rev");
  const auto k = s.rfind(c, static_cast<std::size_t>(i));
  if (k == std::string_view::npos) throw Not_found();
  return static_cast<std::int64_t>(k);
}

// Both bounds are inclusive: ("hello", 1, 3) gives "ell". j = i - 1 gives the empty string, so
// ("", 0, -1) returns "".
std::string extract_string(std::string_view s, std::int64_t i, std::int64_t j) {
  if (i < 0 || j < i - 1 || j >= length(s)) throw Invalid_argument("String.sub / Bytes.sub");
  return std::string(s.substr(static_cast<std::size_t>(i), static_cast<std::size_t>(j - i + 1)));
}

// Returns the bytes strictly between the first c1 at or after i and the next c2 after it: ("f(x)",
// 0, '(', ')') gives "x". A bad i still escapes as Invalid_argument, since only Not_found is
// turned into a Failure.
std::string sub_string_from_to(std::string_view s, std::int64_t i, char c1, char c2) {
  const auto cannot_find = [&](char c) {
    return Failure("Cannot find " + std::string(1, c) + " in " + std::string(s));
  };
  std::int64_t i1 = 0;
  try {
    i1 = pos_string(s, i, c1);
  } catch (const Not_found&) {
    throw cannot_find(c1);
  }
  // c1 in the last byte leaves no room for c2: that is c2 missing, not a bad position.
  const auto k = s.find(c2, static_cast<std::size_t>(i1 + 1));
  if (k == std::string_view::npos) throw cannot_find(c2);
  // k - i1 - 1 is the count of bytes between the two delimiters, which is zero when they are
  // adjacent.
  return std::string(s.substr(static_cast<std::size_t>(i1 + 1), k - static_cast<std::size_t>(i1) - 1));
}

// Runs from i up to c but not including it, or to the end of s when c does not occur.
std::string from_to_char(std::string_view s, std::int64_t i, char c) {
  check_position(s, i, "from_to_char");
  const auto start = static_cast<std::size_t>(i);
  const auto k = s.find(c, start);
  return std::string(s.substr(start, k == std::string_view::npos ? std::string_view::npos : k - start));
}

// Searches backward from j - 1 for c and returns everything after it up to the end of s, not up to
// j. It returns the whole of s when j <= 0 or when c is not found: ("a/b/c", '/', 4) finds index 3
// and gives "c".
std::string from_char_to(std::string_view s, char c, std::int64_t j) {
  if (j >= length(s)) throw Invalid_argument("from_char_to");
  if (j <= 0) return std::string(s);
  const auto k = s.rfind(c, static_cast<std::size_t>(j - 1));
  return std::string(k == std::string_view::npos ? s : s.substr(k + 1));
}

// The search starts at the byte before the last, so a trailing c is skipped: "a/b/" gives "b/". An
// empty s gives "".
std::string from_char_to_end(std::string_view s, char c) { return from_char_to(s, c, length(s) - 1); }

// An odd surplus goes on the right: "abc" in width 6 gets 1 fill byte before and 2 after.
std::string center_gen(char f, std::string_view s, std::int64_t w) {
  if (length(s) > w) not_enough_room("center", length(s), w);
  const std::int64_t left = (w - length(s)) / 2;
  return fill(f, left) + std::string(s) + fill(f, w - left - length(s));
}

std::string flush_left_gen(char f, std::string_view s, std::int64_t w) {
  if (length(s) > w) not_enough_room("flush_left", length(s), w);
  return std::string(s) + fill(f, w - length(s));
}

std::string flush_right_gen(char f, std::string_view s, std::int64_t w) {
  if (length(s) > w) not_enough_room("flush_right", length(s), w);
  return fill(f, w - length(s)) + std::string(s);
}

std::string center(std::string_view s, std::int64_t w) { return center_gen(' ', s, w); }
std::string flush_left(std::string_view s, std::int64_t w) { return flush_left_gen(' ', s, w); }
std::string flush_right(std::string_view s, std::int64_t w) { return flush_right_gen(' ', s, w); }

// Puts a fill bytes before s, then t - a - length(s) after it, so the total is t: a = 2, t = 7, s
// = "ab" gives 2 before and 3 after. A negative remainder adds nothing, and the result is then
// longer than t.
void buffer_enclose_string(std::string& buffer, char f, std::string_view s, std::int64_t a, std::int64_t t) {
  buffer += fill(f, a);
  buffer += s;
  const std::int64_t after = checked_sub(checked_sub(t, a, "Lib_strings.buffer_enclose_string"), length(s),
                                         "Lib_strings.buffer_enclose_string");
  buffer += fill(f, after);
}

std::string string_enclose_string(char f, std::string_view s, std::int64_t a, std::int64_t t) {
  std::string buffer;
  buffer.reserve(static_cast<std::size_t>(std::max<std::int64_t>(t, 0)));
  buffer_enclose_string(buffer, f, s, a, t);
  return buffer;
}

void not_enough_room(std::string_view name, std::int64_t length, std::int64_t width) {
  throw Failure("Lib_strings." + std::string(name) + ": cannot fit a string of length " + std::to_string(length) +
                " into a string of length " + std::to_string(width));
}

namespace {

// Caps the room taken in advance at 2^26 bytes, however long the channel claims to be.
constexpr std::uint64_t max_reserve = std::uint64_t{1} << 26;

// Up to n bytes; fewer only at the end of the input.
std::size_t read_some(std::istream& ic, char* to, std::size_t n) {
  return static_cast<std::size_t>(ic.rdbuf()->sgetn(to, static_cast<std::streamsize>(n)));
}

}  // namespace

// Throws End_of_file only when nothing is left before reading. Otherwise it returns up to n bytes,
// fewer at the end, reading through the stream buffer and not the stream's own flags.
std::string input_string(std::int64_t n, std::istream& ic) {
  if (std::char_traits<char>::eq_int_type(ic.rdbuf()->sgetc(), std::char_traits<char>::eof())) throw End_of_file();
  std::string r(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)), '\0');
  r.resize(read_some(ic, r.data(), r.size()));
  return r;
}

// Reads chunk by chunk until a read returns nothing; a short read that is not empty is still
// passed to f.
void iter_channel(const std::function<void(std::string_view)>& f, std::istream& ic) {
  char chunk[chunk_size];
  for (;;) {
    const std::size_t got = read_some(ic, chunk, sizeof chunk);
    if (got == 0) return;
    f(std::string_view(chunk, got));
  }
}

void buffer_add_channel(std::string& buffer, std::istream& ic) {
  iter_channel([&](std::string_view chunk) { buffer += chunk; }, ic);
}

// Finds the remaining length by seeking to the end and back to the current position, and uses it
// only to size the first reservation. The reservation is at least chunk_size and at most
// max_reserve.
std::string buffer_of_ic(std::istream& ic) {
  std::streambuf& sb = *ic.rdbuf();
  std::uint64_t capacity = chunk_size;
  // The length is known only for a channel that can seek (not for a pipe).
  const auto here = sb.pubseekoff(0, std::ios_base::cur, std::ios_base::in);
  // A seek result of -1 means the channel cannot seek, so the length stays unknown and capacity
  // stays at chunk_size.
  if (here != std::streampos(-1)) {
    const auto end = sb.pubseekoff(0, std::ios_base::end, std::ios_base::in);
    sb.pubseekpos(here, std::ios_base::in);
    if (end != std::streampos(-1) && end > here)
      capacity = std::max<std::uint64_t>(capacity, static_cast<std::uint64_t>(end - here));
  }
  // A text's length is a design integer; room beyond what has been read is taken as it comes,
  // so a channel that claims an absurd length costs no memory.
  if (capacity > static_cast<std::uint64_t>(max_int)) throw Failure("buffer_of_ic: too long input channel");
  std::string buffer;
  buffer.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(capacity, max_reserve)));
  buffer_add_channel(buffer, ic);
  return buffer;
}

// The same as buffer_of_ic, under the name for reading a whole channel into a string.
std::string string_of_ic(std::istream& ic) { return buffer_of_ic(ic); }

}  // namespace quillon::Lib_strings
