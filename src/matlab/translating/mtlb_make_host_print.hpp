// Mtlb_make_host_print: the MATLAB printer built from one host dictionary, which writes a MATLAB
// syntax tree in that host's syntax, and the four translator services of each such printer.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "basics/format.hpp"
#include "basics/path.hpp"
#include "matlab/parsing/mtlb_ast.hpp"
#include "matlab/parsing/mtlb_to_ast.hpp"
#include "matlab/translating/mtlb_host.hpp"

namespace quillon::Mtlb_make_host_print {

namespace M = Mtlb_ast;
using Format::formatter;

struct services {
  std::function<void(formatter&, const Path::file_name&)> translate_file;
  std::function<Mtlb_host::quoted_text(const Mtlb_host::quoted_text&)> translate_expression;
  std::function<Mtlb_host::quoted_text(const Mtlb_host::quoted_text&)> translate_script;
  std::function<Mtlb_host::quoted_text(const Mtlb_host::quoted_text&)> quote_text;
};

// One printer per host; it holds no state but the dictionary it reads and the texts it made
// from that dictionary once.
class printer {
 public:
  explicit printer(const Mtlb_host::host_dictionary& h) : H(h), T(h) {}

  // Statement lists.
  void print_matlab_ast(formatter& f, const M::mtlb_ast& v) const;
  void print_ast_desc(formatter& f, const M::mtlb_ast_desc& v) const;
  void print_exprs_list(formatter& f, const std::vector<M::exprs>& v) const;
  void print_exprs_list_no_last_sep(formatter& f, const std::vector<M::exprs>& v) const;
  void print_opt_list(formatter& f, const M::opt_list& v) const;
  void print_opt_list_no_last_sep(formatter& f, const M::opt_list& v) const;
  void print_opt_list_with_delim(formatter& f, const M::opt_list& v) const;
  void print_condition(formatter& f, const M::opt_list& v) const;
  void print_exprsep_list(formatter& f, const M::exprs_desc& v) const;
  void print_sep(formatter& f, const M::sep& v) const;
  void print_expr(formatter& f, const M::expr& v) const;
  void print_expr_no_comments(formatter& f, const M::expr& v) const;

  // Control statements, functions and declarations.
  void print_command(formatter& f, const M::command& v) const;
  void print_case_list(formatter& f, const M::case_list& v) const;
  void print_switch_case(formatter& f, const M::switch_case& v) const;
  void print_default_case(formatter& f, const M::default_case& v) const;
  void print_if_command(formatter& f, const M::if_command& v) const;
  void print_if_cmd(formatter& f, const M::if_cmd& v) const;
  void print_else_clause(formatter& f, const M::else_clause& v) const;
  void print_loop_command(formatter& f, const M::loop_command& v) const;
  void print_except_command(formatter& f, const M::except_command& v) const;
  void print_jump_command(formatter& f, const M::jump_command& v) const;
  void print_mfunction(formatter& f, const M::mfunction& v) const;
  void print_return_list(formatter& f, const M::return_list& v) const;
  void print_param_list(formatter& f, const M::param_list& v) const;
  void print_declaration(formatter& f, const M::declaration& v) const;
  void print_decl2(formatter& f, const M::decl2& v) const;

  // The lhs, operator and range parts of a loop header that assigns a range (parts of the header).
  using implicit_vector = std::tuple<const M::assign_lhs&, const std::string&, const std::vector<M::oper_expr>&>;
  static std::optional<implicit_vector> check_implicit_vector(const M::opt_list& header);
  void print_assign_do(formatter& f, const implicit_vector& v) const;

  // Expressions.
  void print_expression(formatter& f, const M::expression& v) const;
  void print_assign_expr(formatter& f, const M::assign_expr& v) const;
  void print_assign_lhs(formatter& f, const M::assign_lhs& v) const;
  void print_simple_expr(formatter& f, const M::simple_expr& v) const;
  void print_compare(formatter& f, const M::compare& v) const;
  void print_colon_list_protect(formatter& f, const std::vector<M::oper_expr>& v) const;
  void print_colon_list_with_parenth(formatter& f, const std::vector<M::oper_expr>& v) const;
  void print_colon_list(formatter& f, const std::vector<M::oper_expr>& v) const;
  void print_oper_expr(formatter& f, const M::oper_expr& v) const;
  void print_arg_list(formatter& f, const M::arg_list& v) const;
  void print_arg(formatter& f, const M::arg& v) const;
  void print_identifier(formatter& f, const M::identifier& v) const;
  void print_primary_expr(formatter& f, const M::primary_expr_desc& v) const;
  void print_constant(formatter& f, const M::constant& v) const;
  void print_sq_string(formatter& f, const std::string& v) const;
  void print_dq_string(formatter& f, const std::string& v) const;
  void print_word_list(formatter& f, const M::word_list& v) const;

