// Code_make_host_print: the target script printer built on a host description.
#include "mdl/translation/code_make_host_print.hpp"

#include <type_traits>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/overloaded.hpp"
#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "configuration/configuration_names.hpp"
#include "configuration/say.hpp"
#include "matlab/translating/m_to_host.hpp"
#include "matlab/translating/mtlb_ppf.hpp"
#include "mdl/dast/mdl_deep_ast_print.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl/translation/mdl_translation.hpp"

namespace quillon::Code_make_host_print {

namespace I = Instructions;
namespace DB = Mdl_basics_deep_ast;
using Format::formatter;

namespace {

// Every identifier kind prints its text unchanged.
template <class Id>
void print_ident(formatter& f, const Id& i) {
  Format::fprintf(f, "%s", i.id);
}
const auto print_host_diagram_ident = print_ident<I::Hdi>;
const auto print_host_block_ident = print_ident<I::Hbi>;
const auto print_host_block_tag_ident = print_ident<I::Hbti>;
const auto print_host_model_ident = print_ident<I::Hmi>;
const auto print_host_function_ident = print_ident<I::Hfi>;
const auto print_host_ident = print_ident<I::Hi>;

// Joins identifiers with "," and a break hint inside one box, so a long parameter or argument list
// can wrap. An empty vector prints only the empty box. Example: {a, b} prints "a,@ b", which reads
// "a, b" when it fits on one line.
void print_host_idents(formatter& f, const std::vector<I::Hi>& l) {
  Format::fprintf(f, "@[");
  bool first = true;
  for (const I::Hi& i : l) {
    if (!first) Format::fprintf(f, ",@ ");
    first = false;
    print_host_ident(f, i);
  }
  Format::fprintf(f, "@]");
}

// Counts such as input, output and event port numbers pass through here. They print as plain
// decimals, not as quoted code values.
void print_int(formatter& f, const std::int64_t& n) { Format::fprintf(f, "%d", n); }

// Names, mask descriptions, block types and icon text all go through the same encoded-string token
// printer, so each is emitted as a string literal of the target language rather than as raw text.
void print_name(formatter& f, const I::diagram_name& n) {
  Mdl_translation::print_text_as_encoded_string_token(f, Ast_types::Mdl_text{n.name});
}
void print_mask_description(formatter& f, const std::optional<Ast_types::mdl_text>& d) {
  // A missing mask description prints as the encoding of empty text, so mask_block and
  // set_block_mask always receive a description argument.
  Mdl_translation::print_text_as_encoded_string_token(f, d ? *d : Ast_types::Mdl_text{""});
}
void print_block_type(formatter& f, const I::Sbt& t) {
  Mdl_translation::print_text_as_encoded_string_token(f, Ast_types::Mdl_text{t.block_type});
}
void print_encoded(formatter& f, const Ast_types::mdl_text& t) {
  Mdl_translation::print_text_as_encoded_string_token(f, t);
}

// An expression is translated from the model language to the host language and written unquoted. A
// script is translated and then quoted as one string literal.
void print_translated_expression(formatter& f, const std::string& text) {
  Format::fprintf(f, "%s", M_to_host::translate_expression(M_to_host::quoted_text{text}).text);
}
void print_quoted_translated_script(formatter& f, const std::string& text) {
  const M_to_host::quoted_text script = M_to_host::translate_script(M_to_host::quoted_text{text});
  M_to_host::print_quoted_text(f, M_to_host::quote_text(script));
}
void print_matlab_script(formatter& f, const I::matlab_script& s) { print_quoted_translated_script(f, s.script.text); }
// Wraps the quoted script in a vertical box so a multi-line literal keeps its line structure when
// it is the right side of an assignment.
void print_matlab_script_as_value(formatter& f, const I::matlab_script& s) {
  Format::fprintf(f, "@[<v>%a@]", print_matlab_script, s);
}

// Every field prints with %g. Points and sizes become two-element vectors, positions become [xmin,
// ymin, xmax, ymax] and colors become [red, green, blue]. Example: a point (10, 20.5) prints "[10,
// 20.5]".
void print_host_point(formatter& f, const I::scicos_point& p) { Format::fprintf(f, "[%g, %g]", p.sp_x, p.sp_y); }
void print_host_size(formatter& f, const I::scicos_size& s) { Format::fprintf(f, "[%g, %g]", s.ss_w, s.ss_h); }
void print_host_position(formatter& f, const I::scicos_position& p) {
  Format::fprintf(f, "[%g, %g, %g, %g]", p.sp_xmin, p.sp_ymin, p.sp_xmax, p.sp_ymax);
}
void print_host_color(formatter& f, const I::Sc& c) {
  Format::fprintf(f, "[%g, %g, %g]", c.color.red, c.color.green, c.color.blue);
}
// Each point is one row, with "; " between rows, giving an n-by-2 matrix. Example: {(0,0),(5,1)}
// prints "[0, 0; 5, 1]" and an empty vector prints "[]". There are no break hints, so a whole link
// path stays on one line.
void print_host_points(formatter& f, const std::vector<I::scicos_point>& l) {
  Format::fprintf(f, "[");
  bool first = true;
  for (const I::scicos_point& p : l) {
    if (!first) Format::fprintf(f, "; ");
    first = false;
    Format::fprintf(f, "%g, %g", p.sp_x, p.sp_y);
  }
  Format::fprintf(f, "]");
}

// The port number is turned into decimal text and emitted as a quoted literal, not a bare number.
// Example: 3 becomes the quoted form of "3".
void print_host_port_value(formatter& f, const std::int64_t& n) {
  M_to_host::print_quoted_text(f, M_to_host::quote_text(M_to_host::quoted_text{std::to_string(n)}));
}

// A comment line ends at the line's end: a control byte in its text would end it early and turn
// the rest of the text into script code.
std::string comment_text(const std::string& s) {
  // Works on a copy. Bytes 0 to 31 and 127 become spaces, while bytes 128 and above are kept, so
  // multi-byte UTF-8 text survives. Example: "a\nb" becomes "a b".
  std::string r = s;
  for (char& c : r) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127) c = ' ';
  }
  return r;
}

