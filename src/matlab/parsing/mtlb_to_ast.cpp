// Mtlb_to_ast: reading a MATLAB program into its tree; lexical and syntax errors become failures.
#include "matlab/parsing/mtlb_to_ast.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include "basics/format.hpp"
#include "basics/path.hpp"
#include "configuration/configuration.hpp"
#include "matlab/parsing/mtlb_lexer.hpp"
#include "matlab/parsing/mtlb_syntaxerr.hpp"

namespace quillon::Mtlb_to_ast {

namespace {
std::string syntax_report(const Mtlb_syntaxerr::error& e) {
  return Format::asprintf("%a", Mtlb_syntaxerr::report_error, e);
}

// Hands the lists on as soon as a function closed by "end" shows that no function is to be
// lifted out of another; until then, and for a file without such a function, they wait for the
// end of the file, where the whole program decides as it does for the tree.
class lists_in_order final : public Mtlb_parser::list_sink {
 public:
  explicit lists_in_order(const each_list& each) : each_(each) {}

  void take(Mtlb_parser::lists done) override {
    if (!passing_) {
      const auto [e, n] = Mtlb_ast_funs::fct_count_exprs_list(done);
      seen_ = {seen_.first + e, seen_.second + n};
      held_.insert(held_.end(), std::make_move_iterator(done.begin()), std::make_move_iterator(done.end()));
      if (seen_.second == 0) return;
      passing_ = true;
      done = std::move(held_);
      held_.clear();
    }
    for (Mtlb_ast::exprs& l : done) each_(std::move(l));
  }

  void finish(Mtlb_parser::lists last) override {
    if (!passing_) {
      held_.insert(held_.end(), std::make_move_iterator(last.begin()), std::make_move_iterator(last.end()));
      last = std::move(held_);
      held_.clear();
      const auto [e, n] = Mtlb_ast_funs::fct_count_exprs_list(last);
      if (e >= 2 && n == 0) last = Mtlb_ast_funs::fct_extract(last);
    }
    for (Mtlb_ast::exprs& l : last) each_(std::move(l));
  }

 private:
  const each_list& each_;
  Mtlb_ast_funs::count seen_{0, 0};
  bool passing_ = false;
  Mtlb_parser::lists held_;
};

// Hands every list on as read, counting the functions they hold.
class lists_as_read final : public Mtlb_parser::list_sink {
 public:
  explicit lists_as_read(const each_list& each) : each_(each) {}

  void take(Mtlb_parser::lists done) override { pass(done); }
  void finish(Mtlb_parser::lists last) override { pass(last); }
  Mtlb_ast_funs::count functions() const { return seen_; }

 private:
  void pass(Mtlb_parser::lists& done) {
    const auto [e, n] = Mtlb_ast_funs::fct_count_exprs_list(done);
    seen_ = {seen_.first + e, seen_.second + n};
    for (Mtlb_ast::exprs& l : done) each_(std::move(l));
  }

