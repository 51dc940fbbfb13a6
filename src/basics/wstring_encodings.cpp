// Conversions between wide strings and the byte strings of the six supported character encodings.
#include <array>
#include <cstdio>
#include <variant>

#include "basics/errors.hpp"
#include "basics/shift_jis_table.hpp"
#include "basics/wstring.hpp"

namespace quillon::Wstring {

using Uencoding_types::byte_encoding;
using Uencoding_types::character_encoding;

namespace {

// Returns the byte as an unsigned value, so range tests such as "below 0x80" work whether char is
// signed or not; for example the byte 0xE9 reads as 233, not -23.
unsigned char octet(byte b) { return static_cast<unsigned char>(b); }

// Windows-1252 0x80 to 0x9F; the five bytes the code page leaves undefined stand for themselves.
constexpr std::array<std::uint16_t, 32> cp_1252_upper_control = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

// The eight places where ISO/IEC 8859-15 differs from ISO/IEC 8859-1.
struct latin_9_change {
  // The byte as ISO-8859-15 places it.
  unsigned char byte;
  // The code point that byte stands for in ISO-8859-15; in ISO-8859-1 the same byte stands for the
  // code point equal to it.
  std::uint16_t unicode;
};
// Searched linearly in both directions; no byte in the table equals any code point in it, so the
// order of entries changes no result.
constexpr std::array<latin_9_change, 8> latin_9_changes = {{
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178},
}};

// The upper-half decoders handle only 0x80 to 0xFF, and byte_to_wchar sends lower bytes elsewhere;
// a direct call with an ASCII byte is an assertion failure that names the caller given in who.
void check_upper_half(byte b, const char* who) {
  if (octet(b) < 0x80) throw Assert_failure(std::string(who) + ": byte below 0x80");
}

// US-ASCII has no upper half, so the decoder returned for it throws for every byte; it has the
// upper_half_decoder signature only so that unicode_of_non_ascii can return it.
[[noreturn]] unicode refuse_non_ascii(byte) { throw Invalid_argument("wchar_of_non_ascii"); }

// The encoders below say "no byte" instead of throwing, so that encoding a long text the
// target lacks costs no exception per character; each public encoder adds its message.
struct refusal {
  // Only raise_on_refusal reads it, as the Failure text; encode_each ignores it, which is why
  // encode_string can leave it null.
  const char* message;
};
using encoded = std::variant<unsigned char, refusal>;

// Code points 0 to 0x7F are their own byte; negatives and everything above are refused.
encoded encode_ascii(unicode u) {
  if (u >= 0 && u <= 0x7F) return static_cast<unsigned char>(u);
  return refusal{"unicode_to_ascii"};
}

// Code points 0 to 0xFF are their own Latin-1 byte.
encoded encode_latin_1(unicode u) {
  if (u >= 0 && u <= 0xFF) return static_cast<unsigned char>(u);
  return refusal{"unicode_to_latin_1"};
}

encoded encode_latin_9(unicode u) {
  for (const auto& c : latin_9_changes) {
    // A code point equal to one of the eight changed bytes has no byte here, because Latin-9 gives
    // that byte another meaning: U+00A4 is refused.
    if (u == c.byte) return refusal{"unicode_to_latin_9"};
    // A replacement code point gets its byte: U+20AC gives 0xA4.
    if (u == c.unicode) return c.byte;
  }
  // All other code points follow the Latin-1 rule, so U+00E9 gives 0xE9.
  return encode_latin_1(u);
}

encoded encode_cp_1252(unicode u) {
  // In this range only the table entries equal to their own code point pass: 0x81, 0x8D, 0x8F,
  // 0x90 and 0x9D. U+0080 is refused because entry 0 holds 0x20AC.
  if (u >= 0x80 && u <= 0x9F) {
    // Of the upper control range only the five undefined bytes stand for themselves.
    if (cp_1252_upper_control[static_cast<std::size_t>(u - 0x80)] == u) return static_cast<unsigned char>(u);
    return refusal{"unicode_to_cp_1252"};
  }
  // The byte is 0x80 plus the table index: U+2122 sits at index 25 and gives 0x99. Code points
  // from 0x100 up that are not in the table fall through and are refused by the Latin-1 rule.
  if (u >= 0x100) {
    for (std::size_t k = 0; k < cp_1252_upper_control.size(); ++k)
      if (cp_1252_upper_control[k] == u) return static_cast<unsigned char>(0x80 + k);
  }
  // Negatives, 0x00 to 0x7F and 0xA0 to 0xFF are handled as in Latin-1.
  return encode_latin_1(u);
}

// Only ASCII up to '}', the yen sign and the first halfwidth katakana are written.
encoded encode_shift_jis(unicode u) {
  // U+005C and U+00A5 both give the byte 0x5C; 0x7E and every other code point not listed here are
  // refused.
  if (u >= 0 && u <= 0x7D) return static_cast<unsigned char>(u);
  if (u == 0xA5) return static_cast<unsigned char>(0x5C);
  if (u == 0xFF61) return static_cast<unsigned char>(0xA1);
  return refusal{"unicode_to_shift_jis"};
}

// Turns a refusal into a Failure carrying its message, so that unicode_to_latin_1(0x100) throws
// Failure("unicode_to_latin_1").
byte raise_on_refusal(const encoded& e) {
  if (const auto* r = std::get_if<refusal>(&e)) throw Failure(r->message);
  return static_cast<byte>(std::get<unsigned char>(e));
}

// Encodes every character of w; a refused one becomes "?".
template <class F>
std::string encode_each(const wstring& w, F&& try_encode) {
  std::string out;
  // One output byte per character, and a text has no more characters than bytes, so this is
  // enough.
  out.reserve(w.size());
  iter([&](wchar c) {
    // Each packed character is unpacked to its code point before the encoder sees it.
    const encoded r = try_encode(wide_decode(c));
    const auto* b = std::get_if<unsigned char>(&r);
    // A refusal never throws here; it becomes '?' whatever its message.
    out.push_back(b ? static_cast<char>(*b) : '?');
  }, w);
  return out;
}

// Returns a function pointer. UTF-8 has no single-byte encoder, and string_of_wstring answers for
// UTF-8 before calling this; a value that matches none of the cases also ends in the assertion
// failure.
encoded (*encoder_of(character_encoding e))(unicode) {
  switch (e) {
    case character_encoding::US_ASCII: return encode_ascii;
    case character_encoding::ISO_8859_1: return encode_latin_1;
    case character_encoding::ISO_8859_15: return encode_latin_9;
    case character_encoding::SHIFT_JIS: return encode_shift_jis;
    case character_encoding::CP_1252: return encode_cp_1252;
    case character_encoding::UTF_8: break;
  }
  throw Assert_failure("Wstring.string_of_wstring: no encoder for UTF-8");
}

}  // namespace