// The configured target language, ScicosLab's name when it is no model-script language.
std::string target_language_name() {
  const auto language = Configuration::get_target_language();
  const auto* simulink = std::get_if<Quillon_configuration::Target_simulink>(&language);
  return Configuration::string_of_simulink_target_language(
      simulink != nullptr ? simulink->language : Quillon_configuration::simulink_target_language::ScicosLab);
}

// Computes at compile time the index of alternative T within the instruction variant. A fold over
// all alternative indices stops at the first match. If T is not an alternative, the value stays 0,
// so this must only be used with real alternatives. Example: if Comment were the fifth
// alternative, tag_of<I::Comment> is 4, which equals instruction.index() for a comment.
template <class T>
inline constexpr std::size_t tag_of = [] {
  std::size_t i = 0;
  [&]<std::size_t... K>(std::index_sequence<K...>) {
    (void)((std::is_same_v<std::variant_alternative_t<K, I::instruction>, T> ? (i = K, true) : false) || ...);
  }
  (std::make_index_sequence<std::variant_size_v<I::instruction>>{});
  return i;
}();

}  // namespace

// ---- Script layout -------------------------------------------------------------------------

void Make_print::print_translated_file(formatter& f, const I::code& c) const {
  // The tag printer receives the host's continuation_newlines setting and wraps everything the
  // lambda prints. It handles the tags opened with "@{<...>" in this file.
  Mtlb_ppf::make_tag_printer(
      host_.continuation_newlines,
      [this](formatter& ff, const I::code& cc) {
        // Two header comments are added with cons: the source comment first, then the generated
        // one in front of it. The output therefore starts with the "generated by" line, followed
        // by the "from model source file" line, then the code.
        const std::string generated =
            Format::sprintf(" Automatically generated by %s version %s", Configuration::get_software_name(),
                            Configuration::get_software_version());
        const std::string source = Format::sprintf(" from model source file %s", Configuration::get_source_file());
        const I::code with_source = Concat_list::cons<I::instruction>(I::Comment{source}, cc);
        const I::code whole = Concat_list::cons<I::instruction>(I::Comment{generated}, with_source);
        // The whole program sits in one <n> tag and one vertical box, so each top-level break hint
        // becomes a line break.
        Format::fprintf(
            ff, "@{<n>@[<v>%a@]@}", [this](formatter& f2, const I::code& w) { print_code(f2, w); }, whole);
      },
      f, c);
}

void Make_print::print_code(formatter& f, const I::code& c) const {
  // pr_code emits separators only between statements. The ";" after it ends the last statement.
  Format::fprintf(
      f, "@[<v>%a;@]", [this](formatter& f2, const I::code& cc) { pr_code(f2, cc); }, c);
}

// The recursive layout, walked with an explicit stack: ";" and a break between the halves of every
// Concat; inside a list ";" and a break, or a bare break after a comment.
void Make_print::pr_code(formatter& f, const I::code& c) const {
  // An explicit stack replaces recursion over deep Concat trees. The right half is pushed before
  // the left, so the left pops and prints first. The nullptr between them is a marker that prints
  // ";" and a break once the left half is done. Example: Concat(A, B) pushes B, null, A and prints
  // A, ";@ ", B.
  std::vector<const I::code*> stack{&c};
  while (!stack.empty()) {
    const I::code* n = stack.back();
    stack.pop_back();
    if (n == nullptr) {
      Format::fprintf(f, ";@ ");
    } else if (n->is_list()) {
      bool first = true;
      // after_comment records whether the previous element was a comment. A comment runs to the
      // end of its line, so the next statement needs only a break, not a ";".
      bool after_comment = false;
      for (const I::instruction& i : n->as_list().elements) {
        if (!first && after_comment) Format::fprintf(f, "@ ");
        if (!first && !after_comment) Format::fprintf(f, ";@ ");
        first = false;
        // Each element goes through print_multiline_instruction, which decides whether the
        // instruction is wrapped in an <m> tag.
        print_multiline_instruction(f, i);
        after_comment = is_comment_instruction(i);
      }
    } else {
      stack.push_back(&n->as_concat().right);
      stack.push_back(nullptr);
      stack.push_back(&n->as_concat().left);
    }
  }
}

// Compares the variant's active index with Comment's compile-time index, so no visit is needed.
bool Make_print::is_comment_instruction(const I::instruction& i) { return i.index() == tag_of<I::Comment>; }

// Each listed instruction prints several statements or a whole function definition. Such
// instructions are left without the single enclosing <m> tag that one-statement instructions get.
// Any other alternative, including one newly added to the variant, falls to the default and counts
// as single-line.
bool Make_print::is_multiline_instruction(const I::instruction& i) {
  switch (i.index()) {
    case tag_of<I::Define_function>:
    case tag_of<I::Evaluate_model>:
    case tag_of<I::Mask_block>:
    case tag_of<I::Set_block_mask>:
    case tag_of<I::Set_block_parameters>:
    case tag_of<I::Set_diagram_context>:
    case tag_of<I::Set_model_close_fcn>:
    case tag_of<I::Set_model_init_fcn>:
    case tag_of<I::Set_model_postload_fcn>:
    case tag_of<I::Set_model_postlude>:
    case tag_of<I::Set_model_postsave_fcn>:
    case tag_of<I::Set_model_preload_fcn>:
    case tag_of<I::Set_model_prelude>:
    case tag_of<I::Set_model_presave_fcn>:
    case tag_of<I::Set_model_start_fcn>:
    case tag_of<I::Set_model_stop_fcn>:
    case tag_of<I::Set_model_workspace>:
    case tag_of<I::Set_model_solver_parameters>:
      return true;
    default:
      return false;
  }
}

