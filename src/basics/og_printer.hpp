// Structural printers: the source-like layout (qualified constructors, records in braces, lists
// in brackets) of every described value, the base printers and the layout pieces it is made of.
//
// Entry points:
//   Og_printer::printer(context, ppf, v)      // any described type and the shapes built from them
//   Og_printer::print(ppf, v)                 // at Context_plain: Format::fprintf(ppf, "%a@.", Og_printer::print<T>, v)
//   QUILLON_PRINTERS(system, Mdl_ast::system) // printer_system / print_system of a printer module
//   Og_printer::with(Og_printer::for_type<V>(pv))(context, ppf, v)   // a type parameter's printer
// A type of its own layout declares a quillon_print hook in its namespace (see detail::hook); a
// record printed without its module name declares quillon_print_unqualified (see detail::qualified).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "basics/array.hpp"
#include "basics/box.hpp"
#include "basics/describe.hpp"
#include "basics/lazy.hpp"
#include "basics/ref.hpp"

namespace quillon::Format {
class formatter;
}

namespace quillon::Og_printer {

// Where a value stands in the enclosing text; it decides the space before the value, whether
// a bracketed value opens its own box and what gets parenthesised.
enum class context { Context_plain, Context_field, Context_component, Context_argument };

std::string escape_string(std::string_view s);
std::string escape_char(char c);
// A break of n spaces, or a new line 2 columns less indented.
void break_back(Format::formatter& f, int n);

void printer_Unit(context c, Format::formatter& f, std::monostate);
void printer_Bool(context c, Format::formatter& f, bool v);
void printer_Char(context c, Format::formatter& f, char v);
void printer_String(context c, Format::formatter& f, std::string_view v);
void printer_Int(context c, Format::formatter& f, std::int64_t v);
void printer_Int32(context c, Format::formatter& f, std::int32_t v);
void printer_Int64(context c, Format::formatter& f, std::int64_t v);
void printer_Nativeint(context c, Format::formatter& f, std::int64_t v);
void printer_Float(context c, Format::formatter& f, double v);

// The pieces every structural layout is made of, for the generic printer and for the few
// printers written by hand (tables, non-empty lists, locations).
namespace layout {
void text(Format::formatter& f, std::string_view s);
void brk(Format::formatter& f, int spaces, int offset);
void open_hv(Format::formatter& f, int indent);
void open_b(Format::formatter& f, int indent);
void close(Format::formatter& f);
// An atomic text: a breakable space before it as a field value or a constructor argument.
void atom(context c, Format::formatter& f, std::string_view s);
// `qualifier` is the module name printed before the first field, or null for none.
void record_open(context c, Format::formatter& f, const char* qualifier);
void field_open(Format::formatter& f, std::string_view name, bool first);
void field_close(Format::formatter& f);
void record_close(context c, Format::formatter& f);
void constant_constructor(context c, Format::formatter& f, std::string_view module, std::string_view name);
void constructor_open(context c, Format::formatter& f, std::string_view module, std::string_view name,
                      std::size_t arity);
void constructor_close(context c, Format::formatter& f, std::size_t arity);
// ",@ " between the components of a tuple or the arguments of a constructor.
void component_separator(Format::formatter& f);
void tuple_open(context c, Format::formatter& f);
void tuple_close(context c, Format::formatter& f);
// "Some", "ref" and "lazy" around a value printed in Context_argument.
void wrapper_open(context c, Format::formatter& f, std::string_view keyword);
void wrapper_close(context c, Format::formatter& f);
// A non-empty bracketed sequence ("[", "[|", "{|"); each element is followed by ";" and
// separated from the next by element_separator.
void sequence_open(context c, Format::formatter& f, std::string_view opening);
void element_separator(Format::formatter& f);
void sequence_close(context c, Format::formatter& f, std::string_view closing);
void space_parens_open(Format::formatter& f);
void space_parens_close(Format::formatter& f);
void unsigned_integer(context c, Format::formatter& f, std::uint64_t v);
}  // namespace layout

// " (@," then p(f, v), then "@;<0 -2>)".
template <class P, class V>
void space_parens_print(Format::formatter& f, P&& p, const V& v) {
  layout::space_parens_open(f);
  p(f, v);
  layout::space_parens_close(f);
}

template <class P, class L>
void printer_sequence(P&& p, context c, Format::formatter& f, const L& l, std::string_view opening,
                      std::string_view closing) {
  if (l.empty()) {
    std::string empty(opening);
    empty += closing;
    layout::atom(c, f, empty);
    return;
  }
  layout::sequence_open(c, f, opening);
  bool first = true;
  for (const auto& x : l) {
    if (!first) layout::element_separator(f);
    first = false;
    p(context::Context_plain, f, x);
    layout::text(f, ";");
  }
  layout::sequence_close(c, f, closing);
}
template <class P, class L>
void printer_List(P&& p, context c, Format::formatter& f, const L& l) {
  printer_sequence(p, c, f, l, "[", "]");
}
template <class P, class L>
void printer_Array(P&& p, context c, Format::formatter& f, const L& l) {
  printer_sequence(p, c, f, l, "[|", "|]");
}

namespace detail {
template <class T, template <class...> class Tmpl>
inline constexpr bool is_instance = false;
template <template <class...> class Tmpl, class... A>
inline constexpr bool is_instance<Tmpl<A...>, Tmpl> = true;

template <class T>
inline constexpr bool is_tuple_like = is_instance<T, std::pair> || is_instance<T, std::tuple>;

template <class T>
inline constexpr bool always_false = false;

// A type of its own layout declares, in its namespace, quillon_print(context, formatter&, const T&),
// or quillon_print(context, formatter&, const T&, const Sub& sub) when it prints values of
// other types: sub(context, formatter&, value) prints them as the generic printer would.
template <class T, class Sub>
concept hook_with_sub = requires(context c, Format::formatter& f, const T& v, const Sub& s) {
  quillon_print(c, f, v, s);
};
template <class T>
concept hook = requires(context c, Format::formatter& f, const T& v) { quillon_print(c, f, v); };

// A record prints its module name before its first field unless its namespace declares
// constexpr bool quillon_print_unqualified(const T*) returning true.
template <class T>
constexpr bool qualified() {
  if constexpr (requires(const T* p) { quillon_print_unqualified(p); })
    return !quillon_print_unqualified(static_cast<const T*>(nullptr));
  else
    return true;
}

// Fields and arguments are unpacked from the descriptor list rather than visited by a
// lambda: lambdas are constexpr, so the compiler would instantiate the whole tree of nested
// types in one deep recursion; plain function templates are instantiated one by one.
template <class T, class Sub, template <class...> class L, class... D>
void print_fields(Format::formatter& f, const T& v, const Sub& sub, L<D...>*) {
  bool first = true;
  ((layout::field_open(f, D::name, first), first = false, sub(context::Context_field, f, v.*D::pointer),
    layout::field_close(f)),
   ...);
}

template <class T, class Sub, template <class...> class L, class... D>
void print_arguments(Format::formatter& f, const T& v, const Sub& sub, L<D...>*) {
  if constexpr (sizeof...(D) == 1) {
    (sub(context::Context_argument, f, v.*D::pointer), ...);
  } else {
    bool first = true;
    ((first ? void() : layout::component_separator(f), first = false,
      sub(context::Context_component, f, v.*D::pointer)),
     ...);
  }
}

template <class T, class Sub>
void print_described(context c, Format::formatter& f, const T& v, const Sub& sub) {
  constexpr describe::names n = describe::names_of<T>();
  constexpr std::size_t arity = describe::field_count<T>();
  using members = boost::describe::describe_members<T, boost::describe::mod_public>;
  if constexpr (n.kind == describe::shape::record) {
    layout::record_open(c, f, qualified<T>() ? n.module : nullptr);
    print_fields(f, v, sub, static_cast<members*>(nullptr));
    layout::record_close(c, f);
  } else if constexpr (arity == 0) {
    layout::constant_constructor(c, f, n.module, n.type);
  } else {
    layout::constructor_open(c, f, n.module, n.type, arity);
    print_arguments(f, v, sub, static_cast<members*>(nullptr));
    layout::constructor_close(c, f, arity);
  }
}

template <std::size_t I, class V, class Sub>
void print_alternative(context c, Format::formatter& f, const V& v, const Sub& sub) {
  sub(c, f, *std::get_if<I>(&v));
}

// A variant prints as its alternative, found through a table rather than std::visit (see above).
template <class V, class Sub, std::size_t... I>
void print_variant(context c, Format::formatter& f, const V& v, const Sub& sub, std::index_sequence<I...>) {
  using alternative_printer = void (*)(context, Format::formatter&, const V&, const Sub&);
  static constexpr alternative_printer table[] = {&print_alternative<I, V, Sub>...};
  if (v.valueless_by_exception()) throw std::bad_variant_access();
  table[v.index()](c, f, v, sub);
}

template <class E>
void print_enum(context c, Format::formatter& f, E v) {
  const char* name = "?";
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto d) {
    if (d.value == v) name = d.name;
  });
  layout::constant_constructor(c, f, describe::module_of<E>(), name);
}

