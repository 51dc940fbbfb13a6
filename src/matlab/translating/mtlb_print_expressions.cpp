// Mtlb_make_host_print: expressions, literals, command syntax, matrices and cells.
#include "matlab/translating/mtlb_make_host_print.hpp"
#include "matlab/translating/mtlb_print_visit.hpp"

namespace quillon::Mtlb_make_host_print {

using detail::open_box;
using detail::overloaded;
using detail::text;
using detail::texts;
using Format::box_kind;

namespace {

// Ne is the only case that depends on the host, so its text is passed in. The returned view refers
// to `not_equal` itself, so that string must outlive the view. The empty result after the switch
// is reached only if the enum holds a value outside the six cases.
std::string_view compare_text(M::op_compare_desc op, const std::string& not_equal) {
  switch (op) {
    case M::op_compare_desc::Lt: return "<";
    case M::op_compare_desc::Le: return "<=";
    case M::op_compare_desc::Eq: return "==";
    case M::op_compare_desc::Ne: return not_equal;
    case M::op_compare_desc::Ge: return ">=";
    case M::op_compare_desc::Gt: return ">";
  }
  return "";
}

// The host's text of s: one of the two usual arguments' texts read once, or the dictionary's.
void print_host_text(formatter& f, const std::string& s, std::string_view first, const std::string& first_text,
                     std::string_view second, const std::string& second_text, Mtlb_host::text_map map) {
  // Both usual arguments are tested before the dictionary is consulted, so they never reach `map`.
  // For example, a postfix "'" writes `T.transpose` directly, and only another operator calls
  // `map`.
  if (s == first)
    text(f, first_text);
  else if (s == second)
    text(f, second_text);
  else
    text(f, map(s));
}

}  // namespace

// ---- Expressions and assignments ---------------------------------------------------------------

void printer::print_expression(formatter& f, const M::expression& v) const {
  // A simple expression is wrapped in its own h box, which keeps its parts together as one
  // horizontal group. Assignments and anonymous functions open their own boxes or none.
  std::visit(overloaded{
                 [&](const M::SimpleExpr& s) {
                   open_box(f, box_kind::h);
                   print_simple_expr(f, s.value);
                   Format::pp_close_box(f);
                 },
                 [&](const M::AssignExpr& a) { print_assign_expr(f, a.value); },
                 [&](const M::AnonFcnHandle& a) {
                   // An anonymous function is written as "@", its parameter list, one blank and
                   // the body, as in "@(x) x + 1".
                   text(f, "@");
                   print_param_list(f, a.params);
                   text(f, " ");
                   print_expression(f, a.body);
                 },
             },
             *v.ast_desc);
}

// " = " between blanks. The tree holds "=" or the operator of a compound assignment ("+" of
// "+="), which must keep its "=": "x + 1" would be another statement.
void printer::print_assignment_operator(formatter& f, const std::string& op) const {
  // Examples: op "=" gives " = ", op "+" gives " += ", op "+=" stays " += ". An empty op gets a
  // bare "=" and prints " = ".
  const bool assigns = !op.empty() && op.back() == '=';
  texts(f, {" ", op, assigns ? "" : "=", " "});
}

void printer::print_assign_expr(formatter& f, const M::assign_expr& v) const {
  const M::Assign& a = *v.ast_desc;
  // The h box groups the target, the operator and the value, so the layout treats the assignment
  // as one unit.
  open_box(f, box_kind::h);
  print_assign_lhs(f, a.lhs);
  print_assignment_operator(f, a.op);
  print_expression(f, a.value);
  Format::pp_close_box(f);
}

void printer::print_assign_lhs(formatter& f, const M::assign_lhs& v) const {
  std::visit(overloaded{
                 [&](const M::LhsSimple& s) { print_simple_expr(f, s.target); },
                 [&](const M::LhsArgs& a) {
                   // Targets of a multiple assignment are bracketed only when the host asks for
                   // it. Otherwise the comma-separated list is written bare.
                   if (H.bracketed_multiple_assignment) text(f, "[");
                   print_exprsep_list(f, *a.targets.ast_desc);
                   if (H.bracketed_multiple_assignment) text(f, "]");
                 },
             },
             *v.ast_desc);
}

void printer::print_simple_expr(formatter& f, const M::simple_expr& v) const {
  // `operand` recurses on the same method. `detail::infix` writes the left side, then the
  // operator, then a cut, so a break falls after the operator, never before it.
  const auto operand = [this](formatter& g, const M::simple_expr& e) { print_simple_expr(g, e); };
  auto binary = [&](std::string_view op, const M::simple_expr& a, const M::simple_expr& b) {
    detail::infix(f, operand, a, op, b);
  };
  std::visit(overloaded{
                 [&](const M::ColonExpr& c) { print_colon_list_protect(f, c.operands); },
                 [&](const M::Op_compare& c) {
                   // Comparisons go through `compare_text`, so "not equal" takes the host's
                   // spelling while the other five keep their usual symbols.
                   binary(compare_text(c.op.ast_desc->first, H.not_equal_operator), c.left, c.right);
                 },
                 [&](const M::SexpBinaryOp& b) { binary(b.op, b.left, b.right); },
                 [&](const M::BooleanOp& b) { binary(b.op, b.left, b.right); },
             },
             *v.ast_desc);
}

void printer::print_compare(formatter& f, const M::compare& v) const {
  text(f, compare_text(v.ast_desc->first, H.not_equal_operator));
}

void printer::print_colon_list_protect(formatter& f, const std::vector<M::oper_expr>& v) const {
  // A range of two or more operands is bracketed when the host sets `bracketed_ranges`, as in "[1:
  // 10]". Otherwise `print_colon_list_with_parenth` handles it, giving "(1 : 10)".
  if (v.size() >= 2 && H.bracketed_ranges) {
    text(f, "[");
    print_colon_list(f, v);
    text(f, "]");
  } else {
    print_colon_list_with_parenth(f, v);
  }
}

void printer::print_colon_list_with_parenth(formatter& f, const std::vector<M::oper_expr>& v) const {
  // Zero operands print nothing and one operand prints bare. Two or three operands are
  // parenthesized and joined by " : ". Four or more fall to the bare list joined by ": ".
  switch (v.size()) {
    case 0: break;
    case 1: print_oper_expr(f, v[0]); break;
    case 2:
    case 3:
      text(f, "(");
      for (std::size_t i = 0; i < v.size(); ++i) {
        if (i > 0) text(f, " : ");
        print_oper_expr(f, v[i]);
      }
      text(f, ")");
      break;
    default: print_colon_list(f, v);
  }
}

void printer::print_colon_list(formatter& f, const std::vector<M::oper_expr>& v) const {
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Each operand after the first is preceded by ": ". The first has nothing before it.
    if (i > 0) Format::pp_print_string(f, ": ");
    print_oper_expr(f, v[i]);
  }
}

