// Mtlb_ppf: formatters whose line breaks write a continuation inside "m" tags and a plain line
// end inside "n" tags, and printers into texts built on them.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "basics/format.hpp"
#include "matlab/translating/mtlb_host.hpp"

namespace quillon::Mtlb_ppf {

using Mtlb_host::tag_newline_pair;

struct tag_handler {
  Format::formatter_tag_functions tag_functions;
  Format::formatter_out_functions out_functions;
  bool mark_tags;
};

Format::formatter_out_functions pp_get_formatter_out_functions(const Format::formatter& f);
void pp_set_formatter_out_functions(Format::formatter& f, Format::formatter_out_functions o);
tag_handler get_tag_handler(const Format::formatter& f);
void set_tag_handler(Format::formatter& f, const tag_handler& h);

// One stack for the whole program: an "m" or "n" tag pushes the handler it replaces.
void push_tag_handler(tag_handler h);
tag_handler top_tag_handler();  // Failure "top_tag_handler" when empty
void pop_tag_handler();         // Failure "pop_tag_handler" when empty

// Removes the handlers that a print abandoned by an error left on the stack (they name a
// formatter that is about to be discarded); a print that ends normally is left alone, since
// tags still waiting in its formatter may close later.
class handler_stack_guard {
 public:
  handler_stack_guard();
  ~handler_stack_guard();
  handler_stack_guard(const handler_stack_guard&) = delete;
  handler_stack_guard& operator=(const handler_stack_guard&) = delete;

 private:
  std::size_t depth_;
  int exceptions_;
};

Format::formatter& make_tag_ppf(const tag_newline_pair& newlines, Format::formatter& f);
// Taken breaks write their indentation only.
Format::formatter& make_single_line_ppf(Format::formatter& f);

using preparation = std::function<Format::formatter&(Format::formatter&)>;

namespace detail {
std::string sprint(const preparation& prepare, const std::function<void(Format::formatter&)>& print);
}

template <class P, class V>
std::string make_sprinter(const preparation& prepare, const P& printer, const V& value) {
  return detail::sprint(prepare, [&](Format::formatter& f) { printer(f, value); });
}

template <class P, class V>
std::string make_tag_sprinter(const tag_newline_pair& newlines, const P& printer, const V& value) {
  return make_sprinter([&](Format::formatter& f) -> Format::formatter& { return make_tag_ppf(newlines, f); },
                       printer, value);
}

template <class P, class V>
std::string make_single_line_sprinter(const P& printer, const V& value) {
  return make_sprinter(make_single_line_ppf, printer, value);
}

template <class P, class V>
std::string make_single_line_tag_sprinter(const tag_newline_pair& newlines, const P& printer, const V& value) {
  return make_sprinter(
      [&](Format::formatter& f) -> Format::formatter& { return make_tag_ppf(newlines, make_single_line_ppf(f)); },
      printer, value);
}

template <class P, class V>
void make_tag_printer(const tag_newline_pair& newlines, const P& printer, Format::formatter& f, const V& value) {
  const bool saved = Format::pp_get_mark_tags(f);
  const handler_stack_guard guard;
  printer(make_tag_ppf(newlines, f), value);
  Format::pp_set_mark_tags(f, saved);
}

template <class P, class V>
void make_single_line_printer(const P& printer, Format::formatter& f, const V& value) {
  auto saved = Mtlb_ppf::pp_get_formatter_out_functions(f);
  printer(make_single_line_ppf(f), value);
  Mtlb_ppf::pp_set_formatter_out_functions(f, std::move(saved));
}

template <class P, class V>
void make_single_line_tag_printer(const tag_newline_pair& newlines, const P& printer, Format::formatter& f,
                                  const V& value) {
  const bool saved_switch = Format::pp_get_mark_tags(f);
  auto saved = Mtlb_ppf::pp_get_formatter_out_functions(f);
  const handler_stack_guard guard;
  printer(make_tag_ppf(newlines, make_single_line_ppf(f)), value);
  Mtlb_ppf::pp_set_formatter_out_functions(f, std::move(saved));
  Format::pp_set_mark_tags(f, saved_switch);
}

template <class P, class V>
void matlab_printer(const P& printer, const tag_newline_pair& newlines, Format::formatter& f, const V& value) {
  make_tag_printer(newlines, printer, f, value);
}

template <class P, class V>
std::string matlab_sprinter(const P& printer, const tag_newline_pair& newlines, const V& value) {
  return make_tag_sprinter(newlines, printer, value);
}

}  // namespace quillon::Mtlb_ppf