template <class T, class Sub, std::size_t... I>
void print_tuple(context c, Format::formatter& f, const T& v, const Sub& sub, std::index_sequence<I...>) {
  layout::tuple_open(c, f);
  ((I == 0 ? void() : layout::component_separator(f), sub(context::Context_component, f, std::get<I>(v))), ...);
  layout::tuple_close(c, f);
}

template <class V, class Sub>
void print_wrapped(context c, Format::formatter& f, std::string_view keyword, const V& v, const Sub& sub) {
  layout::wrapper_open(c, f, keyword);
  sub(context::Context_argument, f, v);
  layout::wrapper_close(c, f);
}

template <class T, class Sub>
void print_value(context c, Format::formatter& f, const T& v, const Sub& sub) {
  if constexpr (hook_with_sub<T, Sub>) {
    quillon_print(c, f, v, sub);
  } else if constexpr (hook<T>) {
    quillon_print(c, f, v);
  } else if constexpr (describe::described<T>) {
    print_described(c, f, v, sub);
  } else if constexpr (describe::described_enum<T>) {
    print_enum(c, f, v);
  } else if constexpr (is_instance<T, std::variant>) {
    print_variant(c, f, v, sub, std::make_index_sequence<std::variant_size_v<T>>{});
  } else if constexpr (is_instance<T, Array>) {
    printer_Array(sub, c, f, v);
  } else if constexpr (is_instance<T, std::vector>) {
    printer_List(sub, c, f, v);
  } else if constexpr (is_instance<T, std::optional>) {
    if (v)
      print_wrapped(c, f, "Some", *v, sub);
    else
      layout::atom(c, f, "None");
  } else if constexpr (is_instance<T, Box>) {
    sub(c, f, *v);
  } else if constexpr (is_tuple_like<T>) {
    print_tuple(c, f, v, sub, std::make_index_sequence<std::tuple_size_v<T>>{});
  } else if constexpr (is_instance<T, Ref>) {
    print_wrapped(c, f, "ref", v.contents, sub);
  } else if constexpr (is_instance<T, Lazy>) {
    if (v.is_val())
      print_wrapped(c, f, "lazy", v.force(), sub);
    else
      layout::atom(c, f, "<lazy>");
  } else if constexpr (is_instance<T, std::function> ||
                       (std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>)) {
    layout::atom(c, f, "<fun>");
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>) {
    printer_String(c, f, v);
  } else if constexpr (std::is_same_v<T, bool>) {
    printer_Bool(c, f, v);
  } else if constexpr (std::is_same_v<T, char>) {
    printer_Char(c, f, v);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    printer_Int(c, f, v);
  } else if constexpr (std::is_integral_v<T>) {
    layout::unsigned_integer(c, f, v);
  } else if constexpr (std::is_floating_point_v<T>) {
    printer_Float(c, f, v);
  } else if constexpr (std::is_same_v<T, std::monostate>) {
    printer_Unit(c, f, v);
  } else {
    static_assert(always_false<T>,
                  "no structural printer for this type: describe it (QUILLON_RECORD, QUILLON_CONSTRUCTOR, "
                  "QUILLON_ENUM) or declare a quillon_print hook in its namespace");
  }
}

