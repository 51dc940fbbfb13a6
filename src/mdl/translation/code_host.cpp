// Code_host: the six host descriptions, built once each, after the ones whose entries they take.
#include "mdl/translation/code_host.hpp"

#include "configuration/say.hpp"
#include "matlab/translating/mtlb_calvex_host.hpp"
#include "matlab/translating/mtlb_nsp_host.hpp"
#include "matlab/translating/mtlb_octave_host.hpp"
#include "matlab/translating/mtlb_qzm_host.hpp"
#include "matlab/translating/mtlb_scicoslab_host.hpp"
#include "mdl/translation/mdl_translation.hpp"

namespace quillon::Code_host {

namespace {
// Blanks are exactly space, tab, line feed, carriage return and form feed; a vertical tab is not
// one, so it survives trimming and then fails the identifier test.
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
// Plain ASCII letters, digits and underscore only; any byte above 127 fails.
bool is_ident_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
}  // namespace

namespace {
// Moves b forward and e back over blanks, so an empty or all-blank text gives an empty string; a
// tab, gain_2 and a line feed give gain_2.
std::string trimmed(const std::string& raw) {
  std::size_t b = 0;
  std::size_t e = raw.size();
  while (b < e && is_blank(raw[b])) ++b;
  while (e > b && is_blank(raw[e - 1])) --e;
  return raw.substr(b, e - b);
}
// Quotes the text as it came, blanks included, so the message shows what the model held.
[[noreturn]] void not_an_identifier(const std::string& raw) {
  Say::fatal_error(Format::sprintf("mask parameter %S is not a valid identifier", raw));
}
}  // namespace

// Trims, then requires a non-empty name made only of identifier characters, so 'my gain' fails on
// its inner blank while '_k9' passes. Nsp's row writes this name inside double quotes as it
// stands, so no quote may reach it.
std::string mask_parameter_name(const Instructions::mask_parameter& p) {
  const std::string& raw = p.explicit_mask_parameter_ident.name;
  const std::string name = trimmed(raw);
  bool valid = !name.empty();
  for (const char c : name) valid = valid && is_ident_char(c);
  if (!valid) not_an_identifier(raw);
  return name;
}

// Nsp's, ScicosLab's and calvex's parameter_field: the name goes into parameter_binding_format
// unchanged.
std::string verbatim_field(const std::string& name) { return name; }

namespace {

using Instructions::mask_parameter;

// The inputs every mask-parameter form prints.
struct mask_parameter_parts {
  std::string name;
  // The three modes reduced to booleans by Mdl_translation, printed later by the host's own bool
  // printer.
  bool evaluate;
  bool enable;
  bool visible;
  // The style's target name, held as text so it prints as an encoded string token beside the style
  // items.
  Ast_types::mdl_text style_name;
};
// The caller supplies the name, so Octave can pass its field form while the others pass the
// checked name.
mask_parameter_parts parts_of(const mask_parameter& p, const std::string& name) {
  return {name, Mdl_translation::bool_of_evaluation_mode(p.explicit_mask_parameter_evaluation),
          Mdl_translation::bool_of_enable_mode_opt(p.explicit_mask_parameter_enable),
          Mdl_translation::bool_of_visible_mode_opt(p.explicit_mask_parameter_visible),
          Ast_types::Mdl_text{Mdl_translation::target_string_of_parameter_style(p.explicit_mask_parameter_style)}};
}

void print_rank(Format::formatter& f, const std::int64_t& rank) { Format::fprintf(f, "%d", rank); }

// The structure form (ScicosLab, Octave, qzm) and the calvex form: one assignment per line,
// P standing for the parameter.
void print_fielded_mask_parameter(const char* parameter_format, const char* created_format, const char* body_format,
                                  void (*print_bool)(Format::formatter&, bool), Code_host::mask_value_printer value,
                                  Format::formatter& f, const mask_parameter& p, const std::string& name) {
  const mask_parameter_parts m = parts_of(p, name);
  // P is the parameter's place: with the name gain, params.%s gives params.gain and calvex's
  // params ("%s") gives params ("gain").
  const std::string P = Format::sprintf(Format::runtime(parameter_format), m.name);
  // Adapts the plain function pointer to the printer shape %a takes, a formatter and a const
  // reference.
  const auto boolean = [print_bool](Format::formatter& ff, const bool& b) { print_bool(ff, b); };
  const std::int64_t rank = p.explicit_mask_parameter_rank;
  // Only calvex passes a creation format, so its parameter starts as an empty cell before its
  // fields are assigned; the structure hosts pass nullptr.
  if (created_format != nullptr) Format::fprintf(f, Format::runtime(created_format), P);
  // Arguments follow body_format in order: each %s takes P and each %a a printer then its value,
  // the last two %a being the style name and the style items; reordering either side shifts every
  // later value.
  Format::fprintf(f, Format::runtime(body_format), P, print_rank, rank, P, value, p.explicit_mask_parameter_value, P,
                  Mdl_translation::print_text_as_encoded_string_token, p.explicit_mask_parameter_prompt, P, boolean,
                  m.evaluate, P, boolean, m.enable, P, boolean, m.visible, P,
                  Mdl_translation::print_text_as_encoded_string_token, m.style_name,
                  Mdl_translation::print_parameter_style_items, p.explicit_mask_parameter_style);
}

// Seven assignments, each ending in a semicolon and a box break; the style is a bracketed pair of
// its name and its items.
constexpr const char* structure_body =
    "%s.rank = %a;@ %s.value = %a;@ %s.prompt = %a;@ %s.evaluate = %a;@ %s.enable = %a;@ %s.visible = %a;@ "
    "%s.parameter_style = [ %a, [ %a ] ]";
// The same seven assignments as the structure form; only the style pair uses braces.
constexpr const char* calvex_body =
    "%s.rank = %a;@ %s.value = %a;@ %s.prompt = %a;@ %s.evaluate = %a;@ %s.enable = %a;@ %s.visible = %a;@ "
    "%s.parameter_style = { %a, { %a } }";

// Nsp's string literal: between double quotes, both quotes doubled, a line feed as \n.
std::string nsp_string(const std::string& s) {
  std::string r = "\"";
  for (const char c : s) {
    // For example a"b'c becomes "a""b''c"; a carriage return is copied as it is.
    if (c == '"')
      r += "\"\"";
    else if (c == '\'')
      r += "''";
    else if (c == '\n')
      r += "\\n";
    else
      r += c;
  }
  return r + "\"";
}
// Octave's and qzm's: between single quotes, a single quote doubled, everything else as it is.
std::string octave_string(const std::string& s) {
  std::string r = "'";
  for (const char c : s) {
    // Only the single quote is escaped, so it's gives 'it''s'; line breaks stay raw, which is why
    // octave_field refuses them.
    if (c == '\'')
      r += "''";
    else
      r += c;
  }
  return r + "'";
}
// CalVex's: between double quotes, with backslash escapes.
std::string calvex_string(const std::string& s) {
  std::string r = "\"";
  for (const char c : s) {
    // Five characters take a backslash: line feed, backslash, both quotes and percent, so 50%
    // gives "50\%".
    switch (c) {
      case '\n':
        r += "\\n";
        break;
      case '\\':
        r += "\\\\";
        break;
      case '"':
        r += "\\\"";
        break;
      case '%':
        r += "\\%";
        break;
      case '\'':
        r += "\\'";
        break;
      default:
        r += c;
    }
  }
  return r + "\"";
}

// Stricter than mask_parameter_name: the first character may not be a digit, so x1 passes while 1x
// and a-b do not.
bool is_octave_identifier(const std::string& s) {
  if (s.empty() || (s[0] >= '0' && s[0] <= '9')) return false;
  for (const char c : s)
    if (!is_ident_char(c)) return false;
  return true;
}

// Fills the host's comment_format with the text, then makes the result a string literal; with
// Nsp's //%s, note becomes "//note".
std::string comment_literal(const host_description& h, std::string (*literal)(const std::string&),
                            const std::string& text) {
  return literal(Format::asprintf(Format::runtime(h.comment_format), text));
}

// The chosen text goes through %s, so Nsp's %t and %f come out literally rather than as formats.
void print_true_false(Format::formatter& f, bool b, const char* t, const char* no) {
  Format::fprintf(f, "%s", b ? t : no);
}

}  // namespace

// Any other name becomes a dynamic field: my gain gives ('my gain'), and params.%s then gives
// params.('my gain'); an empty name gives ('').
std::string octave_field(const std::string& name) {
  if (is_octave_identifier(name)) return name;
  // octave_string leaves line feeds and carriage returns raw, so such a name is refused here.
  if (name.find_first_of("\n\r") != std::string::npos)
    Say::fatal_error(Format::sprintf("parameter %S cannot be written as an Octave field name", name));
  return "(" + octave_string(name) + ")";
}

}  // namespace quillon::Code_host

