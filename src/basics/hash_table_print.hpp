// Hash_table_print: the structural printer of hash tables, "{| key => value; ... |}".
#pragma once
#include "basics/hash_table.hpp"
#include "basics/og_printer.hpp"

namespace quillon::Hash_table_print {

// Bindings in the order of Hash_table::bindings, keys at Context_plain, values at Context_field.
template <class PK, class PV, class K, class V>
void printer_t(PK&& pk, PV&& pv, Og_printer::context c, Format::formatter& f, const Hash_table::t<K, V>& table) {
  namespace layout = Og_printer::layout;
  const auto bindings = Hash_table::bindings(table);
  if (bindings.empty()) {
    bool spaced = c == Og_printer::context::Context_field || c == Og_printer::context::Context_argument;
    layout::text(f, spaced ? " {||}" : "{||}");
    return;
  }
  layout::sequence_open(c, f, "{|");
  bool first = true;
  for (const auto& [k, v] : bindings) {
    if (!first) layout::element_separator(f);
    first = false;
    layout::open_hv(f, 2);
    pk(Og_printer::context::Context_plain, f, k);
    layout::text(f, " =>");
    pv(Og_printer::context::Context_field, f, v);
    layout::close(f);
    layout::text(f, ";");
  }
  layout::sequence_close(c, f, "|}");
}

template <class PK, class PV, class K, class V>
void print_t(PK&& pk, PV&& pv, Format::formatter& f, const Hash_table::t<K, V>& table) {
  printer_t(pk, pv, Og_printer::context::Context_plain, f, table);
}

}  // namespace quillon::Hash_table_print

namespace quillon::Hash_table {
// A table inside another value prints its keys and values with the enclosing printer.
template <class K, class V, class Sub>
void quillon_print(Og_printer::context c, Format::formatter& f, const t<K, V>& table, const Sub& sub) {
  Hash_table_print::printer_t(sub, sub, c, f, table);
}
}  // namespace quillon::Hash_table