// A single-statement instruction is wrapped in one <m> tag, while an instruction listed in
// is_multiline_instruction is printed bare.
void Make_print::print_multiline_instruction(formatter& f, const I::instruction& i) const {
  const auto p = [this](formatter& f2, const I::instruction& x) { print_instruction(f2, x); };
  if (is_multiline_instruction(i))
    Format::fprintf(f, "%a", p, i);
  else
    Format::fprintf(f, "@{<m>%a@}", p, i);
}

// left and right are (printer, value) pairs fed to %a. The output is "lhs =", a break, and the
// right side between the host's vector delimiters. It sits in a vertical box indented by 2 and
// inside an <m> tag.
template <class L, class R>
void Make_print::print_script(formatter& f, const L& left, const R& right) const {
  Format::fprintf(f, "@{<m>@[<v 2>%a =@ %s%a%s@]@}", left.first, left.second, host_.vector_open, right.first,
                  right.second, host_.vector_close);
}

// Emits two statements: a temporary named short_name bound to the translated script, then "model =
// function (model, temporary)". Example: for close_fcn and model m it prints "close_fcn =
// <open><script><close>;" followed by "m = set_model_close_fcn (m, close_fcn)". The temporary name
// is fixed, so each such instruction rebinds the same variable.
void Make_print::print_model_script_binding(formatter& f, const I::Hmi& model, const char* short_name,
                                            const char* function, const I::matlab_script& script) const {
  const I::Hi name{short_name};
  Format::fprintf(
      f, "%a;@ ",
      [&](formatter& f2, const I::matlab_script& s) {
        print_script(f2, std::pair(print_host_ident, name), std::pair(&print_matlab_script_as_value, s));
      },
      script);
  Format::fprintf(f, "%a = %s (%a, %a)", print_host_model_ident, model, function, print_host_model_ident, model,
                  print_host_ident, name);
}

// Binds the context to the fixed name ctx, followed by ";" and a break. mask_block and
// set_diagram_context then pass ctx by name, so this statement must print immediately before them.
void Make_print::print_context_statement(formatter& f, const I::context& c) const {
  Format::fprintf(
      f, "%a;@ ",
      [this](formatter& f2, const I::context& cc) {
        print_script(f2, std::pair(print_host_ident, I::Hi{"ctx"}),
                     std::pair([this](formatter& f3, const I::context& x) { print_context(f3, x); }, cc));
      },
      c);
}

// First prints the host's mask_parameters_init text. With no explicit parameters it then prints
// only a break. Otherwise the parameter statements follow in a vertical box indented by 2, ending
// with ";" and a break. The mask call printed next passes params by name.
void Make_print::print_parameter_statements(formatter& f, const I::mask& m) const {
  Format::fprintf(f, "%s", host_.mask_parameters_init);
  if (m.explicit_mask_parameters.empty()) {
    Format::fprintf(f, "@;");
  } else {
    Format::fprintf(
        f, "@;<1 2>@[<v>%a@];@ ",
        [this](formatter& f2, const std::vector<I::mask_parameter>& l) { print_host_mask_parameters(f2, l); },
        m.explicit_mask_parameters);
  }
}