// ---- Names and encoding kinds ------------------------------------------------------------

Uencoding_types::character_encoding_name encoding_name_of_character_encoding(character_encoding e) {
  // The throw after the switch is reached only by a value that is none of the six enumerators.
  switch (e) {
    case character_encoding::US_ASCII: return "US-ASCII";
    case character_encoding::ISO_8859_1: return "ISO-8859-1";
    case character_encoding::ISO_8859_15: return "ISO-8859-15";
    case character_encoding::SHIFT_JIS: return "Shift-JIS";
    case character_encoding::UTF_8: return "UTF-8";
    case character_encoding::CP_1252: return "Windows-1252";
  }
  throw Assert_failure("Wstring.encoding_name_of_character_encoding: not an encoding");
}

// Names are matched exactly, case included. Because "Shift-JIS" is missing, feeding back the name
// encoding_name_of_character_encoding gives for Shift-JIS throws Failure.
character_encoding character_encoding_of_encoding_name(const Uencoding_types::character_encoding_name& name) {
  // "Shift-JIS" is deliberately absent: it is not accepted as a name.
  if (name == "ISO-8859-1") return character_encoding::ISO_8859_1;
  if (name == "ISO-8859-15") return character_encoding::ISO_8859_15;
  if (name == "US-ASCII") return character_encoding::US_ASCII;
  if (name == "UTF-8") return character_encoding::UTF_8;
  if (name == "Windows-1252") return character_encoding::CP_1252;
  throw Failure("character_encoding_of_encoding_name: unknown encoding name ``" + name + "''");
}

// Only the four single-byte encodings map across; string_to_wstring handles Shift-JIS and UTF-8
// before it calls this.
byte_encoding byte_encoding_of_character_encoding(character_encoding e) {
  switch (e) {
    case character_encoding::US_ASCII: return byte_encoding::Us_ascii;
    case character_encoding::ISO_8859_1: return byte_encoding::Iso_8859_1;
    case character_encoding::ISO_8859_15: return byte_encoding::Iso_8859_15;
    case character_encoding::CP_1252: return byte_encoding::Cp_1252;
    case character_encoding::SHIFT_JIS:
    case character_encoding::UTF_8: break;
  }
  throw Assert_failure("Wstring.byte_encoding_of_character_encoding: not a single-byte encoding");
}

