// Ref<T>: a mutable cell, printed as "ref" followed by its contents.
#pragma once

namespace quillon {

template <class T>
struct Ref {
  T contents;
  friend bool operator==(const Ref& a, const Ref& b) { return a.contents == b.contents; }
};

}  // namespace quillon
