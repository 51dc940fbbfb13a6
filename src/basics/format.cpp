// The layout engine of the box pretty-printer and its formatters over files and strings.
#include "basics/format.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "basics/errors.hpp"

namespace quillon::Format {

namespace {

// The default markers wrap a tag name in angle brackets ("b" gives "<b>" and "</b>"); the two tag
// printers do nothing.
formatter_tag_functions default_tag_functions() {
  return {
      [](const std::string& t) { return "<" + t + ">"; },
      [](const std::string& t) { return "</" + t + ">"; },
      [](const std::string&) {},
      [](const std::string&) {},
  };
}

// Eighty blanks; spaces_writer writes larger counts in slices of this string.
constexpr std::string_view blanks = "                                                                                ";

// The usual output functions have types of their own, so that a formatter can tell them
// apart from the caller's and write without calling them.
struct buffer_writer {
  std::string* buffer;
  void operator()(std::string_view s) const { buffer->append(s); }
};

void write_file(std::FILE* file, std::string_view s) {
  // An empty string makes no fwrite call; a short write raises Sys_error with errno's text.
  if (!s.empty() && std::fwrite(s.data(), 1, s.size(), file) != s.size()) throw Sys_error(std::strerror(errno));
}

struct file_writer {
  std::FILE* file;
  void operator()(std::string_view s) const { write_file(file, s); }
};

}  // namespace

// newline_writer and spaces_writer are distinct types so that note_out_functions can recognise
// them through std::function::target and write their output directly.
struct formatter::newline_writer {
  formatter* f;
  void operator()() const { f->out_string("\n"); }
};

struct formatter::spaces_writer {
  formatter* f;
  // For n = 100 this writes 80 blanks and then 20; a zero or negative n writes nothing.
  void operator()(std::int64_t n) const {
    while (n > 0) {
      std::int64_t k = std::min<std::int64_t>(n, static_cast<std::int64_t>(blanks.size()));
      f->out_string(blanks.substr(0, static_cast<std::size_t>(k)));
      n -= k;
    }
  }
};

formatter::formatter(formatter_out_functions out)
    : out_(std::make_shared<const formatter_out_functions>(std::move(out))),
      tags_(std::make_shared<const formatter_tag_functions>(default_tag_functions())) {
  // note_out_functions must run after every change to out_, because to_buffer_ and the default
  // flags describe the current record.
  note_out_functions();
  rinit();
}

std::function<void()> formatter::default_out_newline() { return newline_writer{this}; }

std::function<void(std::int64_t)> formatter::default_out_spaces() { return spaces_writer{this}; }

void formatter::note_out_functions() {
  const formatter_out_functions& o = *out_;
  const auto* buffer = o.out_string.target<buffer_writer>();
  to_buffer_ = buffer ? buffer->buffer : nullptr;
  const auto* newline = o.out_newline.target<newline_writer>();
  // A default writer counts only if it is bound to this formatter; one copied from another
  // formatter writes through that formatter and must be called.
  default_newline_ = newline && newline->f == this;
  const auto* spaces = o.out_spaces.target<spaces_writer>();
  default_spaces_ = spaces && spaces->f == this;
}

void formatter::set_out_functions(formatter_out_functions f) {
  auto fresh = std::make_shared<const formatter_out_functions>(std::move(f));
  // While an output call is running (writing_ > 0), the old record goes into retired_, so the
  // std::function now executing is not destroyed under it.
  if (writing_ > 0) retired_.push_back(out_);
  out_ = std::move(fresh);
  note_out_functions();
}

void formatter::set_tag_functions(formatter_tag_functions f) {
  tags_ = std::make_shared<const formatter_tag_functions>(std::move(f));
}

// The caller's output functions are looked up at each call, and a function record replaced
// during the call is kept alive until the call returns.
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

void formatter::call_out_string(std::string_view s) {
  // A file writer is called directly, without a guard, because it cannot replace the output
  // functions.
  if (const auto* file = out_->out_string.target<file_writer>()) return write_file(file->file, s);
  writing_guard g(writing_, retired_);
  // The raw pointer stays valid for the call: a replacement made meanwhile parks the old record in
  // retired_ until the guard's depth returns to zero.
  auto keep = out_.get();
  if (keep->out_string) keep->out_string(s);
}
void formatter::out_newline() {
  if (default_newline_) return out_string("\n");
  writing_guard g(writing_, retired_);
  auto keep = out_.get();
  if (keep->out_newline) keep->out_newline();
}
void formatter::out_spaces(std::int64_t n) {
  if (default_spaces_) {
    // When out_string appends to a buffer, the n blanks are appended in a single call.
    if (to_buffer_) {
      if (n > 0) to_buffer_->append(static_cast<std::size_t>(n), ' ');
      return;
    }
    return spaces_writer{this}(n);
  }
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
  // The width is the space left when the box opened minus its indent, so margin - width is the
  // box's column plus its indent. A box opened at column 10 with indent 2 gets width 66; a break
  // with offset 0 then indents to 12, capped at max_indent.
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
  // The line is broken only when the enclosing box no longer fits and its kind allows breaks.
  if (top.width > space_left_ && top.kind != box_kind::fits && top.kind != box_kind::h)
    break_new_line(0, top.width);
}

void formatter::format_token(const queue_elem& e, std::int64_t size) {
  switch (e.kind) {
    case token::text:
      space_left_ -= size;
      out_string(std::string_view(texts_.data() + e.a, e.text_size));
      is_new_line_ = false;
      break;
    case token::begin: {
      // margin - space_left_ is the current column; a box may not open beyond max_indent (68).
      if (margin - space_left_ > max_indent) force_break_line();
      std::int64_t width = space_left_ - e.a;
      // A vertical box stays vertical; any other kind whose whole contents fit in the space left
      // becomes fits, and its breaks then print as blanks.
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
        case box_kind::fits: break_same_line(e.length); break;
        case box_kind::v:
        case box_kind::hv: break_new_line(e.a, top.width); break;
        case box_kind::hov:
          // A hov box breaks only when the text up to the next break would overflow the line.
          if (size > space_left_) break_new_line(e.a, top.width);
          else break_same_line(e.length);
          break;
        case box_kind::b:
          // A b box never breaks right after a new line. It breaks when the following text
          // overflows, or when the current indentation lies deeper than this break would place the
          // line.
          if (is_new_line_) break_same_line(e.length);
          else if (size > space_left_) break_new_line(e.a, top.width);
          else if (current_indent_ > margin - top.width + e.a) break_new_line(e.a, top.width);
          else break_same_line(e.length);
          break;
      }
      break;
    }
    case token::open_tag: {
      std::string name(texts_.data() + e.a, e.text_size);
      // The local copy keeps the tag record alive even if the marker replaces the tag functions.
      auto tags = tags_;  // the marker may replace the tag functions
      std::string marker = tags->mark_open_tag ? tags->mark_open_tag(name) : std::string();
      out_string(marker);
      mark_stack_.push_back(std::move(name));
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

void formatter::enqueue_text(token kind, std::int64_t size, std::string_view text) {
  // text_size is 32 bits, so longer texts are refused before they are queued.
  if (text.size() > std::numeric_limits<std::uint32_t>::max())
    throw Invalid_argument("Format: a text of 4 GiB or more cannot wait for its layout");
  const auto at = static_cast<std::int64_t>(texts_.size());
  texts_.append(text);
  enqueue(kind, size, size, at, static_cast<std::uint32_t>(text.size()));
}

// Printed entries are dropped from the front; the storage is reused once the queue is empty,
// or compacted once the dead front outweighs the live entries.
void formatter::pop_front() {
  ++head_;
  if (head_ == queue_.size()) {
    base_ += head_;
    head_ = 0;
    queue_.clear();
    texts_.clear();
  } else if (head_ >= 256 && 2 * head_ >= queue_.size()) {
    compact();
  }
}

void formatter::compact() {
  std::size_t cut = texts_.size();
  // Texts before the first live entry that owns text belong only to printed entries. When no such
  // entry exists, the whole buffer is cut.
  for (std::size_t i = head_; i < queue_.size(); ++i)
    if (queue_[i].kind == token::text || queue_[i].kind == token::open_tag) {
      cut = static_cast<std::size_t>(queue_[i].a);
      break;
    }
  texts_.erase(0, cut);
  queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(head_));
  for (queue_elem& q : queue_)
    if (q.kind == token::text || q.kind == token::open_tag) q.a -= static_cast<std::int64_t>(cut);
  // Raising base_ by the removed count keeps the scan stack's indices (base_ + position) pointing
  // at the same entries.
  base_ += head_;
  head_ = 0;
}

void formatter::advance_left() {
  while (head_ < queue_.size()) {
    const queue_elem& head = queue_[head_];
    const std::int64_t size = head.size;
    // A negative size is still unresolved. Printing waits while the pending text (right_total_ -
    // left_total_) fits in the space left; once it cannot fit, the entry prints with size
    // infinity, which forces its breaks.
    if (size < 0 && right_total_ - left_total_ < space_left_) return;
    const std::int64_t length = head.length;
    format_token(head, size >= 0 ? size : infinity);
    left_total_ += length;
    pop_front();
  }
}

void formatter::initialize_scan_stack() {
  scan_.clear();
  // The sentinel's left_total of -1 is always below left_total_ (at least 1). Reaching it in
  // set_size therefore resets the stack, and back() always has an element.
  scan_.push_back({-1, 0, token::none});
}

// Resolves the size of the break (or box) on top of the scan stack now that what follows
// it up to here is known. An entry already printed keeps the size it was printed with.
void formatter::set_size(bool is_break) {
  const scan_elem top = scan_.back();
  // An entry pushed before the text already printed is stale, and so is everything beneath it, so
  // the whole stack is reset.
  if (top.left_total < left_total_) {
    initialize_scan_stack();
    return;
  }
  if ((top.kind == token::brk && is_break) || (top.kind == token::begin && !is_break)) {
    // The size was queued as -right_total_; adding the current total gives the length in between.
    // A break queued at total 10 and resolved at 25 gets size 15. An entry already printed is
    // skipped.
    if (top.index >= base_ + head_) queue_[static_cast<std::size_t>(top.index - base_)].size += right_total_;
    scan_.pop_back();
  }
}

// Pushes the token just queued (a break or a box) on the scan stack.
void formatter::scan_push(bool resolve_break) {
  const token kind = queue_.back().kind;
  const std::uint64_t index = base_ + queue_.size() - 1;
  // A new break first resolves the break pending on top of the stack, because the text it governs
  // ends here.
  if (resolve_break) set_size(true);
  scan_.push_back({right_total_, index, kind});
}

void formatter::open_box_gen(std::int64_t indent, box_kind kind) {
  ++depth_;
  // The begin token's size starts as -right_total_ and is resolved when the box closes.
  enqueue(token::begin, -right_total_, std::int64_t{0}, indent, std::uint32_t{0}, kind);
  scan_push(false);
}

void formatter::close_box() {
  // Depth 1 is the system box opened by rinit, so it is never closed here.
  if (depth_ <= 1) return;
  enqueue(token::end, std::int64_t{0}, std::int64_t{0});
  // Closing resolves the last break inside the box first, then the box's own begin token.
  set_size(true);
  set_size(false);
  --depth_;
}

void formatter::print_as(std::int64_t size, std::string_view text) {
  if (head_ == queue_.size()) {
    // Nothing pending: the text is printed at once, as advancing the queue would.
    right_total_ += size;
    space_left_ -= size;
    out_string(text);
    is_new_line_ = false;
    left_total_ += size;
    return;
  }
  enqueue_text(token::text, size, text);
  advance_left();
}

void formatter::print_break(std::int64_t spaces, std::int64_t offset) {
  enqueue(token::brk, -right_total_, spaces, offset);
  scan_push(true);
}

void formatter::force_newline() {
  enqueue(token::newline, std::int64_t{0}, std::int64_t{0});
  advance_left();
}

void formatter::open_tag(std::string name) {
  if (!mark_tags_) return;
  // A tag name is queued with size 0, so it takes up no room in the layout.
  enqueue_text(token::open_tag, 0, name);
}

void formatter::close_tag() {
  if (!mark_tags_) return;
  enqueue(token::close_tag, std::int64_t{0}, std::int64_t{0});
}

void formatter::rinit() {
  // base_ moves past the discarded entries, so indices left over from before never match a new
  // entry.
  base_ += queue_.size();
  head_ = 0;
  queue_.clear();
  texts_.clear();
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
  // The default newline and spaces writers need this formatter's address, so they are installed
  // after construction; set_out_functions then recognises them.
  formatter_out_functions o = f->get_out_functions();
  o.out_newline = f->default_out_newline();
  o.out_spaces = f->default_out_spaces();
  f->set_out_functions(std::move(o));
  return f;
}

std::unique_ptr<formatter> formatter_of_FILE(std::FILE* file) {
  return make_formatter(
      file_writer{file},
      [file] {
        // A failed fflush raises Sys_error with errno's text.
        if (std::fflush(file) != 0) throw Sys_error(std::strerror(errno));
      });
}

std::unique_ptr<formatter> formatter_of_buffer(std::string& buffer) {
  return make_formatter(buffer_writer{&buffer}, [] {});
}

namespace {
// Never destroyed, so that they can still be flushed at exit whatever the order of teardown.
formatter* standard(std::FILE* file) {
  // The formatter is released and never deleted, so the atexit flush can still reach it.
  formatter* f = formatter_of_FILE(file).release();
  return f;
}
void flush_standard_formatters();
formatter* std_instance = nullptr;
formatter* err_instance = nullptr;
void flush_standard_formatters() {
  // Only Exception is caught, so a Sys_error from a failed flush at exit is dropped.
  try {
    if (std_instance) std_instance->print_flush();
    if (err_instance) err_instance->print_flush();
  } catch (const Exception&) {
    // Nothing can be reported while the process ends.
  }
}
void register_exit_flush() {
  // The static initialiser registers the exit flush once, however many standard formatters are
  // created.
  static const bool registered = (std::atexit(flush_standard_formatters), true);
  (void)registered;
}
}  // namespace

formatter& std_formatter() {
  // The static local makes each standard formatter once, on first use, and records it for the exit
  // flush.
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