// One visit covers every instruction kind. Most print "target = op (target, value)", so the script
// rebinds the diagram, block or model variable to the result of each call.
void Make_print::print_instruction(formatter& f, const I::instruction& instruction) const {
  const auto bool_printer = [this](formatter& f2, const bool& b) { host_.print_host_bool(f2, b); };
  const auto code_value = [this](formatter& f2, const I::code_value& v) { print_code_value(f2, v); };
  const auto directed_src = [this](formatter& f2, const I::Dcs& c) {
    print_host_directed_connector(f2, c.tag, c.port.explicit_connector_port_desc);
  };
  const auto directed_dst = [this](formatter& f2, const I::Dcd& c) {
    print_host_directed_connector(f2, c.tag, c.port.explicit_connector_port_desc);
  };
  const auto connection_src = [this](formatter& f2, const I::Ccs& c) {
    print_host_connection_connector(f2, c.tag, c.port);
  };
  const auto connection_dst = [this](formatter& f2, const I::Ccd& c) {
    print_host_connection_connector(f2, c.tag, c.port);
  };
  // Short aliases keep the format argument lists readable. Each %a consumes a printer followed by
  // its value, so the arguments always come in pairs.
  const auto& D = print_host_diagram_ident;
  const auto& B = print_host_block_ident;
  const auto& M = print_host_model_ident;
  // These fixed names are shared with the helper statements that bind them. The binding and the
  // later use must print the same text.
  const I::Hi ctx{"ctx"};
  const I::Hi wks{"wks"};
  const I::Hi tol{"tol"};
  std::visit(
      overloaded{
          [&](const I::Add_block& x) {
            // The block tag open and close strings come from the host description. They frame the
            // two results, the diagram and the block tag, in that host's syntax.
            Format::fprintf(f, "%s%a, %a%s = add_block (%a, %a, %a)", host_.block_tag_open, D, x.diagram,
                            print_host_block_tag_ident, x.tag, host_.block_tag_close, D, x.diagram, B, x.block,
                            print_name, x.name);
          },
          [&](const I::Add_connection_link& x) {
            // Connection links use the "implicit" link kind and connectors that carry a side,
            // "input" or "output". Directed and event links use plain [tag, port] connectors. All
            // three share one format.
            Format::fprintf(f, "%a = add_%s_link (%a, %a, %a, %a)", D, x.diagram, "implicit", D, x.diagram,
                            connection_src, x.source, connection_dst, x.destination, print_host_points, x.points);
          },
          [&](const I::Add_directed_link& x) {
            Format::fprintf(f, "%a = add_%s_link (%a, %a, %a, %a)", D, x.diagram, "explicit", D, x.diagram,
                            directed_src, x.source, directed_dst, x.destination, print_host_points, x.points);
          },
          [&](const I::Add_event_link& x) {
            Format::fprintf(f, "%a = add_%s_link (%a, %a, %a, %a)", D, x.diagram, "event", D, x.diagram, directed_src,
                            x.source, directed_dst, x.destination, print_host_points, x.points);
          },
          [&](const I::Define_function& x) {
            // The header, footer and end keyword come from the host description. The body is
            // printed with print_code, so it ends with ";" like the top level, and it is indented
            // by 2 under the header.
            const auto lhs = [this](formatter& f2, const I::Hdi& d) {
              host_.print_define_function_lhs(print_host_diagram_ident, f2, d);
            };
            const auto footer = [this](formatter& f2, const I::Hdi& d) {
              host_.print_function_code_footer(print_host_diagram_ident, f2, d);
            };
            const auto body = [this](formatter& f2, const I::code& c) { print_code(f2, c); };
            Format::fprintf(f, "@ function %a%a (%a)@ @;<1 2>@[<v>%a%a@]@ @ %s", lhs, x.diagram,
                            print_host_function_ident, x.function, print_host_idents, x.parameters, body, x.body,
                            footer, x.diagram, host_.end_function_keyword);
          },
          [&](const I::Evaluate_model& x) {
            // evaluate_model_format is host-provided text that takes the model printer twice. The
            // second statement then sets the diagram variable from the model.
            const std::string format = "@ @{<m>" + host_.evaluate_model_format + "@};@ ";
            Format::fprintf(f, Format::runtime(format), M, x.model, M, x.model);
            Format::fprintf(f, "@ @{<m>%a = %a@}", D, x.diagram, M, x.model);
          },
          [&](const I::Fill_super_block& x) {
            // Fill_super_block rebinds the block after placing the diagram in it. The instantiate
            // cases below bind fresh values and take no existing block or diagram as input.
            Format::fprintf(f, "%a = fill_super_block (%a, %a)", B, x.block, B, x.block, D, x.diagram);
          },
          [&](const I::Instantiate_block& x) {
            Format::fprintf(f, "%a = instantiate_block (%a)", B, x.block, print_block_type, x.block_type);
          },
          [&](const I::Instantiate_super_block& x) {
            Format::fprintf(f, "%a = instantiate_super_block ()", B, x.block);
          },
          [&](const I::Instantiate_diagram& x) { Format::fprintf(f, "%a = instantiate_diagram ()", D, x.diagram); },
          [&](const I::Mask_block& x) {
            print_context_statement(f, x.context);
            print_parameter_statements(f, x.mask);
            // params and ctx are the names bound by the two statements printed just above. The
            // description argument is always present, printed as empty text when absent.
            Format::fprintf(f, "%a = mask_block (%a, %a, params, %a)", B, x.block, B, x.block, print_host_ident, ctx,
                            print_mask_description, x.mask.explicit_mask_description);
          },
          [&](const I::Set_block_bg_color& x) {
            Format::fprintf(f, "%a = set_block_bg_color (%a, %a)", B, x.block, B, x.block, print_host_color, x.color);
          },
          [&](const I::Set_block_fg_color& x) {
            Format::fprintf(f, "%a = set_block_fg_color (%a, %a)", B, x.block, B, x.block, print_host_color, x.color);
          },
          [&](const I::Set_block_evtnin& x) {
            Format::fprintf(f, "%a = set_block_evtnin (%a, %a)", B, x.block, B, x.block, print_int, x.count);
          },
          [&](const I::Set_block_evtnout& x) {
            Format::fprintf(f, "%a = set_block_evtnout (%a, %a)", B, x.block, B, x.block, print_int, x.count);
          },
          [&](const I::Set_block_flip& x) {
            Format::fprintf(f, "%a = set_block_flip (%a, %a)", B, x.block, B, x.block, bool_printer, x.flip);
          },
          [&](const I::Set_block_icon& x) {
            // The icon script is translated and quoted as one literal and passed directly, without
            // the temporary variable that model scripts use.
            Format::fprintf(f, "%a = set_block_icon (%a, %a)", B, x.block, B, x.block, print_matlab_script, x.script);
          },
          [&](const I::Set_block_icon_text& x) {
            Format::fprintf(f, "%a = set_block_icon_text (%a, %a)", B, x.block, B, x.block, print_encoded, x.text);
          },
          [&](const I::Set_block_ident& x) {
            Format::fprintf(f, "%a = set_block_ident (%a, %a)", B, x.block, B, x.block, print_name, x.name);
          },
          [&](const I::Set_block_mask& x) {
            print_parameter_statements(f, x.mask);
            Format::fprintf(f, "%a = set_block_mask (%a, params, %a)", B, x.block, B, x.block, print_mask_description,
                            x.mask.explicit_mask_description);
          },
          [&](const I::Set_block_nin& x) {
            Format::fprintf(f, "%a = set_block_nin (%a, %a)", B, x.block, B, x.block, print_int, x.count);
          },
          [&](const I::Set_block_nout& x) {
            Format::fprintf(f, "%a = set_block_nout (%a, %a)", B, x.block, B, x.block, print_int, x.count);
          },
          [&](const I::Set_block_origin& x) {
            Format::fprintf(f, "%a = set_block_origin (%a, %a)", B, x.block, B, x.block, print_host_point, x.origin);
          },
          [&](const I::Set_block_parameters& x) {
            // block_parameters_init is a host format whose %a receives the bindings printer. The
            // trailing ";@ " separates it from the set_block_parameters call that reads params.
            const std::string format = host_.block_parameters_init + ";@ ";
            const auto bindings = [this](formatter& f2, const I::scicos_block_parameter_bindings& b) {
              print_block_parameter_bindings(host_.parameter_binding_format, f2, b);
            };
            Format::fprintf(f, Format::runtime(format), bindings, x.parameters);
            Format::fprintf(f, "%a = set_block_parameters (%a, params)", B, x.block, B, x.block);
          },
          [&](const I::Set_block_size& x) {
            Format::fprintf(f, "%a = set_block_size (%a, %a)", B, x.block, B, x.block, print_host_size, x.size);
          },
          [&](const I::Set_block_theta& x) {
            // theta and zoom are printed raw with %g, unlike times and solver settings, which go
            // through quoted code values.
            Format::fprintf(f, "%a = set_block_theta (%a, %g)", B, x.block, B, x.block, x.theta);
          },
          [&](const I::Set_diagram_3d& x) {
            Format::fprintf(f, "%a = set_diagram_3d (%a, %a)", D, x.diagram, D, x.diagram, bool_printer, x.flag);
          },
          [&](const I::Set_diagram_bg_color& x) {
            Format::fprintf(f, "%a = set_diagram_bg_color (%a, %a)", D, x.diagram, D, x.diagram, print_host_color,
                            x.color);
          },
          [&](const I::Set_diagram_context& x) {
            print_context_statement(f, x.context);
            Format::fprintf(f, "%a = set_diagram_context (%a, %a)", D, x.diagram, D, x.diagram, print_host_ident, ctx);
          },
          [&](const I::Set_diagram_position& x) {
            // The position is emitted through set_diagram_location, a call whose name differs from
            // the instruction's.
            Format::fprintf(f, "%a = set_diagram_location (%a, %a)", D, x.diagram, D, x.diagram, print_host_position,
                            x.position);
          },
          [&](const I::Set_diagram_name& x) {
            Format::fprintf(f, "%a = set_diagram_name (%a, %a)", D, x.diagram, D, x.diagram, print_name, x.name);
          },
          [&](const I::Set_diagram_zoom& x) {
            Format::fprintf(f, "%a = set_diagram_zoom (%a, %g)", D, x.diagram, D, x.diagram, x.zoom);
          },
          [&](const I::Set_function_call& x) {
            // Calls a function emitted by a Define_function instruction, passing the listed
            // identifiers, and assigns the result to the diagram variable.
            Format::fprintf(f, "@[<v>%a = %a (%a)@]", D, x.diagram, print_host_function_ident, x.function,
                            print_host_idents, x.arguments);
          },
          [&](const I::Set_model_close_fcn& x) {
            print_model_script_binding(f, x.model, "close_fcn", "set_model_close_fcn", x.script);
          },
          [&](const I::Set_model_final_simulation_time& x) {
            // Simulation times are code values, so they print as quoted literals through
            // print_code_value rather than as numbers.
            Format::fprintf(f, "%a = set_final_time (%a, %a)", M, x.model, M, x.model, code_value, x.time);
          },
          [&](const I::Set_model_init_fcn& x) {
            print_model_script_binding(f, x.model, "init_fcn", "set_model_init_fcn", x.script);
          },
          [&](const I::Set_model_initial_simulation_time& x) {
            Format::fprintf(f, "%a = set_initial_time (%a, %a)", M, x.model, M, x.model, code_value, x.time);
          },
          [&](const I::Set_model_postload_fcn& x) {
            print_model_script_binding(f, x.model, "postload_fcn", "set_model_postload_fcn", x.script);
          },
          [&](const I::Set_model_postlude& x) {
            print_model_script_binding(f, x.model, "postlude", "set_model_postlude", x.script);
          },
          [&](const I::Set_model_postsave_fcn& x) {
            print_model_script_binding(f, x.model, "postsave_fcn", "set_model_postsave_fcn", x.script);
          },
          [&](const I::Set_model_preload_fcn& x) {
            print_model_script_binding(f, x.model, "preload_fcn", "set_model_preload_fcn", x.script);
          },
          [&](const I::Set_model_prelude& x) {
            print_model_script_binding(f, x.model, "prelude", "set_model_prelude", x.script);
          },
          [&](const I::Set_model_presave_fcn& x) {
            print_model_script_binding(f, x.model, "presave_fcn", "set_model_presave_fcn", x.script);
          },
          [&](const I::Set_model_start_fcn& x) {
            print_model_script_binding(f, x.model, "start_fcn", "set_model_start_fcn", x.script);
          },
          [&](const I::Set_model_stop_fcn& x) {
            print_model_script_binding(f, x.model, "stop_fcn", "set_model_stop_fcn", x.script);
          },
          [&](const I::Set_model_workspace& x) {
            // Follows the same two-statement pattern as model scripts: wks is bound to the
            // workspace items inside the vector delimiters, then passed to set_model_workspace.
            Format::fprintf(
                f, "%a;@ ",
                [&](formatter& f2, const I::workspace& w) {
                  print_script(f2, std::pair(print_host_ident, wks),
                               std::pair([this](formatter& f3, const I::workspace& y) { print_workspace(f3, y); }, w));
                },
                x.workspace);
            Format::fprintf(f, "%a = set_model_workspace (%a, %a)", M, x.model, M, x.model, print_host_ident, wks);
          },
          [&](const I::Set_model_solver_parameters& x) {
            const auto parameters = [this](formatter& f2, const I::scicos_simulation_parameters& p) {
              print_scicos_simulation_parameters(f2, p);
            };
            // Each of the two statements carries its own <m> tag, because multi-statement
            // instructions are printed without an outer one.
            Format::fprintf(f, "@{<m>%a = %a@};@ ", print_host_ident, tol, parameters, x.parameters);
            Format::fprintf(f, "@{<m>%a = set_solver_parameters (%a, %a)@}", M, x.model, M, x.model, print_host_ident,
                            tol);
          },
          [&](const I::Set_super_block_atomic_property& x) {
            Format::fprintf(f, "%a = set_atomic_property (%a, %a)", B, x.block, B, x.block, bool_printer, x.atomic);
          },
          [&](const I::Comment& x) { Format::fprintf(f, Format::runtime(host_.comment_format), comment_text(x.text)); },
      },
      instruction);
}

