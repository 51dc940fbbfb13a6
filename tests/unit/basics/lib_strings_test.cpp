// Byte-string utilities: splitting, blanks, case, positions, widths and their failures.
#include "basics/lib_strings.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>

#include "basics/errors.hpp"
#include "error_text.hpp"

namespace quillon::test::lib_strings_test {
namespace {
namespace L = quillon::Lib_strings;
using V = std::vector<std::string>;

TEST(LibStrings, SplitStringAtComma) {
  // Splits at every comma: n commas give n + 1 fields, empty text gives one empty field, and
  // spaces stay in the fields.
  const struct { std::string text; V fields; } cases[] = {
      {"a,b,c", {"a", "b", "c"}},
      {"", {""}},
      {"a,", {"a", ""}},
      {",a", {"", "a"}},
      {",,", {"", "", ""}},
      {" a , b", {" a ", " b"}},
      {std::string("x\0y,\xff", 5), {std::string("x\0y", 3), "\xff"}},
  };
  for (const auto& c : cases) EXPECT_EQ(L::split_string_at_comma(c.text), c.fields) << c.text;
}

TEST(LibStrings, SuppressSpacesAndSpaces) {
  // Spaces and tabs are removed but newlines stay, so " \ta b\t\tc \n d \t" gives "abc\nd".
  EXPECT_EQ(L::suppress_spaces(" \ta b\t\tc \n d \t"), "abc\nd");
  EXPECT_EQ(L::suppress_spaces(""), "");
  EXPECT_EQ(L::spaces(3), "   ");
  EXPECT_EQ(L::spaces(0), "");
}

TEST(LibStrings, CaseChangesFollowLatin1) {
  // Checks every byte. 65 to 90 and 192 to 222 change by adding 32, 97 to 122 and 224 to 254 by
  // subtracting 32, and 215 and 247 are left unchanged inside those ranges.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    const bool upper = (b >= 65 && b <= 90) || (b >= 192 && b <= 222 && b != 215);
    const bool lower = (b >= 97 && b <= 122) || (b >= 224 && b <= 254 && b != 247);
    EXPECT_EQ(static_cast<unsigned char>(L::lowercase_char(c)), upper ? b + 32 : b) << b;
    EXPECT_EQ(static_cast<unsigned char>(L::uppercase_char(c)), lower ? b - 32 : b) << b;
  }
  // 0xDF has no lowercase counterpart in the ranges above and stays as it is, as does 0xFF in
  // uppercase.
  EXPECT_EQ(L::lowercase("AbC\xC9\xD7\xDF-1"), "abc\xE9\xD7\xDF-1");
  EXPECT_EQ(L::uppercase("aBc\xE9\xF7\xFF"), "ABC\xC9\xF7\xFF");
  EXPECT_EQ(L::capitalize("abc"), "Abc");
  EXPECT_EQ(L::capitalize(""), "");
  EXPECT_EQ(L::uncapitalize("ABC"), "aBC");
  // Only the first byte changes, and a digit has no case.
  EXPECT_EQ(L::uncapitalize("1BC"), "1BC");
}

TEST(LibStrings, Positions) {
  EXPECT_TRUE(L::starts_by("abcd", 1, "bc"));
  // A prefix running past the end gives false, not an exception.
  EXPECT_FALSE(L::starts_by("abcd", 2, "cde"));
  EXPECT_FALSE(L::starts_by("abcd", 1, "bd"));
  EXPECT_TRUE(L::starts_by("abc", 2, ""));
  EXPECT_TRUE(L::starts_by("", 0, ""));
  EXPECT_FALSE(L::starts_by("", 0, "a"));
  // The search runs forward from the given index and includes it: from 2 it finds the comma at 3,
  // from 1 the comma at 1.
  EXPECT_EQ(L::pos_string("a,b,c", 2, ','), 3);
  EXPECT_EQ(L::pos_string("a,b,c", 1, ','), 1);
  // The reverse search includes the index too: from 2 it finds 1, from 3 it finds 3. A search
  // finding nothing raises Not_found.
  EXPECT_EQ(L::pos_string_rev("a,b,c", 2, ','), 1);
  EXPECT_EQ(L::pos_string_rev("a,b,c", 3, ','), 3);
  EXPECT_THROW(L::pos_string("abc", 0, ','), Not_found);
  EXPECT_THROW(L::pos_string_rev("abc", 2, ','), Not_found);
  // Both bounds are inclusive: 1 to 3 gives "bcd", and an end one before the start gives the empty
  // string.
  EXPECT_EQ(L::extract_string("abcdef", 1, 3), "bcd");
  EXPECT_EQ(L::extract_string("abcdef", 2, 1), "");
  EXPECT_EQ(L::sub_string_from_to("a(b)c", 0, '(', ')'), "b");
  // The search starts at 1, past the first "(", so it finds the second pair and returns "yz".
  EXPECT_EQ(L::sub_string_from_to("(x)(yz)", 1, '(', ')'), "yz");
  EXPECT_EQ(L::from_to_char("abc.def", 1, '.'), "bc");
  // With no '.', the text runs to the end.
  EXPECT_EQ(L::from_to_char("abcdef", 2, '.'), "cdef");
  // From 3, the last '/' before index 3 is at 1, giving "b/c"; from 4 it is the one at 3, giving
  // "c". Positions 0 and -2 find nothing and return the whole text.
  EXPECT_EQ(L::from_char_to("a/b/c", '/', 3), "b/c");
  EXPECT_EQ(L::from_char_to("a/b/c", '/', 4), "c");
  EXPECT_EQ(L::from_char_to("a/b/c", '/', 0), "a/b/c");
  EXPECT_EQ(L::from_char_to("a/b/c", '/', -2), "a/b/c");
  EXPECT_EQ(L::from_char_to_end("dir/file", '/'), "file");
  // A '/' in last place returns the whole text, not an empty one.
  EXPECT_EQ(L::from_char_to_end("dir/", '/'), "dir/");
  EXPECT_EQ(L::from_char_to_end("", '/'), "");
}

TEST(LibStrings, InvalidArguments) {
  // Out-of-range indices raise Invalid_argument with the name of the function as message.
  // sub_string_from_to carries "pos_string", and extract_string and spaces carry the names of
  // string primitives.
  const struct { std::function<void()> call; std::string message; } cases[] = {
      {[] { L::starts_by("abc", 3, ""); }, "starts_by"},
      {[] { L::starts_by("abc", -1, ""); }, "starts_by"},
      {[] { L::starts_by("", -1, ""); }, "starts_by"},
      {[] { L::pos_string("", 0, 'a'); }, "pos_string"},
      {[] { L::pos_string("abc", 3, 'a'); }, "pos_string"},
      {[] { L::pos_string("abc", -1, 'a'); }, "pos_string"},
      {[] { L::pos_string_rev("abc", 3, 'a'); }, "pos_string_rev"},
      {[] { L::pos_string_rev("", 0, 'a'); }, "pos_string_rev"},
      {[] { L::from_to_char("abc", 3, 'a'); }, "from_to_char"},
      {[] { L::from_to_char("abc", -1, 'a'); }, "from_to_char"},
      {[] { L::from_char_to("abc", 'a', 3); }, "from_char_to"},
      {[] { L::sub_string_from_to("abc", 5, '(', ')'); }, "pos_string"},
      {[] { L::extract_string("abc", 2, 3); }, "String.sub / Bytes.sub"},
      {[] { L::extract_string("abc", -1, 0); }, "String.sub / Bytes.sub"},
      {[] { L::extract_string("abc", 2, 0); }, "String.sub / Bytes.sub"},
      {[] { L::spaces(-1); }, "String.create"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_text<Invalid_argument>(c.call), c.message);
}

TEST(LibStrings, Widths) {
  // Three spare columns are split one to the left and two to the right.
  EXPECT_EQ(L::center("ab", 5), " ab  ");
  EXPECT_EQ(L::center("ab", 2), "ab");
  EXPECT_EQ(L::center_gen('*', "ab", 6), "**ab**");
  EXPECT_EQ(L::flush_left("ab", 4), "ab  ");
  EXPECT_EQ(L::flush_right("ab", 4), "  ab");
  EXPECT_EQ(L::flush_left_gen('.', "ab", 3), "ab.");
  EXPECT_EQ(L::flush_right_gen('.', "ab", 3), ".ab");
  // Fills two columns to the left, then to the right up to a total of 7, giving "--ab---". Below,
  // "abcd" after two fill columns already passes 5, so no right fill is added and no error is
  // raised.
  EXPECT_EQ(L::string_enclose_string('-', "ab", 2, 7), "--ab---");
  EXPECT_EQ(L::string_enclose_string('-', "abcd", 2, 5), "--abcd");
  std::string buffer = "x";
  // Appends to the buffer instead of replacing it: "x" plus ".ab.", a total of 4 columns.
  L::buffer_enclose_string(buffer, '.', "ab", 1, 4);
  EXPECT_EQ(buffer, "x.ab.");
}

TEST(LibStrings, Failures) {
  // Strings that do not fit report the operation and both lengths. flush_left_gen reports itself
  // as flush_left; a missing opener or closer names the character and the text.
  const struct { std::function<void()> call; std::string message; } cases[] = {
      {[] { L::center("ab", 1); }, "Lib_strings.center: cannot fit a string of length 2 into a string of length 1"},
      {[] { L::flush_left_gen('.', "abc", 2); },
       "Lib_strings.flush_left: cannot fit a string of length 3 into a string of length 2"},
      {[] { L::flush_right("abc", 0); },
       "Lib_strings.flush_right: cannot fit a string of length 3 into a string of length 0"},
      {[] { L::not_enough_room("op", 9, 4); }, "Lib_strings.op: cannot fit a string of length 9 into a string of length 4"},
      {[] { L::sub_string_from_to("abc", 0, '(', ')'); }, "Cannot find ( in abc"},
      {[] { L::sub_string_from_to("a(bc", 0, '(', ')'); }, "Cannot find ) in a(bc"},
      {[] { L::sub_string_from_to("ab(", 0, '(', ')'); }, "Cannot find ) in ab("},
  };
  for (const auto& c : cases) EXPECT_EQ(error_text<Failure>(c.call), c.message);
}

}  // namespace
}  // namespace quillon::test::lib_strings_test

