// Reflection of records, constructors and enumerations: one description line per type
// gives the structural printer, equality, hashing and serialisation their fields and names.
#pragma once
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "basics/box.hpp"

namespace quillon::describe {

// How a described struct prints: as a record `{ M.f = ...; }` or as a constructor `M.C args`.
enum class shape { record, constructor };

struct names {
  const char* module;  // "Mdl_ast"
  const char* type;    // "system" or "Value_simple"
  shape kind;
};

// A type described with QUILLON_RECORD or QUILLON_CONSTRUCTOR.
template <class T>
concept described = requires(const T* p) {
  { quillon_describe_names(p) } -> std::same_as<names>;
};
template <class T>
concept described_enum = boost::describe::has_describe_enumerators<T>::value && requires(const T* p) {
  { quillon_describe_module(p) } -> std::convertible_to<const char*>;
};

template <class T>
constexpr names names_of() { return quillon_describe_names(static_cast<const T*>(nullptr)); }
template <described_enum E>
constexpr const char* module_of() { return quillon_describe_module(static_cast<const E*>(nullptr)); }

// Calls f(member_descriptor) for each described field, in declaration order.
template <class T, class F>
void for_each_field(F&& f) {
  using Md = boost::describe::describe_members<T, boost::describe::mod_public>;
  boost::mp11::mp_for_each<Md>(std::forward<F>(f));
}
template <class T>
constexpr std::size_t field_count() {
  return boost::mp11::mp_size<boost::describe::describe_members<T, boost::describe::mod_public>>::value;
}

template <described T>
bool equal(const T& a, const T& b) {
  bool eq = true;
  for_each_field<T>([&](auto d) {
    if (eq && !(a.*d.pointer == b.*d.pointer)) eq = false;
  });
  return eq;
}

// Structural hashing, consistent with equality.
inline std::size_t hash_combine(std::size_t seed, std::size_t h) {
  return seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}
template <class T> std::size_t hash_value(const T& v);

template <class T>
struct hasher {
  std::size_t operator()(const T& v) const {
    if constexpr (described<T>) {
      std::size_t h = std::hash<std::string_view>{}(names_of<T>().type);
      for_each_field<T>([&](auto d) { h = hash_combine(h, hash_value(v.*d.pointer)); });
      return h;
    } else {
      return std::hash<T>{}(v);
    }
  }
};
template <class T>
struct hasher<std::vector<T>> {
  std::size_t operator()(const std::vector<T>& v) const {
    std::size_t h = v.size();
    for (const auto& x : v) h = hash_combine(h, hash_value(x));
    return h;
  }
};
template <class T>
struct hasher<std::optional<T>> {
  std::size_t operator()(const std::optional<T>& v) const { return v ? hash_combine(1, hash_value(*v)) : 0; }
};
template <class T>
struct hasher<Box<T>> {
  std::size_t operator()(const Box<T>& v) const { return hash_value(*v); }
};
template <class... Ts>
struct hasher<std::variant<Ts...>> {
  std::size_t operator()(const std::variant<Ts...>& v) const {
    return hash_combine(v.index(), std::visit([](const auto& x) { return hash_value(x); }, v));
  }
};
template <class A, class B>
struct hasher<std::pair<A, B>> {
  std::size_t operator()(const std::pair<A, B>& v) const { return hash_combine(hash_value(v.first), hash_value(v.second)); }
};
template <class... Ts>
struct hasher<std::tuple<Ts...>> {
  std::size_t operator()(const std::tuple<Ts...>& v) const {
    return std::apply([](const auto&... x) {
      std::size_t h = sizeof...(Ts);
      ((h = hash_combine(h, hash_value(x))), ...);
      return h;
    }, v);
  }
};
template <class T>
std::size_t hash_value(const T& v) { return hasher<T>{}(v); }

}  // namespace quillon::describe

