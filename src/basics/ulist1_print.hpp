// Ulist1_print: a non-empty list prints as the pair it is (first element, list of the others).
#pragma once
#include "basics/og_printer.hpp"
#include "basics/ulist1.hpp"

namespace quillon::Ulist1_print {

template <class P, class E>
void printer_list1(P&& p, Og_printer::context c, Format::formatter& f, const Ulist1::list1<E>& l) {
  Og_printer::with(Og_printer::for_type<E>(p))(c, f, l);
}
template <class P, class E>
void print_list1(P&& p, Format::formatter& f, const Ulist1::list1<E>& l) {
  printer_list1(p, Og_printer::context::Context_plain, f, l);
}
template <class P, class E>
void printer_t(P&& p, Og_printer::context c, Format::formatter& f, const Ulist1::t<E>& l) {
  printer_list1(p, c, f, l);
}
template <class P, class E>
void print_t(P&& p, Format::formatter& f, const Ulist1::t<E>& l) {
  printer_list1(p, Og_printer::context::Context_plain, f, l);
}

}  // namespace quillon::Ulist1_print