// ---- Operator expressions ----------------------------------------------------------------------

std::string_view printer::prefix_text(const std::string& op) const {
  // Only "!" is replaced, by the host's not operator. Every other prefix operator is written as
  // the tree holds it.
  return op == "!" ? std::string_view(H.not_operator) : std::string_view(op);
}

// The prefix operator written first in an operand, if any.
std::string_view printer::leading_prefix(const M::oper_expr& e) const {
  // The walk follows whichever operand is written first. Postfix, index and field forms start with
  // their inner value, and binary forms start with their left side. For example, for "-b * c" the
  // left side of `Op_stars` is a prefix "-", so "-" is returned. A primary expression, including a
  // parenthesized one, starts with no prefix.
  return std::visit(overloaded{
                        [](const M::PrimaryExpr&) { return std::string_view(); },
                        [&](const M::PostfixOp& x) { return leading_prefix(x.operand); },
                        [&](const M::IndexExpr& x) { return leading_prefix(x.indexed); },
                        [&](const M::IndirectRef& x) { return leading_prefix(x.value); },
                        [&](const M::IndirectRefU& x) { return leading_prefix(x.value); },
                        [&](const M::PrefixOpUnary& x) { return prefix_text(x.op); },
                        [&](const M::BinaryOp& x) { return leading_prefix(x.left); },
                        [&](const M::Op_stars& x) { return leading_prefix(x.left); },
                        [&](const M::Op_divs& x) { return leading_prefix(x.left); },
                    },
                    *e.ast_desc);
}