  const each_list& each_;
  Mtlb_ast_funs::count seen_{0, 0};
};

// Runs the grammar over the buffer; its errors become failures.
void run(Mtlb_lexer::lexbuf& lexbuf, Mtlb_ast::mtlb_ast& result, Mtlb_parser::list_sink* sink) {
  Mtlb_lexer::init();
  try {
    Mtlb_parser::parser p(lexbuf, result, sink);
    p.set_debug_level(Configuration::get_debug_parsing() ? 1 : 0);
    p.parse();
  } catch (const Mtlb_lexer::Error& e) {
    const Mtlb_location::t loc = Mtlb_location::mk_loc(e.start_position(), e.end_position());
    throw Failure(Format::asprintf("Lexical error: %a@.%a", Mtlb_location::print, loc, Mtlb_lexer::report_error,
                                   e.kind()));
  } catch (const Mtlb_syntaxerr::Error& e) {
    throw Failure(syntax_report(e.value()));
  } catch (const Mtlb_parser::nesting_too_deep& e) {
    throw Failure(Format::asprintf("@[Nesting deeper than %d levels (matlab parser): %a@]@.", Mtlb_parser::max_depth,
                                   Mtlb_location::print, e.l));
  } catch (const Mtlb_parser::syntax_error_at&) {
    // The token at which the grammar stopped.
    const Mtlb_location::t loc = Mtlb_location::mk_loc(lexbuf.lex_start_p, lexbuf.lex_curr_p);
    throw Failure(syntax_report(Mtlb_syntaxerr::error{loc}));
  }
}

// The text of an input channel, read by blocks, not character by character.
std::string read_all(std::istream& ic) {
  std::string text;
  char block[1 << 16];
  while (ic.read(block, sizeof block) || ic.gcount() > 0) text.append(block, static_cast<std::size_t>(ic.gcount()));
  return text;
}
}  // namespace

Mtlb_ast::mtlb_ast parse(Mtlb_lexer::lexbuf& lexbuf) {
  Mtlb_ast::mtlb_ast result = Mtlb_ast_funs::mk_dummy_ast_node(Mtlb_ast::Ast{});
  run(lexbuf, result, nullptr);
  return result;
}

void parse_lists(Mtlb_lexer::lexbuf& lexbuf, const each_list& each) {
  Mtlb_ast::mtlb_ast unused = Mtlb_ast_funs::mk_dummy_ast_node(Mtlb_ast::Ast{});
  lists_in_order sink(each);
  run(lexbuf, unused, &sink);
}

std::string read_source(const std::string& fname) {
  return Path::with_explicit_in_file_bin(fname, [](std::istream& ic) { return read_all(ic); });
}

void parse_text_lists(const std::string& fname, const std::string& text, const each_list& each) {
  Mtlb_lexer::lexbuf lexbuf{text};
  Mtlb_location::init(lexbuf, fname);
  parse_lists(lexbuf, each);
}

namespace {
bool is_ident_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// The line [b, e) without its line-end characters.
std::string_view line_body(std::string_view text, std::size_t b, std::size_t e) {
  while (e > b && (text[e - 1] == '\n' || text[e - 1] == '\r')) --e;
  return text.substr(b, e - b);
}

bool is_blank_line(std::string_view l) { return l.find_first_not_of(" \t\r") == std::string_view::npos; }

// Whether a part may start at `b`, just after a line feed: "function" opens the line, the line
// before it does not end in a comment sign (read at the end of a part, the rest would be taken for
// the end of the input and a separator before it dropped), and the last line that is not blank
// does not continue onto the next ("..." anywhere in it, or a final backslash).
bool may_start_part(std::string_view text, std::size_t b) {
  constexpr std::string_view kw = "function";
  if (text.substr(b, kw.size()) != kw) return false;
  if (b + kw.size() < text.size() && is_ident_char(text[b + kw.size()])) return false;
  bool last = true;
  for (std::size_t e = b; e > 0;) {
    // The line that ends with the line feed just before `e`.
    const std::size_t nl = e >= 2 ? text.rfind('\n', e - 2) : std::string_view::npos;
    const std::size_t start = nl == std::string_view::npos ? 0 : nl + 1;
    const std::string_view l = line_body(text, start, e);
    if (last && !l.empty() && (l.back() == '%' || l.back() == '#')) return false;
    last = false;
    if (!is_blank_line(l)) {
      const std::size_t t = l.find_last_not_of(" \t\r");
      return l.find("...") == std::string_view::npos && l[t] != '\\';
    }
    e = start;
  }
  return true;
}
}  // namespace

std::vector<part> parts(std::string_view text, std::size_t min_bytes) {
  std::vector<part> out{part{0, text.size(), 1}};
  std::int64_t line = 1;
  std::size_t counted = 0;  // line feeds before `counted` are in `line`
  std::size_t from = min_bytes;
  while (from < text.size()) {
    const std::size_t nl = text.find('\n', from == 0 ? 0 : from - 1);
    if (nl == std::string_view::npos) break;
    const std::size_t b = nl + 1;
    if (b >= text.size()) break;
    if (!may_start_part(text, b)) {
      from = b + 1;
      continue;
    }
    for (; counted < b; ++counted) line += text[counted] == '\n';
    out.back().end = b;
    out.push_back(part{b, text.size(), line});
    from = b + std::max<std::size_t>(min_bytes, 1);
  }
  return out;
}

Mtlb_ast_funs::count parse_part_lists(const std::string& fname, std::string_view text, const part& p,
                                      const each_list& each) {
  Mtlb_lexer::lexbuf lexbuf{std::string(text.substr(p.begin, p.end - p.begin))};
  lexbuf.origin = p.begin;
  Mtlb_location::init(lexbuf, fname);
  lexbuf.lex_curr_p.pos_lnum = p.line;
  lexbuf.lex_curr_p.pos_bol = static_cast<std::int64_t>(p.begin);
  lexbuf.lex_curr_p.pos_cnum = static_cast<std::int64_t>(p.begin);
  Mtlb_ast::mtlb_ast unused = Mtlb_ast_funs::mk_dummy_ast_node(Mtlb_ast::Ast{});
  lists_as_read sink(each);
  run(lexbuf, unused, &sink);
  return sink.functions();
}

Mtlb_ast::mtlb_ast parse_ic(const std::string& fname, std::istream& ic) {
  Mtlb_lexer::lexbuf lexbuf{read_all(ic)};
  Mtlb_location::init(lexbuf, fname);
  return parse(lexbuf);
}

void parse_file_lists(const std::string& fname, const each_list& each) {
  parse_text_lists(fname, read_source(fname), each);
}

Mtlb_ast::mtlb_ast parse_file(const std::string& fname) {
  return Path::with_explicit_in_file_bin(fname, [&](std::istream& ic) { return parse_ic(fname, ic); });
}

Mtlb_ast::mtlb_ast parse_string(const std::string& text) {
  Mtlb_lexer::lexbuf lexbuf(text);
  Mtlb_location::init(lexbuf, "<string: " + text + ">");
  return parse(lexbuf);
}

void parse_string_lists(const std::string& text, const each_list& each) {
  Mtlb_lexer::lexbuf lexbuf(text);
  Mtlb_location::init(lexbuf, "<string: " + text + ">");
  parse_lists(lexbuf, each);
}

}  // namespace quillon::Mtlb_to_ast