// ---- Values --------------------------------------------------------------------------------

void Make_print::print_deep_value(formatter& f, const I::code_value& v) const {
  // Scalars translate their text as an expression, strings are encoded as literals, and code is
  // printed as a quoted script. Vectors, matrices and bindings are first flattened to text by
  // string_of_deep_value and then translated as one expression.
  std::visit(overloaded{
                 [&](const DB::Deep_bool& x) { host_.print_host_bool(f, x.value); },
                 [&](const DB::Deep_float& x) { print_translated_expression(f, x.text); },
                 [&](const DB::Deep_int& x) { print_translated_expression(f, x.text); },
                 [&](const DB::Deep_string& x) { print_encoded(f, Ast_types::Mdl_text{x.text}); },
                 [&](const DB::Deep_wstring& x) { print_encoded(f, Ast_types::Mdl_text{x.text}); },
                 [&](const DB::Deep_ident& x) { print_translated_expression(f, x.ident.name); },
                 [&](const DB::Deep_code& x) { print_quoted_translated_script(f, x.code.code.text); },
                 [&](const DB::Deep_expression& x) { print_translated_expression(f, x.expression.text); },
                 [&](const Box<DB::Deep_vector>&) { print_translated_expression(f, string_of_deep_value(v)); },
                 [&](const Box<DB::Deep_matrix>&) { print_translated_expression(f, string_of_deep_value(v)); },
                 [&](const Box<DB::Deep_bindings>&) { print_translated_expression(f, string_of_deep_value(v)); },
             },
             v);
}

