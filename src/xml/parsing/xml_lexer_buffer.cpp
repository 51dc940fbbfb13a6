// The XML lexing buffer, its text buffers and the counting of lines in its positions.
#include "xml/parsing/xml_lexer_buffer.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <istream>

#include "basics/lib_strings.hpp"
#include "basics/path.hpp"

namespace quillon::Xml_lexer {

namespace {

// ---- Diagnostics of a failed append, written without allocating: memory may be what failed.

void put(std::string_view s) { std::fwrite(s.data(), 1, s.size(), stderr); }

// The escapes of %S (quote '"') and %C (quote '\'').
void put_escaped(std::string_view s, char quote) {
  // Writes the quote, then each byte escaped, then the quote again. A byte becomes at most four
  // bytes, hence out[4]. Other bytes below 32, and 127, become a backslash and three decimal
  // digits: byte 7 gives \007, since 7/100=0, 7/10%10=0 and 7%10=7.
  put(std::string_view(&quote, 1));
  for (const char ch : s) {
    const auto b = static_cast<unsigned char>(ch);
    char out[4];
    std::size_t n = 0;
    switch (ch) {
      case '\\': out[n++] = '\\'; out[n++] = '\\'; break;
      case '\n': out[n++] = '\\'; out[n++] = 'n'; break;
      case '\t': out[n++] = '\\'; out[n++] = 't'; break;
      case '\r': out[n++] = '\\'; out[n++] = 'r'; break;
      case '\b': out[n++] = '\\'; out[n++] = 'b'; break;
      default:
        if (ch == quote) {
          out[n++] = '\\';
          out[n++] = ch;
        } else if (b < 32 || b == 127) {
          out[n++] = '\\';
          out[n++] = static_cast<char>('0' + b / 100);
          out[n++] = static_cast<char>('0' + b / 10 % 10);
          out[n++] = static_cast<char>('0' + b % 10);
        } else {
          out[n++] = ch;
        }
    }
    put(std::string_view(out, n));
  }
  put(std::string_view(&quote, 1));
}

// Flushes after every line, so each diagnostic line is on standard error before the failure is
// thrown again.
void put_line_end() {
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

void report_failed_append(const text_buffer& b, std::string_view what, char quote, std::string_view added,
                          const std::exception& failure) {
  put("trying to add ");
  put(what);
  put(" ");
  put_escaped(added, quote);
  put(" to buffer ");
  put_escaped(b.name(), '"');
  put(" failed: ");
  put(failure.what());
  put_line_end();
  char digits[32];
  // The length is formatted into a stack array rather than a std::string; a negative result from
  // snprintf writes nothing.
  const int n = std::snprintf(digits, sizeof digits, "%zu", b.bytes().size());
  put("current buffer length: ");
  put(std::string_view(digits, n > 0 ? static_cast<std::size_t>(n) : 0));
  put_line_end();
  put("current buffer content");
  put_line_end();
  put(b.bytes());
  put_line_end();
}

}  // namespace

text_buffer::text_buffer(std::string name, std::size_t initial_capacity)
    : name_(std::move(name)), initial_capacity_(initial_capacity) {}
// The room is made on the first store: most readings (an entity's text) never use most buffers.

text_buffer make_buffer(std::string name, std::size_t initial_capacity) {
  return text_buffer(std::move(name), initial_capacity);
}

text_buffer make_lexing_buffer() { return make_buffer("lexing", 256); }

// After the report, the same exception is thrown again, so callers see the original failure.
void store_char(text_buffer& b, char c) {
  try {
    b.bytes_.push_back(c);
  } catch (const std::exception& e) {
    report_failed_append(b, "char", '\'', std::string_view(&c, 1), e);
    throw;
  }
}

void store_string(text_buffer& b, std::string_view s) {
  try {
    b.bytes_.append(s);
  } catch (const std::exception& e) {
    report_failed_append(b, "string", '"', s, e);
    throw;
  }
}

// A buffer whose capacity never passed its first size keeps its storage: the bytes are copied out
// and the buffer cleared. With a first size of 256, a buffer that grew to 1024 takes the other
// path.
std::string get_buffer_contents(text_buffer& b) {
  if (b.bytes_.capacity() <= b.initial_capacity_) {
    std::string contents = b.bytes_;
    b.bytes_.clear();
    return contents;
  }
  // A buffer that grew gives its storage away with its bytes and starts again at its first size.
  std::string contents = std::move(b.bytes_);
  // A moved-from string's state is unspecified, so it is replaced by a fresh one before the room
  // is reserved again.
  b.bytes_ = std::string();
  b.bytes_.reserve(b.initial_capacity_);
  return contents;
}

lexbuf::lexbuf(std::string contents, std::string_view file_name)
    : lex_start_p{file_name, 1, 0, 0}, lex_curr_p{file_name, 1, 0, 0}, owned_(std::move(contents)), contents_(owned_) {}

lexbuf::lexbuf(borrowed, const std::string& contents, std::string_view file_name)
    : lex_start_p{file_name, 1, 0, 0}, lex_curr_p{file_name, 1, 0, 0}, contents_(contents) {}

lexbuf lexbuf::from_file(const std::string& file_name) { return lexbuf(read_text_file(file_name), file_name); }

std::string read_text_file(const std::string& file_name) {
  std::string bytes =
      Path::path_with_in_file(&Path::open_in_bin, file_name, [](std::istream& ic) { return Lib_strings::string_of_ic(ic); });
  return text_mode(std::move(bytes));
}

// A view into contents_, not a copy. It assumes start_token was called at or before the cursor.
std::string_view lexbuf::lexeme() const {
  const auto start = static_cast<std::size_t>(lex_start_p.pos_cnum);
  return contents_.substr(start, cursor() - start);
}

// Compacts in place; out never passes in. For "a\r\nb\r": the CR at offset 1 is followed by LF and
// dropped, while the final CR stands alone and is kept, giving "a\nb\r".
std::string text_mode(std::string bytes) {
  std::size_t out = 0;
  for (std::size_t in = 0; in < bytes.size(); ++in) {
    if (bytes[in] == '\r' && in + 1 < bytes.size() && bytes[in + 1] == '\n') continue;
    bytes[out++] = bytes[in];
  }
  bytes.resize(out);
  return bytes;
}

// The new line starts at the cursor, so the cursor must already be past the line feed.
void incr_line_num(lexbuf& buf) {
  ++buf.lex_curr_p.pos_lnum;
  buf.lex_curr_p.pos_bol = buf.lex_curr_p.pos_cnum;
}

void update_lexbuf_newlines(std::string_view text, lexbuf& buf) {
  for (const char ch : text)
    if (ch == '\n') incr_line_num(buf);
}

void update_newlines(lexbuf& buf) { update_lexbuf_newlines(buf.lexeme(), buf); }

// Example: for the text "ab\ncd" read up to cursor 105, last is 2 and one line feed lies in
// "ab\n". The line number therefore rises by one, and the line start becomes 105 - (5 - 2 - 1) =
// 103, the offset of 'c'. A text with no line feed changes nothing.
void count_read_lines(std::string_view text, lexbuf& buf) {
  const std::size_t last = text.rfind('\n');
  if (last == std::string_view::npos) return;
  buf.lex_curr_p.pos_lnum += static_cast<std::int64_t>(std::count(text.begin(), text.begin() + last + 1, '\n'));
  buf.lex_curr_p.pos_bol = buf.lex_curr_p.pos_cnum - static_cast<std::int64_t>(text.size() - last - 1);
}

std::string get_lexeme_with_newlines(lexbuf& buf) {
  update_newlines(buf);
  return std::string(buf.lexeme());
}

void update_loc(lexbuf& buf, std::int64_t line, bool absolute, std::int64_t count) {
  buf.lex_curr_p.pos_lnum = absolute ? line : buf.lex_curr_p.pos_lnum + line;
  buf.lex_curr_p.pos_bol = buf.lex_curr_p.pos_cnum - count;
}

}  // namespace quillon::Xml_lexer
