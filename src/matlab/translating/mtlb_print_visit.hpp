// Mtlb_print_visit: what the printer's files share to walk the tree's variants.
#pragma once
#include <cstdint>
#include <variant>

#include "matlab/parsing/mtlb_ast.hpp"

namespace quillon::Mtlb_make_host_print::detail {

// One callable made of several lambdas, for std::visit.
template <class... F>
struct overloaded : F... {
  using F::operator()...;
};
template <class... F>
overloaded(F...) -> overloaded<F...>;

inline std::int64_t newlines_of(const Mtlb_ast::sep_desc& s) {
  return std::visit([](const auto& x) { return x.newlines; }, s);
}

}  // namespace quillon::Mtlb_make_host_print::detail
