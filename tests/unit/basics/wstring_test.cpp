// Wide strings: packed characters, UTF-8 reading and writing, and the whole-string operations.
#include "basics/wstring.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/wstring_print.hpp"

namespace quillon::test::wstring_test {
namespace {
using Wstring::wchar;

// throws wraps gmock's ThrowsMessage so that each expectation checks both the exception type and
// the exact message text.
template <class E>
auto throws(const std::string& message) {
  return testing::ThrowsMessage<E>(testing::StrEq(message));
}

// w32 reinterprets a 32-bit pattern as wchar. Packed four-byte characters have the top bit set, so
// the result is negative; 0xF0908D88 is -258962040, as the Printers test shows.
wchar w32(std::uint32_t v) { return static_cast<wchar>(v); }

// unicode is the code point. packed is its UTF-8 bytes held in one integer, with the lead byte in
// the highest used byte. utf_8 is the same bytes as a string.
struct packing_case {
  std::int64_t unicode;
  std::uint32_t packed;
  std::string utf_8;
};

// The rows sit at the edges of each UTF-8 length: 0x7F/0x80, 0x7FF/0x800, 0xFFFF/0x10000, and
// 0x1FFFFF, the largest four-byte value. The NUL row uses std::string(1, '\0') because a "\0"
// literal would give an empty string.
const std::vector<packing_case> packing_cases = {
    {0x00, 0x00, std::string(1, '\0')},
    {0x41, 0x41, "A"},
    {0x7F, 0x7F, "\x7F"},
    {0x80, 0xC280, "\xC2\x80"},
    {0xE9, 0xC3A9, "\xC3\xA9"},
    {0x7FF, 0xDFBF, "\xDF\xBF"},
    {0x800, 0xE0A080, "\xE0\xA0\x80"},
    {0x20AC, 0xE282AC, "\xE2\x82\xAC"},
    {0xFFFF, 0xEFBFBF, "\xEF\xBF\xBF"},
    {0x10000, 0xF0908080, "\xF0\x90\x80\x80"},
    {0x10348, 0xF0908D88, "\xF0\x90\x8D\x88"},
    {0x1FFFFF, 0xF7BFBFBF, "\xF7\xBF\xBF\xBF"},
};

TEST(Wstring, PackingMatchesUtf8BytesBothWays) {
  for (const auto& c : packing_cases) {
    SCOPED_TRACE(c.unicode);
    EXPECT_EQ(Wstring::wide_encode(c.unicode), w32(c.packed));
    EXPECT_EQ(Wstring::wide_decode(w32(c.packed)), c.unicode);
    // The buffer starts non-empty so the check proves add_wchar appends instead of overwriting.
    std::string buffer = "x";
    Wstring::add_wchar(buffer, w32(c.packed));
    EXPECT_EQ(buffer, "x" + c.utf_8);
    // next_wchar returns the character and the byte index just after it. For these one-character
    // strings that index equals the byte length.
    const auto [read, next] = Wstring::next_wchar(c.utf_8, 0);
    EXPECT_EQ(read, w32(c.packed));
    EXPECT_EQ(next, static_cast<std::int64_t>(c.utf_8.size()));
  }
}

TEST(Wstring, CodePointOfByteSequences) {
  for (const auto& c : packing_cases) {
    SCOPED_TRACE(c.unicode);
    std::vector<std::int32_t> b;
    // Each byte is widened through unsigned char, so 0xC3 becomes 195 rather than a negative
    // value.
    for (const char ch : c.utf_8) b.push_back(static_cast<unsigned char>(ch));
    // -1 remains if no length matches, which makes the comparison fail instead of passing
    // silently.
    std::int32_t u = -1;
    switch (b.size()) {
      case 1: u = Wstring::unicode_of_one_byte(b[0]); break;
      case 2: u = Wstring::unicode_of_two_bytes(b[0], b[1]); break;
      case 3: u = Wstring::unicode_of_three_bytes(b[0], b[1], b[2]); break;
      case 4: u = Wstring::unicode_of_four_bytes(b[0], b[1], b[2], b[3]); break;
    }
    EXPECT_EQ(u, c.unicode);
  }
}

TEST(Wstring, WideEncodeRefusesWideCodePoints) {
  // Above 0x1FFFFF, encoding is refused. Values up to 0x3FFFFFF are reported as five-byte, values
  // up to 0x7FFFFFFF as six-byte, and anything from 0x80000000 up as invalid, printed in uppercase
  // hex.
  const std::vector<std::pair<std::int64_t, std::string>> cases = {
      {0x200000, "5 bytes utf-8 are not supported"},
      {0x3FFFFFF, "5 bytes utf-8 are not supported"},
      {0x4000000, "6 bytes utf-8 are not supported"},
      {0x7FFFFFFF, "6 bytes utf-8 are not supported"},
      {0x80000000, "invalid unicode symbol 80000000"},
      {0xABCDEF012, "invalid unicode symbol ABCDEF012"},
  };
  for (const auto& [u, message] : cases) EXPECT_THAT(([u = u] { Wstring::wide_encode(u); }), throws<Failure>(message));
}

TEST(Wstring, PackingEdgeValues) {
  // Negative integers come back as the same 32-bit value; no surrogate check.
  EXPECT_EQ(Wstring::wide_encode(-1), -1);
  EXPECT_EQ(Wstring::wide_encode(0xD800), w32(0xEDA080));
  // Overlong forms decode without complaint.
  EXPECT_EQ(Wstring::wide_decode(w32(0xC080)), 0);
  EXPECT_EQ(Wstring::wide_decode(w32(0xE08080)), 0);
  // split_wchar returns the four bytes lowest first: 0x88 is the last UTF-8 byte and 0xF0 is the
  // lead byte.
  const auto [b0, b1, b2, b3] = Wstring::split_wchar(w32(0xF0908D88));
  EXPECT_EQ(std::vector<std::int32_t>({b0, b1, b2, b3}), std::vector<std::int32_t>({0x88, 0x8D, 0x90, 0xF0}));
  // char_of_int32 accepts 0 to 255 and raises Invalid_argument outside that range, as the next two
  // checks show.
  EXPECT_EQ(Wstring::char_of_int32(255), '\xFF');
  EXPECT_THAT(([] { Wstring::char_of_int32(256); }), throws<Invalid_argument>("Wstring.char_of_int32"));
  EXPECT_THAT(([] { Wstring::char_of_int32(-1); }), throws<Invalid_argument>("Wstring.char_of_int32"));
  // land and lor are bitwise and/or on the packed value. Masking with 0xFF00 keeps only the third
  // UTF-8 byte, 0x8D.
  EXPECT_EQ(Wstring::land(w32(0xF0908D88), 0xFF00), 0x8D00);
  EXPECT_EQ(Wstring::lor(w32(0xF0000000), 0x0F), w32(0xF000000F));
}

// Invalid UTF-8 fails on every operation that reads characters, at the first bad one.
TEST(Wstring, InvalidUtf8Details) {
  // The rows cover a lone continuation byte, a truncated sequence (reported as out of bound), a
  // continuation byte with the wrong high bits (named by value), and lead bytes from 0xF8 up (too
  // wide). In the last row, 0xA9 fails first, so 0xF8 is never reached.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\xA9", "unexpected continuation byte 0xA9"},
      {"ab\x80z", "unexpected continuation byte 0x80"},
      {"\xE2\x82", "out of bound access"},
      {"\xF0\x90\x8D", "out of bound access"},
      {"\xE2\x28\xA1", "invalid utf-8 continuation byte 0x28"},
      {"\xC3\xC3", "invalid utf-8 continuation byte 0xC3"},
      {"\xE2\x82\x05", "invalid utf-8 continuation byte 0x05"},
      {"\xF8", "too wide char"},
      {"\xFF\xA9", "too wide char"},
      {"ok\xA9\xF8", "unexpected continuation byte 0xA9"},
  };
  // Every reader decodes up to the bad byte. take asks for four characters, so in each row it must
  // read past the error.
  const std::vector<std::function<void(const std::string&)>> readers = {
      [](const std::string& s) { Wstring::length(s); },
      [](const std::string& s) { Wstring::map([](wchar c) { return c; }, s); },
      [](const std::string& s) { Wstring::trim(s); },
      [](const std::string& s) { Wstring::take(0, s, 4); },
      [](const std::string& s) { Wstring::iteri([](std::int64_t, wchar) {}, s); },
  };
  for (const auto& [bytes, detail] : cases) {
    for (const auto& read : readers) {
      SCOPED_TRACE(bytes);
      EXPECT_THAT(([&, b = bytes] { read(b); }), throws<Failure>("Invalid UTF-8 sequence: " + detail));
    }
  }
  // invalid_utf8_sequence builds the Failure with the same prefix that every case above expects.
  EXPECT_THAT(([] { Wstring::invalid_utf8_sequence("x"); }), throws<Failure>("Invalid UTF-8 sequence: x"));
}

// Reading checks only the byte structure. The overlong C0 80 counts as one character and keeps its
// packed value 0xC080, and an F7 lead byte is accepted.
TEST(Wstring, ReaderAcceptsOverlongAndHighLeadBytes) {
  EXPECT_EQ(Wstring::length("\xC0\x80"), 1);
  EXPECT_EQ(Wstring::nth("\xC0\x80", 0), w32(0xC080));
  EXPECT_EQ(Wstring::nth("\xF7\xBF\xBF\xBF", 0), w32(0xF7BFBFBF));
  // Here reading starts at lead byte 0xE2 with the next index 1 and two continuation bytes to
  // read. It returns the packed character and index 3, just past them.
  EXPECT_EQ(Wstring::read_continuation_bytes("\xE2\x82\xAC", 0xE2, 1, 2), std::make_pair(w32(0xE282AC), std::int64_t{3}));
}

// sample holds one character of each UTF-8 length, so it has 4 characters in 1+2+3+4 = 10 bytes.
const std::string sample = "a\xC3\xA9\xE2\x82\xAC\xF0\x90\x8D\x88";  // a, é, €, U+10348
const std::vector<wchar> sample_chars = {0x61, w32(0xC3A9), w32(0xE282AC), w32(0xF0908D88)};

TEST(Wstring, WholeStringTraversals) {
  EXPECT_EQ(Wstring::length(sample), 4);
  EXPECT_EQ(Wstring::length(""), 0);
  // repr_length counts bytes (10), while length counts characters (4).
  EXPECT_EQ(Wstring::repr_length(sample), 10);
  auto pushed = Wstring::fold([](std::vector<wchar> acc, wchar c) { acc.push_back(c); return acc; },
                              std::vector<wchar>{}, sample);
  EXPECT_EQ(pushed, sample_chars);
  std::vector<wchar> iterated;
  Wstring::iter([&](wchar c) { iterated.push_back(c); }, sample);
  EXPECT_EQ(iterated, sample_chars);
  std::vector<std::int64_t> indexes;
  Wstring::iteri([&](std::int64_t k, wchar) { indexes.push_back(k); }, sample);
  EXPECT_EQ(indexes, std::vector<std::int64_t>({0, 1, 2, 3}));
  // The identity map re-encodes to the same bytes. Output size may differ from input: in the
  // second map, 'a' becomes a four-byte character and the other three become 'z', giving 7 bytes.
  EXPECT_EQ(Wstring::map([](wchar c) { return c; }, sample), sample);
  EXPECT_EQ(Wstring::map([](wchar c) { return c == 0x61 ? w32(0xF0908D88) : wchar{0x7A}; }, sample),
            "\xF0\x90\x8D\x88zzz");
}

// take(start, s, count) reads count characters from byte offset start and returns them with the
// byte offset that follows. take(1, sample, 2) reads é and € and ends at 1+2+3 = 6. skip returns
// only that offset: from byte 3, one three-byte character ends at 6.
TEST(Wstring, TakeAndSkip) {
  EXPECT_EQ(Wstring::take(0, "", 0), std::make_pair(std::vector<wchar>{}, std::int64_t{0}));
  EXPECT_EQ(Wstring::take(0, sample, 4), std::make_pair(sample_chars, std::int64_t{10}));
  EXPECT_EQ(Wstring::take(1, sample, 2), std::make_pair(std::vector<wchar>({w32(0xC3A9), w32(0xE282AC)}), std::int64_t{6}));
  EXPECT_EQ(Wstring::skip(3, sample, 1), 6);
  // Running out of characters, a negative count, or a start past the 10-byte length all raise
  // "Wstring.take", even when the call was skip.
  EXPECT_THAT(([] { Wstring::take(0, "", 1); }), throws<Invalid_argument>("Wstring.take"));
  EXPECT_THAT(([] { Wstring::take(0, sample, 5); }), throws<Invalid_argument>("Wstring.take"));
  EXPECT_THAT(([] { Wstring::skip(0, sample, -1); }), throws<Invalid_argument>("Wstring.take"));
  EXPECT_THAT(([] { Wstring::skip(11, sample, 0); }), throws<Invalid_argument>("Wstring.take"));
}

TEST(Wstring, Sub) {
  const std::string three = "a\xC3\xA9\xE2\x82\xAC";
  // sub counts k and n in characters, not bytes: three is 3 characters in 6 bytes, and character 1
  // starts at byte 1.
  EXPECT_EQ(Wstring::sub(three, 1, 2), "\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(Wstring::sub(three, 0, 1), "a");
  EXPECT_EQ(Wstring::sub(three, 3, 0), "");
  // These cases fail because k + n passes 3, k passes 3, or k or n is negative.
  for (const auto& [k, n] : std::vector<std::pair<int, int>>{{2, 2}, {4, 0}, {-1, 1}, {0, -1}})
    EXPECT_THAT(([&three, k = k, n = n] { Wstring::sub(three, k, n); }),
                throws<Invalid_argument>("Wstring.sub"));
  // A decoding failure passes unchanged.
  EXPECT_THAT(([] { Wstring::sub("\xA9", 0, 1); }),
              throws<Failure>("Invalid UTF-8 sequence: unexpected continuation byte 0xA9"));
}

TEST(Wstring, NthCountsFromZero) {
  // nth indexes characters from 0, so index 3 is the four-byte character at byte 6.
  for (std::size_t k = 0; k < sample_chars.size(); ++k) EXPECT_EQ(Wstring::nth(sample, k), sample_chars[k]);
  for (const std::int64_t k : {4, 5, -1})
    EXPECT_THAT(([k] { Wstring::nth(sample, k); }), throws<Invalid_argument>("Wstring.nth"));
  EXPECT_THAT(([] { Wstring::nth("", 0); }), throws<Invalid_argument>("Wstring.nth"));
}

TEST(Wstring, Whitespace) {
  // Only tab, LF, FF, CR and space count as whitespace. Vertical tab (11) and the two-byte 0xC2A0
  // do not.
  for (const wchar c : {9, 10, 12, 13, 32}) EXPECT_TRUE(Wstring::is_whitespace(c)) << c;
  for (const wchar c : {11, 0, 0x61, w32(0xC2A0), 8, 14}) EXPECT_FALSE(Wstring::is_whitespace(c)) << c;
}

TEST(Wstring, Trim) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {" \t  \t", ""},
      {"", ""},
      {"  ab c \r\n\f", "ab c"},
      {"x\v", "x\v"},
      {"\vx ", "\vx"},
      {" \xC3\xA9 ", "\xC3\xA9"},
      {"\xE2\x82\xAC\t\xC3\xA9", "\xE2\x82\xAC\t\xC3\xA9"},
      {"abc", "abc"},
  };
  // trim strips only the five whitespace characters, and only from the ends. Interior tabs and
  // spaces stay, and so does a \v at either end.
  for (const auto& [in, out] : cases) EXPECT_EQ(Wstring::trim(in), out) << in;
}