// The inverse of byte_encoding_of_character_encoding for the four single-byte encodings.
character_encoding character_encoding_of_byte_encoding(byte_encoding e) {
  switch (e) {
    case byte_encoding::Us_ascii: return character_encoding::US_ASCII;
    case byte_encoding::Iso_8859_1: return character_encoding::ISO_8859_1;
    case byte_encoding::Iso_8859_15: return character_encoding::ISO_8859_15;
    case byte_encoding::Cp_1252: return character_encoding::CP_1252;
  }
  throw Assert_failure("Wstring.character_encoding_of_byte_encoding: not an encoding");
}

// ---- Single-byte decoding ------------------------------------------------------------------

unicode unicode_of_non_ascii_latin_1(byte b) {
  check_upper_half(b, "Wstring.unicode_of_non_ascii_latin_1");
  // The byte value is the code point: 0xE9 gives U+00E9.
  return octet(b);
}

unicode unicode_of_non_ascii_latin_9(byte b) {
  check_upper_half(b, "Wstring.unicode_of_non_ascii_latin_9");
  // 0xA4 gives U+20AC; bytes not in the table decode as in Latin-1.
  for (const auto& c : latin_9_changes)
    if (c.byte == octet(b)) return c.unicode;
  return octet(b);
}

unicode unicode_of_non_ascii_cp_1252(byte b) {
  check_upper_half(b, "Wstring.unicode_of_non_ascii_cp_1252");
  // 0x80 to 0x9F go through the table at index byte minus 0x80: 0x80 gives U+20AC, and 0x81 gives
  // U+0081. From 0xA0 up the byte is its own code point.
  if (octet(b) <= 0x9F) return cp_1252_upper_control[octet(b) - 0x80u];
  return octet(b);
}

upper_half_decoder unicode_of_non_ascii(byte_encoding e) {
  switch (e) {
    case byte_encoding::Us_ascii: return refuse_non_ascii;
    case byte_encoding::Iso_8859_1: return unicode_of_non_ascii_latin_1;
    case byte_encoding::Iso_8859_15: return unicode_of_non_ascii_latin_9;
    case byte_encoding::Cp_1252: return unicode_of_non_ascii_cp_1252;
  }
  throw Assert_failure("Wstring.unicode_of_non_ascii: not an encoding");
}

// Every code point the four decoders return is below 0x10000, well inside the range wide_encode
// accepts.
wchar wchar_of_non_ascii(byte_encoding e, byte b) { return wide_encode(unicode_of_non_ascii(e)(b)); }

wchar byte_to_wchar(byte_encoding e, byte b) {
  // Below 0x80 all four encodings agree with ASCII, and the packed form of a one-byte character is
  // the byte itself.
  if (octet(b) < 0x80) return octet(b);
  return wchar_of_non_ascii(e, b);
}

// ---- Encoders of single characters ----------------------------------------------------------

byte unicode_to_ascii(unicode u) { return raise_on_refusal(encode_ascii(u)); }
byte unicode_to_latin_1(unicode u) { return raise_on_refusal(encode_latin_1(u)); }
byte unicode_to_latin_9(unicode u) { return raise_on_refusal(encode_latin_9(u)); }
byte unicode_to_cp_1252(unicode u) { return raise_on_refusal(encode_cp_1252(u)); }
byte unicode_to_shift_jis(unicode u) { return raise_on_refusal(encode_shift_jis(u)); }
// The _code variants return the byte as 0 to 255 rather than as a possibly negative char:
// unicode_to_latin_1_code(0xE9) is 233.
std::int64_t unicode_to_ascii_code(unicode u) { return octet(unicode_to_ascii(u)); }
std::int64_t unicode_to_latin_1_code(unicode u) { return octet(unicode_to_latin_1(u)); }
std::int64_t unicode_to_shift_jis_code(unicode u) { return octet(unicode_to_shift_jis(u)); }

std::string encode_string(encoder enc, const wstring& w) {
  return encode_each(w, [enc](unicode u) -> encoded {
    // The public encoders throw on refusal; only Failure is turned into '?', and any other
    // exception goes on to the caller.
    try {
      return static_cast<unsigned char>(enc(u));
    } catch (const Failure&) {
      return refusal{nullptr};
    }
  });
}

// ---- Shift-JIS decoding ---------------------------------------------------------------------

