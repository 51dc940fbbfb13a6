// Small byte-string operations: splitting at commas, blanks, ISO-8859-1 case changes,
// searching and cutting by position, filling to a width, and whole-channel reading.
#pragma once
#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::Lib_strings {

// The chunk size of the channel readers.
inline constexpr std::int64_t chunk_size = 2048;

// The comma-separated fields of a text, blanks kept; "" gives one empty field.
std::vector<std::string> split_string_at_comma(std::string_view t);
// The text without its blanks (code 32) and tabs.
std::string suppress_spaces(std::string_view s);
std::string spaces(std::int64_t n);

// ISO-8859-1 letters, byte by byte; 215 and 223 have no other case.
char lowercase_char(char c);
char uppercase_char(char c);
std::string lowercase(std::string_view s);
std::string uppercase(std::string_view s);
std::string capitalize(std::string_view s);
std::string uncapitalize(std::string_view s);

// Positions count bytes from 0. Invalid_argument carries the operation name; a missing byte
// is Not_found for pos_string and pos_string_rev.
bool starts_by(std::string_view s, std::int64_t i, std::string_view p);
std::int64_t pos_string(std::string_view s, std::int64_t i, char c);
std::int64_t pos_string_rev(std::string_view s, std::int64_t i, char c);
// Bytes i to j, both included.
std::string extract_string(std::string_view s, std::int64_t i, std::int64_t j);
// The bytes strictly between the first c1 at or after i and the next c2;
// fails with "Cannot find %c in %s" naming the missing byte.
std::string sub_string_from_to(std::string_view s, std::int64_t i, char c1, char c2);
std::string from_to_char(std::string_view s, std::int64_t i, char c);
std::string from_char_to(std::string_view s, char c, std::int64_t j);
std::string from_char_to_end(std::string_view s, char c);

// Filling to a width w; a text longer than w fails through not_enough_room.
std::string center_gen(char f, std::string_view s, std::int64_t w);
std::string flush_left_gen(char f, std::string_view s, std::int64_t w);
std::string flush_right_gen(char f, std::string_view s, std::int64_t w);
std::string center(std::string_view s, std::int64_t w);
std::string flush_left(std::string_view s, std::int64_t w);
std::string flush_right(std::string_view s, std::int64_t w);
void buffer_enclose_string(std::string& buffer, char f, std::string_view s, std::int64_t a, std::int64_t t);
std::string string_enclose_string(char f, std::string_view s, std::int64_t a, std::int64_t t);
[[noreturn]] void not_enough_room(std::string_view name, std::int64_t length, std::int64_t width);

// Channels are the streams that Path's scoped operations hand to their readers: the scope closes
// the channel and raises the Sys_error of a read that failed.

// The next bytes of the channel, at most n; End_of_file when none is left.
std::string input_string(std::int64_t n, std::istream& ic);
// f on each chunk of at most chunk_size bytes, in order, up to the end of the channel.
void iter_channel(const std::function<void(std::string_view)>& f, std::istream& ic);
void buffer_add_channel(std::string& buffer, std::istream& ic);
// The rest of the channel; its buffer starts with room for max(chunk_size, bytes left).
// Fails with "buffer_of_ic: too long input channel" when that is beyond max_int.
std::string buffer_of_ic(std::istream& ic);
std::string string_of_ic(std::istream& ic);

}  // namespace quillon::Lib_strings
