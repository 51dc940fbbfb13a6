// Mtlb_to_ast: reading a MATLAB program into its tree; lexical and syntax errors become failures.
#include "matlab/parsing/mtlb_to_ast.hpp"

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

Mtlb_ast::mtlb_ast parse_ic(const std::string& fname, std::istream& ic) {
  Mtlb_lexer::lexbuf lexbuf{read_all(ic)};
  Mtlb_location::init(lexbuf, fname);
  return parse(lexbuf);
}

void parse_file_lists(const std::string& fname, const each_list& each) {
  Path::with_explicit_in_file_bin(fname, [&](std::istream& ic) {
    Mtlb_lexer::lexbuf lexbuf{read_all(ic)};
    Mtlb_location::init(lexbuf, fname);
    parse_lists(lexbuf, each);
  });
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
