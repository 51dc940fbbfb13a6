// The deep phase's reporters and the conversions around the deep value.
#include "mdl/dast/mdl_deep_basics.hpp"

#include <variant>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "configuration/say.hpp"

namespace quillon::Mdl_deep_basics {

namespace D = Mdl_basics_deep_ast;
namespace A = Mdl_ast;

namespace {

std::string framed(const std::string& message) {
  const std::string source = Configuration::get_source_file();
  return Format::sprintf("Deep phase: in Simulink file %s, %s", source, message);
}

// The model file's own spelling; anything else is a general failure.
bool bool_of_on_off(const std::string& text) {
  // Only the exact lowercase spellings count: "On", "true" or "1" throw Failure, not the
  // Say::Error that the deep reporters raise.
  if (text == "on") return true;
  if (text == "off") return false;
  throw Failure(Format::sprintf("``%s'' is not a valid boolean", text));
}

// Used by bool_of_simple_value for values of the wrong kind; wrong_boolean is used by
// bool_of_deep_value, which names the offending text differently.
[[noreturn]] void not_a_boolean(const std::string& what, const std::string& text) {
  deep_error(Format::sprintf("``%s'' is %s, which is not a Simulink boolean", what, text));
}
[[noreturn]] void wrong_boolean(const std::string& what, const std::string& text) {
  deep_error(Format::sprintf("Wrong boolean for %s: ``%s'' is not a boolean", what, text));
}
[[noreturn]] void wrong_deep_value(const std::string& what) {
  deep_error(Format::sprintf("Wrong deep value for %s", what));
}

// Integer reading allows a leading "+"; a natural here does not.
Ast_types::natural read_natural(const std::string& text) {
  // "+3" is rejected here with the same message the integer reader gives for unreadable text;
  // negative values are left to Unatural::of_string to refuse.
  if (!text.empty() && text.front() == '+') throw Failure("int_of_string");
  return Unatural::of_string(text);
}

}  // namespace

void deep_error(const std::string& message) { throw Say::Error(framed(message)); }

void deep_warning(const std::string& message) { Configuration::warning(framed(message)); }

D::deep_value deep_mdl_bool(const Ast_types::mdl_bool& b) { return D::Deep_bool{bool_of_on_off(b.value)}; }

D::deep_value deep_simple_model_value(const A::simple_value& v) {
  // The cases follow the alternative order Bool, Float, Int, String, Ident, with default covering
  // Ident; numbers keep their source text unparsed, so "1e3" stays "1e3".
  switch (v.index()) {
    case 0:
      return D::Deep_bool{bool_of_on_off(std::get<A::Bool>(v).text)};
    case 1:
      return D::Deep_float{std::get<A::Float>(v).text};
    case 2:
      return D::Deep_int{std::get<A::Int>(v).text};
    case 3:
      return D::Deep_string{std::get<A::String>(v).text};
    default:
      return D::Deep_ident{std::get<A::Ident>(v).ident};
  }
}

// Vectors hold simple values only, while each matrix row is converted recursively as a full model
// value, so a row written as a vector becomes a Deep_vector inside the Deep_matrix.
D::deep_value deep_model_value(const A::model_value& v) {
  if (const auto* s = std::get_if<A::Value_simple>(&v)) return deep_simple_model_value(s->value);
  if (const auto* vector = std::get_if<A::Value_vector>(&v)) {
    D::deep_values values;
    values.reserve(vector->values.size());
    for (const auto& x : vector->values) values.push_back(deep_simple_model_value(x));
    return D::Deep_vector{std::move(values)};
  }
  if (const auto* matrix = std::get_if<Box<A::Value_matrix>>(&v)) {
    D::deep_values rows;
    rows.reserve((*matrix)->rows.size());
    for (const auto& row : (*matrix)->rows) rows.push_back(deep_model_value(row));
    return D::Deep_matrix{std::move(rows)};
  }
  // Any value that is not simple, vector or matrix is taken to be bindings; std::get throws
  // std::bad_variant_access if it is not.
  return D::Deep_bindings{deep_bindings(std::get<Box<A::Value_bindings>>(v)->bindings)};
}

D::deep_binding deep_binding(const A::binding& b) {
  return D::deep_binding{b.bound_ident, deep_model_value(b.bound_value)};
}

D::deep_bindings deep_bindings(const A::bindings& l) {
  D::deep_bindings r;
  r.reserve(l.size());
  for (const auto& b : l) r.push_back(deep_binding(b));
  return r;
}

// The reference returned points into v, so v must outlive it.
const A::simple_value& simple_value_of_model_value(const std::string& what, const A::model_value& v) {
  if (const auto* s = std::get_if<A::Value_simple>(&v)) return s->value;
  deep_error(Format::sprintf("``%s'' is not a simple model value", what));
}

bool bool_of_simple_value(const std::string& what, const A::simple_value& v) {
  // A Bool token with other text throws Failure through bool_of_on_off, but a String that is
  // neither "on" nor "off", or a number or ident, raises the deep error; for example Int "1" for
  // Foo gives "``Foo'' is 1, which is not a Simulink boolean".
  if (const auto* b = std::get_if<A::Bool>(&v)) return bool_of_on_off(b->text);
  if (const auto* s = std::get_if<A::String>(&v)) {
    if (s->text == "on") return true;
    if (s->text == "off") return false;
  }
  not_a_boolean(what, string_of_simple_value(v));
}

bool bool_of_model_value(const std::string& what, const A::model_value& v) {
  const A::simple_value& s = simple_value_of_model_value(what, v);
  return bool_of_simple_value(what, s);
}

// Same alternative order as deep_simple_model_value; an Ident yields its name, so every simple
// value has a text for messages.
std::string string_of_simple_value(const A::simple_value& v) {
  switch (v.index()) {
    case 0:
      return std::get<A::Bool>(v).text;
    case 1:
      return std::get<A::Float>(v).text;
    case 2:
      return std::get<A::Int>(v).text;
    case 3:
      return std::get<A::String>(v).text;
    default:
      return std::get<A::Ident>(v).ident.name;
  }
}

std::string string_of_model_value(const std::string& what, const A::model_value& v) {
  const A::simple_value& s = simple_value_of_model_value(what, v);
  return string_of_simple_value(s);
}

Ast_types::mdl_text mdl_text_of_model_value(const std::string& what, const A::model_value& v) {
  return Ast_types::mdl_text_of_string(string_of_model_value(what, v));
}

// Unlike bool_of_simple_value, every failure here is a deep error: a string or number puts its
// text in the message, and an ident, vector, matrix or bindings gets the bare "Wrong boolean for"
// message.
bool bool_of_deep_value(const std::string& what, const D::deep_value& v) {
  if (const auto* b = std::get_if<D::Deep_bool>(&v)) return b->value;
  if (const auto* s = std::get_if<D::Deep_string>(&v)) {
    if (s->text == "on") return true;
    if (s->text == "off") return false;
    wrong_boolean(what, s->text);
  }
  // A number is never a boolean.
  if (const auto* f = std::get_if<D::Deep_float>(&v)) wrong_boolean(what, f->text);
  if (const auto* i = std::get_if<D::Deep_int>(&v)) wrong_boolean(what, i->text);
  deep_error(Format::sprintf("Wrong boolean for %s", what));
}

std::string string_of_deep_value(const std::string& what, const D::deep_value& v) {
  // Booleans come back as "on"/"off" through mdl_string_of_bool, so bool_of_deep_value reads this
  // text back to the same value; idents, vectors, matrices and bindings are refused.
  if (const auto* b = std::get_if<D::Deep_bool>(&v)) return mdl_string_of_bool(b->value);
  if (const auto* f = std::get_if<D::Deep_float>(&v)) return f->text;
  if (const auto* i = std::get_if<D::Deep_int>(&v)) return i->text;
  if (const auto* s = std::get_if<D::Deep_string>(&v)) return s->text;
  wrong_deep_value(what);
}

D::deep_bindings bindings_of_deep_value(const std::string& what, const D::deep_value& v) {
  // Returns a copy of the boxed bindings list.
  if (const auto* b = std::get_if<Box<D::Deep_bindings>>(&v)) return (*b)->bindings;
  wrong_deep_value(what);
}

Ast_types::natural natural_of_deep_value(const std::string& what, const D::deep_value& v) {
  // Both the Int and the warned String paths go through read_natural, so "+3" fails in either.
  if (const auto* i = std::get_if<D::Deep_int>(&v)) return read_natural(i->text);
  if (const auto* s = std::get_if<D::Deep_string>(&v)) {
    deep_warning(Format::sprintf("turning string \"%s\" into a natural for %s", s->text, what));
    return read_natural(s->text);
  }
  deep_error(Format::sprintf("Unknown natural for %s", what));
}

Mdl_deep_ast::deep_block_reference_type make_deep_block_reference_type(const Ast_types::mdl_name& source_type,
                                                                       const Ast_types::mdl_path& source_path) {
  return {source_type, source_path};
}

Mdl_deep_ast::deep_block_reference_type deep_block_reference_type_of_strings(const std::string& source_type,
                                                                             const std::string& source_path) {
  // The type text is kept as given, while crlf_normalization is applied to the path.
  return {Ast_types::Mdl_name{source_type}, Ast_types::Mdl_path{Ast_types::crlf_normalization(source_path)}};
}

// Any nonzero natural is true.
bool deep_bool_of_natural(Ast_types::natural n) { return n.to_int() != 0; }

std::string mdl_string_of_bool(bool b) { return b ? "on" : "off"; }

}  // namespace quillon::Mdl_deep_basics