TEST(Wstring, Concat) {
  // The separator goes only between elements, and empty elements still get one: 300 elements take
  // 299 separators, giving 300*2 + 299 bytes.
  EXPECT_EQ(Wstring::concat(", ", {"a"}), "a");
  EXPECT_EQ(Wstring::concat(", ", {}), "");
  EXPECT_EQ(Wstring::concat(", ", {"a", "", "\xC3\xA9"}), "a, , \xC3\xA9");
  EXPECT_EQ(Wstring::concat("", {"a", "b"}), "ab");
  EXPECT_EQ(Wstring::concat("-", std::vector<std::string>(300, "xy")).size(), 300u * 2 + 299);
}

TEST(Wstring, CompareIsBytewise) {
  // The result is -1, 0 or 1, unlike Unatural.compare's difference. A proper prefix such as "a"
  // sorts before "ab".
  EXPECT_EQ(Wstring::compare("a", "b"), -1);
  EXPECT_EQ(Wstring::compare("b", "a"), 1);
  EXPECT_EQ(Wstring::compare("\xC3\xA9", "\xC3\xA9"), 0);
  EXPECT_EQ(Wstring::compare("\xC3\xA9", "z"), 1);  // bytes compare as unsigned: U+00E9 after 'z'
  EXPECT_EQ(Wstring::compare("\xE2\x82\xAC", "\xF0\x90\x8D\x88"), -1);
  EXPECT_EQ(Wstring::compare("a", "ab"), -1);
  EXPECT_EQ(Wstring::compare("", ""), 0);
}