namespace quillon::Code_nsp_host {

std::string string_to_host_string(const std::string& s) { return Code_host::nsp_string(s); }
std::string comment_string(const std::string& s) {
  return Code_host::comment_literal(description(), string_to_host_string, s);
}
// Nsp and Modelica print %t and %f; ScicosLab, Octave, qzm and calvex print 1 and 0.
void print_host_bool(Format::formatter& f, bool b) { Code_host::print_true_false(f, b, "%t", "%f"); }
void print_host_int(Format::formatter& f, std::int64_t i) { Format::fprintf(f, "%d", i); }
void print_host_float(Format::formatter& f, double x) { Format::fprintf(f, "%f", x); }

void print_mask_parameter(Code_host::mask_value_printer value, Format::formatter& f,
                          const Instructions::mask_parameter& p) {
  // One five-column row, name, value, prompt, the three booleans as a vector and the style pair,
  // matching the cell (0, 5) that mask_parameters_init starts from.
  const Code_host::mask_parameter_parts m = Code_host::parts_of(p, Code_host::mask_parameter_name(p));
  const auto boolean = [](Format::formatter& ff, const bool& b) { print_host_bool(ff, b); };
  Format::fprintf(f, "params.concatd [ { \"%s\", %a, %a, [ %a, %a, %a ], [ %a, [ %a ] ] } ]", m.name, value,
                  p.explicit_mask_parameter_value, Mdl_translation::print_text_as_encoded_string_token,
                  p.explicit_mask_parameter_prompt, boolean, m.evaluate, boolean, m.enable, boolean, m.visible,
                  Mdl_translation::print_text_as_encoded_string_token, m.style_name,
                  Mdl_translation::print_parameter_style_items, p.explicit_mask_parameter_style);
}

// Nsp names the result on the definition's left side instead, so it needs no closing line; calvex
// does the reverse.
void print_function_code_footer(Code_host::diagram_ident_printer, Format::formatter&, const Instructions::Hdi&) {}
void print_define_function_lhs(Code_host::diagram_ident_printer ident, Format::formatter& f,
                               const Instructions::Hdi& d) {
  Format::fprintf(f, "%a = ", ident, d);
}

// A function-local static built on the first call. The entries are positional and many share a
// type, so a format in the wrong slot still compiles; keep host_description's field order. Block
// parameter rows hold name and value, fitting cell (0, 2).
const Code_host::host_description& description() {
  static const Code_host::host_description d{
      Mtlb_nsp_host::dictionary().tag_newlines,
      print_host_bool,
      print_host_int,
      print_host_float,
      "//%s",
      comment_string,
      "@[<hv 2>params.concatd [@ @[<hv 2>{@ \"%s\",@ %a@;<1 -2>}@]@;<1 -2>]@]",
      "%s = %a",
      print_mask_parameter,
      "%a = evaluate_model (%a)",
      "params = cell (0, 5);",
      "params = cell (0, 2);@;<1 2>@[<v>%a@]",
      print_function_code_footer,
      print_define_function_lhs,
      "endfunction",
      "[",
      "]",
      "[",
      "]",
      ";",
      "@[<hv 2>%s =@ @[<hv 2>{@,@[<hov>%a@]@;<0 -2>}@]@]",
      "@[<hv 2>hash (@,@[<b>%a%a@]@;<0 -2>)@]",
      Code_host::verbatim_field,
  };
  return d;
}

}  // namespace quillon::Code_nsp_host