void printer::print_oper_expr(formatter& f, const M::oper_expr& v) const {
  const auto operand = [this](formatter& g, const M::oper_expr& e) { print_oper_expr(g, e); };
  auto binary = [&](std::string_view op, const M::oper_expr& a, const M::oper_expr& b) {
    detail::infix(f, operand, a, op, b);
  };
  std::visit(
      overloaded{
          [&](const M::PrimaryExpr& x) { print_primary_expr(f, *x.value.ast_desc); },
          [&](const M::PostfixOp& x) {
            print_oper_expr(f, x.operand);
            // Transposes use the texts in `T`. Any other postfix operator goes through the host's
            // dictionary function.
            print_host_text(f, x.op, "'", T.transpose, ".'", T.dot_transpose, H.postfix_op_dict_fun);
          },
          [&](const M::IndexExpr& x) {
            print_oper_expr(f, x.indexed);
            // The b box and the "m" tag cover only the brackets and arguments, not the indexed
            // value before them. Both delimiters are mapped separately, "(" or "{" and ")" or "}".
            open_box(f, box_kind::b);
            Format::pp_open_tag(f, "m");
            print_host_text(f, x.opening, "(", T.paren_open, "{", T.brace_open, H.extract_delim_start);
            print_arg_list(f, x.args);
            print_host_text(f, x.closing, ")", T.paren_close, "}", T.brace_close, H.extract_delim_end);
            Format::pp_close_tag(f);
            Format::pp_close_box(f);
          },
          [&](const M::IndirectRef& x) {
            print_oper_expr(f, x.value);
            // A dynamic field name is printed as ".(" followed by the expression and ")".
            text(f, ".(");
            print_expression(f, x.field);
            text(f, ")");
          },
          [&](const M::IndirectRefU& x) {
            print_oper_expr(f, x.value);
            texts(f, {".", identifier_text(x.field)});
          },
          [&](const M::PrefixOpUnary& x) {
            // "- -a" must not become the decrement "--a".
            const std::string_view op = prefix_text(x.op);
            // `next` is the prefix that will start the operand's own text. Trace: op "-" with
            // operand "-a" glues and prints "- -a". Op "-" with "+a" prints "-+a". Only a repeated
            // "+" or "-" gets the blank, so "!!a" stays as it is.
            const std::string_view next = leading_prefix(x.operand);
            const bool glue = !op.empty() && !next.empty() && op.back() == next.front() &&
                              (op.back() == '+' || op.back() == '-');
            texts(f, {op, glue ? " " : ""});
            print_oper_expr(f, x.operand);
          },
          [&](const M::BinaryOp& x) { binary(x.op, x.left, x.right); },
          [&](const M::Op_stars& x) {
            binary(x.op.ast_desc->first == M::op_stars_desc::Star ? "*" : " .*", x.left, x.right);
          },
          [&](const M::Op_divs& x) {
            // The initial "/" covers a value outside the four listed cases.
            const char* op = "/";
            switch (x.op.ast_desc->first) {
              case M::op_divs_desc::Slash: op = "/"; break;
              case M::op_divs_desc::Bslash: op = "\\"; break;
              case M::op_divs_desc::Dot_slash: op = " ./"; break;
              case M::op_divs_desc::Dot_bslash: op = " .\\"; break;
            }
            binary(op, x.left, x.right);
          },
      },
      *v.ast_desc);
}

void printer::print_arg_list(formatter& f, const M::arg_list& v) const {
  const M::arg_list_desc& args = *v.ast_desc;
  // Arguments are joined by ", ". An empty list prints nothing, so a call keeps its empty
  // parentheses.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i > 0) Format::pp_print_string(f, ", ");
    print_arg(f, args[i]);
  }
}

void printer::print_arg(formatter& f, const M::arg& v) const {
  std::visit(overloaded{
                 [&](const M::ArgColon&) { Format::pp_print_string(f, ":"); },
                 [&](const M::ArgTilde&) { Format::pp_print_string(f, "~"); },
                 [&](const M::ArgExpression& e) { print_expression(f, e.value); },
             },
             *v.ast_desc);
}

void printer::print_identifier(formatter& f, const M::identifier& v) const { text(f, identifier_text(v)); }

void printer::print_primary_expr(formatter& f, const M::primary_expr_desc& v) const {
  // Matrices may take the one-row layout, but cells pass `false`, so even a one-row cell goes
  // through the general layout. Meta and super identifiers print their raw text. A parenthesized
  // expression keeps its parentheses.
  std::visit(overloaded{
                 [&](const M::PexpIdentifier& x) { print_identifier(f, x.name); },
                 [&](const M::PexpConstant& x) { print_constant(f, x.value); },
                 [&](const M::PexpFcnHandle& x) { texts(f, {"@", identifier_text(x.name)}); },
                 [&](const M::PexpMatrix& x) { print_matrix(f, x.rows, "[", "]", true); },
                 [&](const M::PexpCell& x) { print_matrix(f, x.rows, "{", "}", false); },
                 [&](const M::PexpMetaIdentifier& x) { text(f, *x.name.ast_desc); },
                 [&](const M::PexpSuperIdentifier& x) { text(f, *x.name.ast_desc); },
                 [&](const M::PexpExpression& x) {
                   text(f, "(");
                   print_expression(f, x.value);
                   text(f, ")");
                 },
             },
             v);
}