namespace quillon::test::lib_strings_test {
namespace {

TEST(LibStringsChannels, IterChannelReadsChunksInOrder) {
  // Byte i is i % 251, so the text holds a NUL and high bytes that must come back unchanged.
  std::string text(5000, 'x');
  for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i % 251);
  std::istringstream ic(text);
  std::vector<std::size_t> sizes;
  std::string seen;
  L::iter_channel([&](std::string_view chunk) { sizes.push_back(chunk.size()); seen += chunk; }, ic);
  // 5000 bytes come in chunks of 2048: 2048 + 2048 + 904.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{2048, 2048, 904}));
  EXPECT_EQ(seen, text);
}

TEST(LibStringsChannels, InputStringReadsAtMostNThenEndOfFile) {
  std::istringstream ic("abcde");
  EXPECT_EQ(L::input_string(3, ic), "abc");
  // Only two bytes are left, so fewer than n are returned; the next read has nothing left and
  // raises End_of_file.
  EXPECT_EQ(L::input_string(3, ic), "de");
  EXPECT_THROW(L::input_string(3, ic), End_of_file);
}

TEST(LibStringsChannels, StringOfIcReadsTheRest) {
  std::istringstream ic(std::string("skip\0rest\xff", 10));
  L::input_string(4, ic);
  // Reading starts after the four bytes already consumed, and keeps the NUL and the high byte.
  EXPECT_EQ(L::string_of_ic(ic), std::string("\0rest\xff", 6));
  std::istringstream empty("");
  EXPECT_EQ(L::string_of_ic(empty), "");
}

// A channel that claims a length no text can hold.
class huge_buf : public std::streambuf {
 protected:
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
    // A seek to the end reports the largest offset, so a length found that way cannot fit any
    // text; other seeks report the offset asked for.
    return dir == std::ios_base::end ? pos_type(std::numeric_limits<off_type>::max()) : pos_type(off);
  }
  pos_type seekpos(pos_type p, std::ios_base::openmode) override { return p; }
};

TEST(LibStringsChannels, BufferOfIcRefusesAnImpossibleLength) {
  huge_buf buf;
  std::istream ic(&buf);
  // The impossible length raises Failure.
  EXPECT_EQ(error_text<Failure>([&] { L::buffer_of_ic(ic); }), "buffer_of_ic: too long input channel");
}

}  // namespace
}  // namespace quillon::test::lib_strings_test
