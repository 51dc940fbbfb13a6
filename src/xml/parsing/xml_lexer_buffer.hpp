// The XML lexer's lexing buffer: the whole input as bytes, the cursor and the token's positions,
// the text buffers that collect a construct's text and the records of where each construct opened.
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "basics/lexing.hpp"
#include "xml/parsing/xml_lexer_types.hpp"

namespace quillon::Xml_lexer {

// A growable byte buffer with a name; after each read it goes back to the room it was made with.
class text_buffer {
 public:
  text_buffer(std::string name, std::size_t initial_capacity);
  const std::string& name() const { return name_; }
  const std::string& bytes() const { return bytes_; }

 private:
  friend void store_char(text_buffer& b, char c);
  friend void store_string(text_buffer& b, std::string_view s);
  friend std::string get_buffer_contents(text_buffer& b);
  std::string name_;
  std::string bytes_;
  std::size_t initial_capacity_;
};

text_buffer make_buffer(std::string name, std::size_t initial_capacity);
// Named "lexing", with room for 256 bytes.
text_buffer make_lexing_buffer();
// Appending: on a failed growth, four diagnostic lines on standard error, then the failure again.
void store_char(text_buffer& b, char c);
void store_string(text_buffer& b, std::string_view s);
// The stored bytes; the buffer is left empty.
std::string get_buffer_contents(text_buffer& b);

// The start and end positions of the token that opened a construct, once one has.
using open_construct = std::optional<std::pair<Lexing::position, Lexing::position>>;

// A lexing buffer over a whole input. lex_start_p and lex_curr_p are the start of the current
// token and the cursor; their offsets follow the cursor, while their line number and line start
// change only through the line-counting operations. The text buffers and the open-construct
// records belong to this one reading, so a failed reading leaves nothing to the next one.
class lexbuf {
 public:
  lexbuf(std::string contents, std::string_view file_name = {});
  // A buffer over bytes it does not own, which must outlive it: each pass over a document gets a
  // fresh buffer without copying the document.
  struct borrowed {};
  lexbuf(borrowed, const std::string& contents, std::string_view file_name = {});
  lexbuf(const lexbuf&) = delete;
  lexbuf& operator=(const lexbuf&) = delete;

  // A file read in text mode: each CR LF pair reads as one LF, a lone CR stays. Sys_error when
  // it cannot be read.
  static lexbuf from_file(const std::string& file_name);

  // The bytes, followed by a NUL that the automata read as their end marker.
  std::string_view contents() const { return contents_; }
  std::size_t cursor() const { return static_cast<std::size_t>(lex_curr_p.pos_cnum); }
  // Moves the cursor, and with it the current position's offset.
  void set_cursor(std::size_t offset) { lex_curr_p.pos_cnum = static_cast<std::int64_t>(offset); }
  // The next token starts at the cursor.
  void start_token() { lex_start_p = lex_curr_p; }
  // The current token's text, from its start to the cursor.
  std::string_view lexeme() const;

  Lexing::position lex_start_p;
  Lexing::position lex_curr_p;

  text_buffer att_value_buffer = make_lexing_buffer();
  text_buffer comment_buffer = make_lexing_buffer();
  text_buffer cdata_buffer = make_lexing_buffer();
  text_buffer pi_buffer = make_lexing_buffer();
  text_buffer ignore_buffer = make_lexing_buffer();

  open_construct att_value_start;
  open_construct comment_start;
  open_construct cdata_start;
  open_construct char_data_start;  // no rule records it
  open_construct pi_start;
  open_construct ignore_start;

  // Room the tag and character-data rules fill, so that a reading does not allocate anew for
  // every tag: a reader that has taken a token's pieces may hand its emptied lists back here.
  Xml_lexer_types::attributes spare_attributes;
  Xml_lexer_types::char_data_intercal spare_char_data;
  // The pieces of the attribute value being read, copied out at its size once it ends.
  Xml_basics_ast::att_value att_value_pieces;

 private:
  std::string owned_;
  std::string_view contents_;
};

// CR LF pairs made single LFs, lone CRs kept: the reader's text mode.
std::string text_mode(std::string bytes);
// A file's bytes in text mode; Sys_error when it cannot be read.
std::string read_text_file(const std::string& file_name);

// ---- Line counting: the only operations that change pos_lnum and pos_bol ----------------------

// One more line, starting at the cursor.
void incr_line_num(lexbuf& buf);
// One line per line feed of the text.
void update_lexbuf_newlines(std::string_view text, lexbuf& buf);
// One line per line feed of the current token.
void update_newlines(lexbuf& buf);
// One line per line feed of `text`, the bytes just read up to the cursor; the last line starts
// after its last line feed, so that a column in it is the byte's own (character data, whose
// runs are long and whose positions name the bytes that follow them).
void count_read_lines(std::string_view text, lexbuf& buf);
// update_newlines, then the token's text.
std::string get_lexeme_with_newlines(lexbuf& buf);
// Line `line` (or the current line plus `line` when not absolute), starting `count` bytes
// before the cursor.
void update_loc(lexbuf& buf, std::int64_t line, bool absolute, std::int64_t count);

}  // namespace quillon::Xml_lexer
