// Mtlb_lexer: cuts MATLAB source text into the tokens of the MATLAB grammar (re2c rules).
#include "matlab/parsing/mtlb_lexer.hpp"

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "basics/format.hpp"
#include "matlab/parsing/mtlb_location.hpp"

namespace quillon::Mtlb_lexer {

namespace {

using P = Mtlb_parser::parser;
using T = P::token;
using location = Mtlb_location::t;

struct context {
  bool matrix;
  bool paren;
};

struct lexer_state {
  bool transpose = false;
  std::vector<context> stack{{false, false}};
  bool brace_index = false;
  std::string buffer;
  std::optional<std::pair<Lexing::position, Lexing::position>> string_start;
  std::optional<std::pair<Lexing::position, Lexing::position>> comment_start;
};

// One state per thread: parts of a file are read side by side.
thread_local lexer_state the_state;
lexer_state& st() { return the_state; }

// The keywords and the tokens they give; found by length first, since most words are none.
std::optional<T::token_kind_type> keyword(std::string_view w) {
  struct entry {
    std::string_view word;
    T::token_kind_type kind;
  };
  static constexpr entry table[] = {
      {"do", T::TOK_DO},
      {"if", T::TOK_IF},
      {"end", T::TOK_END},
      {"for", T::TOK_FOR},
      {"try", T::TOK_TRY},
      {"case", T::TOK_CASE},
      {"else", T::TOK_ELSE},
      {"break", T::TOK_BREAK},
      {"catch", T::TOK_CATCH},
      {"endif", T::TOK_END},
      {"until", T::TOK_UNTIL},
      {"while", T::TOK_WHILE},
      {"elseif", T::TOK_ELSEIF},
      {"endfor", T::TOK_END},
      {"global", T::TOK_GLOBAL},
      {"return", T::TOK_FUNC_RET},
      {"switch", T::TOK_SWITCH},
      {"unwind", T::TOK_UNWIND},
      {"cleanup", T::TOK_CLEANUP},
      {"continue", T::TOK_CONTINUE},
      {"endwhile", T::TOK_END},
      {"function", T::TOK_FUNCTION},
      {"endswitch", T::TOK_END},
      {"otherwise", T::TOK_OTHERWISE},
      {"persistent", T::TOK_STATIC},
      {"endfunction", T::TOK_END},
      {"end_try_catch", T::TOK_END},
      {"unwind_protect", T::TOK_UNWIND},
      {"end_unwind_protect", T::TOK_END},
      {"unwind_protect_cleanup", T::TOK_CLEANUP},
  };
  // Sorted by length: stop at the first longer word.
  for (const entry& e : table) {
    if (e.word.size() > w.size()) break;
    if (e.word.size() == w.size() && e.word == w) return e.kind;
  }
  return std::nullopt;
}

bool is_keyword(std::string_view w) { return keyword(w).has_value(); }
bool in_matrix() { return st().stack.back().matrix; }
bool in_parens() { return st().stack.back().paren; }
bool at_bottom() { return st().stack.size() == 1; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_nl(char c) { return c == '\n' || c == '\r'; }

// The innermost context is the vector's last element.
void push(context c) { st().stack.push_back(c); }
void pop() {
  if (!at_bottom()) st().stack.pop_back();
}

// Keeps the first n bytes of the lexeme; the rest is scanned again by the next call.
void keep(lexbuf& lb, std::size_t n) {
  lb.pos = lb.start + n;
  lb.lex_curr_p.pos_cnum = static_cast<std::int64_t>(lb.origin + lb.pos);
}
std::string_view lexeme(const lexbuf& lb) { return std::string_view(lb.text).substr(lb.start, lb.pos - lb.start); }

// Counts the line feeds of the kept lexeme; after a multi-line lexeme, columns count from its end.
Mtlb_parser::span finish(lexbuf& lb) {
  std::int64_t n = 0;
  for (char c : lexeme(lb)) n += c == '\n';
  lb.lex_curr_p.pos_cnum = static_cast<std::int64_t>(lb.origin + lb.pos);
  if (n > 0) {
    lb.lex_curr_p.pos_lnum += n;
    lb.lex_curr_p.pos_bol = lb.lex_curr_p.pos_cnum;
  }
  return Mtlb_parser::span(lb.lex_start_p, lb.lex_curr_p);
}

std::int64_t count_lf(std::string_view s) {
  std::int64_t n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

Lexing::position pos_at(const lexbuf& lb, std::size_t offset) {
  Lexing::position p = lb.lex_start_p;
  p.pos_cnum = static_cast<std::int64_t>(lb.origin + offset);
  return p;
}

// The rule ending the input: blanks, separators, a last comment, then nothing.
bool rest_is_eof(const lexbuf& lb) {
  const std::string& s = lb.text;
  const std::size_t n = s.size();
  std::size_t i = lb.pos;
  while (i < n && is_blank(s[i])) ++i;
  if (i < n && (s[i] == ',' || s[i] == ';')) {
    while (i < n && (s[i] == ',' || s[i] == ';')) ++i;
    while (i < n && is_blank(s[i])) ++i;
  }
  if (i < n && (s[i] == '%' || s[i] == '#')) {
    ++i;
    const std::string_view r = std::string_view(s).substr(i);
    if (r.empty() || r == "\n" || r == "\r" || r == "\r\n") return true;
    if (r.find_first_of("\n\r") == std::string_view::npos) return true;
    return r.size() >= 2 && r[0] == '\r' && r[1] != '\n' && r.substr(2).find_first_of("\n\r") == std::string_view::npos;
  }
  return i == n;
}

// Reads a quoted string after its opening quote; `escapes` for the double-quoted form.
std::string read_string(lexbuf& lb, char quote, bool escapes) {
  const std::string& s = lb.text;
  const std::size_t n = s.size();
  st().string_start = std::make_pair(lb.lex_start_p, pos_at(lb, lb.start + 1));
  std::string& buf = st().buffer;
  buf.clear();
  buf.reserve(256);
  std::size_t i = lb.pos;
  for (;;) {
    if (i >= n) throw Error(Unterminated_string{}, st().string_start->first, st().string_start->second);
    const char c = s[i];
    if (c == quote) {
      if (i + 1 < n && s[i + 1] == quote) {
        buf += quote;
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    if (c == '\\' && i + 1 < n) {
      const char d = s[i + 1];
      if (escapes && std::string_view("\"'?\\abfnrtv").find(d) != std::string_view::npos) {
        buf += c;
        buf += d;
        i += 2;
        continue;
      }
      if (is_nl(d)) {
        i += 2;
        while (i < n && is_blank(s[i])) ++i;
        continue;
      }
    }
    buf += c;
    ++i;
  }
  lb.pos = i;
  std::string out = std::move(buf);
  buf.clear();
  return out;
}

std::string read_comment(lexbuf& lb) {
  const std::string& s = lb.text;
  st().string_start.reset();
  st().comment_start = std::make_pair(lb.lex_start_p, pos_at(lb, lb.start + 2));
  const std::size_t close = s.find("%}", lb.pos);
  if (close == std::string::npos) {
    throw Error(Unterminated_comment{}, st().comment_start->first, st().comment_start->second);
  }
  std::string& buf = st().buffer;
  buf = "%{";
  buf.append(s, lb.pos, close + 2 - lb.pos);
  lb.pos = close + 2;
  std::string out = std::move(buf);
  buf.clear();
  return out;
}

Mtlb_ast::sep_desc separator_of(char c) {
  if (c == ';') return Mtlb_ast::Semi{1};
  return Mtlb_ast::Comma{1};
}

// The operators of compound assignments, longest first.
constexpr std::string_view eqops[] = {".**", "**", ".*", "./", ".\\", ".^", ".+", ".-",
                                      "+",   "-",  "*",  "/",  "\\",  "^",  "|",  "&"};

// The compound operator that ends `len` bytes into the lexeme: the longest operator text there,
// since the byte before an operator is a blank, a line end or the lexeme's start.
std::string eqop_before(const lexbuf& lb, std::size_t len) {
  const std::string_view l = std::string_view(lb.text).substr(lb.start, len);
  for (std::string_view op : eqops) {
    if (l.ends_with(op)) return std::string(op);
  }
  return std::string();
}

// A command line candidate: the word, the argument text.
bool is_command(std::string_view word, const std::string& args) {
  return at_bottom() && !is_keyword(word) && test_wcmd(args);
}

token_kind emit(sink& o, token_kind k, const Mtlb_parser::span& s) {
  o.location = s;
  return k;
}
template <class X>
token_kind emit(sink& o, token_kind k, X&& x, const Mtlb_parser::span& s) {
  o.value.as<std::decay_t<X>>() = std::forward<X>(x);
  o.location = s;
  return k;
}

Mtlb_parser::wcmd_t make_wcmd(std::string_view word, const std::string& args, Mtlb_ast::sep_desc sep) {
  return Mtlb_parser::wcmd_t{std::string(word), split_wcmdl(" " + args), std::move(sep)};
}

}  // namespace

Error::Error(error kind, Lexing::position start, Lexing::position end)
    : Exception("Mtlb_lexer.Error"), kind_(std::move(kind)), start_(std::move(start)), end_(std::move(end)) {}

void init() {
  st().transpose = false;
  st().stack.assign(1, context{false, false});
  // A reading that failed between a name and its "{" leaves the flag set; the next reading must
  // not take its first "{" for an index.
  st().brace_index = false;
}

void report_error(Format::formatter& ppf, const error& kind) {
  if (std::holds_alternative<Unterminated_comment>(kind)) {
    Format::fprintf(ppf, "Unterminated comment");
  } else if (std::holds_alternative<Unterminated_string>(kind)) {
    Format::fprintf(ppf, "Unterminated string");
  } else {
    Format::fprintf(ppf, "Illegal character %C", std::get<Illegal_character>(kind).c);
  }
}

void report_lexical_error(Format::formatter& ppf, const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const Error& err) {
    const location loc = Mtlb_location::mk_loc(err.start_position(), err.end_position());
    Format::fprintf(ppf, "%a@.Lexical error: %a@.", Mtlb_location::print, loc, report_error, err.kind());
  }
}

void push_back(lexbuf& lb, char) {
  --lb.pos;
  --lb.lex_curr_p.pos_cnum;
}

void push_back_strings(lexbuf& lb, const std::vector<std::string>& texts) {
  for (const std::string& t : texts) {
    for (char c : t) push_back(lb, c);
  }
}

token_kind mk_keyword_or_ident(lexbuf& lb, sink& o, const std::string& word, std::size_t rest_len) {
  if (const auto k = keyword(word)) {
    keep(lb, in_matrix() && word != "end" ? word.size() : word.size() + rest_len);
    st().transpose = false;
    return emit(o, *k, finish(lb));
  }
  keep(lb, word.size());
  st().transpose = true;
  return emit(o, T::TOK_IDENT, word, finish(lb));
}

void mk_ident_check_accol_type(lexbuf& lb, bool unread_rest, std::size_t rest_len) {
  st().brace_index = !in_matrix() || rest_len == 0;
  if (!st().brace_index && unread_rest) {
    lb.pos -= rest_len;
    lb.lex_curr_p.pos_cnum -= static_cast<std::int64_t>(rest_len);
  }
}

bool test_wcmd(const std::string& args) {
  const std::string_view s(args);
  std::size_t i = 0;
  while (i < s.size() && is_blank(s[i])) ++i;
  const std::string_view r = s.substr(i);
  if (r.empty()) return true;
  if (r[0] == '{' || r[0] == '(') return false;
  auto starts = [&](std::string_view p) { return r.substr(0, p.size()) == p; };
  // Comparisons, and "=" alone, need no blank after them.
  for (std::string_view op : {"<", ">", "==", "~=", "!="}) {
    if (starts(op)) return false;
  }
  if (r[0] == '=') return false;
  for (std::string_view op : eqops) {
    if (starts(op) && r.size() > op.size() && r[op.size()] == '=') return false;
  }
  static const std::string_view arith[] = {"**", ".*", ".+", ".-", "./", ".\\", ".^", "+", "-", "*", "/", "\\", "^"};
  for (std::string_view op : arith) {
    if (starts(op) && r.size() > op.size() && is_blank(r[op.size()])) return false;
  }
  return true;
}

std::vector<Mtlb_ast::wcmds_desc> split_wcmdl(const std::string& text) {
  std::vector<Mtlb_ast::wcmds_desc> words;
  const std::string& s = text;
  const std::size_t n = s.size();
  std::size_t i = 0;
  // A quoted word: doubled quotes, escapes kept as written, continuations dropped.
  auto quoted = [&](char q, bool escapes) {
    std::string w;
    while (i < n) {
      const char c = s[i];
      if (c == '\r' && i + 1 == n) {
        ++i;
        break;
      }
      if (c == q) {
        if (i + 1 < n && s[i + 1] == q) {
          w += q;
          i += 2;
          continue;
        }
        ++i;
        break;
      }
      if (c == '\\' && i + 1 < n) {
        const char d = s[i + 1];
        if (escapes && std::string_view("\"'?\\abfnrtv").find(d) != std::string_view::npos) {
          w += c;
          w += d;
          i += 2;
          continue;
        }
        if (is_nl(d)) {
          i += 2;
          while (i < n && is_blank(s[i])) ++i;
          continue;
        }
      }
      w += c;
      ++i;
    }
    return w;
  };
  while (i < n) {
    if (!is_blank(s[i])) {
      ++i;  // glued to the word before it: dropped
      continue;
    }
    while (i < n && is_blank(s[i])) ++i;
    if (i == n) break;  // trailing blanks make no word
    const char c = s[i++];
    if (c == '"') {
      words.emplace_back(Mtlb_ast::DQ{quoted('"', true)});
    } else if (c == '\'') {
      words.emplace_back(Mtlb_ast::SQ{quoted('\'', false)});
    } else {
      std::string w(1, c);
      while (i < n && !is_blank(s[i]) && !(s[i] == '\r' && i + 1 == n)) w += s[i++];
      if (i + 1 == n && s[i] == '\r') ++i;
      words.emplace_back(Mtlb_ast::SQ{std::move(w)});
    }
  }
  return words;
}

token_kind next(lexbuf& lb, Mtlb_parser::value& v, Mtlb_parser::span& l) {
  sink o{v, l};
  using U = unsigned char;
  const U* const base = reinterpret_cast<const U*>(lb.text.c_str());
  lexer_state& S = st();
  for (;;) {
    lb.start = lb.pos;
    lb.lex_start_p = lb.lex_curr_p;
    if (rest_is_eof(lb)) {
      keep(lb, lb.text.size() - lb.start);
      return emit(o, T::TOK_EOF, finish(lb));
    }
    const U* YYCURSOR = base + lb.pos;
    const U* const YYLIMIT = base + lb.text.size();
    const U* YYMARKER = nullptr;
    const U* tok = YYCURSOR;
    /*!stags:re2c format = 'const U* @@ = nullptr;\n'; */
    // The rules' own tags.
    const U *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr, *p = nullptr, *q = nullptr, *r = nullptr;
    const U *s = nullptr, *t = nullptr, *w = nullptr, *w1 = nullptr;
    // Offset of a tag from the lexeme's start.
    auto at = [&](const U* p) { return static_cast<std::size_t>(p - tok); };
    auto text_between = [&](const U* a, const U* b) {
      return std::string(reinterpret_cast<const char*>(a), static_cast<std::size_t>(b - a));
    };
    auto matched = [&] { keep(lb, static_cast<std::size_t>(YYCURSOR - tok)); };
    // A semicolon that ends the line of a command starting a line silences that command: it
    // travels with the command instead of being lost after the line end. At the end of the input
    // it disappears, as every final semicolon does.
    auto command_end = [&]() -> Mtlb_ast::sep_desc {
      if (YYCURSOR == YYLIMIT || *YYCURSOR != ';') return Mtlb_ast::Newline{1};
      const U* p = YYCURSOR + 1;
      while (p < YYLIMIT && is_blank(static_cast<char>(*p))) ++p;
      if (p == YYLIMIT || (*p != '\n' && *p != '\r' && *p != '%' && *p != '#')) return Mtlb_ast::Newline{1};
      ++YYCURSOR;
      matched();
      return Mtlb_ast::Semi{1};
    };
    auto F = [&] { S.transpose = false; };
    auto Tr = [&] { S.transpose = true; };
    /*!re2c
      re2c:define:YYCTYPE = U;
      re2c:yyfill:enable = 0;
      re2c:eof = 0;
      re2c:tags = 1;

      blank = [ \t];
      nl = [\n\r];
      dots = "..." [^\n\r]* nl+ blank*;
      bscont = "\\" nl (blank | nl)*;
      cont = dots | bscont;
      sp = blank* cont?;
      lsp = blank* dots?;
      lword = [a-z_]+;
      ident = [a-zA-Z_$][a-zA-Z0-9_$]*;
      eqop = [-+*/\\^|&] | "**" | ".*" | "./" | ".\\" | ".^" | ".+" | ".-" | ".**";
      args = ([^\n\r#%,;{ \t] | "\r" [^\n]?) ([^\n\r#%,;{] | "\r" [^\n]?)*;
      digits = [0-9]+;
      expo = [eEdD] [+-]? digits;
      mant = digits "." [0-9]* | "." digits | digits;
      decimal = mant expo? | [eEdD] [+-] digits;
      wide = blank+ cont? | cont blank;

      $ { matched(); return emit(o, T::TOK_EOF, finish(lb)); }

      sp ":" sp { matched(); F(); return emit(o, T::TOK_COLON, finish(lb)); }
      lsp eqop @b "=" sp {
        matched(); F(); return emit(o, T::TOK_EQUAL_EXT, eqop_before(lb, at(b)), finish(lb)); }
      blank* "++" { matched(); F(); return emit(o, T::TOK_ADD_ADD, finish(lb)); }
      blank* "--" { matched(); F(); return emit(o, T::TOK_MINUS_MINUS, finish(lb)); }
      blank+ lsp @p [+] [^ \t+=] {
        F();
        if (in_matrix()) { keep(lb, at(p)); return emit(o, T::TOK_COMMA, finish(lb)); }
        keep(lb, at(p) + 1); return emit(o, T::TOK_ADD, finish(lb)); }
      blank+ lsp @p [-] [^ \t\-=] {
        F();
        if (in_matrix()) { keep(lb, at(p)); return emit(o, T::TOK_COMMA, finish(lb)); }
        keep(lb, at(p) + 1); return emit(o, T::TOK_MINUS, finish(lb)); }
      blank+ lsp @p [!~] @q [^=] sp {
        if (in_matrix()) { keep(lb, at(p)); return emit(o, T::TOK_COMMA, finish(lb)); }
        if (is_blank(static_cast<char>(*q))) { matched(); return emit(o, T::TOK_NOT, finish(lb)); }
        keep(lb, at(q)); return emit(o, T::TOK_NOT, finish(lb)); }
      blank+ lsp @p ["$'0-9@a-zA-Z_] {
        keep(lb, at(p));
        if (*p == '\'') F();
        if (in_matrix()) return emit(o, T::TOK_COMMA, finish(lb));
        return emit(o, T::TOK_SPACE, finish(lb)); }
      blank+ lsp @p [([{] {
        keep(lb, at(p));
        if (in_matrix()) return emit(o, T::TOK_COMMA, finish(lb));
        finish(lb); continue; }
      blank+ lsp @p "." [0-9] {
        keep(lb, at(p));
        if (in_matrix()) { F(); return emit(o, T::TOK_COMMA, finish(lb)); }
        finish(lb); continue; }
      blank* "..." [^\n\r]* nl+ { matched(); F(); finish(lb); continue; }
      blank* bscont { matched(); F(); finish(lb); continue; }
      sp "]" { matched(); Tr(); pop(); return emit(o, T::TOK_RBRACKET, finish(lb)); }
      sp "}" { matched(); Tr(); pop(); return emit(o, T::TOK_RBRACE, finish(lb)); }
      lword @w blank+ @a args {
        matched();
        const std::string word = text_between(tok, w);
        const std::string args = text_between(a, YYCURSOR);
        if (lb.start == 0 && is_command(word, args)) {
          const Mtlb_ast::sep_desc sep = command_end();
          return emit(o, T::TOK_NEWLINE_WCMD, make_wcmd(word, args, sep), finish(lb));
        }
        keep(lb, at(a)); F();
        return mk_keyword_or_ident(lb, o, word, at(a) - at(w)); }
      lword @w sp "{" {
        matched();
        const std::string word = text_between(tok, w);
        const std::size_t rest = at(YYCURSOR) - 1 - at(w);
        const token_kind k = mk_keyword_or_ident(lb, o, word, rest);
        if (k == T::TOK_IDENT) mk_ident_check_accol_type(lb, false, rest);
        return k; }
      "~" @r sp [\]] { matched(); keep(lb, at(r)); return mk_keyword_or_ident(lb, o, "~", 0); }
      "~" @r sp [,] { matched(); keep(lb, at(r)); return mk_keyword_or_ident(lb, o, "~", 0); }
      lword @w sp {
        matched(); return mk_keyword_or_ident(lb, o, text_between(tok, w), at(YYCURSOR) - at(w)); }
      ident @w sp "{" {
        keep(lb, at(YYCURSOR) - 1);
        mk_ident_check_accol_type(lb, true, at(YYCURSOR) - 1 - at(w));
        Tr(); return emit(o, T::TOK_IDENT, text_between(tok, w), finish(lb)); }
      ident { matched(); Tr(); return emit(o, T::TOK_IDENT, text_between(tok, YYCURSOR), finish(lb)); }
      blank* nl (blank | nl)* @w lword @w1 blank+ @a args {
        matched();
        const std::string word = text_between(w, w1);
        const std::string args = text_between(a, YYCURSOR);
        if (is_command(word, args)) {
          const Mtlb_ast::sep_desc sep = command_end();
          return emit(o, T::TOK_NEWLINE_WCMD, make_wcmd(word, args, sep), finish(lb));
        }
        keep(lb, at(w)); F();
        if (in_matrix()) return emit(o, T::TOK_NEWLINE_SEMICOLUMN, finish(lb));
        if (in_parens()) { finish(lb); continue; }
        const std::int64_t lines = count_lf(lexeme(lb));
        return emit(o, T::TOK_NEWLINE, lines, finish(lb)); }
      sp @s [,;] sp @w lword @w1 blank+ @a args {
        matched();
        const std::string word = text_between(w, w1);
        const std::string args = text_between(a, YYCURSOR);
        if (is_command(word, args)) {
          return emit(o, T::TOK_WCMD, make_wcmd(word, args, separator_of(static_cast<char>(*s))), finish(lb));
        }
        keep(lb, at(w)); F();
        if (*s == ';') return emit(o, T::TOK_SEMICOLUMN, finish(lb));
        return emit(o, T::TOK_COMMA, finish(lb)); }
      blank* nl (blank | nl)* (";"+ sp)? {
        matched(); F();
        if (in_matrix()) return emit(o, T::TOK_NEWLINE_SEMICOLUMN, finish(lb));
        if (in_parens()) { finish(lb); continue; }
        const std::int64_t lines = count_lf(lexeme(lb));
        return emit(o, T::TOK_NEWLINE, lines, finish(lb)); }
      digits { matched(); Tr(); return emit(o, T::TOK_NUM, std::string(lexeme(lb)), finish(lb)); }
      "0" [xX] [0-9a-fA-F]+ { matched(); Tr(); return emit(o, T::TOK_NUM, std::string(lexeme(lb)), finish(lb)); }
      digits @d "./" { keep(lb, at(d)); Tr(); return emit(o, T::TOK_NUM, std::string(lexeme(lb)), finish(lb)); }
      decimal { matched(); Tr(); return emit(o, T::TOK_NUM, std::string(lexeme(lb)), finish(lb)); }
      (digits | decimal) [ij] { matched(); Tr(); return emit(o, T::TOK_IMAG_NUM, std::string(lexeme(lb)), finish(lb)); }
      "\"" {
        matched(); std::string s = read_string(lb, '"', true); Tr();
        return emit(o, T::TOK_DQ_STRING, std::move(s), finish(lb)); }
      "%{" | "#{" {
        matched(); std::string s = read_comment(lb); F();
        return emit(o, T::TOK_COMMENTS, std::move(s), finish(lb)); }
      sp @c [%#] @t ("\n" | "\r" | "\r\n" | [^\n\r]+ | "\r" [^\n] [^\n\r]*) {
        matched(); F();
        std::string text = text_between(t, YYCURSOR);
        if (text == "\n" || text == "\r\n") { keep(lb, at(t)); text.clear(); }
        if (*c == '%') return emit(o, T::TOK_PCOMMENT, std::move(text), finish(lb));
        return emit(o, T::TOK_DCOMMENT, std::move(text), finish(lb)); }
      sp "]" @r sp "==" sp {
        keep(lb, at(r)); Tr(); pop(); return emit(o, T::TOK_RBRACKET, finish(lb)); }
      sp "]" sp "=" sp { matched(); pop(); F(); return emit(o, T::TOK_RBRACKET_EQUAL, finish(lb)); }
      sp "]" sp eqop @b "=" sp {
        matched(); pop(); F(); return emit(o, T::TOK_RBRACKET_EQUAL_EXT, eqop_before(lb, at(b)), finish(lb)); }
      sp "(" sp { matched(); F(); push({false, true}); return emit(o, T::TOK_LPAREN, finish(lb)); }
      sp ")" { matched(); Tr(); pop(); return emit(o, T::TOK_RPAREN, finish(lb)); }
      sp "*" sp { matched(); F(); return emit(o, T::TOK_STARS, Mtlb_ast::stars_desc{Mtlb_ast::op_stars_desc::Star, std::string(lexeme(lb))}, finish(lb)); }
      sp ".*" sp { matched(); F(); return emit(o, T::TOK_STARS, Mtlb_ast::stars_desc{Mtlb_ast::op_stars_desc::Dot_star, std::string(lexeme(lb))}, finish(lb)); }
      sp "+" wide { matched(); F(); return emit(o, T::TOK_ADDW, finish(lb)); }
      sp "+" sp { matched(); F(); return emit(o, T::TOK_ADD, finish(lb)); }
      sp ".+" sp { matched(); F(); return emit(o, T::TOK_DOT_ADD, finish(lb)); }
      sp "-" wide { matched(); F(); return emit(o, T::TOK_MINUSW, finish(lb)); }
      sp "-" sp { matched(); F(); return emit(o, T::TOK_MINUS, finish(lb)); }
      sp ".-" sp { matched(); F(); return emit(o, T::TOK_DOT_MINUS, finish(lb)); }
      blank* cont blank* "--" { matched(); F(); return emit(o, T::TOK_MINUS_MINUS, finish(lb)); }
      sp "/" sp { matched(); F(); return emit(o, T::TOK_DIVS, Mtlb_ast::divs_desc{Mtlb_ast::op_divs_desc::Slash, std::string(lexeme(lb))}, finish(lb)); }
      sp "./" sp { matched(); F(); return emit(o, T::TOK_DIVS, Mtlb_ast::divs_desc{Mtlb_ast::op_divs_desc::Dot_slash, std::string(lexeme(lb))}, finish(lb)); }
      sp "\\" sp { matched(); F(); return emit(o, T::TOK_DIVS, Mtlb_ast::divs_desc{Mtlb_ast::op_divs_desc::Bslash, std::string(lexeme(lb))}, finish(lb)); }
      sp ".\\" sp { matched(); F(); return emit(o, T::TOK_DIVS, Mtlb_ast::divs_desc{Mtlb_ast::op_divs_desc::Dot_bslash, std::string(lexeme(lb))}, finish(lb)); }
      sp "^" sp { matched(); F(); return emit(o, T::TOK_POW, finish(lb)); }
      sp ".^" sp { matched(); F(); return emit(o, T::TOK_DOT_POW, finish(lb)); }
      sp ";" sp { matched(); F(); return emit(o, T::TOK_SEMICOLUMN, finish(lb)); }
      sp "," sp { matched(); F(); return emit(o, T::TOK_COMMA, finish(lb)); }
      sp "<" sp { matched(); F(); return emit(o, T::TOK_COMPARE, Mtlb_ast::compare_desc{Mtlb_ast::op_compare_desc::Lt, std::string(lexeme(lb))}, finish(lb)); }
      sp "<=" sp { matched(); F(); return emit(o, T::TOK_COMPARE, Mtlb_ast::compare_desc{Mtlb_ast::op_compare_desc::Le, std::string(lexeme(lb))}, finish(lb)); }
      sp ">" sp { matched(); F(); return emit(o, T::TOK_COMPARE, Mtlb_ast::compare_desc{Mtlb_ast::op_compare_desc::Gt, std::string(lexeme(lb))}, finish(lb)); }
      sp ">=" sp { matched(); F(); return emit(o, T::TOK_COMPARE, Mtlb_ast::compare_desc{Mtlb_ast::op_compare_desc::Ge, std::string(lexeme(lb))}, finish(lb)); }
      sp "==" sp { matched(); F(); return emit(o, T::TOK_COMPARE, Mtlb_ast::compare_desc{Mtlb_ast::op_compare_desc::Eq, std::string(lexeme(lb))}, finish(lb)); }
      sp ("~=" | "!=") sp { matched(); F(); return emit(o, T::TOK_COMPARE, Mtlb_ast::compare_desc{Mtlb_ast::op_compare_desc::Ne, std::string(lexeme(lb))}, finish(lb)); }
      sp "=" sp { matched(); F(); return emit(o, T::TOK_EQUAL, finish(lb)); }
      "!" sp { matched(); F(); return emit(o, T::TOK_NOT, finish(lb)); }
      "~" sp { matched(); F(); return emit(o, T::TOK_NOT, finish(lb)); }
      "[" (blank* cont | (blank | nl)*) { matched(); F(); push({true, false}); return emit(o, T::TOK_LBRACKET, finish(lb)); }
      "{" (blank* cont | (blank | nl)*) {
        matched(); F();
        push({!S.brace_index, false});
        S.brace_index = false;
        return emit(o, T::TOK_LBRACE, finish(lb)); }
      blank* nl (blank | nl)* "}" { matched(); Tr(); pop(); return emit(o, T::TOK_RBRACE, finish(lb)); }
      ((blank | nl)* | blank* cont) "||" sp { matched(); F(); return emit(o, T::TOK_OR_OR, finish(lb)); }
      sp "|" sp { matched(); F(); return emit(o, T::TOK_OR, finish(lb)); }
      sp "&&" sp { matched(); F(); return emit(o, T::TOK_AND_AND, finish(lb)); }
      sp "&" sp { matched(); F(); return emit(o, T::TOK_AND, finish(lb)); }
      "@" { matched(); F(); return emit(o, T::TOK_ATMARK, finish(lb)); }
      "'" {
        matched();
        if (S.transpose) return emit(o, T::TOK_QUOTE, finish(lb));
        std::string s = read_string(lb, '\'', false); Tr();
        return emit(o, T::TOK_SQ_STRING, std::move(s), finish(lb)); }
      ".'" { matched(); return emit(o, T::TOK_TRANSPOSE, finish(lb)); }
      "." lsp @b ident { matched(); return emit(o, T::TOK_DOTIDENT, text_between(b, YYCURSOR), finish(lb)); }
      "." blank* { matched(); return emit(o, T::TOK_DOT, finish(lb)); }
      blank+ { matched(); return emit(o, T::TOK_SPACE, finish(lb)); }
      * {
        matched();
        const char c = static_cast<char>(*tok);
        const location loc = finish(lb);
        throw Error(Illegal_character{c}, loc.loc_beg, loc.loc_end); }
    */
  }
}

token_t token(lexbuf& lb) {
  token_t t;
  t.token = next(lb, t.value, t.location);
  return t;
}

}  // namespace quillon::Mtlb_lexer
