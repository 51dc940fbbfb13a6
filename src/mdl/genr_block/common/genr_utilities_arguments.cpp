// Genr_utilities_common: the messages that name the block being translated, and the readers of its
// arguments and parameter bindings with their announced coercions.
#include <string>
#include <vector>

#include "basics/binding_print.hpp"
#include "basics/conversions.hpp"
#include "basics/hash_table_print.hpp"
#include "basics/og_printer.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"
#include "mdl/dast/mdl_basics_deep_ast_print.hpp"
#include "mdl/genr_block/common/genr_utilities_common.hpp"
#include "mdl/translation/genr_block.hpp"

namespace quillon::Genr_utilities_common {

// ---- Messages -----------------------------------------------------------------------------------

void fdebug(const message_printer& printer) {
  // The caller's printer runs as the %t argument. It sits inside a vertical box indented by four,
  // under the heading "during block translation,".
  Configuration::fdebug(
      [&](Format::formatter& f) { Format::fprintf(f, "@[<v 4>during block translation,@ %t@]", printer); });
}

// The generic structural printer dumps the whole genr_info after the text, on the next line of the
// box.
void debug_with_info(const genr_info& info, const std::string& text) {
  fdebug([&](Format::formatter& f) {
    const auto dump = [](Format::formatter& g, const genr_info& i) { Og_printer::print(g, i); };
    Format::fprintf(f, "%s@ %a", text, dump, info);
  });
}

void warning(const std::string& text) {
  // When warnings are off, the function returns before the framed text is built. warning_with_info
  // and warning_coercion make the same check, so neither builds its own text in that case.
  if (!Configuration::get_warnings()) return;
  const std::string framed = Format::asprintf("@[<v 4>during block translation,@ %s@]", text);
  Configuration::warning(framed);
}

// The block's identity is quoted by %S and comes first, followed by the text. warning then frames
// the result again, giving "during block translation, <identity>, text" as nested boxes.
void warning_with_info(const genr_info& info, const std::string& text) {
  if (!Configuration::get_warnings()) return;
  const std::string identity = Genr_block::block_identity(info);
  warning(Format::asprintf("@[<v 4>%S,@ %s@]", identity, text));
}

// Readers below end on a call to this function with no return after it, so they rely on it not
// returning normally.
void fatal_error(const std::string& text) {
  Say::fatal_error(Format::asprintf("@[<v 4>during block translation,@ %s@]", text));
}

// Unlike the warnings, errors are never filtered by the warnings setting.
void fatal_error_with_info(const genr_info& info, const std::string& text) {
  const std::string identity = Genr_block::block_identity(info);
  fatal_error(Format::asprintf("@[<v 4>%S,@ %s@]", identity, text));
}

// Every implicit coercion in the readers is reported here, tagged with the identifier's name. The
// caller's sprintf has already built the text, even when the warning is then dropped.
void warning_coercion(const ident& id, const std::string& text) {
  if (!Configuration::get_warnings()) return;
  warning(Format::asprintf("%s for ident %S", text, id.name));
}

namespace {
// Renders a value with the deep-value printer so it can be quoted inside an error message.
std::string dump(const I::code_value& v) {
  return Format::asprintf("%a", Mdl_basics_deep_ast_print::print_deep_value, v);
}
}  // namespace

// Example message: identifier ``Gain'' is bound to ``on'' which is not of type ``int''.
void wrong_type_for(const ident& id, const I::code_value& v, const std::string& type_word) {
  fatal_error(Format::asprintf("@[<v 0>identifier ``%s'' is bound to ``%s''@ which is not of type ``%s''@]", id.name,
                               dump(v), type_word));
}

// Used where no identifier is at hand; the context string takes the identifier's place at the head
// of the message.
void wrong_value_for_type(const std::string& context, const I::code_value& v, const std::string& type_word) {
  fatal_error(Format::asprintf("@[<v 0>%s: value ``%s'' @ is not of type ``%s''@]", context, dump(v), type_word));
}

// ---- Lookups ------------------------------------------------------------------------------------

namespace {

// Block arguments are searched first. The explicit instance data, when present, is consulted only
// for a name missing from them, so an argument shadows instance data of the same name.
const DB::deep_binding* argument_ptr(const genr_info& info, const ident& id) {
  if (const DB::deep_binding* b = info.block_arguments->find_ptr(id)) return b;
  if (info.block_explicit_instance_data) return (*info.block_explicit_instance_data)->find_ptr(id);
  return nullptr;
}

}  // namespace

bool exists_argument(const genr_info& info, const ident& id) { return argument_ptr(info, id) != nullptr; }
// Parameters are looked up only in the block bindings. Instance data is never consulted for them,
// and an identifier may be an argument without being a parameter.
bool exists_parameter(const genr_info& info, const ident& id) { return info.block_bindings->mem(id); }

// An absent argument throws Not_found rather than raising a fatal error, so callers can catch it
// and fall back.
const DB::deep_binding& find_argument(const genr_info& info, const ident& id) {
  const DB::deep_binding* b = argument_ptr(info, id);
  if (b == nullptr) throw Not_found();
  return *b;
}

// The raw_ getters let a lookup failure through. The non-raw getters below turn an absence into a
// fatal error that names the block.
const I::code_value& raw_get_argument_value(const genr_info& info, const ident& id) {
  return find_argument(info, id).bound_value;
}

const I::code_value& raw_get_parameter_value(const genr_info& info, const ident& id) {
  return info.block_bindings->find(id).bound_value;
}

// Uses the same search as find_argument, but an absent argument is a fatal error that names the
// block and the identifier.
const I::code_value& get_argument_value(const genr_info& info, const ident& id) {
  const DB::deep_binding* b = argument_ptr(info, id);
  if (b == nullptr) fatal_error_with_info(info, Format::sprintf("block must have argument %s", id.name));
  return b->bound_value;
}

// Uses only the parameter bindings. An absence is a fatal error that names the block and the
// identifier.
const I::code_value& get_parameter_value(const genr_info& info, const ident& id) {
  const DB::deep_binding* b = info.block_bindings->find_ptr(id);
  if (b == nullptr) fatal_error_with_info(info, Format::sprintf("block must have parameter binding for %s", id.name));
  return b->bound_value;
}

// ---- Value readers ------------------------------------------------------------------------------

namespace {

// Only a leading "-" is a sign.
std::int64_t read_int(const std::string& text) {
  // "-12" reads as -12, while "+12" throws the same Failure that malformed text does.
  if (!text.empty() && text[0] == '+') throw Failure("int_of_string");
  return int_of_string(text);
}

// A string read as a number: the warning comes only once the reading has succeeded.
template <class Read>
auto number_of_string(const ident& id, const I::code_value& v, const std::string& text, Read read,
                      const std::string& type_word, const char* target) {
  // r is default-initialised so it has a value on every path. A Failure from read becomes the
  // fatal "not of type" error, and only a successful read reaches the coercion warning. Example:
  // string ``12'' given to get_int returns 12 and warns "Implicit coercion of string ``12'' to an
  // integer for ident X".
  decltype(read(text)) r{};
  try {
    r = read(text);
  } catch (const Failure&) {
    wrong_type_for(id, v, type_word);
  }
  warning_coercion(id, Format::sprintf("Implicit coercion of string ``%s'' to %s", text, target));
  return r;
}

// Each item goes through get_string in turn, so nested vectors get their own brackets. Example: a
// Deep_int "1" and a Deep_string "on" joined with ", " give "[1, on]", with one warning for the
// int.
std::string joined(const ident& id, const DB::deep_values& items, const char* separator) {
  std::string text = "[";
  for (std::size_t k = 0; k < items.size(); ++k) {
    // Each item warns in turn, before the whole value does.
    std::string item = get_string(id, items[k]);
    if (k > 0) text += separator;
    text += item;
  }
  return text + "]";
}

}  // namespace

// Strings are returned as written, with no warning. Bool, number and ident values are converted
// with a coercion warning. Vectors and matrices are joined into bracketed text. An expression or
// code value, or any other kind, is a type error.
std::string get_string(const ident& id, const I::code_value& v) {
  if (const auto* b = std::get_if<DB::Deep_bool>(&v)) {
    warning_coercion(id, Format::sprintf("Implicit coercion of bool %B to a string", b->value));
    // true becomes "on" and false becomes "off", the same two words that get_bool_internal accepts
    // back.
    return b->value ? "on" : "off";
  }
  if (const auto* f = std::get_if<DB::Deep_float>(&v)) {
    warning_coercion(id, Format::sprintf("Implicit coercion of float ``%s'' to a string", f->text));
    // The float's source text is kept, so 1.50 stays "1.50" rather than being reformatted; ints
    // are treated the same way.
    return f->text;
  }
  if (const auto* n = std::get_if<DB::Deep_int>(&v)) {
    warning_coercion(id, Format::sprintf("Implicit coercion of int ``%s'' to a string", n->text));
    return n->text;
  }
  if (const auto* s = std::get_if<DB::Deep_string>(&v)) return s->text;
  if (const auto* i = std::get_if<DB::Deep_ident>(&v)) {
    warning_coercion(id, Format::sprintf("Implicit coercion of ident ``%s'' to a string", i->ident.name));
    return i->ident.name;
  }
  if (const auto* vec = std::get_if<Box<DB::Deep_vector>>(&v)) {
    std::string text = joined(id, (*vec)->values, ", ");
    warning_coercion(id, Format::sprintf("Implicit coercion of vector ``%s'' to a string", text));
    return text;
  }
  if (const auto* m = std::get_if<Box<DB::Deep_matrix>>(&v)) {
    // Rows are separated by "; ", and each row is converted by get_string in turn.
    std::string text = joined(id, (*m)->rows, "; ");
    warning_coercion(id, Format::sprintf("Implicit coercion of matrix ``%s'' to a string", text));
    return text;
  }
  wrong_type_for(id, v, "string");
}

// Only a real bool or the exact strings "on" and "off" are accepted. "On", "true" or 1 fail with
// the type word in the message, for example "not of type ``saturation''".
bool get_bool_internal(const std::string& type_word, const ident& id, const I::code_value& v) {
  if (const auto* b = std::get_if<DB::Deep_bool>(&v)) return b->value;
  if (const auto* s = std::get_if<DB::Deep_string>(&v); s != nullptr && (s->text == "on" || s->text == "off")) {
    warning_coercion(id, Format::sprintf("Implicit coercion of string ``%s'' to a %s value", s->text, type_word));
    return s->text == "on";
  }
  wrong_type_for(id, v, type_word);
}

bool get_bool(const ident& id, const I::code_value& v) { return get_bool_internal("boolean", id, v); }

// "on" or true maps to Saturation_on, and "off" or false maps to Saturation_off.
simulink_saturation get_simulink_saturation_mode(const ident& id, const I::code_value& v) {
  return get_bool_internal("saturation", id, v) ? simulink_saturation::Saturation_on
                                                : simulink_saturation::Saturation_off;
}

std::int64_t get_int(const ident& id, const I::code_value& v) {
  // A Deep_int's text is parsed only here. A Failure from that parse reaches the caller as is;
  // only string input has its failure turned into the type error.
  if (const auto* n = std::get_if<DB::Deep_int>(&v)) return read_int(n->text);
  if (const auto* s = std::get_if<DB::Deep_string>(&v))
    return number_of_string(id, v, s->text, read_int, "int", "an integer");
  wrong_type_for(id, v, "int");
}

double get_float(const ident& id, const I::code_value& v) {
  // As in get_int, a Deep_float's text is parsed here without catching, and only a string is
  // coerced with a warning.
  if (const auto* f = std::get_if<DB::Deep_float>(&v)) return float_of_string(f->text);
  if (const auto* s = std::get_if<DB::Deep_string>(&v))
    return number_of_string(id, v, s->text, float_of_string, "float", "a float");
  wrong_type_for(id, v, "float");
}

// Returns a copy of the items. No other kind counts as a vector, not even a matrix.
std::vector<I::code_value> get_vector_items(const ident& id, const I::code_value& v) {
  if (const auto* vec = std::get_if<Box<DB::Deep_vector>>(&v)) return (*vec)->values;
  wrong_type_for(id, v, "vector");
}

std::vector<I::code_value> get_vector(const ident& id, const I::code_value& v) { return get_vector_items(id, v); }

// Each item is read with get_int under the vector's identifier, so every string item such as ``3''
// is coerced and warned about separately. An empty vector gives an empty result.
std::vector<std::int64_t> get_int_vector(const ident& id, const I::code_value& v) {
  std::vector<std::int64_t> r;
  for (const I::code_value& item : get_vector_items(id, v)) r.push_back(get_int(id, item));
  return r;
}

// Only an expression value passes, and its text is rewrapped. A string is refused here, unlike in
// get_argument_value_expression.
I::code_value get_expression(const ident& id, const I::code_value& v) {
  return DB::Deep_expression{get_text_expression(id, v)};
}

// Every item must itself be an expression; the result has one expression per item, in order.
std::vector<I::code_value> get_expression_vector(const ident& id, const I::code_value& v) {
  std::vector<I::code_value> r;
  for (const I::code_value& item : get_vector_items(id, v)) r.push_back(get_expression(id, item));
  return r;
}

Ast_types::mdl_text get_text_expression(const ident& id, const I::code_value& v) {
  if (const auto* e = std::get_if<DB::Deep_expression>(&v)) return e->expression;
  wrong_type_for(id, v, "expression");
}

// When the value holds code it is returned unchanged.
I::code_value get_simulink_code(const ident& id, const I::code_value& v) {
  if (std::holds_alternative<DB::Deep_code>(v)) return v;
  wrong_type_for(id, v, "code");
}

// The rewriter sees only the expression's text, and its result is wrapped back up as a new
// expression.
I::code_value rewrite_expression(const text_rewriter& rewrite, const ident& id, const I::code_value& v) {
  const Ast_types::mdl_text text = get_text_expression(id, v);
  return DB::Deep_expression{Ast_types::Mdl_text{rewrite(text.text)}};
}

// Every item must be an expression. The rewriter folds all their texts into one, so a vector in
// gives a single expression out.
I::code_value rewrite_expression_vector(const texts_rewriter& rewrite, const ident& id, const I::code_value& v) {
  std::vector<std::string> texts;
  for (const I::code_value& item : get_vector_items(id, v)) texts.push_back(get_text_expression(id, item).text);
  return DB::Deep_expression{Ast_types::Mdl_text{rewrite(texts)}};
}

// A non-code value is reported with a fixed context string, because the identifier plays no part
// here.
I::code_value rewrite_script(const text_rewriter& rewrite, const ident&, const I::code_value& v) {
  const auto* c = std::get_if<DB::Deep_code>(&v);
  if (c == nullptr) wrong_value_for_type("In function rewrite_script", v, "script");
  return DB::Deep_code{Ast_types::Mdl_code{Ast_types::Mdl_text{rewrite(c->code.code.text)}}};
}

// ---- Combined readers ---------------------------------------------------------------------------

std::string raw_get_argument_value_string(const genr_info& info, const ident& id) {
  // In the combined readers, the raw_ forms let an absent argument's Not_found through, while the
  // others make it a fatal error. The value found is then read by the matching typed reader.
  return get_string(id, raw_get_argument_value(info, id));
}
bool raw_get_argument_value_bool(const genr_info& info, const ident& id) {
  return get_bool(id, raw_get_argument_value(info, id));
}
simulink_saturation raw_get_argument_value_simulink_saturation(const genr_info& info, const ident& id) {
  return get_simulink_saturation_mode(id, raw_get_argument_value(info, id));
}
std::string get_argument_value_string(const genr_info& info, const ident& id) {
  return get_string(id, get_argument_value(info, id));
}
std::string get_parameter_value_string(const genr_info& info, const ident& id) {
  return get_string(id, get_parameter_value(info, id));
}
bool get_argument_value_bool(const genr_info& info, const ident& id) {
  return get_bool(id, get_argument_value(info, id));
}
std::int64_t get_argument_value_int(const genr_info& info, const ident& id) {
  return get_int(id, get_argument_value(info, id));
}
std::vector<std::int64_t> get_argument_value_int_vector(const genr_info& info, const ident& id) {
  return get_int_vector(id, get_argument_value(info, id));
}
std::vector<I::code_value> get_argument_value_expression_vector(const genr_info& info, const ident& id) {
  return get_expression_vector(id, get_argument_value(info, id));
}
simulink_saturation get_argument_value_simulink_saturation(const genr_info& info, const ident& id) {
  return get_simulink_saturation_mode(id, get_argument_value(info, id));
}
I::code_value get_argument_value_code(const genr_info& info, const ident& id) {
  return get_simulink_code(id, get_argument_value(info, id));
}
// Unlike get_expression, this accepts any value that get_string accepts, with its coercion
// warning, and uses the text as an expression. An existing expression value is refused, because
// get_string refuses it.
I::code_value get_argument_value_expression(const genr_info& info, const ident& id) {
  return DB::Deep_expression{Ast_types::Mdl_text{get_string(id, get_argument_value(info, id))}};
}

}  // namespace quillon::Genr_utilities_common