struct generic {
  template <class U>
  void operator()(context c, Format::formatter& f, const U& v) const {
    print_value(c, f, v, *this);
  }
};

template <class V, class P>
struct for_type_t {
  using type = V;
  P printer;
};

template <class U, class... O>
constexpr std::size_t override_index() {
  constexpr bool matches[] = {std::is_same_v<U, typename O::type>..., false};
  std::size_t i = 0;
  while (i < sizeof...(O) && !matches[i]) ++i;
  return i;
}

template <class... O>
struct with_t {
  std::tuple<O...> overrides;
  template <class U>
  void operator()(context c, Format::formatter& f, const U& v) const {
    constexpr std::size_t i = override_index<U, O...>();
    if constexpr (i < sizeof...(O))
      std::get<i>(overrides).printer(c, f, v);
    else
      print_value(c, f, v, *this);
  }
};
}  // namespace detail

// The generic structural printer of any described type and of the standard shapes built
// from them: variants, lists (std::vector), Array, options, Box, pairs and tuples, Ref, Lazy,
// functions and the base types.
template <class T>
void printer(context c, Format::formatter& f, const T& v) {
  detail::print_value(c, f, v, detail::generic{});
}
// At Context_plain: the shape of a "%a" printer.
template <class T>
void print(Format::formatter& f, const T& v) {
  detail::print_value(context::Context_plain, f, v, detail::generic{});
}

