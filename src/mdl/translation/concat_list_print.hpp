// Concat_list_print: the structural printer of concatenation lists ("Concat_list.List [...]",
// "Concat_list.Concat (left, right)"), walking the tree with an explicit stack.
#pragma once
#include <vector>

#include "basics/og_printer.hpp"
#include "mdl/translation/concat_list.hpp"

namespace quillon::Concat_list {

// The hooks the generic structural printer finds for a plist and a clist inside any value.
template <class T, class Sub>
void quillon_print(Og_printer::context c, Format::formatter& f, const plist<T>& l, const Sub& sub) {
  Og_printer::printer_List(sub, c, f, l);
}

template <class T, class Sub>
void quillon_print(Og_printer::context c, Format::formatter& f, const clist<T>& l, const Sub& sub) {
  namespace L = Og_printer::layout;
  using Og_printer::context;
  enum class step { node, separator, close };
  struct item {
    step what;
    const clist<T>* node;
    context where;
  };
  std::vector<item> stack{{step::node, &l, c}};
  while (!stack.empty()) {
    const item it = stack.back();
    stack.pop_back();
    switch (it.what) {
      case step::separator:
        L::component_separator(f);
        break;
      case step::close:
        L::constructor_close(it.where, f, 2);
        break;
      case step::node:
        if (it.node->is_list()) {
          L::constructor_open(it.where, f, "Concat_list", "List", 1);
          sub(context::Context_argument, f, it.node->as_list().elements);
          L::constructor_close(it.where, f, 1);
        } else {
          L::constructor_open(it.where, f, "Concat_list", "Concat", 2);
          stack.push_back({step::close, nullptr, it.where});
          stack.push_back({step::node, &it.node->as_concat().right, context::Context_component});
          stack.push_back({step::separator, nullptr, it.where});
          stack.push_back({step::node, &it.node->as_concat().left, context::Context_component});
        }
        break;
    }
  }
}

}  // namespace quillon::Concat_list

namespace quillon::Concat_list_print {

// The element printer first, of the printer_t form (context, formatter, element).
template <class P, class T>
void printer_clist(P&& printer_elem, Og_printer::context c, Format::formatter& f, const Concat_list::clist<T>& l) {
  Og_printer::with(Og_printer::for_type<T>(printer_elem))(c, f, l);
}
template <class P, class T>
void print_clist(P&& printer_elem, Format::formatter& f, const Concat_list::clist<T>& l) {
  printer_clist(printer_elem, Og_printer::context::Context_plain, f, l);
}

}  // namespace quillon::Concat_list_print