  // Matrices and cells.
  static bool check_matrix_isrow(const std::vector<M::exprs>& rows);
  static bool check_exprs_list(const std::vector<M::exprs>& rows);
  void print_rowmat(formatter& f, const std::vector<M::exprs>& rows) const;
  void print_exprs_list_matrix(formatter& f, const std::vector<M::exprs>& rows) const;

  // Services.
  void translate_file(formatter& f, const Path::file_name& name) const;
  // What translate_file prints for the file `name` whose text is `text`, read in one piece.
  std::string translate_whole(const std::string& name, const std::string& text) const;
  // What translate_file prints for the file `name` whose text is `text`, its parts (at least
  // `min_bytes` each) read and printed side by side on up to `threads` threads; nothing when the
  // file must be read whole (one part, a part that fails or ends a function without "end", or a
  // part whose last list is not followed by a line end).
  std::optional<std::string> translate_in_parts(const std::string& name, const std::string& text,
                                                std::size_t min_bytes, unsigned threads) const;
  Mtlb_host::quoted_text translate_expression(const Mtlb_host::quoted_text& t) const;
  Mtlb_host::quoted_text translate_script(const Mtlb_host::quoted_text& t) const;
  Mtlb_host::quoted_text quote_text(const Mtlb_host::quoted_text& t) const;

 private:
  // The dictionary's texts for the fixed arguments the printers pass it, and its single-quoted
  // form of every character: read once, so that printing a node asks the dictionary nothing.
  struct host_texts {
    explicit host_texts(const Mtlb_host::host_dictionary& h);
    std::string comment_percent;
    std::string comment_hash;
    std::string block_comment_marker;  // the comment introducer without its leading blanks
    std::string end_if;
    std::string end_while;
    std::string end_for;
    std::string end_try;
    std::string end_function;
    std::string transpose;      // postfix '
    std::string dot_transpose;  // postfix .'
    std::string paren_open;     // the delimiters of an index in ( ) or { }
    std::string paren_close;
    std::string brace_open;
    std::string brace_close;
    std::array<std::string, 256> sq_char;
    std::array<bool, 256> sq_char_same{};   // the character stands for itself
    std::array<bool, 256> sq_char_fails{};  // the dictionary refuses it
  };

  const Mtlb_host::host_dictionary& H;
  host_texts T;

  // A member printer as a "%a" printer.
  template <class T>
  auto p(void (printer::*m)(formatter&, const T&) const) const {
    return [this, m](formatter& f, const T& v) { (this->*m)(f, v); };
  }
  void exprs_list(formatter& f, const std::vector<M::exprs>& lists, bool with_seps) const;
  std::optional<std::int64_t> exprs_item(formatter& f, const M::exprs& l, std::optional<std::int64_t> count,
                                         bool with_seps) const;
  // Reads the program through `read`, which hands over its top-level statement lists in order.
  using reading = std::function<void(const Mtlb_to_ast::each_list&)>;
  void print_program(formatter& f, const reading& read) const;
  // The same, giving the line ends after the last list, if any.
  std::optional<std::int64_t> print_lists(formatter& f, const reading& read) const;
  void exprsep_list(formatter& f, const M::exprs_desc& list, bool with_seps) const;
  std::optional<M::sep_desc> exprsep(formatter& f, const M::exprsep& e, const std::optional<M::sep_desc>& state,
                                     bool with_seps) const;
  void expr(formatter& f, const M::expr& v, bool comments) const;
  void block_comment(formatter& f, const std::string& text) const;
  void print_word(formatter& f, const M::wcmds_desc& w) const;
  void print_matrix(formatter& f, const std::vector<M::exprs>& rows, const char* open, const char* close,
                    bool may_be_row) const;
  void print_matrix_row(formatter& f, const M::exprs& row, bool last_row) const;
  std::string_view prefix_text(const std::string& op) const;
  std::string_view leading_prefix(const M::oper_expr& e) const;
  void print_assignment_operator(formatter& f, const std::string& op) const;
  void append_sq_char(std::string& out, char c) const;
  void print_break_keyword(formatter& f) const;
  std::string_view identifier_text(const M::identifier& v) const { return H.dict_fun(*v.ast_desc); }
  // The head and body of a loop or condition whose head must give its trailing statements to the
  // body; nothing when they stand as they are.
  static std::optional<std::pair<M::opt_list, M::opt_list>> head_and_body(const M::opt_list& head,
                                                                          const M::opt_list& body,
                                                                          bool without_separators);
};

// The services of the printer of a dictionary (which must outlive them).
services Make_print(const Mtlb_host::host_dictionary& h);

}  // namespace quillon::Mtlb_make_host_print
