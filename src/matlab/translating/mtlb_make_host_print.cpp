// Mtlb_make_host_print: statement lists, separators and comments, and the translator services.
#include "matlab/translating/mtlb_make_host_print.hpp"

#include <algorithm>

#include "basics/errors.hpp"
#include "configuration/say.hpp"
#include "matlab/parsing/mtlb_ast_funs.hpp"
#include "matlab/parsing/mtlb_rewrite_ast.hpp"
#include "matlab/parsing/mtlb_to_ast.hpp"
#include "matlab/translating/mtlb_ppf.hpp"
#include "matlab/translating/mtlb_print_visit.hpp"

namespace quillon::Mtlb_make_host_print {

namespace {

using detail::newlines_of;
using detail::open_box;
using detail::overloaded;
using detail::text;
using detail::texts;
using Format::box_kind;

}  // namespace

printer::host_texts::host_texts(const Mtlb_host::host_dictionary& h)
    : comment_percent(h.comment_char_dict_fun('%')),
      comment_hash(h.comment_char_dict_fun('#')),
      block_comment_marker(comment_percent.substr(std::min(comment_percent.find_first_not_of(' '),
                                                           comment_percent.size()))),
      end_if(h.close_block_dict_fun("endif")),
      end_while(h.close_block_dict_fun("endwhile")),
      end_for(h.close_block_dict_fun("endfor")),
      end_try(h.close_block_dict_fun("end_try_catch")),
      end_function(h.close_fun_dict_fun("endfunction")),
      transpose(h.postfix_op_dict_fun("'")),
      dot_transpose(h.postfix_op_dict_fun(".'")),
      paren_open(h.extract_delim_start("(")),
      paren_close(h.extract_delim_end(")")),
      brace_open(h.extract_delim_start("{")),
      brace_close(h.extract_delim_end("}")) {
  for (int i = 0; i < 256; ++i) {
    const char c = static_cast<char>(i);
    try {
      sq_char[i] = h.sq_char_dict_fun(c);
      sq_char_same[i] = sq_char[i].size() == 1 && sq_char[i][0] == c;
    } catch (const Exception&) {
      sq_char_fails[i] = true;  // asked again when printed, to raise the error there
    }
  }
}

// ---- Statement lists ---------------------------------------------------------------------------

void printer::print_matlab_ast(formatter& f, const M::mtlb_ast& v) const { print_ast_desc(f, *v.ast_desc); }

void printer::print_ast_desc(formatter& f, const M::mtlb_ast_desc& v) const {
  open_box(f, box_kind::v);
  exprs_list(f, v.lists, true);
  Format::pp_close_box(f);
}

void printer::print_exprs_list(formatter& f, const std::vector<M::exprs>& v) const { exprs_list(f, v, true); }
void printer::print_exprs_list_no_last_sep(formatter& f, const std::vector<M::exprs>& v) const {
  exprs_list(f, v, false);
}
void printer::print_opt_list(formatter& f, const M::opt_list& v) const { exprs_list(f, *v.ast_desc, true); }
void printer::print_opt_list_no_last_sep(formatter& f, const M::opt_list& v) const {
  exprs_list(f, *v.ast_desc, false);
}
void printer::print_opt_list_with_delim(formatter& f, const M::opt_list& v) const {
  exprs_list(f, *v.ast_desc, H.do_keyword.empty());
}

void printer::print_condition(formatter& f, const M::opt_list& v) const {
  if (H.then_keyword.empty()) {
    exprs_list(f, *v.ast_desc, true);
  } else {
    exprs_list(f, *v.ast_desc, false);
    text(f, H.then_keyword);
  }
}

// Each separator's count of line ends becomes as many breaks in the enclosing vertical box, so
// the blank lines of the source survive.
void printer::exprs_list(formatter& f, const std::vector<M::exprs>& lists, bool with_seps) const {
  std::optional<std::int64_t> count;
  for (const M::exprs& l : lists) count = exprs_item(f, l, count, with_seps);
}

// One statement list after the breaks its predecessor asks for; gives the breaks it asks for.
std::optional<std::int64_t> printer::exprs_item(formatter& f, const M::exprs& l, std::optional<std::int64_t> count,
                                                bool with_seps) const {
  if (count)
    for (std::int64_t i = 0; i < *count; ++i) Format::pp_print_cut(f);
  const M::exprs_desc& statements = *l.ast_desc;
  open_box(f, box_kind::hov);
  exprsep_list(f, statements, with_seps);
  Format::pp_close_box(f);
  if (statements.empty()) return std::nullopt;
  return newlines_of(*statements.back().ast_desc->separator.ast_desc);
}

// print_matlab_ast of the rewritten program, each top-level statement list rewritten and printed
// as soon as it is read, then dropped: neither the program nor its rewriting is ever whole in
// memory.
void printer::print_program(formatter& f, const reading& read) const {
  // A return outside every function gives no outputs; printing never reads this list's span.
  const M::return_list outside = Mtlb_rewrite_ast::make_empty_return_list(Mtlb_ast_funs::mk_dummy_ast_node(M::Ast{}));
  open_box(f, box_kind::v);
  std::optional<std::int64_t> count;
  read([&](M::exprs l) { count = exprs_item(f, Mtlb_rewrite_ast::rewrite_exprs(outside, l), count, true); });
  Format::pp_close_box(f);
}

void printer::print_exprsep_list(formatter& f, const M::exprs_desc& v) const { exprsep_list(f, v, true); }

void printer::exprsep_list(formatter& f, const M::exprs_desc& list, bool with_seps) const {
  std::optional<M::sep_desc> state;
  for (const M::exprsep& e : list) state = exprsep(f, e, state, with_seps);
}

std::optional<M::sep_desc> printer::exprsep(formatter& f, const M::exprsep& e,
                                            const std::optional<M::sep_desc>& state, bool with_seps) const {
  const M::Exprsep& s = *e.ast_desc;
  if (std::holds_alternative<M::Empty>(*s.statement.ast_desc))
    return state ? state : std::optional<M::sep_desc>(M::Sep_None{-1});
  if (state) Format::pp_print_cut(f);
  expr(f, s.statement, with_seps);
  if (with_seps) print_sep(f, s.separator);
  return *s.separator.ast_desc;
}

void printer::print_sep(formatter& f, const M::sep& v) const {
  std::visit(overloaded{[&](const M::Comma&) { Format::pp_print_string(f, ","); },
                        [&](const M::Semi&) { Format::pp_print_string(f, ";"); },
                        [](const M::Newline&) {}, [](const M::Sep_None&) {}},
             *v.ast_desc);
}

void printer::print_expr(formatter& f, const M::expr& v) const { expr(f, v, true); }
void printer::print_expr_no_comments(formatter& f, const M::expr& v) const { expr(f, v, false); }

void printer::expr(formatter& f, const M::expr& v, bool comments) const {
  std::visit(overloaded{
                 [](const M::Empty&) {},
                 [&](const M::Expression& e) { print_expression(f, e.value); },
                 [&](const M::Command& c) { print_command(f, c.value); },
                 [&](const M::WordListCmd& w) {
                   texts(f, {identifier_text(w.word), "("});
                   print_word_list(f, w.words);
                   text(f, ")");
                 },
                 [&](const M::Comments& c) {
                   if (comments) block_comment(f, c.text);
                 },
                 [&](const M::Pcomments& c) {
                   if (comments) texts(f, {T.comment_percent, c.text});
                 },
                 [&](const M::Dcomments& c) {
                   if (comments) texts(f, {T.comment_hash, c.text});
                 },
             },
             *v.ast_desc);
}

// A host that reads %{ ... %} gets the comment as it stands; any other host gets each of its
// lines behind its own comment marker.
void printer::block_comment(formatter& f, const std::string& text) const {
  const std::string& marker = T.block_comment_marker;
  if (marker == "%") {
    detail::text(f, text);
    return;
  }
  std::string& out = detail::scratch();
  out += marker;
  for (char c : text) {
    out += c;
    if (c == '\n') out += marker;
  }
  detail::text(f, out);
}

// ---- Services ----------------------------------------------------------------------------------

// The program is printed apart and written once whole: a reading error met late in the file
// leaves nothing written.
void printer::translate_file(formatter& f, const Path::file_name& name) const {
  const reading read = [&name](const Mtlb_to_ast::each_list& each) { Mtlb_to_ast::parse_file_lists(name, each); };
  const std::string out = Mtlb_ppf::make_tag_sprinter(H.tag_newlines, p(&printer::print_program), read);
  Format::pp_print_string(f, out);
}

Mtlb_host::quoted_text printer::translate_expression(const Mtlb_host::quoted_text& t) const {
  Say::debug(Format::sprintf("<-- translate_expression @%s@", t.text));
  const reading read = [&t](const Mtlb_to_ast::each_list& each) { Mtlb_to_ast::parse_string_lists(t.text, each); };
  std::string out = Mtlb_ppf::make_sprinter(Mtlb_ppf::make_single_line_ppf, p(&printer::print_program), read);
  Say::debug(Format::sprintf("--> translate_expression @%s@", out));
  return {std::move(out)};
}

Mtlb_host::quoted_text printer::translate_script(const Mtlb_host::quoted_text& t) const {
  Say::debug(Format::sprintf("<-- translate_script @%s@", t.text));
  const reading read = [&t](const Mtlb_to_ast::each_list& each) { Mtlb_to_ast::parse_string_lists(t.text, each); };
  std::string out = Mtlb_ppf::make_tag_sprinter(H.tag_newlines, p(&printer::print_program), read);
  Say::debug(Format::sprintf("--> translate_script @%s@", out));
  return {std::move(out)};
}

Mtlb_host::quoted_text printer::quote_text(const Mtlb_host::quoted_text& t) const {
  Say::debug(Format::sprintf("<-- quote_text @%s@", t.text));
  std::string out = Mtlb_host::quote(H, t);
  Say::debug(Format::sprintf("--> quote_text @%s@", out));
  return {std::move(out)};
}

services Make_print(const Mtlb_host::host_dictionary& h) {
  const printer pr(h);
  return {[pr](formatter& f, const Path::file_name& name) { pr.translate_file(f, name); },
          [pr](const Mtlb_host::quoted_text& t) { return pr.translate_expression(t); },
          [pr](const Mtlb_host::quoted_text& t) { return pr.translate_script(t); },
          [pr](const Mtlb_host::quoted_text& t) { return pr.quote_text(t); }};
}

}  // namespace quillon::Mtlb_make_host_print
