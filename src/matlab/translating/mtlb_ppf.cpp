// Mtlb_ppf: the tag markers and the line-end function that writes the innermost region's text,
// and the handler stack.
#include "matlab/translating/mtlb_ppf.hpp"

#include <exception>
#include <memory>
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

namespace {

// What the markers and the line-end function of one tag formatter share, made once. A region
// that opens or closes only moves the region stack and the tag-marking switch: the formatter's
// output and tag functions stay as make_tag_ppf left them, and the line-end function reads the
// innermost region each time a break is taken, so no function record is copied or rebuilt per
// tag.
struct tag_regions {
  enum class region : unsigned char { m, n };
  struct opened {
    region kind;
    bool mark_tags;  // the switch when it opened, which its close restores
  };
  Format::formatter* ppf;
  std::function<void(std::string_view)> out_string;
  std::function<void()> out_newline;
  std::string m_text;
  std::string n_text;
  std::function<std::string(const std::string&)> previous_open;
  std::function<std::string(const std::string&)> previous_close;
  std::vector<opened> stack;

  void newline() const {
    if (stack.empty()) {
      if (out_newline) out_newline();
      return;
    }
    const std::string& text = stack.back().kind == region::n ? n_text : m_text;
    if (out_string) out_string(text);
  }
};

bool is_region(const std::string& name) { return name == "m" || name.empty() || name == "n"; }

}  // namespace

Format::formatter& make_tag_ppf(const tag_newline_pair& newlines, Format::formatter& f) {
  Format::formatter_out_functions o = Format::pp_get_formatter_out_functions(f);
  Format::formatter_tag_functions t = Format::pp_get_formatter_tag_functions(f);
  auto regions = std::make_shared<tag_regions>(tag_regions{&f, o.out_string, o.out_newline, newlines.first,
                                                           newlines.second, std::move(t.mark_open_tag),
                                                           std::move(t.mark_close_tag), {}});
  auto open = [regions](const std::string& name) -> std::string {
    if (!is_region(name)) return regions->previous_open ? regions->previous_open(name) : std::string();
    Format::formatter& ppf = *regions->ppf;
    regions->stack.push_back(
        {name == "n" ? tag_regions::region::n : tag_regions::region::m, Format::pp_get_mark_tags(ppf)});
    Format::pp_set_mark_tags(ppf, true);
    return std::string();
  };
  auto close = [regions](const std::string& name) -> std::string {
    if (!is_region(name)) return regions->previous_close ? regions->previous_close(name) : std::string();
    if (regions->stack.empty()) throw Failure("top_tag_handler");
    Format::pp_set_mark_tags(*regions->ppf, regions->stack.back().mark_tags);
    regions->stack.pop_back();
    return std::string();
  };
  o.out_newline = [regions] { regions->newline(); };
  Format::pp_set_formatter_out_functions(f, std::move(o));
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