std::string Make_print::string_of_deep_value(const I::code_value& v) const {
  // Renders a value as text before translation. Booleans become "1" or "0", and other scalars
  // return their text field as is. Vectors and matrices recurse through text_of_deep_values.
  // Bindings are rendered by print_deep_bindings as a list (...) call.
  return std::visit(overloaded{
                        [](const DB::Deep_bool& x) -> std::string { return x.value ? "1" : "0"; },
                        [](const DB::Deep_float& x) { return x.text; },
                        [](const DB::Deep_int& x) { return x.text; },
                        [](const DB::Deep_string& x) { return x.text; },
                        [](const DB::Deep_wstring& x) { return x.text; },
                        [](const DB::Deep_ident& x) { return x.ident.name; },
                        [](const DB::Deep_code& x) { return x.code.code.text; },
                        [](const DB::Deep_expression& x) { return x.expression.text; },
                        [this](const Box<DB::Deep_vector>& x) { return text_of_deep_values(", ", x->values); },
                        [this](const Box<DB::Deep_matrix>& x) { return text_of_deep_values("; ", x->rows); },
                        [this](const Box<DB::Deep_bindings>& x) {
                          return string_print(
                              [this](formatter& f, const DB::deep_bindings& b) { print_deep_bindings(f, b); },
                              x->bindings);
                        },
                    },
                    v);
}

// Wraps the items in "[ " and " ]" with the given separator: ", " between vector elements and "; "
// between matrix rows. Example: values 1 and 2 give "[ 1, 2 ]". Rows "[ 1, 2 ]" and "[ 3, 4 ]"
// give "[ [ 1, 2 ]; [ 3, 4 ] ]". An empty vector gives "[  ]".
std::string Make_print::text_of_deep_values(const std::string& separator, const std::vector<I::code_value>& l) const {
  std::string r = "[ ";
  bool first = true;
  for (const I::code_value& v : l) {
    if (!first) r += separator;
    first = false;
    r += string_of_deep_value(v);
  }
  return r + " ]";
}

// Each binding becomes a name/value pair, and all pairs are flattened into one list call, with
// each name printed as an encoded string. Example: bindings a=1 and b=2 print "list (A, 1, B, 2)",
// where A and B are the encoded literals of the names. An empty set prints "list ()".
void Make_print::print_deep_bindings(formatter& f, const DB::deep_bindings& b) const {
  const auto binding = [this](formatter& f2, const DB::deep_binding& x) {
    const I::code_value name = DB::Deep_string{x.bound_ident.name};
    const auto value = [this](formatter& f3, const I::code_value& v) { print_deep_value(f3, v); };
    Format::fprintf(f2, "%a, %a", value, name, value, x.bound_value);
  };
  if (b.empty()) {
    Format::fprintf(f, "list (%s)", "");
    return;
  }
  const auto rest = [&](formatter& f2, const DB::deep_bindings& l) {
    // Starts at index 1 because the first binding is printed before this lambda, without a leading
    // comma.
    for (std::size_t i = 1; i < l.size(); ++i) Format::fprintf(f2, ", %a", binding, l[i]);
  };
  Format::fprintf(f, "list (%a%a)", binding, b.front(), rest, b);
}

void Make_print::print_code_value(formatter& f, const I::code_value& v) const {
  // The debug traces show the value, the text before quoting and the final literal. They do not
  // change what is written to f.
  Say::fdebug([&](formatter& ppf) {
    Format::fprintf(ppf, "print_code_value <- |%a|", Mdl_deep_ast_print::print_deep_value, v);
  });
  Say::fdebug([&](formatter& ppf) {
    Format::fprintf(ppf, "mdl_text_of_code_value <- %a", Mdl_deep_ast_print::print_deep_value, v);
  });
  // The value is first rendered to host text by print_deep_value, then that whole text is quoted.
  // Every code value therefore reaches the script as one quoted literal. Example: a float 0.5 ends
  // up as the quoted form of its translated text.
  const std::string text = string_print([this](formatter& f2, const I::code_value& x) { print_deep_value(f2, x); }, v);
  Say::fdebug([&](formatter& ppf) { Format::fprintf(ppf, "mdl_text_of_code_value -> %s", text); });
  const M_to_host::quoted_text literal = M_to_host::quote_text(M_to_host::quoted_text{text});
  Say::fdebug(
      [&](formatter& ppf) { Format::fprintf(ppf, "print_code_value -> |%a|", M_to_host::print_quoted_text, literal); });
  Format::fprintf(f, "%a", M_to_host::print_quoted_text, literal);
}