TEST(Wstring, InputByteReportsEndOfInput) {
  std::istringstream in("\xE9");
  // input_byte returns one raw byte, high bytes included, and raises End_of_file once the stream
  // is exhausted.
  EXPECT_EQ(Wstring::input_byte(in), '\xE9');
  EXPECT_THROW(Wstring::input_byte(in), End_of_file);
}

TEST(Wstring, Printers) {
  using Og_printer::context;
  EXPECT_EQ(Format::asprintf("%a", Wstring_print::print_byte, '\''), "'\\''");
  EXPECT_EQ(Format::asprintf("%a", Wstring_print::print_unicode, Wstring::unicode{0xE9}), "233");
  // Unicode values and wchars print as decimal integers: 0xE9 is 233, and packed 0xC3A9 is 195*256
  // + 169 = 50089.
  EXPECT_EQ(Format::asprintf("%a", Wstring_print::print_wchar, w32(0xC3A9)), "50089");
  // A four-byte character is a negative 32-bit value: parenthesised as a constructor's argument.
  EXPECT_EQ(Format::asprintf("@[%t@]", [](Format::formatter& f) {
              // In argument position the printer emits a leading space before the value, which is
              // -258962040 when 0xF0908D88 is read as signed 32 bits.
              Wstring_print::printer_wchar(context::Context_argument, f, w32(0xF0908D88));
            }),
            " (-258962040)");
  // Bytes from 128 up stay as they are; quotes and backslashes are escaped.
  EXPECT_EQ(Format::asprintf("%a", Wstring_print::print_wstring, std::string("caf\xC3\xA9 \"x\"")),
            "\"caf\xC3\xA9 \\\"x\\\"\"");
  // print_t quotes the string and doubles a backslash.
  EXPECT_EQ(Format::asprintf("%a", Wstring_print::print_t, std::string("a\\b")), "\"a\\\\b\"");
}

}  // namespace
}  // namespace quillon::test::wstring_test