// An exact copy of Nsp's description: Modelica scripts are Nsp's, byte for byte.
namespace quillon::Code_modelica_host {

std::string string_to_host_string(const std::string& s) { return Code_nsp_host::string_to_host_string(s); }
std::string comment_string(const std::string& s) { return Code_nsp_host::comment_string(s); }
void print_host_bool(Format::formatter& f, bool b) { Code_nsp_host::print_host_bool(f, b); }

// A copy taken on the first call, after Nsp's is built; its function entries stay Nsp's, including
// comment_string and the bool printer.
const Code_host::host_description& description() {
  static const Code_host::host_description d = Code_nsp_host::description();
  return d;
}

}  // namespace quillon::Code_modelica_host

namespace quillon::Code_scicoslab_host {

std::string string_to_host_string(const std::string& s) { return Code_nsp_host::string_to_host_string(s); }
std::string comment_string(const std::string& s) { return Code_nsp_host::comment_string(s); }
void print_host_bool(Format::formatter& f, bool b) { Code_host::print_true_false(f, b, "1", "0"); }

void print_mask_parameter(Code_host::mask_value_printer value, Format::formatter& f,
                          const Instructions::mask_parameter& p) {
  const std::string name = Code_host::mask_parameter_name(p);
  // No creation line: params starts as struct () and each field is assigned directly, as
  // params.gain.rank = ...
  Code_host::print_fielded_mask_parameter("params.%s", nullptr, Code_host::structure_body, print_host_bool, value, f,
                                          p, name);
}

// Entries 2, 3, 4, 5, 7 and 12 to 19 are Nsp's.
const Code_host::host_description& description() {
  static const Code_host::host_description d = [] {
    // Starts from a copy of Nsp's description, built first, and overrides only the entries that
    // differ.
    Code_host::host_description h = Code_nsp_host::description();
    h.continuation_newlines = Mtlb_scicoslab_host::dictionary().tag_newlines;
    h.print_host_bool = print_host_bool;
    h.parameter_binding_format = "params.%s = %a";
    h.print_mask_parameter = print_mask_parameter;
    // %% prints a single percent, so the model is evaluated with %scicos_context.
    h.evaluate_model_format = "%a = evaluate_model (%a, %%scicos_context)";
    h.mask_parameters_init = "params = struct ();";
    h.block_parameters_init = "params = struct ();@;<1 2>@[<v>%a@]";
    h.struct_field_format = "'%s',@ {%a}";
    h.struct_format = "struct (@[<hv>%a%a@])";
    return h;
  }();
  return d;
}

}  // namespace quillon::Code_scicoslab_host

