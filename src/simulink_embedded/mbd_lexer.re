// Mbd_lexer: cuts a Simulink Fcn-block expression into the grammar's tokens, and its errors.
#include "simulink_embedded/mbd_lexer.hpp"

#include <utility>

namespace quillon::Mbd_lexer {

namespace {

using parser = Mbd_parser::parser;

// The contents of the string being read, and where its opening quote stood.
std::string string_buffer;
Lexing::position string_start_pos;
Lexing::position string_end_pos;

// Starts a lexeme at the cursor.
void begin_lexeme(lexbuf& lb) {
  lb.start = lb.cursor;
  lb.lex_start_p = lb.lex_curr_p;
}

// Ends the lexeme where the scanner stopped.
void end_lexeme(lexbuf& lb, const char* cursor) {
  lb.cursor = static_cast<std::size_t>(cursor - lb.text.data());
  lb.lex_curr_p.pos_cnum = static_cast<std::int64_t>(lb.cursor);
}

std::string lexeme(const lexbuf& lb) { return lb.text.substr(lb.start, lb.cursor - lb.start); }

std::string describe_kind(const error_kind& kind) {
  return Format::asprintf("%a", report_error, kind);
}

}  // namespace

Error::Error(error_kind k, Lexing::position s, Lexing::position e)
    : Exception(describe_kind(k)), kind(std::move(k)), start(std::move(s)), end(std::move(e)) {}

void error(const lexbuf& lb, error_kind kind) { throw Error(std::move(kind), lb.lex_start_p, lb.lex_curr_p); }

void report_error(Format::formatter& ppf, const error_kind& kind) {
  if (std::holds_alternative<Unterminated_string>(kind)) {
    Format::fprintf(ppf, "Unterminated string");
  } else if (const auto* c = std::get_if<Illegal_character>(&kind)) {
    Format::fprintf(ppf, "Illegal character (%C)", c->character);
  } else {
    Format::fprintf(ppf, "Illegal escape (%S)", std::get<Illegal_escape>(kind).sequence);
  }
}

void incr_line_num(lexbuf& lb) {
  lb.lex_curr_p.pos_lnum += 1;
  lb.lex_curr_p.pos_bol = lb.lex_curr_p.pos_cnum;
}

void store_string_char(char c) { string_buffer.push_back(c); }

std::string get_stored_string() {
  std::string s = std::move(string_buffer);
  string_buffer.clear();
  return s;
}

char char_for_character(char c) {
  switch (c) {
    case 'b': return '\b';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    default: return c;
  }
}

Mbd_parser::token token_of_ident(const std::string& text) { return parser::make_IDENT(text); }

/*!re2c
  re2c:define:YYCTYPE = "unsigned char";
  re2c:yyfill:enable = 0;
  re2c:eof = 0;

  digit = [0-9];
  letter = [A-Za-z];
  newline = "\n" | "\r" | "\r\n";
  blank = [ \t\f];
  exponent = [eEdD] [+-]? digit+;
  number = digit+ ("." digit*)? exponent? | "." digit+ exponent?;
*/

Mbd_parser::token token(lexbuf& lb) {
  for (;;) {
    begin_lexeme(lb);
    const char* YYCURSOR = lb.text.c_str() + lb.cursor;  // the text's terminating NUL is the sentinel
    const char* const YYLIMIT = lb.text.c_str() + lb.text.size();
    const char* YYMARKER = YYCURSOR;
    /*!re2c
      "//" [^\n\r]* newline  { end_lexeme(lb, YYCURSOR); incr_line_num(lb); continue; }
      newline                { end_lexeme(lb, YYCURSOR); incr_line_num(lb); continue; }
      blank+                 { end_lexeme(lb, YYCURSOR); continue; }
      number                 { end_lexeme(lb, YYCURSOR); return parser::make_FLOAT(lexeme(lb)); }
      "\""                   {
        end_lexeme(lb, YYCURSOR);
        string_start_pos = lb.lex_start_p;
        string_end_pos = lb.lex_curr_p;
        // The buffer may still hold the start of a string whose reading failed.
        string_buffer.clear();
        std::string contents = string(lb);
        return parser::make_STRING(std::move(contents));
      }
      "u"                    { end_lexeme(lb, YYCURSOR); return parser::make_UPARAM(); }
      "u" [1-9] digit*       { end_lexeme(lb, YYCURSOR); return parser::make_PARAM(lexeme(lb)); }
      letter (letter | digit | "_")* { end_lexeme(lb, YYCURSOR); return token_of_ident(lexeme(lb)); }
      "^"                    { end_lexeme(lb, YYCURSOR); return parser::make_HAT_OP("^"); }
      "+"                    { end_lexeme(lb, YYCURSOR); return parser::make_PLUS_OP("+"); }
      "-"                    { end_lexeme(lb, YYCURSOR); return parser::make_DASH_OP("-"); }
      "*"                    { end_lexeme(lb, YYCURSOR); return parser::make_STAR_OP("*"); }
      "/"                    { end_lexeme(lb, YYCURSOR); return parser::make_SLASH_OP("/"); }
      "&&"                   { end_lexeme(lb, YYCURSOR); return parser::make_AMPER_AMPER_OP("&&"); }
      "||"                   { end_lexeme(lb, YYCURSOR); return parser::make_BAR_BAR_OP("||"); }
      "<"                    { end_lexeme(lb, YYCURSOR); return parser::make_LT_OP("<"); }
      "<="                   { end_lexeme(lb, YYCURSOR); return parser::make_LT_OP("<="); }
      "=="                   { end_lexeme(lb, YYCURSOR); return parser::make_EQ_OP("=="); }
      ">"                    { end_lexeme(lb, YYCURSOR); return parser::make_GT_OP(">"); }
      ">="                   { end_lexeme(lb, YYCURSOR); return parser::make_GT_OP(">="); }
      "!"                    { end_lexeme(lb, YYCURSOR); return parser::make_BANG_OP("!"); }
      "!="                   { end_lexeme(lb, YYCURSOR); return parser::make_NE_OP("!="); }
      "("                    { end_lexeme(lb, YYCURSOR); return parser::make_LPAREN(); }
      ")"                    { end_lexeme(lb, YYCURSOR); return parser::make_RPAREN(); }
      "["                    { end_lexeme(lb, YYCURSOR); return parser::make_LBRACKET(); }
      "]"                    { end_lexeme(lb, YYCURSOR); return parser::make_RBRACKET(); }
      ","                    { end_lexeme(lb, YYCURSOR); return parser::make_COMMA(); }
      ";"                    { end_lexeme(lb, YYCURSOR); return parser::make_SEMI(); }
      "."                    { end_lexeme(lb, YYCURSOR); return parser::make_DOT_OP("."); }
      $                      { return parser::make_EOF(); }
      *                      { end_lexeme(lb, YYCURSOR); error(lb, Illegal_character{lb.text[lb.start]}); }
    */
  }
}

// Line ends inside a string are kept in it and not counted as lines.
std::string string(lexbuf& lb) {
  for (;;) {
    begin_lexeme(lb);
    const char* YYCURSOR = lb.text.c_str() + lb.cursor;
    const char* const YYLIMIT = lb.text.c_str() + lb.text.size();
    /*!re2c
      "\""                   { end_lexeme(lb, YYCURSOR); return get_stored_string(); }
      "\\" ["\\bnrt]         {
        end_lexeme(lb, YYCURSOR);
        store_string_char(char_for_character(lb.text[lb.start + 1]));
        continue;
      }
      "\\" [\x00-\xFF]       { end_lexeme(lb, YYCURSOR); error(lb, Illegal_escape{lexeme(lb)}); }
      $                      { throw Error(Unterminated_string{}, string_start_pos, string_end_pos); }
      *                      { end_lexeme(lb, YYCURSOR); store_string_char(lb.text[lb.start]); continue; }
    */
  }
}

}  // namespace quillon::Mbd_lexer