// ---- Literals and command syntax ---------------------------------------------------------------

void printer::print_constant(formatter& f, const M::constant& v) const {
  std::visit(overloaded{
                 [&](const M::Num& n) { text(f, n.text); },
                 [&](const M::Imag_num& n) { text(f, H.imag(n.text)); },
                 [&](const M::Dq_string& s) { print_dq_string(f, s.text); },
                 [&](const M::Sq_string& s) { print_sq_string(f, s.text); },
             },
             v.ast_desc->value);
}

void printer::append_sq_char(std::string& out, char c) const {
  // The tables are indexed by the byte as unsigned, so bytes of 128 and above get valid indices.
  // They are checked in order: a byte written unchanged, then one that fails, then any other byte,
  // which takes its replacement text from `T.sq_char`.
  const auto u = static_cast<unsigned char>(c);
  if (T.sq_char_same[u])
    out += c;
  else if (T.sq_char_fails[u])
    out += H.sq_char_dict_fun(c);  // raises the host's own error
  else
    out += T.sq_char[u];
}

void printer::print_sq_string(formatter& f, const std::string& v) const {
  // `scratch()` clears the shared buffer on each call. Nothing between here and `text` may call
  // `scratch()` or `texts()`, or the literal built so far would be lost.
  std::string& out = detail::scratch();
  out += H.quote_char;
  for (char c : v)
    if (c != '\r') append_sq_char(out, c);
  out += H.quote_char;
  text(f, out);
}

// Between double quotes in every host. A double quote in the text is written as the host
// writes it inside a double-quoted literal, so that it cannot end the literal: through the
// host's own escapes when its strings are double-quoted, doubled otherwise. The escape
// sequences the reader keeps, a backslash and the character after it, stand as they are, but
// for an escaped quote in the hosts that double it: Octave would read `\""` as a quote that
// ends the literal, while `""` means a quote to Octave and MATLAB alike.
void printer::print_dq_string(formatter& f, const std::string& v) const {
  // Trace of the text a\"b: a host quoting with '"' keeps the escape and prints "a\"b", while any
  // other host doubles the quote and prints "a""b". A newline becomes the two characters \n. A
  // backslash that is last, or followed by a line end, is not an escape and falls to the later
  // branches.
  const bool host_quotes_double = H.quote_char == '"';
  std::string& out = detail::scratch();
  out += '"';
  for (std::size_t i = 0; i < v.size(); ++i) {
    const char c = v[i];
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      continue;
    } else if (c == '\\' && i + 1 < v.size() && v[i + 1] != '\n' && v[i + 1] != '\r') {
      const char d = v[++i];
      if (d == '"' && !host_quotes_double) {
        out += "\"\"";
      } else {
        out += c;
        out += d;
      }
    } else if (host_quotes_double) {
      append_sq_char(out, c);
    } else if (c == '"') {
      out += "\"\"";
    } else {
      out += c;
    }
  }
  out += '"';
  text(f, out);
}

// Command syntax becomes a call whose words are string literals of the host.
void printer::print_word(formatter& f, const M::wcmds_desc& w) const {
  // Each word reuses the literal printer of its own quoting.
  std::visit(overloaded{
                 [&](const M::SQ& s) { print_sq_string(f, s.text); },
                 [&](const M::DQ& s) { print_dq_string(f, s.text); },
             },
             w);
}

void printer::print_word_list(formatter& f, const M::word_list& v) const {
  const M::word_list_desc& words = *v.ast_desc;
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Words are joined by ", ", as the arguments of the call.
    if (i > 0) Format::pp_print_string(f, ", ");
    print_word(f, words[i]);
  }
}

// ---- Matrices and cells ------------------------------------------------------------------------

namespace {

bool is_comment(const M::exprsep& e) {
  // Empty statements count as comments here, together with all three comment kinds.
  // `print_matrix_row` gives neither any separator.
  const M::expr_desc& d = *e.ast_desc->statement.ast_desc;
  return std::holds_alternative<M::Empty>(d) || std::holds_alternative<M::Comments>(d) ||
         std::holds_alternative<M::Pcomments>(d) || std::holds_alternative<M::Dcomments>(d);
}

}  // namespace

