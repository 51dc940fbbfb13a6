// Wide strings (texts held in UTF-8), packed characters, and the conversions between wide
// strings and the byte strings of the supported character encodings.
#pragma once
#include <cstdint>
#include <istream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "basics/uencoding_types.hpp"

namespace quillon::Wstring {

// A text in UTF-8 form. Any byte string can be held; invalid UTF-8 shows only when decoded.
using wstring = std::string;
using t = wstring;
// A byte of some encoding.
using byte = char;
// A code point.
using unicode = std::int64_t;
// One character packed as its UTF-8 bytes, the first byte most significant
// (U+00E9 is 0xC3A9); four-byte characters are negative.
using wchar = std::int32_t;

// ---- Packing and unpacking -------------------------------------------------------------

// Fails for code points from 0x200000 up; a negative integer comes back as the same 32-bit value.
wchar wide_encode(unicode u);
// Total: every 32-bit value decodes to something.
unicode wide_decode(wchar c);

// The packed forms of one UTF-8 length, without range checks.
wchar two_bytes_wide_encode(std::int32_t u);
wchar three_bytes_wide_encode(std::int32_t u);
wchar four_bytes_wide_encode(std::int32_t u);

// The code point of a UTF-8 sequence given byte by byte, first byte first.
std::int32_t unicode_of_one_byte(std::int32_t b0);
std::int32_t unicode_of_two_bytes(std::int32_t b0, std::int32_t b1);
std::int32_t unicode_of_three_bytes(std::int32_t b0, std::int32_t b1, std::int32_t b2);
std::int32_t unicode_of_four_bytes(std::int32_t b0, std::int32_t b1, std::int32_t b2, std::int32_t b3);

// The four bytes of a packed character, least significant first.
std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t> split_wchar(wchar c);
// The byte of a value from 0 to 255; Invalid_argument otherwise.
byte char_of_int32(std::int32_t v);
std::int32_t land(std::int32_t a, std::int32_t b);
std::int32_t lor(std::int32_t a, std::int32_t b);

// ---- Reading and writing characters ----------------------------------------------------

// Decodes the character starting at byte index i: (packed character, index after it).
std::pair<wchar, std::int64_t> next_wchar(const wstring& w, std::int64_t i);
// Appends n continuation bytes, starting at index i, to the packed value c.
std::pair<wchar, std::int64_t> read_continuation_bytes(const wstring& w, wchar c, std::int64_t i, std::int64_t n);
// Fails with "Invalid UTF-8 sequence: <detail>".
[[noreturn]] void invalid_utf8_sequence(const std::string& detail);
// Appends the character's UTF-8 bytes to the buffer.
void add_wchar(std::string& buffer, wchar c);
// One byte of the input; End_of_file at its end.
byte input_byte(std::istream& in);
// The length in bytes.
std::int64_t repr_length(const wstring& w);

// ---- Whole wide strings ----------------------------------------------------------------

// A wide string is its UTF-8 bytes: these conversions change nothing.
inline wstring of_string(const std::string& s) { return s; }
inline std::string to_string(const wstring& w) { return w; }
inline wstring of_utf_8_string(const std::string& s) { return s; }

// The number of characters.
std::int64_t length(const wstring& w);

template <class Acc, class F>
Acc fold(F&& f, Acc acc, const wstring& w) {
  std::int64_t i = 0;
  const auto n = static_cast<std::int64_t>(w.size());
  while (i < n) {
    auto [c, next] = next_wchar(w, i);
    acc = f(std::move(acc), c);
    i = next;
  }
  return acc;
}

template <class F>
void iter(F&& f, const wstring& w) {
  std::int64_t i = 0;
  const auto n = static_cast<std::int64_t>(w.size());
  while (i < n) {
    auto [c, next] = next_wchar(w, i);
    f(c);
    i = next;
  }
}

// f(character index from 0, packed character).
template <class F>
void iteri(F&& f, const wstring& w) {
  std::int64_t k = 0;
  iter([&](wchar c) { f(k++, c); }, w);
}

template <class F>
wstring map(F&& f, const wstring& w) {
  std::string buffer;
  buffer.reserve(w.size());
  iter([&](wchar c) { add_wchar(buffer, f(c)); }, w);
  return buffer;
}

// n characters from byte index start: (the characters, index after them).
std::pair<std::vector<wchar>, std::int64_t> take(std::int64_t start, const wstring& w, std::int64_t n);
// The index part of take.
std::int64_t skip(std::int64_t start, const wstring& w, std::int64_t n);
// The n characters from character index k (from 0).
wstring sub(const wstring& w, std::int64_t k, std::int64_t n);
// The character at character index k, counted from 0.
wchar nth(const wstring& w, std::int64_t k);
// Tabulation, line feed, form feed, carriage return and space.
bool is_whitespace(wchar c);
wstring trim(const wstring& w);
wstring concat(const wstring& sep, const std::vector<wstring>& ws);
// Byte-wise order of the UTF-8 forms (code-point order for valid UTF-8): -1, 0 or 1.
int compare(const wstring& a, const wstring& b);

// ---- Character encodings ---------------------------------------------------------------

// The byte ranges of the encoding guess.
enum class char_range { Printable_range, Control_range, Upper_control_range, High_range };

wstring string_to_wstring(Uencoding_types::character_encoding e, const std::string& s);
std::string string_of_wstring(Uencoding_types::character_encoding e, const wstring& w);
std::string transcode(Uencoding_types::character_encoding from, const std::string& s,
                      Uencoding_types::character_encoding to);
Uencoding_types::byte_encoding guess_encoding(const std::string& s);
char_range guess_char_range(byte b);
// Decodes with the guessed single-byte encoding.
wstring to_utf_8(const std::string& s);

Uencoding_types::character_encoding_name encoding_name_of_character_encoding(Uencoding_types::character_encoding e);
Uencoding_types::character_encoding character_encoding_of_encoding_name(const Uencoding_types::character_encoding_name& name);
Uencoding_types::byte_encoding byte_encoding_of_character_encoding(Uencoding_types::character_encoding e);
Uencoding_types::character_encoding character_encoding_of_byte_encoding(Uencoding_types::byte_encoding e);

wchar byte_to_wchar(Uencoding_types::byte_encoding e, byte b);
wchar wchar_of_non_ascii(Uencoding_types::byte_encoding e, byte b);
using upper_half_decoder = unicode (*)(byte);
upper_half_decoder unicode_of_non_ascii(Uencoding_types::byte_encoding e);
unicode unicode_of_non_ascii_latin_1(byte b);
unicode unicode_of_non_ascii_latin_9(byte b);
unicode unicode_of_non_ascii_cp_1252(byte b);

// The encoders of single characters: each fails with a Failure for a code point it lacks.
using encoder = byte (*)(unicode);
byte unicode_to_ascii(unicode u);
byte unicode_to_latin_1(unicode u);
byte unicode_to_latin_9(unicode u);
byte unicode_to_cp_1252(unicode u);
byte unicode_to_shift_jis(unicode u);
std::int64_t unicode_to_ascii_code(unicode u);
std::int64_t unicode_to_latin_1_code(unicode u);
std::int64_t unicode_to_shift_jis_code(unicode u);
// Encodes every character; one the encoder refuses becomes "?".
std::string encode_string(encoder enc, const wstring& w);

// Reads one Shift-JIS character at index i of s (byte length len):
// (packed character, index of its last byte).
std::pair<wchar, std::int64_t> char_to_wchar(const std::string& s, std::int64_t len, std::int64_t i);
wstring shift_jis_to_wstring(const std::string& s);

}  // namespace quillon::Wstring
