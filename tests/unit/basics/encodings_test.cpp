// Character encodings: decoding into and encoding from wide strings, names, the guess, the Shift-JIS table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/shift_jis_table.hpp"
#include "basics/uencoding_types_print.hpp"
#include "basics/wstring.hpp"

namespace quillon::test::encodings_test {
namespace {
using Uencoding_types::byte_encoding;
using Uencoding_types::character_encoding;
using enum Uencoding_types::character_encoding;

// Matches a call that throws E with exactly this message; another exception type or any other text
// fails the match.
template <class E>
auto throws(const std::string& message) {
  return testing::ThrowsMessage<E>(testing::StrEq(message));
}

// Gives the UTF-8 form of one code point, built by packing it with wide_encode and appending those
// bytes.
std::string utf_8(std::int64_t u) {
  std::string s;
  Wstring::add_wchar(s, Wstring::wide_encode(u));
  return s;
}

// Lists every character encoding, so TranscodeBetweenEveryPair runs all 36 ordered pairs, each
// encoding with itself included.
const std::vector<character_encoding> all_encodings = {US_ASCII, ISO_8859_1, ISO_8859_15, SHIFT_JIS, UTF_8, CP_1252};

// Windows-1252 0x80 to 0x9F as the code page defines it (the five holes excluded).
const std::vector<std::pair<int, std::int64_t>> cp_1252_defined = {
    {0x80, 0x20AC}, {0x82, 0x201A}, {0x83, 0x0192}, {0x84, 0x201E}, {0x85, 0x2026}, {0x86, 0x2020},
    {0x87, 0x2021}, {0x88, 0x02C6}, {0x89, 0x2030}, {0x8A, 0x0160}, {0x8B, 0x2039}, {0x8C, 0x0152},
    {0x8E, 0x017D}, {0x91, 0x2018}, {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022},
    {0x96, 0x2013}, {0x97, 0x2014}, {0x98, 0x02DC}, {0x99, 0x2122}, {0x9A, 0x0161}, {0x9B, 0x203A},
    {0x9C, 0x0153}, {0x9E, 0x017E}, {0x9F, 0x0178}};
// Lists the five bytes the defined list skips; Decoding expects each to decode to its own value,
// so round_trips accepts code points 0x81, 0x8D, 0x8F, 0x90 and 0x9D.
const std::vector<int> cp_1252_holes = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
// Where ISO/IEC 8859-15 differs from ISO/IEC 8859-1.
const std::vector<std::pair<int, std::int64_t>> latin_9_changes = {
    {0xA4, 0x20AC}, {0xA6, 0x0160}, {0xA8, 0x0161}, {0xB4, 0x017D},
    {0xB8, 0x017E}, {0xBC, 0x0152}, {0xBD, 0x0153}, {0xBE, 0x0178}};

template <class V>
bool has_code_point(const V& pairs, std::int64_t u) {
  // Matches on the code point (second), not the byte, so it answers whether the encoding can
  // produce u at all.
  return std::any_of(pairs.begin(), pairs.end(), [u](const auto& p) { return p.second == u; });
}

// Declared ahead because writable falls back to it for every encoding but SHIFT_JIS.
bool round_trips(character_encoding e, std::int64_t u);

// Whether the encoding writes a code point as itself rather than "?".
bool writable(character_encoding e, std::int64_t u) {
  // Shift-JIS writes more than it reads back: U+005C is within 0x7D and is written as byte 0x5C,
  // yet the table maps code 0x5C to U+00A5, so U+005C is writable but fails round_trips. These
  // three ranges match what unicode_to_shift_jis accepts in EncodersOfSingleCharacters.
  return e == SHIFT_JIS ? u <= 0x7D || u == 0xA5 || u == 0xFF61 : round_trips(e, u);
}

// Whether a code point survives writing into the encoding and reading back.
bool round_trips(character_encoding e, std::int64_t u) {
  switch (e) {
    case US_ASCII: return u <= 0x7F;
    case ISO_8859_1: return u <= 0xFF;
    case ISO_8859_15:
      // A Latin-1 code point survives unless its byte was reassigned: u=0xE9 passes the first
      // clause, u=0xA4 fails it because 0xA4 is a byte in latin_9_changes, and u=0x20AC passes the
      // second clause.
      return (u <= 0xFF && !std::any_of(latin_9_changes.begin(), latin_9_changes.end(),
                                        [u](const auto& p) { return p.first == u; })) ||
             has_code_point(latin_9_changes, u);
    case CP_1252:
      // Among 0x80 to 0x9F only the holes pass: 0x81 survives because its byte decodes to itself,
      // while 0x80 fails because byte 0x80 decodes to 0x20AC, which passes through cp_1252_defined
      // instead.
      return u <= 0x7F || (u >= 0xA0 && u <= 0xFF) || has_code_point(cp_1252_defined, u) ||
             std::count(cp_1252_holes.begin(), cp_1252_holes.end(), u) > 0;
    // Only single-byte codes count, so a set of code points that round-trips through Shift-JIS
    // encodes to one byte per character; 0x5C is left out for the reason given at writable.
    case SHIFT_JIS: return (u <= 0x7D && u != 0x5C) || u == 0xA5 || u == 0xFF61;
    case UTF_8: return true;
  }
  return false;
}

// Code points to build texts from: every one the byte encodings know, and a few beyond.
std::vector<std::int64_t> universe() {
  std::vector<std::int64_t> us;
  // The range 0 to 0x17F covers every code point in latin_9_changes and the cp_1252_defined ones
  // up to 0x17F, so the next loop adds only the rest and no value appears twice.
  for (std::int64_t u = 0; u <= 0x17F; ++u) us.push_back(u);
  for (const auto& [b, u] : cp_1252_defined)
    if (u > 0x17F) us.push_back(u);
  // These add Shift-JIS mappings from the table test (0x203E, 0x3042, 0xFF61) and 0x10348, which
  // lies above 0xFFFF and which code_of_unicode rejects.
  for (const std::int64_t u : {0x203E, 0x3042, 0xFF61, 0xFF62, 0x10348}) us.push_back(u);
  return us;
}

// Concatenates UTF-8 forms, giving the wide text that string_of_wstring encodes and
// string_to_wstring returns.
std::string text_of(const std::vector<std::int64_t>& us) {
  std::string s;
  for (const auto u : us) s += utf_8(u);
  return s;
}

// For every pair of encodings: a text both hold goes through unchanged; a text only the source
// holds comes out as one "?" per character.
TEST(Encodings, TranscodeBetweenEveryPair) {
  for (const auto from : all_encodings) {
    for (const auto to : all_encodings) {
      SCOPED_TRACE(Wstring::encoding_name_of_character_encoding(from) + " -> " +
                   Wstring::encoding_name_of_character_encoding(to));
      // both holds what survives in from and in to; source_only holds what survives in from but
      // becomes "?" in to. A code point that to writes as another character, such as U+005C into
      // Shift-JIS, goes in neither list.
      std::vector<std::int64_t> both, source_only;
      for (const auto u : universe()) {
        if (!round_trips(from, u)) continue;
        if (round_trips(to, u)) both.push_back(u);
        else if (!writable(to, u)) source_only.push_back(u);
      }
      const std::string shared = text_of(both);
      const std::string in_source = Wstring::string_of_wstring(from, shared);
      const std::string in_target = Wstring::string_of_wstring(to, shared);
      // Each encoding must decode its own encoding of shared back to shared, and transcoding must
      // give the same bytes as encoding the wide text directly.
      EXPECT_EQ(Wstring::string_to_wstring(from, in_source), shared);
      EXPECT_EQ(Wstring::string_to_wstring(to, in_target), shared);
      EXPECT_EQ(Wstring::transcode(from, in_source, to), in_target);
      // UTF-8 may use several bytes per character; every other target holds only single-byte
      // characters here, because two-byte Shift-JIS codes never pass round_trips.
      if (to != UTF_8) {
        EXPECT_EQ(in_target.size(), both.size());
      }
      if (!source_only.empty()) {
        // The lost code points are encoded in the source first, so transcode has to decode them
        // and then write each as a single "?".
        const std::string lost = Wstring::string_of_wstring(from, text_of(source_only));
        EXPECT_EQ(Wstring::transcode(from, lost, to), std::string(source_only.size(), '?'));
      }
    }
  }
}

struct conversion {
  character_encoding encoding;
  std::string bytes;
  std::string wide;
};

TEST(Encodings, Decoding) {
  const std::vector<conversion> cases = {
      {ISO_8859_15, "\xA4", "\xE2\x82\xAC"},
      {ISO_8859_15, "\xE9", "\xC3\xA9"},
      {ISO_8859_1, "caf\xE9", "caf\xC3\xA9"},
      {ISO_8859_1, "\xA4", "\xC2\xA4"},
      {CP_1252, "\x81", "\xC2\x81"},
      {CP_1252, "\x80\x9F", "\xE2\x82\xAC\xC5\xB8"},
      {SHIFT_JIS, "\x5C", "\xC2\xA5"},
      {SHIFT_JIS, "\x81\x5F", "\\"},
      {SHIFT_JIS, "\x82\xA0", "\xE3\x81\x82"},
      {SHIFT_JIS, "a~\xA1\xDF", "a\xE2\x80\xBE\xEF\xBD\xA1\xEF\xBE\x9F"},
      {SHIFT_JIS, "\x81\x60\x81\x61\x81\x7C\x81\x91\x81\x92\x81\xCA",
       "\xE3\x80\x9C\xE2\x80\x96\xE2\x88\x92\xC2\xA2\xC2\xA3\xC2\xAC"},
      {SHIFT_JIS, "", ""},
      {US_ASCII, "abc\n", "abc\n"},
      {UTF_8, "\xFF\xFE\xA9", "\xFF\xFE\xA9"},  // not validated
  };
  for (const auto& c : cases) EXPECT_EQ(Wstring::string_to_wstring(c.encoding, c.bytes), c.wide) << c.bytes;
  // Single-byte decoders are checked straight against the tables; each hole decodes to its own
  // value rather than failing.
  for (const auto& [b, u] : cp_1252_defined) EXPECT_EQ(Wstring::unicode_of_non_ascii_cp_1252(static_cast<char>(b)), u);
  for (const int b : cp_1252_holes) EXPECT_EQ(Wstring::unicode_of_non_ascii_cp_1252(static_cast<char>(b)), b);
  for (const auto& [b, u] : latin_9_changes) EXPECT_EQ(Wstring::unicode_of_non_ascii_latin_9(static_cast<char>(b)), u);
}

TEST(Encodings, EncodingReplacesWhatTheTargetLacks) {
  const std::vector<conversion> cases = {
      {ISO_8859_1, "?", "\xE2\x82\xAC"},
      {ISO_8859_1, "\xFF?", "\xC3\xBF\xC4\x80"},
      {ISO_8859_15, "\xA4", "\xE2\x82\xAC"},
      {ISO_8859_15, "?", "\xC2\xA4"},
      {CP_1252, "\x81", "\xC2\x81"},
      {CP_1252, "?", "\xC2\x80"},
      {CP_1252, "\x99", "\xE2\x84\xA2"},
      {SHIFT_JIS, "\x5C", "\xC2\xA5"},
      {SHIFT_JIS, "\x5C", "\\"},
      {SHIFT_JIS, "?", "\xE3\x81\x82"},
      {SHIFT_JIS, "}??", "}~\x7F"},
      {SHIFT_JIS, "\xA1?", "\xEF\xBD\xA1\xEF\xBD\xA2"},
      {US_ASCII, "caf?!", "caf\xC3\xA9!"},
      {US_ASCII, "?", "\xF0\x90\x8D\x88"},  // one "?" whatever the length of the UTF-8 form
      {UTF_8, "\xFF", "\xFF"},
  };
  // Encoding goes from wide text to bytes, each refused code point becoming one "?"; with UTF_8 as
  // target the bytes are copied unchecked.
  for (const auto& c : cases) EXPECT_EQ(Wstring::string_of_wstring(c.encoding, c.wide), c.bytes) << c.wide;
  // Invalid UTF-8 is not a character the target lacks: it fails.
  for (const auto e : {US_ASCII, ISO_8859_1, ISO_8859_15, SHIFT_JIS, CP_1252})
    EXPECT_THAT(([e] { Wstring::string_of_wstring(e, "a\xA9"); }),
                throws<Failure>("Invalid UTF-8 sequence: unexpected continuation byte 0xA9"));
}

TEST(Encodings, DecodingFailures) {
  // Messages give the code in decimal: a lone lead byte 0x82 gives 130, and the pair 0x85 0x40
  // gives 0x8540 = 133*256 + 64 = 34112. Byte 0x7F acts as a lead byte, so alone it is truncated
  // and with 0x41 it is 0x7F41 = 32577. In the last case the first pair decodes and the failure is
  // at 0xA0 0x41 = 41025.
  const std::vector<std::pair<std::string, std::string>> shift_jis = {
      {"ab\x82", "truncated Shift-JIS character code 130"},
      {"\x80", "truncated Shift-JIS character code 128"},
      {"\x85\x40", "incorrect Shift-JIS character code 34112"},
      {"\x7F", "truncated Shift-JIS character code 127"},
      {"\x7F\x41", "incorrect Shift-JIS character code 32577"},
      {"\x87\x40", "incorrect Shift-JIS character code 34624"},
      {"\xF0\x40", "incorrect Shift-JIS character code 61504"},
      {"\x82\xA0\xA0\x41", "incorrect Shift-JIS character code 41025"},
  };
  for (const auto& [bytes, message] : shift_jis)
    EXPECT_THAT(([b = bytes] { Wstring::string_to_wstring(SHIFT_JIS, b); }), throws<Failure>(message));
  // A non-ASCII byte under US_ASCII raises Invalid_argument, a different kind from the Shift-JIS
  // Failure, and transcode raises the same error.
  EXPECT_THAT(([] { Wstring::string_to_wstring(US_ASCII, "caf\xE9"); }),
              throws<Invalid_argument>("wchar_of_non_ascii"));
  EXPECT_THAT(([] { Wstring::transcode(US_ASCII, "\x80", UTF_8); }), throws<Invalid_argument>("wchar_of_non_ascii"));
  EXPECT_THAT(([] { Wstring::wchar_of_non_ascii(byte_encoding::Us_ascii, '\xE9'); }),
              throws<Invalid_argument>("wchar_of_non_ascii"));
}

TEST(Encodings, EncodersOfSingleCharacters) {
  // Each case names an encoder, a code point, and either the byte it must give or the message it
  // must fail with.
  struct encoder_case {
    Wstring::encoder encode;
    std::int64_t unicode;
    std::string failure;  // empty: accepted, giving `byte`
    int byte;
  };
  // Above 0xFF the Latin-9 and Windows-1252 encoders are expected to fail under the name
  // unicode_to_latin_1; their own names appear only for code points they remap away: 0xA4 and 0xBE
  // for Latin-9, 0x80 and 0x9F for Windows-1252.
  const std::vector<encoder_case> cases = {
      {Wstring::unicode_to_ascii, 0x7F, "", 0x7F},
      {Wstring::unicode_to_ascii, 0x80, "unicode_to_ascii", 0},
      {Wstring::unicode_to_latin_1, 0xFF, "", 0xFF},
      {Wstring::unicode_to_latin_1, 0x100, "unicode_to_latin_1", 0},
      {Wstring::unicode_to_latin_9, 0x20AC, "", 0xA4},
      {Wstring::unicode_to_latin_9, 0x178, "", 0xBE},
      {Wstring::unicode_to_latin_9, 0xA4, "unicode_to_latin_9", 0},
      {Wstring::unicode_to_latin_9, 0xBE, "unicode_to_latin_9", 0},
      {Wstring::unicode_to_latin_9, 0x100, "unicode_to_latin_1", 0},
      {Wstring::unicode_to_cp_1252, 0x9D, "", 0x9D},
      {Wstring::unicode_to_cp_1252, 0x178, "", 0x9F},
      {Wstring::unicode_to_cp_1252, 0xA4, "", 0xA4},
      {Wstring::unicode_to_cp_1252, 0x80, "unicode_to_cp_1252", 0},
      {Wstring::unicode_to_cp_1252, 0x9F, "unicode_to_cp_1252", 0},
      {Wstring::unicode_to_cp_1252, 0x100, "unicode_to_latin_1", 0},
      {Wstring::unicode_to_shift_jis, 0x7D, "", 0x7D},
      {Wstring::unicode_to_shift_jis, 0xA5, "", 0x5C},
      {Wstring::unicode_to_shift_jis, 0xFF61, "", 0xA1},
      {Wstring::unicode_to_shift_jis, 0x7E, "unicode_to_shift_jis", 0},
      {Wstring::unicode_to_shift_jis, 0x7F, "unicode_to_shift_jis", 0},
      {Wstring::unicode_to_shift_jis, 0x3042, "unicode_to_shift_jis", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unicode);
    if (c.failure.empty()) {
      // The cast through unsigned char makes bytes from 0x80 up compare as 128 to 255 rather than
      // as negative chars.
      EXPECT_EQ(static_cast<unsigned char>(c.encode(c.unicode)), c.byte);
    } else {
      EXPECT_THAT(([&c] { c.encode(c.unicode); }), throws<Failure>(c.failure));
      // Within encode_string a refused character becomes "?" instead of an exception, and the "a"
      // before it is kept.
      EXPECT_EQ(Wstring::encode_string(c.encode, "a" + utf_8(c.unicode)), "a?");
    }
  }
  // This is the inverse of the decoder check: every defined Windows-1252 code point must encode
  // back to its byte.
  for (const auto& [b, u] : cp_1252_defined) EXPECT_EQ(static_cast<unsigned char>(Wstring::unicode_to_cp_1252(u)), b);
  EXPECT_EQ(Wstring::unicode_to_ascii_code(0x41), 0x41);
  EXPECT_EQ(Wstring::unicode_to_latin_1_code(0xE9), 0xE9);
  EXPECT_EQ(Wstring::unicode_to_shift_jis_code(0xA5), 0x5C);
  EXPECT_THAT(([] { Wstring::unicode_to_shift_jis_code(0x5C00); }), throws<Failure>("unicode_to_shift_jis"));
}

TEST(Encodings, UpperHalfDecoders) {
  // wchar values compare as packed integers: ASCII 'a' stays 0x61, while byte 0xA4 under
  // ISO_8859_15, which latin_9_changes maps to 0x20AC, gives the three-byte value 0xE282AC.
  EXPECT_EQ(Wstring::byte_to_wchar(byte_encoding::Iso_8859_15, '\xA4'), static_cast<Wstring::wchar>(0xE282AC));
  EXPECT_EQ(Wstring::byte_to_wchar(byte_encoding::Us_ascii, 'a'), 0x61);
  EXPECT_EQ(Wstring::wchar_of_non_ascii(byte_encoding::Cp_1252, '\x80'), static_cast<Wstring::wchar>(0xE282AC));
  EXPECT_EQ(Wstring::unicode_of_non_ascii(byte_encoding::Iso_8859_1)('\xE9'), 0xE9);
  // These decoders take only bytes above 0x7F; 'a', 0x7F and 0 each break that precondition and
  // fail an assertion.
  EXPECT_THROW(Wstring::unicode_of_non_ascii_latin_1('a'), Assert_failure);
  EXPECT_THROW(Wstring::unicode_of_non_ascii_latin_9('\x7F'), Assert_failure);
  EXPECT_THROW(Wstring::unicode_of_non_ascii_cp_1252('\0'), Assert_failure);
}

TEST(Encodings, Transcode) {
  // With equal encodings transcode returns its input, so bytes that would fail decoding come back
  // unchanged.
  EXPECT_EQ(Wstring::transcode(UTF_8, "\xFF\xC3", UTF_8), "\xFF\xC3");
  EXPECT_EQ(Wstring::transcode(US_ASCII, "\xE9", US_ASCII), "\xE9");  // equal encodings: no check
  EXPECT_EQ(Wstring::transcode(ISO_8859_1, "\xE9", UTF_8), "\xC3\xA9");
  EXPECT_EQ(Wstring::transcode(UTF_8, "\xC3\xA9\xE2\x82\xAC", ISO_8859_15), "\xE9\xA4");
  // Both Shift-JIS codes become characters Windows-1252 holds: 0x815F maps to 0x5C and 0x5C maps
  // to 0xA5, as in the table test.
  EXPECT_EQ(Wstring::transcode(SHIFT_JIS, "\x81\x5F\x5C", CP_1252), "\\\xA5");
}

TEST(Encodings, Names) {
  const std::vector<std::pair<character_encoding, std::string>> names = {
      {US_ASCII, "US-ASCII"}, {ISO_8859_1, "ISO-8859-1"}, {ISO_8859_15, "ISO-8859-15"},
      {SHIFT_JIS, "Shift-JIS"}, {UTF_8, "UTF-8"}, {CP_1252, "Windows-1252"}};
  for (const auto& [e, name] : names) {
    EXPECT_EQ(Wstring::encoding_name_of_character_encoding(e), name);
    if (e != SHIFT_JIS) {
      EXPECT_EQ(Wstring::character_encoding_of_encoding_name(name), e);
    }
  }
  // Lookup is exact: a different case ("utf-8"), a missing hyphen, an empty name and "Shift-JIS"
  // are all refused, and the message quotes the name between `` and ''.
  for (const std::string bad : {"Shift-JIS", "utf-8", "", "UTF8"})
    EXPECT_THAT(([bad] { Wstring::character_encoding_of_encoding_name(bad); }),
                throws<Failure>("character_encoding_of_encoding_name: unknown encoding name ``" + bad + "''"));
}

TEST(Encodings, ByteEncodings) {
  const std::vector<std::pair<character_encoding, byte_encoding>> pairs = {
      {US_ASCII, byte_encoding::Us_ascii}, {ISO_8859_1, byte_encoding::Iso_8859_1},
      {ISO_8859_15, byte_encoding::Iso_8859_15}, {CP_1252, byte_encoding::Cp_1252}};
  for (const auto& [c, b] : pairs) {
    EXPECT_EQ(Wstring::byte_encoding_of_character_encoding(c), b);
    EXPECT_EQ(Wstring::character_encoding_of_byte_encoding(b), c);
  }
  // Shift-JIS and UTF-8 have no byte_encoding, so asking for one fails an assertion.
  EXPECT_THROW(Wstring::byte_encoding_of_character_encoding(SHIFT_JIS), Assert_failure);
  EXPECT_THROW(Wstring::byte_encoding_of_character_encoding(UTF_8), Assert_failure);
}

TEST(Encodings, Guess) {
  // Any byte in 0x7F to 0x9F makes the guess Cp_1252, whatever its position; otherwise a byte in
  // 0xA0 to 0xFF gives Iso_8859_15, and control and printable bytes alone, or an empty text, give
  // Us_ascii.
  const std::vector<std::pair<std::string, byte_encoding>> cases = {
      {"", byte_encoding::Us_ascii},
      {"plain text\n\t", byte_encoding::Us_ascii},
      {"caf\xE9", byte_encoding::Iso_8859_15},
      {"\xE9 then \x92", byte_encoding::Cp_1252},
      {"\x92 then \xE9", byte_encoding::Cp_1252},
      {"\x7F", byte_encoding::Cp_1252},
      {"\xA0", byte_encoding::Iso_8859_15},
  };
  for (const auto& [s, e] : cases) EXPECT_EQ(Wstring::guess_encoding(s), e) << s;
  using Wstring::char_range;
  const std::vector<std::pair<int, char_range>> ranges = {
      {0x00, char_range::Control_range}, {0x1F, char_range::Control_range},
      {0x20, char_range::Printable_range}, {0x7E, char_range::Printable_range},
      {0x7F, char_range::Upper_control_range}, {0x9F, char_range::Upper_control_range},
      {0xA0, char_range::High_range}, {0xFF, char_range::High_range}};
  for (const auto& [b, r] : ranges) EXPECT_EQ(Wstring::guess_char_range(static_cast<char>(b)), r) << b;
  // to_utf_8 guesses first: this text has high bytes only, so it is read as ISO-8859-15 and 0xA4
  // becomes 0x20AC; a lone 0x80 is guessed Windows-1252, where it also becomes 0x20AC.
  EXPECT_EQ(Wstring::to_utf_8("caf\xE9 \xA4"), "caf\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(Wstring::to_utf_8("\x80"), "\xE2\x82\xAC");
}

TEST(Encodings, ShiftJisCharacterReader) {
  // Given text, byte length and index, it returns the character starting there and the index of
  // its last byte: from 1 the two-byte code 0x82A0 ends at 2, and from 0 the single 'a' ends at 0.
  EXPECT_EQ(Wstring::char_to_wchar("a\x82\xA0", 3, 1), std::make_pair(static_cast<Wstring::wchar>(0xE38182), std::int64_t{2}));
  EXPECT_EQ(Wstring::char_to_wchar("a\x82\xA0", 3, 0), std::make_pair(Wstring::wchar{0x61}, std::int64_t{0}));
  // The byte length given, not the string's, marks the end.
  EXPECT_THAT(([] { Wstring::char_to_wchar("a\x82\xA0", 2, 1); }),
              throws<Failure>("truncated Shift-JIS character code 130"));
}

TEST(Encodings, Printers) {
  const std::vector<std::pair<character_encoding, std::string>> printed = {
      {US_ASCII, "Uencoding_types.US_ASCII"}, {ISO_8859_1, "Uencoding_types.ISO_8859_1"},
      {ISO_8859_15, "Uencoding_types.ISO_8859_15"}, {SHIFT_JIS, "Uencoding_types.SHIFT_JIS"},
      {UTF_8, "Uencoding_types.UTF_8"}, {CP_1252, "Uencoding_types.CP_1252"}};
  for (const auto& [e, text] : printed)
    EXPECT_EQ(Format::asprintf("%a", Uencoding_types_print::print_character_encoding, e), text);
  EXPECT_EQ(Format::asprintf("%a", Uencoding_types_print::print_byte_encoding, byte_encoding::Cp_1252),
            "Uencoding_types.Cp_1252");
  // In field context the byte-encoding printer puts a space before the name.
  EXPECT_EQ(Format::asprintf("@[%t@]", [](Format::formatter& f) {
              Uencoding_types_print::printer_byte_encoding(Og_printer::context::Context_field, f,
                                                           byte_encoding::Us_ascii);
            }),
            " Uencoding_types.Us_ascii");
  EXPECT_EQ(Format::asprintf("%a", Uencoding_types_print::print_character_encoding_name, std::string("UTF-8")),
            "\"UTF-8\"");
}

TEST(ShiftJisTable, SizeOrderAndUniqueness) {
  using Shift_jis_table::by_code;
  using Shift_jis_table::by_unicode;
  ASSERT_EQ(by_code.size(), 7069u);
  const auto code_less = [](const auto& a, const auto& b) { return a.code < b.code; };
  const auto unicode_less = [](const auto& a, const auto& b) { return a.unicode < b.unicode; };
  // adjacent_find with the negated less finds any equal or descending neighbours, so passing means
  // strict order and no code, or code point, appearing twice.
  EXPECT_TRUE(std::adjacent_find(by_code.begin(), by_code.end(), [&](auto a, auto b) { return !code_less(a, b); }) ==
              by_code.end());
  EXPECT_TRUE(std::adjacent_find(by_unicode.begin(), by_unicode.end(),
                                 [&](auto a, auto b) { return !unicode_less(a, b); }) == by_unicode.end());
  std::size_t single = 0;
  for (const auto& p : by_code) {
    // Single-byte codes lie in 0x00 to 0x7E (127 values) or 0xA1 to 0xDF (63 values); 127 + 63 =
    // 190, the count checked at the end, so with no duplicates the table holds each of them.
    if (p.code <= 0xFF) {
      ++single;
      EXPECT_TRUE(p.code <= 0x7E || (p.code >= 0xA1 && p.code <= 0xDF)) << p.code;
    } else {
      const int lead = p.code >> 8;
      EXPECT_TRUE((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xEA)) << p.code;
    }
    // code_of_unicode must invert every entry, which the uniqueness of code points checked above
    // makes possible.
    EXPECT_EQ(Shift_jis_table::code_of_unicode(p.unicode), p.code);
  }
  EXPECT_EQ(single, 190u);
}

TEST(ShiftJisTable, Mappings) {
  const std::vector<std::pair<std::int64_t, std::int64_t>> present = {
      {0x00, 0x0000}, {0x41, 0x0041}, {0x5C, 0x00A5}, {0x7E, 0x203E}, {0xA1, 0xFF61}, {0xDF, 0xFF9F},
      {0x815F, 0x005C}, {0x8160, 0x301C}, {0x8161, 0x2016}, {0x817C, 0x2212}, {0x8191, 0x00A2},
      {0x8192, 0x00A3}, {0x81CA, 0x00AC}, {0x82A0, 0x3042}, {0x8140, 0x3000}};
  for (const auto& [code, u] : present) {
    EXPECT_EQ(Shift_jis_table::unicode_of_code(code), u) << code;
    EXPECT_EQ(Shift_jis_table::code_of_unicode(u), code) << u;
  }
  // These codes are absent from the table: single bytes outside the two ranges and pairs missing
  // whatever their lead byte; each lookup gives nullopt rather than failing.
  for (const std::int64_t code : {0x7F, 0x80, 0xA0, 0xE0, 0xFF, 0x8540, 0x8740, 0xED40, 0xF040, 0xEB40, 0x81FF})
    EXPECT_EQ(Shift_jis_table::unicode_of_code(code), std::nullopt) << code;
  // 0x7E has no code, since code 0x7E maps to 0x203E.
  for (const std::int64_t u : {0x7E, 0xFF3C, 0x10348}) EXPECT_EQ(Shift_jis_table::code_of_unicode(u), std::nullopt) << u;
}

}  // namespace
}  // namespace quillon::test::encodings_test