bool printer::check_matrix_isrow(const std::vector<M::exprs>& rows) {
  // Exactly one row is required, and every separator but the last must be a comma; the last one is
  // never checked. An empty row passes, since the loop does not run.
  if (rows.size() != 1) return false;
  const M::exprs_desc& row = *rows[0].ast_desc;
  for (std::size_t i = 0; i + 1 < row.size(); ++i)
    if (!std::holds_alternative<M::Comma>(*row[i].ast_desc->separator.ast_desc)) return false;
  return true;
}

bool printer::check_exprs_list(const std::vector<M::exprs>& rows) {
  // No rows, or an empty last row, means no closing comment. Only the `Pcomments` and `Dcomments`
  // kinds count; `Comments` does not.
  if (rows.empty() || rows.back().ast_desc->empty()) return false;
  const M::expr_desc& d = *rows.back().ast_desc->back().ast_desc->statement.ast_desc;
  return std::holds_alternative<M::Pcomments>(d) || std::holds_alternative<M::Dcomments>(d);
}

void printer::print_rowmat(formatter& f, const std::vector<M::exprs>& rows) const {
  // This relies on `rows` holding one row, which `check_matrix_isrow` ensures before it is called.
  // A cut follows every element, the last included, before "]".
  open_box(f, box_kind::b);
  Format::pp_open_tag(f, "m");
  text(f, "[");
  for (const M::exprsep& e : *rows[0].ast_desc) {
    print_expr(f, e.ast_desc->statement);
    print_sep(f, e.ast_desc->separator);
    Format::pp_print_cut(f);
  }
  text(f, "]");
  Format::pp_close_tag(f);
  Format::pp_close_box(f);
}

void printer::print_matrix(formatter& f, const std::vector<M::exprs>& rows, const char* open, const char* close,
                           bool may_be_row) const {
  // The row check is skipped unless `may_be_row` is set, so cells never take the one-row path.
  if (may_be_row && check_matrix_isrow(rows)) {
    print_rowmat(f, rows);
    return;
  }
  // A closing comment puts the closing bracket on a line of its own.
  const bool comment_last = check_exprs_list(rows);
  open_box(f, box_kind::h);
  text(f, open);
  open_box(f, box_kind::v);
  Format::pp_open_tag(f, "m");
  print_exprs_list_matrix(f, rows);
  Format::pp_close_tag(f);
  // With a closing comment, the cut and the bracket stay inside the v box, so the cut ends the
  // comment's line and "]" starts a new one. Otherwise the v box closes first and the bracket
  // follows the last row.
  if (comment_last) {
    Format::pp_print_cut(f);
    text(f, close);
    Format::pp_close_box(f);
  } else {
    Format::pp_close_box(f);
    text(f, close);
  }
  Format::pp_close_box(f);
}

// Rows after the first start on a plain new line, inside the continuation region.
void printer::print_exprs_list_matrix(formatter& f, const std::vector<M::exprs>& rows) const {
  // The "n" tag marks each cut between rows. Each row gets its own hov box, and only the final row
  // is flagged as last.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      Format::pp_open_tag(f, "n");
      Format::pp_print_cut(f);
      Format::pp_close_tag(f);
    }
    open_box(f, box_kind::hov);
    print_matrix_row(f, rows[i], i + 1 == rows.size());
    Format::pp_close_box(f);
  }
}

// Separators become "," and ";"; the element before a closing comment ends with ";".
void printer::print_matrix_row(formatter& f, const M::exprs& row, bool last_row) const {
  const M::exprs_desc& elements = *row.ast_desc;
  for (std::size_t j = 0; j < elements.size(); ++j) {
    const M::Exprsep& e = *elements[j].ast_desc;
    // `last` refers to this row only. `last_row` refers to the whole matrix.
    const bool last = j + 1 == elements.size();
    const bool comment = is_comment(elements[j]);
    // A comma just before a closing comment becomes ";". Example in a row that is not the last,
    // "a, b, %c": prints "a," then "b;" then "%c".
    const bool comma = std::holds_alternative<M::Comma>(*e.separator.ast_desc) &&
                       !(j + 2 == elements.size() && is_comment(elements[j + 1]));
    const char* sep = "";
    // Comments take no separator, and neither does the final element of the final row. The last
    // element of an earlier row ends with ";". A separator other than a comma also gives ";".
    if (comment || (last && last_row))
      sep = "";
    else if (last)
      sep = ";";
    else
      sep = comma ? "," : ";";
    // Cuts go between elements only, never before the first.
    if (j > 0) Format::pp_print_cut(f);
    print_expr(f, e.statement);
    text(f, sep);
  }
}

}  // namespace quillon::Mtlb_make_host_print