std::pair<wchar, std::int64_t> char_to_wchar(const std::string& s, std::int64_t len, std::int64_t i) {
  // len may be shorter than s, to decode only a prefix, but never longer.
  if (i < 0 || i >= len || len > static_cast<std::int64_t>(s.size())) throw Invalid_argument("index out of bounds");
  const unsigned c = octet(s[static_cast<std::size_t>(i)]);
  std::int64_t code = c;
  std::int64_t last = i;
  // Bytes 0x00 to 0x7E and 0xA1 to 0xDF are whole characters; any other byte leads a two-byte
  // code.
  if (!(c <= 0x7E || (c >= 0xA1 && c <= 0xDF))) {
    char text[80];
    // A lead byte in the last place has no second byte to pair with.
    if (i == len - 1) {
      std::snprintf(text, sizeof text, "truncated Shift-JIS character code %u", c);
      throw Failure(text);
    }
    // The code is lead times 256 plus the second byte: 0x82 then 0xA0 give 33280 + 160 = 33440.
    code = c * 256 + octet(s[static_cast<std::size_t>(i + 1)]);
    last = i + 1;
  }
  const auto u = Shift_jis_table::unicode_of_code(code);
  // An empty result from the table means the code has no character, and the whole conversion
  // fails.
  if (!u) {
    char text[80];
    std::snprintf(text, sizeof text, "incorrect Shift-JIS character code %lld", static_cast<long long>(code));
    throw Failure(text);
  }
  // The index returned is that of the last byte read, not the one after it, so callers add one.
  return {wide_encode(*u), last};
}

wstring shift_jis_to_wstring(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  const auto len = static_cast<std::int64_t>(s.size());
  // Each step moves past one or two bytes. A bad or truncated code throws Failure and no partial
  // text comes back; undecodable input is never replaced by '?' on this path.
  for (std::int64_t i = 0; i < len;) {
    const auto [c, last] = char_to_wchar(s, len, i);
    add_wchar(out, c);
    i = last + 1;
  }
  return out;
}

// ---- Whole strings --------------------------------------------------------------------------

wstring string_to_wstring(character_encoding e, const std::string& s) {
  if (e == character_encoding::UTF_8) return s;  // passed on unvalidated
  // Shift-JIS mixes one-byte and two-byte codes, so it cannot take the byte-by-byte path below.
  if (e == character_encoding::SHIFT_JIS) return shift_jis_to_wstring(s);
  const auto b = byte_encoding_of_character_encoding(e);
  std::string out;
  out.reserve(s.size());
  // Each byte is one character, but upper-half bytes take two or three UTF-8 bytes, so out can
  // outgrow the reservation: 0x80 in Windows-1252 becomes U+20AC, three bytes.
  for (const char c : s) add_wchar(out, byte_to_wchar(b, c));
  return out;
}

std::string string_of_wstring(character_encoding e, const wstring& w) {
  if (e == character_encoding::UTF_8) return w;
  // A character the target lacks becomes '?' instead of an error; Shift-JIS output goes through
  // the same one-byte-per-character encoder.
  return encode_each(w, encoder_of(e));
}

std::string transcode(character_encoding from, const std::string& s, character_encoding to) {
  // With the same encoding on both sides the bytes come back untouched, without being decoded or
  // checked.
  if (from == to) return s;
  wstring w = string_to_wstring(from, s);
  // A wide string is already UTF-8, so it is the answer.
  if (to == character_encoding::UTF_8) return w;
  return string_of_wstring(to, w);
}

// ---- Encoding guess ---------------------------------------------------------------------------

char_range guess_char_range(byte b) {
  const unsigned c = octet(b);
  // Bytes 0x20 to 0x7E are printable.
  if (c >= 0x20 && c <= 0x7E) return char_range::Printable_range;
  if (c <= 0x1F) return char_range::Control_range;
  // This leaves 0x7F to 0x9F, DEL included.
  if (c <= 0x9F) return char_range::Upper_control_range;
  return char_range::High_range;
}

// An empty string, or one with bytes only from 0x00 to 0x7E, stays US-ASCII.
byte_encoding guess_encoding(const std::string& s) {
  byte_encoding guess = byte_encoding::Us_ascii;
  for (const char c : s) {
    switch (guess_char_range(c)) {
      // Any byte from 0x7F to 0x9F settles on Windows-1252 at once: "\x93quoted\x94" gives
      // Cp_1252.
      case char_range::Upper_control_range: return byte_encoding::Cp_1252;
      // A byte from 0xA0 up favours Latin-9 but keeps scanning, since a later byte may still
      // choose Windows-1252: "caf\xE9" gives Iso_8859_15.
      case char_range::High_range: guess = byte_encoding::Iso_8859_15; break;
      case char_range::Printable_range:
      case char_range::Control_range: break;
    }
  }
  return guess;
}

wstring to_utf_8(const std::string& s) {
  // The guess is US-ASCII only when no byte reaches 0x80, so the ASCII decoder's refusal is never
  // reached here.
  return string_to_wstring(character_encoding_of_byte_encoding(guess_encoding(s)), s);
}

}  // namespace quillon::Wstring
