// Mtlb_ppf: the tag markers that swap a formatter's line-end function, and the handler stack.
#include "matlab/translating/mtlb_ppf.hpp"

#include <exception>
#include <vector>

#include "basics/errors.hpp"

namespace quillon::Mtlb_ppf {

namespace {
std::vector<tag_handler>& handler_stack() {
  static std::vector<tag_handler> stack;
  return stack;
}
}  // namespace

Format::formatter_out_functions pp_get_formatter_out_functions(const Format::formatter& f) {
  return Format::pp_get_formatter_out_functions(f);
}

void pp_set_formatter_out_functions(Format::formatter& f, Format::formatter_out_functions o) {
  Format::pp_set_formatter_out_functions(f, std::move(o));
}

tag_handler get_tag_handler(const Format::formatter& f) {
  return {Format::pp_get_formatter_tag_functions(f), Format::pp_get_formatter_out_functions(f),
          Format::pp_get_mark_tags(f)};
}

void set_tag_handler(Format::formatter& f, const tag_handler& h) {
  Format::pp_set_formatter_tag_functions(f, h.tag_functions);
  Format::pp_set_formatter_out_functions(f, h.out_functions);
  Format::pp_set_mark_tags(f, h.mark_tags);
}

void push_tag_handler(tag_handler h) { handler_stack().push_back(std::move(h)); }

tag_handler top_tag_handler() {
  if (handler_stack().empty()) throw Failure("top_tag_handler");
  return handler_stack().back();
}

void pop_tag_handler() {
  if (handler_stack().empty()) throw Failure("pop_tag_handler");
  handler_stack().pop_back();
}

handler_stack_guard::handler_stack_guard()
    : depth_(handler_stack().size()), exceptions_(std::uncaught_exceptions()) {}

handler_stack_guard::~handler_stack_guard() {
  if (std::uncaught_exceptions() > exceptions_ && handler_stack().size() > depth_) handler_stack().resize(depth_);
}

Format::formatter& make_tag_ppf(const tag_newline_pair& newlines, Format::formatter& f) {
  const Format::formatter_out_functions o = Format::pp_get_formatter_out_functions(f);
  const Format::formatter_tag_functions t = Format::pp_get_formatter_tag_functions(f);
  auto line_end = [out = o.out_string](std::string text) { return [out, text] { out(text); }; };
  Format::formatter_out_functions m_out = o;
  m_out.out_newline = line_end(newlines.first);
  Format::formatter_out_functions n_out = o;
  n_out.out_newline = line_end(newlines.second);
  Format::formatter* ppf = &f;
  // A marker runs from the formatter's current tag functions, which are these very markers:
  // the handler it installs keeps them.
  auto open = [ppf, m_out, n_out, previous = t.mark_open_tag](const std::string& name) -> std::string {
    if (name == "m" || name.empty() || name == "n") {
      push_tag_handler(get_tag_handler(*ppf));
      set_tag_handler(*ppf, {Format::pp_get_formatter_tag_functions(*ppf), name == "n" ? n_out : m_out, true});
      return "";
    }
    return previous ? previous(name) : std::string();
  };
  auto close = [ppf, previous = t.mark_close_tag](const std::string& name) -> std::string {
    if (name == "m" || name.empty() || name == "n") {
      set_tag_handler(*ppf, top_tag_handler());
      pop_tag_handler();
      return "";
    }
    return previous ? previous(name) : std::string();
  };
  Format::pp_set_formatter_tag_functions(f, {open, close, t.print_open_tag, t.print_close_tag});
  Format::pp_set_mark_tags(f, true);
  return f;
}

Format::formatter& make_single_line_ppf(Format::formatter& f) {
  Format::formatter_out_functions o = Format::pp_get_formatter_out_functions(f);
  o.out_newline = [] {};
  Format::pp_set_formatter_out_functions(f, std::move(o));
  return f;
}

namespace detail {

std::string sprint(const preparation& prepare, const std::function<void(Format::formatter&)>& print) {
  const handler_stack_guard guard;
  std::string buffer;
  buffer.reserve(1024);
  auto f = Format::make_formatter([&buffer](std::string_view s) { buffer.append(s); }, [] {});
  print(prepare(*f));
  Format::pp_print_flush(*f);
  return buffer;
}

}  // namespace detail
}  // namespace quillon::Mtlb_ppf
