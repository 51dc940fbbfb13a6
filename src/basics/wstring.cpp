// Wide strings: packing characters, reading and writing UTF-8, operations over whole wide strings.
#include "basics/wstring.hpp"

#include <cinttypes>
#include <cstdio>

#include "basics/errors.hpp"

namespace quillon::Wstring {

namespace {

// Packed characters are computed on unsigned 32-bit values, where shifts and wrap-around are
// defined, and only then read back as the signed representation.
std::uint32_t bits(std::int32_t v) { return static_cast<std::uint32_t>(v); }
// A wchar holds a character's UTF-8 bytes packed into one integer, lead byte highest: é (U+E9) is
// 0xC3A9, € (U+20AC) is 0xE282AC.
wchar packed(std::uint32_t v) { return static_cast<wchar>(v); }

// The detail text is cut to fit 64 bytes, since snprintf truncates.
std::string hex_detail(const char* format, unsigned value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

// ---- Packing and unpacking -------------------------------------------------------------

wchar two_bytes_wide_encode(std::int32_t u) {
  // Spreads the code point's 11 bits over two byte slots, the markers coming from the constant:
  // for U+E9, 0xC0 << 2 = 0x300, plus 0x29, plus 0xC080 gives 0xC3A9.
  const std::uint32_t v = bits(u);
  return packed(0xC080u | ((v & 0x7C0u) << 2) | (v & 0x3Fu));
}

wchar three_bytes_wide_encode(std::int32_t u) {
  const std::uint32_t v = bits(u);
  return packed(0xE08080u | ((v & 0xF000u) << 4) | ((v & 0xFC0u) << 2) | (v & 0x3Fu));
}

wchar four_bytes_wide_encode(std::int32_t u) {
  const std::uint32_t v = bits(u);
  return packed(0xF0808080u | ((v & 0x1C0000u) << 6) | ((v & 0x3F000u) << 4) | ((v & 0xFC0u) << 2) | (v & 0x3Fu));
}

wchar wide_encode(unicode u) {
  // The branch is chosen by how many bits the code point needs; the four-byte form takes up to 21
  // bits (0x1FFFFF), and longer forms are refused.
  if (u <= 0x7F) return packed(static_cast<std::uint32_t>(u));
  const auto u32 = static_cast<std::int32_t>(u);  // in range below
  if (u <= 0x7FF) return two_bytes_wide_encode(u32);
  if (u <= 0xFFFF) return three_bytes_wide_encode(u32);
  if (u <= 0x1FFFFF) return four_bytes_wide_encode(u32);
  if (u <= 0x3FFFFFF) throw Failure("5 bytes utf-8 are not supported");
  if (u <= 0x7FFFFFFF) throw Failure("6 bytes utf-8 are not supported");
  char text[64];
  std::snprintf(text, sizeof text, "invalid unicode symbol %" PRIX64, static_cast<std::uint64_t>(u));
  throw Failure(text);
}

unicode wide_decode(wchar c) {
  const std::uint32_t v = bits(c);
  // The form is recognised by its lead byte's prefix; continuation bytes start with bits 10 and
  // never match a lead pattern: 0xE282AC shows 0x8000 under mask 0xE000, not 0xC000, so it falls
  // to the three-byte test.
  if ((v & 0x80u) == 0) return c;
  if ((v & 0xE000u) == 0xC000u) return ((v >> 8 & 0x1Fu) << 6) | (v & 0x3Fu);
  if ((v & 0xF00000u) == 0xE00000u) return ((v >> 16 & 0xFu) << 12) | ((v >> 8 & 0x3Fu) << 6) | (v & 0x3Fu);
  return ((v >> 24 & 0x7u) << 18) | ((v >> 16 & 0x3Fu) << 12) | ((v >> 8 & 0x3Fu) << 6) | (v & 0x3Fu);
}

std::int32_t unicode_of_one_byte(std::int32_t b0) { return b0; }

std::int32_t unicode_of_two_bytes(std::int32_t b0, std::int32_t b1) {
  // Masks the length prefix off each raw byte: 0xC3, 0xA9 gives 0xE9.
  return packed(((bits(b0) & 0x1Fu) << 6) | (bits(b1) & 0x3Fu));
}

std::int32_t unicode_of_three_bytes(std::int32_t b0, std::int32_t b1, std::int32_t b2) {
  return packed(((bits(b0) & 0xFu) << 12) | ((bits(b1) & 0x3Fu) << 6) | (bits(b2) & 0x3Fu));
}

std::int32_t unicode_of_four_bytes(std::int32_t b0, std::int32_t b1, std::int32_t b2, std::int32_t b3) {
  return packed(((bits(b0) & 0x7u) << 18) | ((bits(b1) & 0x3Fu) << 12) | ((bits(b2) & 0x3Fu) << 6) |
                (bits(b3) & 0x3Fu));
}

std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t> split_wchar(wchar c) {
  const std::uint32_t v = bits(c);
  // Lowest byte first: b0 is the last byte of the sequence, b3 the lead of a four-byte one.
  return {packed(v & 0xFFu), packed(v >> 8 & 0xFFu), packed(v >> 16 & 0xFFu), packed(v >> 24 & 0xFFu)};
}

byte char_of_int32(std::int32_t v) {
  if (v < 0 || v > 255) throw Invalid_argument("Wstring.char_of_int32");
  return static_cast<byte>(static_cast<unsigned char>(v));
}

std::int32_t land(std::int32_t a, std::int32_t b) { return packed(bits(a) & bits(b)); }
std::int32_t lor(std::int32_t a, std::int32_t b) { return packed(bits(a) | bits(b)); }

// ---- Reading and writing characters ----------------------------------------------------

void invalid_utf8_sequence(const std::string& detail) { throw Failure("Invalid UTF-8 sequence: " + detail); }

std::pair<wchar, std::int64_t> read_continuation_bytes(const wstring& w, wchar c, std::int64_t i, std::int64_t n) {
  if (i + n > static_cast<std::int64_t>(w.size())) invalid_utf8_sequence("out of bound access");
  std::uint32_t v = bits(c);
  for (std::int64_t k = 0; k < n; ++k) {
    const auto b = static_cast<unsigned char>(w[static_cast<std::size_t>(i + k)]);
    // Each byte is shifted in below the lead, so the result is already the packed wchar; a byte
    // outside 0x80..0xBF is no continuation and fails.
    if (b < 0x80 || b > 0xBF) invalid_utf8_sequence(hex_detail("invalid utf-8 continuation byte 0x%02X", b));
    v = (v << 8) | b;
  }
  return {packed(v), i + n};
}

std::pair<wchar, std::int64_t> next_wchar(const wstring& w, std::int64_t i) {
  // The lead byte alone gives the length: 0xC0..0xDF one continuation, 0xE0..0xEF two, 0xF0..0xF7
  // three; a lone 0x80..0xBF fails.
  if (i < 0 || i >= static_cast<std::int64_t>(w.size())) throw Invalid_argument("index out of bounds");
  const auto c = static_cast<unsigned char>(w[static_cast<std::size_t>(i)]);
  std::int64_t continuation = 0;
  if (c >= 0xF8) invalid_utf8_sequence("too wide char");
  else if (c >= 0xF0) continuation = 3;
  else if (c >= 0xE0) continuation = 2;
  else if (c >= 0xC0) continuation = 1;
  else if (c >= 0x80) invalid_utf8_sequence(hex_detail("unexpected continuation byte 0x%02X", c));
  return read_continuation_bytes(w, c, i + 1, continuation);
}

void add_wchar(std::string& buffer, wchar c) {
  const std::uint32_t v = bits(c);
  const auto [b0, b1, b2, b3] = split_wchar(c);
  // The thresholds compare the unsigned bits, so a four-byte value whose lead sets the top bit
  // still counts as large; bytes go out lead first, so 0xC3A9 writes 0xC3 then 0xA9.
  if (v >= 0xF00000u) buffer.push_back(char_of_int32(b3));
  if (v >= 0xE000u) buffer.push_back(char_of_int32(b2));
  if (v >= 0x80u) buffer.push_back(char_of_int32(b1));
  buffer.push_back(char_of_int32(b0));
}

byte input_byte(std::istream& in) {
  const auto c = in.get();
  if (c == std::char_traits<char>::eof()) throw End_of_file();
  return static_cast<byte>(c);
}

// Counts bytes; length counts characters.
std::int64_t repr_length(const wstring& w) { return static_cast<std::int64_t>(w.size()); }

// ---- Whole wide strings ----------------------------------------------------------------

std::int64_t length(const wstring& w) {
  // Adds one per wchar that fold hands over, so the cost is a full decode.
  return fold([](std::int64_t n, wchar) { return n + 1; }, std::int64_t{0}, w);
}

namespace {

// Decodes n characters from byte index start, handing each to sink; the index after them.
template <class Sink>
std::int64_t walk(std::int64_t start, const wstring& w, std::int64_t n, Sink&& sink) {
  const auto size = static_cast<std::int64_t>(w.size());
  // start may equal the size only when nothing is read; running out of bytes before n characters
  // also fails, with the take message even when reached through skip.
  if (n < 0 || start < 0 || start > size) throw Invalid_argument("Wstring.take");
  std::int64_t i = start;
  for (; n > 0; --n) {
    if (i >= size) throw Invalid_argument("Wstring.take");
    auto [c, next] = next_wchar(w, i);
    sink(c);
    i = next;
  }
  return i;
}

}  // namespace

std::pair<std::vector<wchar>, std::int64_t> take(std::int64_t start, const wstring& w, std::int64_t n) {
  std::vector<wchar> taken;
  const auto end = walk(start, w, n, [&](wchar c) { taken.push_back(c); });
  return {std::move(taken), end};
}

std::int64_t skip(std::int64_t start, const wstring& w, std::int64_t n) {
  return walk(start, w, n, [](wchar) {});
}

// Both offsets are byte indices found by decoding: for the bytes 61 C3 A9 62, sub(w, 1, 1) skips
// to 1, then to 3, and cuts the two bytes of é.
wstring sub(const wstring& w, std::int64_t k, std::int64_t n) {
  try {
    const auto p = skip(0, w, k);
    const auto q = skip(p, w, n);
    return w.substr(static_cast<std::size_t>(p), static_cast<std::size_t>(q - p));
  } catch (const Invalid_argument&) {
    // Bounds errors are renamed; a Failure from malformed UTF-8 passes through unchanged.
    throw Invalid_argument("Wstring.sub");
  }
}

wchar nth(const wstring& w, std::int64_t k) {
  std::int64_t p = 0;
  try {
    p = skip(0, w, k);
  } catch (const Invalid_argument&) {
    throw Invalid_argument("Wstring.nth");
  }
  // skip accepts k equal to the length, landing at the end, where there is no character.
  if (p >= static_cast<std::int64_t>(w.size())) throw Invalid_argument("Wstring.nth");
  return next_wchar(w, p).first;
}

// ASCII tab, line feed, form feed, carriage return and space only.
bool is_whitespace(wchar c) { return c == 9 || c == 10 || c == 12 || c == 13 || c == 32; }

wstring trim(const wstring& w) {
  const auto size = static_cast<std::int64_t>(w.size());
  std::int64_t first = -1;
  std::int64_t end = 0;
  std::int64_t i = 0;
  while (i < size) {
    auto [c, next] = next_wchar(w, i);
    if (!is_whitespace(c)) {
      // first is the byte offset of the first non-blank character and end the offset just past the
      // last one: "  ab " gives first 2, end 4 and the result "ab".
      if (first < 0) first = i;
      end = next;
    }
    i = next;
  }
  if (first < 0) return w.empty() ? w : wstring();
  // Nothing to trim: the input itself is returned.
  if (first == 0 && end == size) return w;
  return w.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first));
}

wstring concat(const wstring& sep, const std::vector<wstring>& ws) {
  std::string buffer;
  buffer.reserve(256);
  for (std::size_t k = 0; k < ws.size(); ++k) {
    // The separator goes only between items; an empty list gives an empty string.
    if (k > 0) buffer += sep;
    buffer += ws[k];
  }
  return buffer;
}

int compare(const wstring& a, const wstring& b) {
  const int r = a.compare(b);  // char_traits<char> compares bytes as unsigned
  // Reduced to -1, 0 or 1; the unsigned byte order of UTF-8 matches code point order.
  return (r > 0) - (r < 0);
}

}  // namespace quillon::Wstring
