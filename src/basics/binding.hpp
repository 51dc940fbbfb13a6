// Binding: an identifier paired with a value, lists of them and tables from identifiers to values.
#pragma once
#include <vector>

#include "basics/describe.hpp"
#include "basics/hash_table.hpp"
#include "basics/ident.hpp"

namespace quillon::Binding {

template <class V>
struct ident_binding {
  Ident::ident bound_ident;
  V bound_value;
  QUILLON_TEMPLATE_RECORD(Binding, ident_binding, (bound_ident, bound_value))
};

// In source order.
template <class V>
using ident_bindings = std::vector<ident_binding<V>>;

// Several values may be stored under one identifier; a lookup sees the last one added.
template <class V>
using ident_binding_table = Hash_table::t<Ident::ident, V>;

}  // namespace quillon::Binding
