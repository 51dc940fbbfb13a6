// Mtlb_ppf: the tag markers that swap a formatter's line-end function, and the handler stack.
#include "matlab/translating/mtlb_ppf.hpp"

#include <exception>
#include <memory>
#include <vector>

#include "basics/errors.hpp"

namespace quillon::Mtlb_ppf {

namespace {
// The program's stack, one per thread: parts of a file are printed side by side.
std::vector<tag_handler>& handler_stack() {
  thread_local std::vector<tag_handler> stack;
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

namespace {

// What the markers of one tag formatter share, made once: the output functions of the two
// regions and the markers they replaced. Copying a marker copies one pointer to it.
struct tag_regions {
  Format::formatter* ppf;
  Format::formatter_out_functions m_out;
  Format::formatter_out_functions n_out;
  std::function<std::string(const std::string&)> previous_open;
  std::function<std::string(const std::string&)> previous_close;
};

bool is_region(const std::string& name) { return name == "m" || name.empty() || name == "n"; }

}  // namespace

Format::formatter& make_tag_ppf(const tag_newline_pair& newlines, Format::formatter& f) {
  const Format::formatter_out_functions o = Format::pp_get_formatter_out_functions(f);
  Format::formatter_tag_functions t = Format::pp_get_formatter_tag_functions(f);
  auto line_end = [out = o.out_string](std::string text) { return [out, text] { out(text); }; };
  auto regions = std::make_shared<tag_regions>(
      tag_regions{&f, o, o, std::move(t.mark_open_tag), std::move(t.mark_close_tag)});
  regions->m_out.out_newline = line_end(newlines.first);
  regions->n_out.out_newline = line_end(newlines.second);
  // A marker runs from the formatter's current tag functions, which are these very markers: the
  // handler it installs keeps them, so only the output functions and the switch change.
  auto open = [regions](const std::string& name) -> std::string {
    if (is_region(name)) {
      Format::formatter& ppf = *regions->ppf;
      push_tag_handler(get_tag_handler(ppf));
      Format::pp_set_formatter_out_functions(ppf, name == "n" ? regions->n_out : regions->m_out);
      Format::pp_set_mark_tags(ppf, true);
      return "";
    }
    return regions->previous_open ? regions->previous_open(name) : std::string();
  };
  // The handler on top is set as it stands, then dropped: it is moved, not copied.
  auto close = [regions](const std::string& name) -> std::string {
    if (is_region(name)) {
      if (handler_stack().empty()) throw Failure("top_tag_handler");
      tag_handler& h = handler_stack().back();
      Format::formatter& ppf = *regions->ppf;
      Format::pp_set_formatter_tag_functions(ppf, std::move(h.tag_functions));
      Format::pp_set_formatter_out_functions(ppf, std::move(h.out_functions));
      Format::pp_set_mark_tags(ppf, h.mark_tags);
      pop_tag_handler();
      return "";
    }
    return regions->previous_close ? regions->previous_close(name) : std::string();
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
  auto f = Format::formatter_of_buffer(buffer);
  print(prepare(*f));
  Format::pp_print_flush(*f);
  return buffer;
}

}  // namespace detail
}  // namespace quillon::Mtlb_ppf