// Values are separated by a comma and a break hint; an empty list prints nothing.
void Make_print::print_code_values(formatter& f, const std::vector<I::code_value>& l) const {
  bool first = true;
  for (const I::code_value& v : l) {
    if (!first) Format::fprintf(f, ",@ ");
    first = false;
    print_code_value(f, v);
  }
}

// A plain value prints as a quoted code value. A struct prints through the host's struct_format:
// the first %a receives the first field, and the second %a receives the remaining fields, each
// preceded by ",@ ". Because fields is a first/rest pair, a struct always has at least one field.
void Make_print::print_block_parameter_value(formatter& f, const I::scicos_block_parameter_value& v) const {
  if (const auto* p = std::get_if<I::Parameter_value>(&v)) {
    print_code_value(f, p->value);
    return;
  }
  const auto& fields = std::get<I::Parameter_struct>(v).fields;
  const auto values = [this](formatter& f2, const std::vector<I::code_value>& l) { print_code_values(f2, l); };
  const auto field = [&](formatter& f2, const I::parameter_field& x) {
    // struct_field_format takes the field name as %s and the field's values as %a. The values are
    // printed comma-separated by print_code_values.
    Format::fprintf(f2, Format::runtime(host_.struct_field_format), x.bound_ident.name, values, x.bound_value);
  };
  const auto rest = [&](formatter& f2, const std::vector<I::parameter_field>& l) {
    for (const auto& x : l) Format::fprintf(f2, ",@ %a", field, x);
  };
  Format::fprintf(f, Format::runtime(host_.struct_format), field, fields.first, rest, fields.second);
}

void Make_print::print_block_parameter_bindings(const std::string& format, formatter& f,
                                                const I::scicos_block_parameter_bindings& b) const {
  // The caller supplies the host format, and each binding is wrapped in an <m> tag. The format
  // receives the name text from host_.parameter_field and the value printer. Bindings are
  // separated by ";" and a break, and b.first guarantees at least one binding.
  const std::string tagged = "@{<m>" + format + "@}";
  const auto value = [this](formatter& f2, const I::scicos_block_parameter_value& v) {
    print_block_parameter_value(f2, v);
  };
  const auto binding = [&](formatter& f2, const I::scicos_block_parameter_binding& x) {
    Format::fprintf(f2, Format::runtime(tagged), host_.parameter_field(x.bound_ident.name), value, x.bound_value);
  };
  const auto rest = [&](formatter& f2, const std::vector<I::scicos_block_parameter_binding>& l) {
    for (const auto& x : l) Format::fprintf(f2, ";@ %a", binding, x);
  };
  Format::fprintf(f, "%a%a", binding, b.first, rest, b.second);
}

void Make_print::print_context(formatter& f, const I::context& c) const {
  // A script context prints as a quoted translated script. Every other context is a bindings
  // context, either plain or commented.
  if (const auto* code = std::get_if<I::Context_code>(&c)) {
    print_matlab_script(f, code->script);
    return;
  }
  // Relies on alternative index 2 being Context_commented. This index and the std::get calls below
  // must agree with the order of the alternatives in I::context.
  const bool commented = c.index() == 2;
  const I::scicos_block_parameter_bindings& b =
      commented ? std::get<I::Context_commented>(c).bindings : std::get<I::Context_bindings>(c).bindings;
  const auto value = [this](formatter& f2, const I::scicos_block_parameter_value& v) {
    print_block_parameter_value(f2, v);
  };
  const std::string tagged_binding = "@{<m>" + host_.parameter_binding_format + "@}";
  const std::string tagged_assignment = "@{<m>" + host_.assignment_format + "@}";
  // Plain bindings use the host's parameter binding format. Commented bindings are first rendered
  // with assignment_format into a string, then turned into a host comment, so they appear in the
  // script without being executed.
  const auto binding = [&](formatter& f2, const I::scicos_block_parameter_binding& x) {
    if (!commented) {
      Format::fprintf(f2, Format::runtime(tagged_binding), host_.parameter_field(x.bound_ident.name), value,
                      x.bound_value);
      return;
    }
    const std::string definition = string_print(
        [&](formatter& f3, const I::scicos_block_parameter_binding& y) {
          Format::fprintf(f3, Format::runtime(tagged_assignment), y.bound_ident.name, value, y.bound_value);
        },
        x);
    Format::fprintf(f2, "%s", host_.comment_string(definition));
  };
  // The first binding prints without a separator. Each later one is preceded by the host's item
  // separator and a break.
  const auto all = [&](formatter& f2, const I::scicos_block_parameter_bindings& l) {
    binding(f2, l.first);
    for (const auto& x : l.second) Format::fprintf(f2, "%s@ %a", host_.item_separator, binding, x);
  };
  Format::fprintf(f, "@[<v>%a@]", all, b);
}

