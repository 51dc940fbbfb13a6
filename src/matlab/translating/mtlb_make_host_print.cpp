// Mtlb_make_host_print: statement lists, separators and comments, and the translator services.
#include "matlab/translating/mtlb_make_host_print.hpp"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

#include "basics/errors.hpp"
#include "configuration/configuration.hpp"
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

// Below this a file is read in one piece; a part gives a thread enough to do.
constexpr std::size_t min_part_bytes = 64 * 1024;
// Past this, more threads mostly add memory.
constexpr unsigned max_threads = 16;

// The reading of a text given to a service.
std::function<void(const Mtlb_to_ast::each_list&)> reading_of(const std::string& text) {
  return [&text](const Mtlb_to_ast::each_list& each) { Mtlb_to_ast::parse_string_lists(text, each); };
}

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
void printer::print_program(formatter& f, const reading& read) const { print_lists(f, read); }

std::optional<std::int64_t> printer::print_lists(formatter& f, const reading& read) const {
  // A return outside every function gives no outputs; printing never reads this list's span.
  const M::return_list outside = Mtlb_rewrite_ast::make_empty_return_list(Mtlb_ast_funs::mk_dummy_ast_node(M::Ast{}));
  open_box(f, box_kind::v);
  std::optional<std::int64_t> count;
  read([&](M::exprs l) {
    count = exprs_item(f, Mtlb_rewrite_ast::rewrite_owned_exprs(outside, std::move(l)), count, true);
  });
  Format::pp_close_box(f);
  return count;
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
// leaves nothing written. A large file is read and printed in parts side by side.
void printer::translate_file(formatter& f, const Path::file_name& name) const {
  const std::string text = Mtlb_to_ast::read_source(name);
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, max_threads);
  std::optional<std::string> out = translate_in_parts(name, text, min_part_bytes, threads);
  if (!out) out = translate_whole(name, text);
  Format::pp_print_string(f, *out);
}

std::string printer::translate_whole(const std::string& name, const std::string& text) const {
  const reading read = [&](const Mtlb_to_ast::each_list& each) { Mtlb_to_ast::parse_text_lists(name, text, each); };
  return Mtlb_ppf::make_tag_sprinter(H.tag_newlines, p(&printer::print_program), read);
}

// Each part is printed as the whole would print its lists, but from a fresh formatter: in the
// program's vertical box, the lists before a part end with the line ends put back between the
// texts, so the part starts at the first column as it does alone. Any failure, in reading or in
// printing, is left to the reading of the whole, which meets it again in its place.
std::optional<std::string> printer::translate_in_parts(const std::string& name, const std::string& text,
                                                       std::size_t min_bytes, unsigned threads) const {
  if (threads < 2 || Configuration::get_debug_parsing()) return std::nullopt;
  const std::vector<Mtlb_to_ast::part> parts = Mtlb_to_ast::parts(text, min_bytes);
  if (parts.size() < 2) return std::nullopt;
  struct printed {
    std::string out;
    std::optional<std::int64_t> line_ends;
  };
  std::vector<printed> done(parts.size());
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const auto work = [&] {
    for (std::size_t i = next++; i < parts.size() && !failed; i = next++) {
      printed& d = done[i];
      bool sound = false;
      try {
        Mtlb_ast_funs::count functions{0, 0};
        const reading read = [&](const Mtlb_to_ast::each_list& each) {
          functions = Mtlb_to_ast::parse_part_lists(name, text, parts[i], each);
        };
        const auto print = [&](formatter& pf, const reading& r) { d.line_ends = print_lists(pf, r); };
        d.out = Mtlb_ppf::make_tag_sprinter(H.tag_newlines, print, read);
        sound = functions.first == 0 && (i + 1 == parts.size() || d.line_ends.value_or(0) >= 1);
      } catch (...) {
        // met again, in its place, by the reading of the whole
      }
      if (!sound) failed = true;
    }
  };
  std::vector<std::thread> helpers;
  const std::size_t n = std::min<std::size_t>(threads, parts.size());
  for (std::size_t k = 1; k < n; ++k) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // no more threads: those running share the parts
    }
  }
  work();
  for (std::thread& t : helpers) t.join();
  if (failed) return std::nullopt;
  std::size_t size = 0;
  for (const printed& d : done) size += d.out.size() + static_cast<std::size_t>(d.line_ends.value_or(0));
  std::string out;
  out.reserve(size);
  for (std::size_t i = 0; i < done.size(); ++i) {
    out += done[i].out;
    if (i + 1 < done.size()) out.append(static_cast<std::size_t>(*done[i].line_ends), '\n');
  }
  return out;
}

Mtlb_host::quoted_text printer::translate_expression(const Mtlb_host::quoted_text& t) const {
  Say::debug(Format::sprintf("<-- translate_expression @%s@", t.text));
  std::string out =
      Mtlb_ppf::make_sprinter(Mtlb_ppf::make_single_line_ppf, p(&printer::print_program), reading_of(t.text));
  Say::debug(Format::sprintf("--> translate_expression @%s@", out));
  return {std::move(out)};
}

Mtlb_host::quoted_text printer::translate_script(const Mtlb_host::quoted_text& t) const {
  Say::debug(Format::sprintf("<-- translate_script @%s@", t.text));
  std::string out = Mtlb_ppf::make_tag_sprinter(H.tag_newlines, p(&printer::print_program), reading_of(t.text));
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
