// Helpers of the reader's tests: trees without their spans, token streams as text.
#pragma once
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "basics/describe.hpp"
#include "basics/format.hpp"
#include "matlab/parsing/mtlb_ast_print.hpp"
#include "matlab/parsing/mtlb_lexer.hpp"
#include "matlab/parsing/mtlb_to_ast.hpp"

namespace quillon::test {

// The same value with every span replaced by the dummy span, so that trees built by hand compare
// equal to the trees the reader builds.
template <class T>
T strip(const T& v);

template <class T>
struct stripper {
  static T go(const T& v) {
    if constexpr (describe::described<T>) {
      T out = v;
      describe::for_each_field<T>([&](auto d) { out.*d.pointer = strip(v.*d.pointer); });
      return out;
    } else {
      return v;
    }
  }
};
template <class D, class I>
struct stripper<Ast_node::ast_node<D, I>> {
  static Ast_node::ast_node<D, I> go(const Ast_node::ast_node<D, I>& n) {
    return {Mtlb_location::dummy_loc(), Box<D>(strip(*n.ast_desc)), n.ast_info};
  }
};
template <class T>
struct stripper<Box<T>> {
  static Box<T> go(const Box<T>& v) { return Box<T>(strip(*v)); }
};
template <class T>
struct stripper<std::vector<T>> {
  static std::vector<T> go(const std::vector<T>& v) {
    std::vector<T> out;
    out.reserve(v.size());
    for (const T& x : v) out.push_back(strip(x));
    return out;
  }
};
template <class T>
struct stripper<std::optional<T>> {
  static std::optional<T> go(const std::optional<T>& v) {
    if (!v) return v;
    return strip(*v);
  }
};
template <class... Ts>
struct stripper<std::variant<Ts...>> {
  static std::variant<Ts...> go(const std::variant<Ts...>& v) {
    return std::visit([](const auto& x) { return std::variant<Ts...>(strip(x)); }, v);
  }
};
template <class A, class B>
struct stripper<std::pair<A, B>> {
  static std::pair<A, B> go(const std::pair<A, B>& v) { return {strip(v.first), strip(v.second)}; }
};
template <class T>
T strip(const T& v) {
  return stripper<T>::go(v);
}

inline Mtlb_ast::mtlb_ast read(const std::string& text) { return strip(Mtlb_to_ast::parse_string(text)); }

inline std::string show(const Mtlb_ast::mtlb_ast& t) {
  return Format::asprintf("%a", Mtlb_ast_print::print_mtlb_ast, t);
}

// The message of the failure that reading the text raises, or "no failure".
inline std::string read_error(const std::string& text) {
  try {
    Mtlb_to_ast::parse_string(text);
  } catch (const Failure& f) {
    return f.message();
  }
  return "no failure";
}

}  // namespace quillon::test
