// Mtlb_to_ast: reading a MATLAB program into its tree; lexical and syntax errors become failures.
#include "matlab/parsing/mtlb_to_ast.hpp"

#include <cstddef>
#include <utility>

#include "basics/format.hpp"
#include "basics/path.hpp"
#include "matlab/parsing/mtlb_lexer.hpp"
#include "matlab/parsing/mtlb_syntaxerr.hpp"

namespace quillon::Mtlb_to_ast {

namespace {
std::string syntax_report(const Mtlb_syntaxerr::error& e) {
  return Format::asprintf("%a", Mtlb_syntaxerr::report_error, e);
}
}  // namespace

Mtlb_ast::mtlb_ast parse(Mtlb_lexer::lexbuf& lexbuf) {
  Mtlb_lexer::init();
  try {
    Mtlb_ast::mtlb_ast result = Mtlb_ast_funs::mk_dummy_ast_node(Mtlb_ast::Ast{});
    Mtlb_parser::parser p(lexbuf, result);
    p.parse();
    return result;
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

Mtlb_ast::mtlb_ast parse_ic(const std::string& fname, std::istream& ic) {
  // Read by blocks, not character by character.
  std::string text;
  char block[1 << 16];
  while (ic.read(block, sizeof block) || ic.gcount() > 0) text.append(block, static_cast<std::size_t>(ic.gcount()));
  Mtlb_lexer::lexbuf lexbuf{std::move(text)};
  Mtlb_location::init(lexbuf, fname);
  return parse(lexbuf);
}

Mtlb_ast::mtlb_ast parse_file(const std::string& fname) {
  return Path::with_explicit_in_file_bin(fname, [&](std::istream& ic) { return parse_ic(fname, ic); });
}

Mtlb_ast::mtlb_ast parse_string(const std::string& text) {
  Mtlb_lexer::lexbuf lexbuf(text);
  Mtlb_location::init(lexbuf, "<string: " + text + ">");
  return parse(lexbuf);
}

}  // namespace quillon::Mtlb_to_ast