// The equality the macros declare is a template tied to its type: a plain operator== per type
// would make every comparison weigh every type of the namespace (slow with hundreds of types).
// QUILLON_RECORD(Module, type, (field, ...)): a record printed `{ Module.field = ...; }`.
// Write it in the namespace of the type, right after the struct.
#define QUILLON_RECORD(Module, T, Fields)                                                      \
  BOOST_DESCRIBE_STRUCT(T, (), Fields)                                                         \
  [[maybe_unused]] constexpr ::quillon::describe::names quillon_describe_names(const T*) {     \
    return {#Module, #T, ::quillon::describe::shape::record};                                  \
  }                                                                                            \
  template <class U>                                                                           \
    requires std::is_same_v<U, T>                                                              \
  bool operator==(const U& a, const U& b) {                                                    \
    return ::quillon::describe::equal(a, b);                                                   \
  }

// QUILLON_CONSTRUCTOR(Module, C, (arg, ...)): a constructor of a variant, printed `Module.C args`;
// its fields are the constructor's arguments in order; `()` for a constructor without payload.
#define QUILLON_CONSTRUCTOR(Module, T, Args)                                                   \
  BOOST_DESCRIBE_STRUCT(T, (), Args)                                                           \
  [[maybe_unused]] constexpr ::quillon::describe::names quillon_describe_names(const T*) {     \
    return {#Module, #T, ::quillon::describe::shape::constructor};                             \
  }                                                                                            \
  template <class U>                                                                           \
    requires std::is_same_v<U, T>                                                              \
  bool operator==(const U& a, const U& b) {                                                    \
    return ::quillon::describe::equal(a, b);                                                   \
  }

// QUILLON_ENUM(Module, E, A, B, ...): a variant all of whose constructors are constant,
// written as an enum class in the design's order; printed `Module.A`.
#define QUILLON_ENUM(Module, E, ...)                                                           \
  BOOST_DESCRIBE_ENUM(E, __VA_ARGS__)                                                          \
  [[maybe_unused]] constexpr const char* quillon_describe_module(const E*) { return #Module; }

// The same two descriptions for a class template (a type generic in its contents), written
// inside the class body after the members: QUILLON_TEMPLATE_RECORD(Binding, ident_binding,
// (bound_ident, bound_value)).
#define QUILLON_TEMPLATE_RECORD(Module, T, Fields)                                             \
  BOOST_DESCRIBE_CLASS(T, (), Fields, (), ())                                                  \
  [[maybe_unused]] friend constexpr ::quillon::describe::names quillon_describe_names(const T*) { \
    return {#Module, #T, ::quillon::describe::shape::record};                                  \
  }                                                                                            \
  [[maybe_unused]] friend bool operator==(const T& a, const T& b) { return ::quillon::describe::equal(a, b); }
#define QUILLON_TEMPLATE_CONSTRUCTOR(Module, T, Args)                                          \
  BOOST_DESCRIBE_CLASS(T, (), Args, (), ())                                                    \
  [[maybe_unused]] friend constexpr ::quillon::describe::names quillon_describe_names(const T*) { \
    return {#Module, #T, ::quillon::describe::shape::constructor};                             \
  }                                                                                            \
  [[maybe_unused]] friend bool operator==(const T& a, const T& b) { return ::quillon::describe::equal(a, b); }

// An enumeration longer than the 52 names one QUILLON_ENUM line takes (Boost.Describe's limit):
//   QUILLON_ENUM_BEGIN(Module, E) QUILLON_ENUM_NAMES(E, A, B, ...) ... QUILLON_ENUM_END(E)
// with the names in groups of at most 52, in the enumeration's order.
#define QUILLON_ENUM_BEGIN(Module, E)                                                          \
  static_assert(std::is_enum<E>::value, "QUILLON_ENUM_BEGIN describes an enumeration");        \
  [[maybe_unused]] constexpr const char* quillon_describe_module(const E*) { return #Module; } \
  BOOST_DESCRIBE_MAYBE_UNUSED BOOST_DESCRIBE_ENUM_BEGIN(E)
#define QUILLON_ENUM_NAMES(E, ...) BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, E, __VA_ARGS__)
#define QUILLON_ENUM_END(E) BOOST_DESCRIBE_ENUM_END(E)

namespace quillon::describe {

// The number of a variant's constructor as the design counts it: the constructors without
// payload and those with payload are each numbered from 0 among themselves, in declaration
// order. (The variant's index counts them all together.)
template <class... Cs>
constexpr std::size_t constructor_number(const std::variant<Cs...>& v) {
  constexpr bool constant[] = {[] {
    if constexpr (described<Cs>) return field_count<Cs>() == 0;
    else return false;
  }()...};
  std::size_t n = 0;
  for (std::size_t i = 0; i < v.index(); ++i)
    if (constant[i] == constant[v.index()]) ++n;
  return n;
}

}  // namespace quillon::describe
