// Mtlb_print_visit: what the printer's files share to walk the tree's variants.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "basics/format.hpp"
#include "basics/overloaded.hpp"
#include "matlab/parsing/mtlb_ast.hpp"

namespace quillon::Mtlb_make_host_print::detail {

// The common visitor of several lambdas, where a boxed constructor is also visited as itself.
template <class... F>
struct overloaded : quillon::overloaded<F...> {
  using quillon::overloaded<F...>::operator();
  template <class T>
  decltype(auto) operator()(const Box<T>& b) const {
    return (*this)(*b);
  }
};
template <class... F>
overloaded(F...) -> overloaded<F...>;

inline std::int64_t newlines_of(const Mtlb_ast::sep_desc& s) {
  return std::visit([](const auto& x) { return x.newlines; }, s);
}

// The calls a format's directives stand for, made directly where the printers run once per
// token: a literal or "%s" is one text, "@[<k>" a box of indentation 0, "@{<t>" a tag.
inline void text(Format::formatter& f, std::string_view s) { Format::pp_print_string(f, s); }
inline void open_box(Format::formatter& f, Format::box_kind k) { Format::pp_open_box_gen(f, 0, k); }
inline void open_box(Format::formatter& f, std::int64_t indent, Format::box_kind k) {
  Format::pp_open_box_gen(f, indent, k);
}
inline void cut(Format::formatter& f) { Format::pp_print_cut(f); }

// A text built in place: the formatter copies what it is given, so one buffer serves every text.
inline std::string& scratch() {
  thread_local std::string buffer;
  buffer.clear();
  return buffer;
}

// Texts that follow each other with nothing between them, written as one text: the same output
// and layout as writing them in turn, for one token of the layout engine instead of several.
inline void texts(Format::formatter& f, std::initializer_list<std::string_view> parts) {
  std::string& joined = scratch();
  for (std::string_view p : parts) joined.append(p);
  text(f, joined);
}

// "%a %s@, %a": an infix operation, the operator kept on the line of its left operand.
template <class Print, class T>
void infix(Format::formatter& f, const Print& print, const T& left, std::string_view op, const T& right) {
  print(f, left);
  texts(f, {" ", op});
  Format::pp_print_cut(f);
  text(f, " ");
  print(f, right);
}

}  // namespace quillon::Mtlb_make_host_print::detail
