// The layout engine of the box pretty-printer and its formatters over files and strings.
#include "basics/format.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "basics/errors.hpp"

namespace quillon::Format {

namespace {

formatter_tag_functions default_tag_functions() {
  return {
      [](const std::string& t) { return "<" + t + ">"; },
      [](const std::string& t) { return "</" + t + ">"; },
      [](const std::string&) {},
      [](const std::string&) {},
  };
}

constexpr std::string_view blanks = "                                                                                ";

}  // namespace

formatter::formatter(formatter_out_functions out)
    : out_(std::make_shared<const formatter_out_functions>(std::move(out))),
      tags_(std::make_shared<const formatter_tag_functions>(default_tag_functions())) {
  rinit();
}

std::function<void()> formatter::default_out_newline() {
  return [this] { out_string("\n"); };
}

std::function<void(std::int64_t)> formatter::default_out_spaces() {
  return [this](std::int64_t n) {
    while (n > 0) {
      std::int64_t k = std::min<std::int64_t>(n, static_cast<std::int64_t>(blanks.size()));
      out_string(blanks.substr(0, static_cast<std::size_t>(k)));
      n -= k;
    }
  };
}

void formatter::set_out_functions(formatter_out_functions f) {
  auto fresh = std::make_shared<const formatter_out_functions>(std::move(f));
  if (writing_ > 0) retired_.push_back(out_);
  out_ = std::move(fresh);
}

void formatter::set_tag_functions(formatter_tag_functions f) {
  tags_ = std::make_shared<const formatter_tag_functions>(std::move(f));
}

// Every write goes through one of these: the functions are looked up at each call, and a
// function record replaced during the call is kept alive until the call returns.
namespace {
struct writing_guard {
  int& depth;
  std::vector<std::shared_ptr<const formatter_out_functions>>& retired;
  writing_guard(int& d, std::vector<std::shared_ptr<const formatter_out_functions>>& r) : depth(d), retired(r) { ++depth; }
  ~writing_guard() {
    if (--depth == 0) retired.clear();
  }
};
}  // namespace

void formatter::out_string(std::string_view s) {
  writing_guard g(writing_, retired_);
  auto keep = out_.get();
  if (keep->out_string) keep->out_string(s);
}
void formatter::out_newline() {
  writing_guard g(writing_, retired_);
  auto keep = out_.get();
  if (keep->out_newline) keep->out_newline();
}
void formatter::out_spaces(std::int64_t n) {
  writing_guard g(writing_, retired_);
  auto keep = out_.get();
  if (keep->out_spaces) keep->out_spaces(n);
}
void formatter::out_flush() {
  writing_guard g(writing_, retired_);
  auto keep = out_.get();
  if (keep->out_flush) keep->out_flush();
}

// ---------------------------------------------------------------------------------------------
// Printing tokens.

void formatter::break_new_line(std::int64_t offset, std::int64_t width) {
  out_newline();
  is_new_line_ = true;
  std::int64_t indent = margin - width + offset;
  current_indent_ = std::min(max_indent, indent);
  space_left_ = margin - current_indent_;
  out_spaces(current_indent_);
}

void formatter::break_same_line(std::int64_t spaces) {
  space_left_ -= spaces;
  out_spaces(spaces);
}

// A box may not start beyond the maximum indentation: break the line in the enclosing box.
void formatter::force_break_line() {
  if (format_stack_.empty()) {
    out_newline();
    return;
  }
  const format_elem top = format_stack_.back();
  if (top.width > space_left_ && top.kind != box_kind::fits && top.kind != box_kind::h)
    break_new_line(0, top.width);
}

void formatter::format_token(queue_elem& e, std::int64_t size) {
  switch (e.kind) {
    case token::text:
      space_left_ -= size;
      out_string(e.text);
      is_new_line_ = false;
      break;
    case token::begin: {
      if (margin - space_left_ > max_indent) force_break_line();
      std::int64_t width = space_left_ - e.a;
      box_kind k = e.box == box_kind::v ? box_kind::v : (size > space_left_ ? e.box : box_kind::fits);
      format_stack_.push_back({k, width});
      break;
    }
    case token::end:
      if (!format_stack_.empty()) format_stack_.pop_back();
      break;
    case token::newline:
      if (format_stack_.empty()) out_newline();
      else break_new_line(0, format_stack_.back().width);
      break;
    case token::brk: {
      if (format_stack_.empty()) break;
      const format_elem top = format_stack_.back();
      switch (top.kind) {
        case box_kind::h:
        case box_kind::fits: break_same_line(e.a); break;
        case box_kind::v:
        case box_kind::hv: break_new_line(e.b, top.width); break;
        case box_kind::hov:
          if (size > space_left_) break_new_line(e.b, top.width);
          else break_same_line(e.a);
          break;
        case box_kind::b:
          if (is_new_line_) break_same_line(e.a);
          else if (size > space_left_) break_new_line(e.b, top.width);
          else if (current_indent_ > margin - top.width + e.b) break_new_line(e.b, top.width);
          else break_same_line(e.a);
          break;
      }
      break;
    }
    case token::open_tag: {
      auto tags = tags_;  // the marker may replace the tag functions
      std::string marker = tags->mark_open_tag ? tags->mark_open_tag(e.text) : std::string();
      out_string(marker);
      mark_stack_.push_back(std::move(e.text));
      break;
    }
    case token::close_tag: {
      if (mark_stack_.empty()) break;
      std::string name = std::move(mark_stack_.back());
      mark_stack_.pop_back();
      auto tags = tags_;
      std::string marker = tags->mark_close_tag ? tags->mark_close_tag(name) : std::string();
      out_string(marker);
      break;
    }
    case token::none: break;
  }
}

// ---------------------------------------------------------------------------------------------
// Queueing.

void formatter::enqueue(queue_elem e) {
  right_total_ += e.length;
  queue_.push_back(std::move(e));
}

void formatter::advance_left() {
  while (!queue_.empty()) {
    queue_elem& head = queue_.front();
    if (head.size < 0 && right_total_ - left_total_ < space_left_) return;
    queue_elem e = std::move(head);
    queue_.pop_front();
    ++head_index_;
    format_token(e, e.size >= 0 ? e.size : infinity);
    left_total_ += e.length;
  }
}

void formatter::initialize_scan_stack() {
  scan_.clear();
  scan_.push_back({-1, 0, token::none});
}

// Resolves the size of the break (or box) on top of the scan stack now that what follows
// it up to here is known. An entry already printed keeps the size it was printed with.
void formatter::set_size(bool is_break) {
  const scan_elem top = scan_.back();
  if (top.left_total < left_total_) {
    initialize_scan_stack();
    return;
  }
  if ((top.kind == token::brk && is_break) || (top.kind == token::begin && !is_break)) {
    if (top.index >= head_index_) {
      queue_elem& e = queue_[static_cast<std::size_t>(top.index - head_index_)];
      e.size = right_total_ + e.size;
    }
    scan_.pop_back();
  }
}

void formatter::scan_push(bool resolve_break, queue_elem e) {
  token kind = e.kind;
  enqueue(std::move(e));
  std::uint64_t index = head_index_ + queue_.size() - 1;
  if (resolve_break) set_size(true);
  scan_.push_back({right_total_, index, kind});
}

void formatter::open_box_gen(std::int64_t indent, box_kind kind) {
  ++depth_;
  queue_elem e{-right_total_, 0, token::begin};
  e.box = kind;
  e.a = indent;
  scan_push(false, std::move(e));
}

void formatter::close_box() {
  if (depth_ <= 1) return;
  enqueue(queue_elem(0, 0, token::end));
  set_size(true);
  set_size(false);
  --depth_;
}

void formatter::print_as(std::int64_t size, std::string_view text) {
  queue_elem e{size, size, token::text};
  e.text = std::string(text);
  enqueue(std::move(e));
  advance_left();
}

void formatter::print_break(std::int64_t spaces, std::int64_t offset) {
  queue_elem e{-right_total_, spaces, token::brk};
  e.a = spaces;
  e.b = offset;
  scan_push(true, std::move(e));
}

void formatter::force_newline() {
  enqueue(queue_elem(0, 0, token::newline));
  advance_left();
}

void formatter::open_tag(std::string name) {
  if (!mark_tags_) return;
  queue_elem e{0, 0, token::open_tag};
  e.text = std::move(name);
  enqueue(std::move(e));
}

void formatter::close_tag() {
  if (!mark_tags_) return;
  enqueue(queue_elem(0, 0, token::close_tag));
}

void formatter::rinit() {
  head_index_ += queue_.size();
  queue_.clear();
  left_total_ = 1;
  right_total_ = 1;
  initialize_scan_stack();
  format_stack_.clear();
  mark_stack_.clear();
  current_indent_ = 0;
  depth_ = 0;
  space_left_ = margin;
  open_box_gen(0, box_kind::hov);  // the system box, always open
}

void formatter::flush_queue(bool newline) {
  while (depth_ > 1) close_box();
  right_total_ = infinity;
  advance_left();
  if (newline) out_newline();
  rinit();
}

void formatter::print_flush() {
  flush_queue(false);
  out_flush();
}

void formatter::print_newline() {
  flush_queue(true);
  out_flush();
}

void pp_print_int(formatter& f, std::int64_t i) { f.print_string(std::to_string(i)); }

// ---------------------------------------------------------------------------------------------
// Formatters.

std::unique_ptr<formatter> formatter_of_out_functions(formatter_out_functions out) {
  return std::make_unique<formatter>(std::move(out));
}

std::unique_ptr<formatter> make_formatter(std::function<void(std::string_view)> out_string,
                                          std::function<void()> out_flush) {
  auto f = std::make_unique<formatter>(formatter_out_functions{std::move(out_string), std::move(out_flush), {}, {}});
  formatter_out_functions o = f->get_out_functions();
  o.out_newline = f->default_out_newline();
  o.out_spaces = f->default_out_spaces();
  f->set_out_functions(std::move(o));
  return f;
}

std::unique_ptr<formatter> formatter_of_FILE(std::FILE* file) {
  return make_formatter(
      [file](std::string_view s) {
        if (!s.empty() && std::fwrite(s.data(), 1, s.size(), file) != s.size())
          throw Sys_error(std::strerror(errno));
      },
      [file] {
        if (std::fflush(file) != 0) throw Sys_error(std::strerror(errno));
      });
}

std::unique_ptr<formatter> formatter_of_buffer(std::string& buffer) {
  return make_formatter([&buffer](std::string_view s) { buffer.append(s); }, [] {});
}

namespace {
// Never destroyed, so that they can still be flushed at exit whatever the order of teardown.
formatter* standard(std::FILE* file) {
  formatter* f = formatter_of_FILE(file).release();
  return f;
}
void flush_standard_formatters();
formatter* std_instance = nullptr;
formatter* err_instance = nullptr;
void flush_standard_formatters() {
  try {
    if (std_instance) std_instance->print_flush();
    if (err_instance) err_instance->print_flush();
  } catch (const Exception&) {
    // Nothing can be reported while the process ends.
  }
}
void register_exit_flush() {
  static const bool registered = (std::atexit(flush_standard_formatters), true);
  (void)registered;
}
}  // namespace

formatter& std_formatter() {
  static formatter* f = [] {
    std_instance = standard(stdout);
    register_exit_flush();
    return std_instance;
  }();
  return *f;
}

formatter& err_formatter() {
  static formatter* f = [] {
    err_instance = standard(stderr);
    register_exit_flush();
    return err_instance;
  }();
  return *f;
}

}  // namespace quillon::Format