namespace quillon::Code_octave_host {

std::string string_to_host_string(const std::string& s) { return Code_host::octave_string(s); }
// Only the pointer is stored while Octave's description is built; the call to description() comes
// later, once the static exists.
std::string comment_string(const std::string& s) {
  return Code_host::comment_literal(description(), string_to_host_string, s);
}
void print_host_bool(Format::formatter& f, bool b) { Code_scicoslab_host::print_host_bool(f, b); }

// ScicosLab's structure form, the name written as an Octave field; an empty name is refused as
// on every host.
void print_mask_parameter(Code_host::mask_value_printer value, Format::formatter& f,
                          const Instructions::mask_parameter& p) {
  // Refuses only an empty name; unlike mask_parameter_name, a name such as my gain is accepted and
  // written as a dynamic field.
  const std::string& raw = p.explicit_mask_parameter_ident.name;
  const std::string name = Code_host::trimmed(raw);
  if (name.empty()) Code_host::not_an_identifier(raw);
  const std::string field = Code_host::octave_field(name);
  Code_host::print_fielded_mask_parameter("params.%s", nullptr, Code_host::structure_body, print_host_bool, value, f,
                                          p, field);
}

// Entries 2, 3, 7, 9, 12, 13, 15 and 16 are Nsp's, 20 and 21 ScicosLab's.
const Code_host::host_description& description() {
  static const Code_host::host_description d = [] {
    const Code_host::host_description& nsp = Code_nsp_host::description();
    const Code_host::host_description& scicoslab = Code_scicoslab_host::description();
    // Its comment format %%%s writes a percent sign, then the text.
    return Code_host::host_description{
        Mtlb_octave_host::dictionary().tag_newlines,
        print_host_bool,
        nsp.print_host_int,
        nsp.print_host_float,
        "%%%s",
        comment_string,
        "params.%s = %a",
        nsp.assignment_format,
        print_mask_parameter,
        nsp.evaluate_model_format,
        "params = struct ();",
        "params = struct ();@;<1 2>@[<v>%a@]",
        nsp.print_function_code_footer,
        nsp.print_define_function_lhs,
        "end",
        nsp.block_tag_open,
        nsp.block_tag_close,
        "{",
        "}",
        ",",
        scicoslab.struct_field_format,
        scicoslab.struct_format,
        Code_host::octave_field,
    };
  }();
  return d;
}

}  // namespace quillon::Code_octave_host