void Make_print::print_workspace(formatter& f, const I::workspace& w) const {
  const auto item = [](formatter& f2, const Mdl_deep_ast::deep_model_workspace_data& d) {
    // A MAT-file item becomes a translated "load (file)" script. The file name is first converted
    // to a model-language string literal.
    if (const auto* mat = std::get_if<Mdl_deep_ast::Deep_mat_file_workspace_data>(&d)) {
      print_quoted_translated_script(
          f2, Format::sprintf("load (%s)", Genr_utils::matlab_string_of_mdl_string(mat->file_name)));
      return;
    }
    const auto& code = std::get<Mdl_deep_ast::Deep_code_workspace_data>(d).data;
    // Workspace code whose source is a MATLAB file is still emitted as a translated, quoted
    // script. A warning also names the file and says it must be converted to the target language.
    if (code.workspace_data_source_type) {
      if (const auto* file = std::get_if<Mdl_deep_ast::Deep_MATLAB_File>(&*code.workspace_data_source_type)) {
        const std::string message =
            Format::sprintf("matlab file %s must be converted to %s", file->file_name, target_language_name());
        Configuration::warning(message);
      }
    }
    print_quoted_translated_script(f2, code.workspace_data_source_code.code.code.text);
  };
  const auto all = [&](formatter& f2, const I::workspace& l) {
    // Uses the same layout as print_context: the first item is bare, and later items are preceded
    // by the item separator and a break. An empty workspace prints an empty box.
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i == 0)
        item(f2, l[i]);
      else
        Format::fprintf(f2, "%s@ %a", host_.item_separator, item, l[i]);
    }
  };
  Format::fprintf(f, "@[<v>%a@]", all, w);
}

void Make_print::print_host_mask_parameters(formatter& f, const std::vector<I::mask_parameter>& l) const {
  // A quoted parameter is printed as a string code value, and an eval parameter as an expression
  // code value. Both reach the script as quoted literals through print_code_value.
  const std::function<void(formatter&, const I::mask_parameter_value&)> value =
      [this](formatter& f2, const I::mask_parameter_value& v) {
        if (const auto* q = std::get_if<Mdl_basics_explicit_ast::Explicit_mask_parameter_quote>(&v))
          print_code_value(f2, DB::Deep_string{q->text.text});
        else
          print_code_value(
              f2, DB::Deep_expression{std::get<Mdl_basics_explicit_ast::Explicit_mask_parameter_eval>(v).text});
      };
  const auto parameter = [&](formatter& f2, const I::mask_parameter& p) { host_.print_mask_parameter(value, f2, p); };
  // Each parameter is its own <m>-tagged statement, with ";" and a break between parameters. The
  // ";" after the last one comes from print_parameter_statements.
  bool first = true;
  for (const I::mask_parameter& p : l) {
    if (!first) Format::fprintf(f, ";@ ");
    first = false;
    Format::fprintf(f, "@{<m>%a@}", parameter, p);
  }
}

// Prints [tag, port] between the host's vector delimiters, with the port as a quoted number.
void Make_print::print_host_directed_connector(formatter& f, const I::Hbti& tag,
                                               const Ast_types::mdl_port_number& port) const {
  Format::fprintf(f, "%s%a, %a%s", host_.vector_open, print_host_block_tag_ident, tag, print_host_port_value,
                  port.number.to_int(), host_.vector_close);
}

// Adds the block's input or output count to the connection port number. checked_add reports
// overflow under the name "Unatural.add". The sum then passes through Unatural and the port-number
// type before returning as an int64. Example: port 2 with offset 3 gives 5.
std::int64_t make_connection_port_number(std::int64_t port, std::int64_t offset) {
  const Unatural::t sum = Unatural::of_int(checked_add(port, offset, "Unatural.add"));
  return Ast_types::int_of_mdl_port_number(Ast_types::mdl_port_number_of_natural(sum));
}

// A left connector is offset by the block's input count and marked "input". A right connector is
// offset by the block's output count and marked "output". Example: right connector port 1 on a
// block with nout 2 gives (3, "output").
std::pair<std::int64_t, std::string> get_port_value_port_side(
    const Mdl_rename_ast::rename_connection_connector_desc& d) {
  if (const auto* left = std::get_if<Mdl_rename_ast::Rename_left_connector>(&d))
    return {make_connection_port_number(left->info.connection_port_value.number.number.to_int(),
                                        left->info.connector_block_nin.to_int()),
            "input"};
  const auto& right = std::get<Mdl_rename_ast::Rename_right_connector>(d);
  return {make_connection_port_number(right.info.connection_port_value.number.number.to_int(),
                                      right.info.connector_block_nout.to_int()),
          "output"};
}

void Make_print::print_host_connection_connector(formatter& f, const I::Hbti& tag,
                                                 const I::connection_port& port) const {
  // The side string is printed as an encoded string value, giving [tag, port, side] between the
  // host's vector delimiters.
  const auto [number, side] = get_port_value_port_side(port.explicit_connector_port_desc);
  const I::code_value side_value = DB::Deep_string{side};
  const auto side_printer = [this](formatter& f2, const I::code_value& v) { print_deep_value(f2, v); };
  Format::fprintf(f, "%s%a, %a, %a%s", host_.vector_open, print_host_block_tag_ident, tag, print_host_port_value,
                  number, side_printer, side_value, host_.vector_close);
}

// The seven solver settings print in a fixed order: absolute tolerance, relative tolerance, time
// tolerance, delta t, real-time scale, solver and max step. Each is a quoted code value, separated
// by the host's item separator, with spaces inside the vector delimiters.
void Make_print::print_scicos_simulation_parameters(formatter& f, const I::scicos_simulation_parameters& p) const {
  const auto v = [this](formatter& f2, const I::code_value& x) { print_code_value(f2, x); };
  const std::string& s = host_.item_separator;
  Format::fprintf(f, "%s %a%s %a%s %a%s %a%s %a%s %a%s %a %s", host_.vector_open, v, p.ssp_abs_tol, s, v, p.ssp_rel_tol,
                  s, v, p.ssp_tim_tol, s, v, p.ssp_delta_t, s, v, p.ssp_rt_scale, s, v, p.ssp_solver, s, v,
                  p.ssp_max_step, host_.vector_close);
}

}  // namespace quillon::Code_make_host_print
