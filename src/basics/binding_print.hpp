// Binding_print: structural printers of bindings, binding lists and binding tables; each takes
// the printer of the bound values first.
#pragma once
#include "basics/binding.hpp"
#include "basics/hash_table_print.hpp"
#include "basics/ident_print.hpp"
#include "basics/og_printer.hpp"

namespace quillon::Binding_print {

// The value printer pv prints every value of type V in the binding (the identifier too when
// V is Ident::ident).
template <class PV, class V>
void printer_ident_binding(PV&& pv, Og_printer::context c, Format::formatter& f, const Binding::ident_binding<V>& b) {
  Og_printer::with(Og_printer::for_type<V>(pv))(c, f, b);
}
template <class PV, class V>
void print_ident_binding(PV&& pv, Format::formatter& f, const Binding::ident_binding<V>& b) {
  printer_ident_binding(pv, Og_printer::context::Context_plain, f, b);
}

template <class PV, class V>
void printer_ident_bindings(PV&& pv, Og_printer::context c, Format::formatter& f,
                            const Binding::ident_bindings<V>& l) {
  Og_printer::with(Og_printer::for_type<V>(pv))(c, f, l);
}
template <class PV, class V>
void print_ident_bindings(PV&& pv, Format::formatter& f, const Binding::ident_bindings<V>& l) {
  printer_ident_bindings(pv, Og_printer::context::Context_plain, f, l);
}

template <class PV, class V>
void printer_ident_binding_table(PV&& pv, Og_printer::context c, Format::formatter& f,
                                 const Binding::ident_binding_table<V>& table) {
  Hash_table_print::printer_t(Ident_print::printer_ident, pv, c, f, table);
}
template <class PV, class V>
void print_ident_binding_table(PV&& pv, Format::formatter& f, const Binding::ident_binding_table<V>& table) {
  printer_ident_binding_table(pv, Og_printer::context::Context_plain, f, table);
}

}  // namespace quillon::Binding_print