// Prints as Octave does: Octave's description with entry 0 from qzm's dictionary and 5 its own.
namespace quillon::Code_qzm_host {

std::string string_to_host_string(const std::string& s) { return Code_host::octave_string(s); }
std::string comment_string(const std::string& s) {
  return Code_host::comment_literal(description(), string_to_host_string, s);
}
void print_host_bool(Format::formatter& f, bool b) { Code_scicoslab_host::print_host_bool(f, b); }

const Code_host::host_description& description() {
  static const Code_host::host_description d = [] {
    Code_host::host_description h = Code_octave_host::description();
    h.continuation_newlines = Mtlb_qzm_host::dictionary().tag_newlines;
    // Replaces the copied Octave function so comments read qzm's own description, whose comment
    // format is still Octave's.
    h.comment_string = comment_string;
    return h;
  }();
  return d;
}

}  // namespace quillon::Code_qzm_host

// Entries 1 and 4 are ScicosLab's, 2, 3, 7 and 20 Nsp's.
namespace quillon::Code_calvex_host {

std::string string_to_host_string(const std::string& s) { return Code_host::calvex_string(s); }
std::string comment_string(const std::string& s) {
  return Code_host::comment_literal(description(), string_to_host_string, s);
}
void print_host_bool(Format::formatter& f, bool b) { Code_scicoslab_host::print_host_bool(f, b); }

void print_mask_parameter(Code_host::mask_value_printer value, Format::formatter& f,
                          const Instructions::mask_parameter& p) {
  const std::string name = Code_host::mask_parameter_name(p);
  // With the name gain this writes params ("gain") = {}; and then the seven params ("gain").x =
  // ... assignments.
  Code_host::print_fielded_mask_parameter("params (\"%s\")", "%s = {};@ ", Code_host::calvex_body, print_host_bool,
                                          value, f, p, name);
}
// calvex returns the diagram's identifier after a break at the function's end instead of naming it
// on the left side.
void print_function_code_footer(Code_host::diagram_ident_printer ident, Format::formatter& f,
                                const Instructions::Hdi& d) {
  Format::fprintf(f, "@ return %a;", ident, d);
}
void print_define_function_lhs(Code_host::diagram_ident_printer, Format::formatter&, const Instructions::Hdi&) {}

const Code_host::host_description& description() {
  // Its comment format comes from ScicosLab, which kept Nsp's //%s; its parameter_field is
  // verbatim_field, and its block tags are empty strings.
  static const Code_host::host_description d = [] {
    const Code_host::host_description& nsp = Code_nsp_host::description();
    const Code_host::host_description& scicoslab = Code_scicoslab_host::description();
    return Code_host::host_description{
        Mtlb_calvex_host::dictionary().tag_newlines,
        scicoslab.print_host_bool,
        nsp.print_host_int,
        nsp.print_host_float,
        scicoslab.comment_format,
        comment_string,
        "params(\"%s\") = %a",
        nsp.assignment_format,
        print_mask_parameter,
        "%a = evaluate_model (%a, scicos_context)",
        "params = {};",
        "params = {};@;<1 2>@[<v>%a@]",
        print_function_code_footer,
        print_define_function_lhs,
        "end",
        "",
        "",
        "{",
        "}",
        ",",
        nsp.struct_field_format,
        "{@[<hv>%a%a@]}",
        nsp.parameter_field,
    };
  }();
  return d;
}

}  // namespace quillon::Code_calvex_host