// A parameter printer: every value of type V met inside the printed value goes to p.
template <class V, class P>
detail::for_type_t<V, std::decay_t<P>> for_type(P&& p) {
  return {std::forward<P>(p)};
}
// The generic printer with parameter printers: with(for_type<V>(pv))(context, formatter, value).
template <class... O>
detail::with_t<O...> with(O... overrides) {
  return {std::tuple<O...>(std::move(overrides)...)};
}

}  // namespace quillon::Og_printer

// The printer_<name> and print_<name> of a type in a printer module: inline, or declared in
// the header and defined in the module's .cpp for a large tree printed from many places.
#define QUILLON_PRINTERS(name, T)                                                                     \
  inline void printer_##name(::quillon::Og_printer::context c, ::quillon::Format::formatter& f, const T& v) { \
    ::quillon::Og_printer::printer(c, f, v);                                                          \
  }                                                                                                   \
  inline void print_##name(::quillon::Format::formatter& f, const T& v) { ::quillon::Og_printer::print(f, v); }
#define QUILLON_PRINTERS_DECLARE(name, T)                                                             \
  void printer_##name(::quillon::Og_printer::context c, ::quillon::Format::formatter& f, const T& v); \
  void print_##name(::quillon::Format::formatter& f, const T& v);
#define QUILLON_PRINTERS_DEFINE(name, T)                                                              \
  void printer_##name(::quillon::Og_printer::context c, ::quillon::Format::formatter& f, const T& v) { \
    ::quillon::Og_printer::printer(c, f, v);                                                          \
  }                                                                                                   \
  void print_##name(::quillon::Format::formatter& f, const T& v) { ::quillon::Og_printer::print(f, v); }
