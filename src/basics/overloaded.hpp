// overloaded: one visitor made of several lambdas, for std::visit over a variant's constructors.
#pragma once

namespace quillon {

template <class... F>
struct overloaded : F... {
  using F::operator()...;
};
template <class... F>
overloaded(F...) -> overloaded<F...>;

}  // namespace quillon
