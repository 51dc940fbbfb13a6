// Intercal_print: the structural printers of intercalated sequences, given the printers of their two kinds.
#pragma once
#include "basics/og_printer.hpp"
#include "xml/parsing/intercal.hpp"

namespace quillon::Intercal_print {

// Structural printers for intercalated sequences and their single items, built from one printer
// for each of the two kinds: Og_printer::with joins the two printers, each bound to its type with
// for_type, into one that prints the sequence or the item. printer_t and print_t only forward to
// the intercal forms, and the print_ functions fix the plain context.
template <class PA, class PB, class A, class B>
void printer_intercal(PA&& pa, PB&& pb, Og_printer::context c, Format::formatter& f, const Intercal::t<A, B>& s) {
  Og_printer::with(Og_printer::for_type<A>(pa), Og_printer::for_type<B>(pb))(c, f, s);
}
template <class PA, class PB, class A, class B>
void printer_t(PA&& pa, PB&& pb, Og_printer::context c, Format::formatter& f, const Intercal::t<A, B>& s) {
  printer_intercal(pa, pb, c, f, s);
}
template <class PA, class PB, class A, class B>
void printer_sum(PA&& pa, PB&& pb, Og_printer::context c, Format::formatter& f, const Intercal::sum<A, B>& s) {
  Og_printer::with(Og_printer::for_type<A>(pa), Og_printer::for_type<B>(pb))(c, f, s);
}

// "%t" callbacks.
template <class PA, class PB, class A, class B>
auto print_intercal(PA pa, PB pb, const Intercal::t<A, B>& s) {
  // Captures by copy, the sequence included, so the callback stays usable after the caller's
  // sequence is gone.
  return [=](Format::formatter& f) { printer_intercal(pa, pb, Og_printer::context::Context_plain, f, s); };
}
template <class PA, class PB, class A, class B>
auto print_t(PA pa, PB pb, const Intercal::t<A, B>& s) {
  return print_intercal(pa, pb, s);
}
template <class PA, class PB, class A, class B>
auto print_sum(PA pa, PB pb, const Intercal::sum<A, B>& s) {
  return [=](Format::formatter& f) { printer_sum(pa, pb, Og_printer::context::Context_plain, f, s); };
}

}  // namespace quillon::Intercal_print
