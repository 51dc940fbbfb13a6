// The box pretty-printer: formatters, their low-level calls, and printf-style printing
// with box, break and tag directives checked against the arguments.
//
// Entry points:
//   Format::fprintf(ppf, "@[<hv 2>during %s,@ %s@]", stage, msg);  // format checked at compile time
//   Format::asprintf("%a", printer, value)                         // into a fresh string, flushed
//   Format::sprintf("%s=%d", name, n)                              // plain printf style, no boxes
//   Format::fprintf(ppf, Format::runtime(text), args...)            // checked at run time
//
// Conversions: %s %S (string, string_view, const char*), %d %i %u %x %X %o (any integer type
// but bool; all 64-bit, size letters l n L accepted and ignored), %c %C (the char types),
// %f %e %g (floating), %B %b (bool), %a (printer p(formatter&, const V&) then the V), %t
// (printer p(formatter&)). Numbers are written as C's printf writes them in the C locale, except
// that a NaN is always `nan` and infinities `inf` / `-inf` (padded to the width with blanks).
// %S and %C quote and escape bytes below 32 and 127; bytes from 128 up are written as they are.
//
// Directives: @[ @[<k n> @] @  @, @; @;<n o> @\n @. @? @{<t> @} @@ @<n> %% %, %!. The text
// between < and > of a box or tag may hold value conversions ("@[<hv %d>").
//
// `sprintf` is plain printf style: '@' is an ordinary character there, %! does nothing, and
// %a / %t printers write into a fresh string formatter whose flushed text is inserted.
#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "basics/format_parse.hpp"

namespace quillon::Format {

// The four ways a formatter writes. They are read each time they are used, so replacing them
// (for instance from a tag marker) changes how everything printed afterwards is written.
struct formatter_out_functions {
  std::function<void(std::string_view)> out_string;
  std::function<void()> out_flush;
  std::function<void()> out_newline;                // a line end taken by the printer
  std::function<void(std::int64_t)> out_spaces;     // blanks of a break and of an indentation
};

// Tag markers return the text written where a tag opens or closes (only while tag marking is on).
// The tag printers are kept for completeness; this printer never calls them.
struct formatter_tag_functions {
  std::function<std::string(const std::string&)> mark_open_tag;
  std::function<std::string(const std::string&)> mark_close_tag;
  std::function<void(const std::string&)> print_open_tag;
  std::function<void(const std::string&)> print_close_tag;
};

class formatter {
 public:
  static constexpr std::int64_t margin = 78;
  static constexpr std::int64_t max_indent = 68;
  static constexpr std::int64_t infinity = 1000000010;

  explicit formatter(formatter_out_functions out);
  formatter(const formatter&) = delete;
  formatter& operator=(const formatter&) = delete;

  void open_box_gen(std::int64_t indent, box_kind kind);
  void close_box();
  void print_as(std::int64_t size, std::string_view text);
  void print_string(std::string_view text) { print_as(static_cast<std::int64_t>(text.size()), text); }
  void print_break(std::int64_t spaces, std::int64_t offset);
  void force_newline();
  void print_flush();
  void print_newline();
  void open_tag(std::string name);
  void close_tag();
  void set_mark_tags(bool on) { mark_tags_ = on; }
  bool get_mark_tags() const { return mark_tags_; }
  formatter_out_functions get_out_functions() const { return *out_; }
  void set_out_functions(formatter_out_functions f);
  formatter_tag_functions get_tag_functions() const { return *tags_; }
  void set_tag_functions(formatter_tag_functions f);

  // Output functions that write through the formatter's current string output.
  std::function<void()> default_out_newline();
  std::function<void(std::int64_t)> default_out_spaces();

 private:
  struct newline_writer;
  struct spaces_writer;
  enum class token : unsigned char { text, brk, begin, end, newline, open_tag, close_tag, none };
  // A pending token, 32 bytes. `a` is a text's or tag name's place in `texts_`, a box's
  // indent, a break's offset; a break's blanks are its length.
  struct queue_elem {
    queue_elem(token k, std::int64_t s, std::int64_t l, std::int64_t a_ = 0, std::uint32_t t = 0,
               box_kind b = box_kind::b)
        : size(s), length(l), a(a_), text_size(t), kind(k), box(b) {}
    std::int64_t size;
    std::int64_t length;
    std::int64_t a;
    std::uint32_t text_size;
    token kind;
    box_kind box;
  };
  struct scan_elem {
    std::int64_t left_total;
    std::uint64_t index;  // of its queue entry
    token kind;
  };
  struct format_elem {
    box_kind kind;
    std::int64_t width;
  };

  // Queues a token built from the arguments of queue_elem's constructor.
  template <class... A>
  void enqueue(A... a) {
    const queue_elem& e = queue_.emplace_back(a...);
    right_total_ += e.length;
  }
  void enqueue_text(token kind, std::int64_t size, std::string_view text);
  void compact();
  void advance_left();
  void format_token(const queue_elem& e, std::int64_t size);
  void pop_front();
  void break_new_line(std::int64_t offset, std::int64_t width);
  void break_same_line(std::int64_t spaces);
  void force_break_line();
  void set_size(bool is_break);
  void scan_push(bool resolve_break);
  void initialize_scan_stack();
  void flush_queue(bool newline);
  void rinit();
  void note_out_functions();

  void out_string(std::string_view s) {
    if (to_buffer_) to_buffer_->append(s);
    else call_out_string(s);
  }
  void out_newline();
  void out_spaces(std::int64_t n);
  void out_flush();
  void call_out_string(std::string_view s);

  std::shared_ptr<const formatter_out_functions> out_;
  std::shared_ptr<const formatter_tag_functions> tags_;
  // Output functions replaced while one of them runs stay alive until it returns.
  std::vector<std::shared_ptr<const formatter_out_functions>> retired_;
  int writing_ = 0;
  // What the current output functions are known to do, so that the usual ones need no call:
  // the string their out_string appends to, and whether line ends and blanks are this
  // formatter's own defaults (written through out_string).
  std::string* to_buffer_ = nullptr;
  bool default_newline_ = false;
  bool default_spaces_ = false;

  std::int64_t space_left_ = margin;
  std::int64_t current_indent_ = 0;
  bool is_new_line_ = true;
  std::int64_t left_total_ = 1;
  std::int64_t right_total_ = 1;
  std::int64_t depth_ = 0;
  bool mark_tags_ = false;
  // The queue is queue_[head_..]; the entry at position p has index base_ + p for the scan stack.
  std::vector<queue_elem> queue_;
  std::size_t head_ = 0;
  std::uint64_t base_ = 0;
  std::string texts_;
  std::vector<scan_elem> scan_;
  std::vector<format_elem> format_stack_;
  std::vector<std::string> mark_stack_;
};

// Formatters.
formatter& std_formatter();
formatter& err_formatter();
// Writes through out_string and flush; line ends and blanks go through the string output.
std::unique_ptr<formatter> make_formatter(std::function<void(std::string_view)> out_string,
                                          std::function<void()> out_flush);
std::unique_ptr<formatter> formatter_of_out_functions(formatter_out_functions out);
// Over an open file; a failed write raises Sys_error. The file stays the caller's.
std::unique_ptr<formatter> formatter_of_FILE(std::FILE* file);
// Appends to the string; flushing does nothing more.
std::unique_ptr<formatter> formatter_of_buffer(std::string& buffer);

// Low-level calls.
inline void pp_open_box_gen(formatter& f, std::int64_t indent, box_kind k) { f.open_box_gen(indent, k); }
inline void pp_open_box(formatter& f, std::int64_t indent) { f.open_box_gen(indent, box_kind::b); }
inline void pp_open_hbox(formatter& f) { f.open_box_gen(0, box_kind::h); }
inline void pp_open_vbox(formatter& f, std::int64_t indent) { f.open_box_gen(indent, box_kind::v); }
inline void pp_open_hvbox(formatter& f, std::int64_t indent) { f.open_box_gen(indent, box_kind::hv); }
inline void pp_open_hovbox(formatter& f, std::int64_t indent) { f.open_box_gen(indent, box_kind::hov); }
inline void pp_close_box(formatter& f) { f.close_box(); }
inline void pp_print_string(formatter& f, std::string_view s) { f.print_string(s); }
inline void pp_print_as(formatter& f, std::int64_t size, std::string_view s) { f.print_as(size, s); }
inline void pp_print_char(formatter& f, char c) { f.print_as(1, std::string_view(&c, 1)); }
void pp_print_int(formatter& f, std::int64_t i);
inline void pp_print_break(formatter& f, std::int64_t n, std::int64_t off) { f.print_break(n, off); }
inline void pp_print_space(formatter& f) { f.print_break(1, 0); }
inline void pp_print_cut(formatter& f) { f.print_break(0, 0); }
inline void pp_force_newline(formatter& f) { f.force_newline(); }
inline void pp_print_flush(formatter& f) { f.print_flush(); }
inline void pp_print_newline(formatter& f) { f.print_newline(); }
inline void pp_open_tag(formatter& f, std::string name) { f.open_tag(std::move(name)); }
inline void pp_close_tag(formatter& f) { f.close_tag(); }
inline void pp_set_mark_tags(formatter& f, bool on) { f.set_mark_tags(on); }
inline bool pp_get_mark_tags(const formatter& f) { return f.get_mark_tags(); }
inline formatter_out_functions pp_get_formatter_out_functions(const formatter& f) { return f.get_out_functions(); }
inline void pp_set_formatter_out_functions(formatter& f, formatter_out_functions o) { f.set_out_functions(std::move(o)); }
inline formatter_tag_functions pp_get_formatter_tag_functions(const formatter& f) { return f.get_tag_functions(); }
inline void pp_set_formatter_tag_functions(formatter& f, formatter_tag_functions t) { f.set_tag_functions(std::move(t)); }

// ---------------------------------------------------------------------------------------------
// Formats checked against their arguments.

namespace detail {

template <class T>
constexpr arg_class class_of() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) return arg_class::boolean;
  else if constexpr (std::is_same_v<U, char> || std::is_same_v<U, signed char> || std::is_same_v<U, unsigned char>)
    return arg_class::character;
  else if constexpr (std::is_integral_v<U>) return arg_class::integer;
  else if constexpr (std::is_floating_point_v<U>) return arg_class::floating;
  else if constexpr (!std::is_same_v<U, std::nullptr_t> && std::is_convertible_v<const T&, std::string_view>)
    return arg_class::string;
  else return arg_class::other;
}

template <class Tuple, std::size_t I>
constexpr arg_type type_at() {
  using T = std::tuple_element_t<I, Tuple>;
  arg_type t;
  t.cls = class_of<T>();
  if constexpr (I + 1 < std::tuple_size_v<Tuple>)
    t.prints_next = std::is_invocable_v<const T&, formatter&, const std::tuple_element_t<I + 1, Tuple>&>;
  t.prints_alone = std::is_invocable_v<const T&, formatter&>;
  return t;
}

template <class... A>
struct arg_types {
  template <std::size_t... I>
  static constexpr std::array<arg_type, sizeof...(A)> build(std::index_sequence<I...>) {
    return {type_at<std::tuple<A...>, I>()...};
  }
  static constexpr std::array<arg_type, sizeof...(A)> value = build(std::index_sequence_for<A...>{});
};

// Called only when a literal format does not match: makes the compilation fail here.
void format_does_not_match_its_arguments(const char* why);

// One argument, type-erased for the printing loop.
struct arg {
  arg_class cls = arg_class::other;
  std::int64_t i = 0;
  std::uint64_t u = 0;
  double f = 0;
  char c = 0;
  bool b = false;
  std::string_view s;
  const void* pack = nullptr;
  void (*print_next)(formatter&, const void* pack) = nullptr;   // %a with the following argument
  void (*print_alone)(formatter&, const void* pack) = nullptr;  // %t
};

std::string_view checked_text(const char* s);
inline std::string_view checked_text(std::string_view s) { return s; }

template <class Pack, std::size_t I>
arg erase_one(const Pack& pack) {
  using T = std::remove_cvref_t<std::tuple_element_t<I, Pack>>;
  const auto& v = std::get<I>(pack);
  arg r;
  r.cls = class_of<T>();
  r.pack = &pack;
  if constexpr (class_of<T>() == arg_class::integer || class_of<T>() == arg_class::character) {
    r.i = static_cast<std::int64_t>(v);
    r.u = static_cast<std::uint64_t>(v);
    r.c = static_cast<char>(v);
  } else if constexpr (class_of<T>() == arg_class::boolean) {
    r.b = v;
  } else if constexpr (class_of<T>() == arg_class::floating) {
    r.f = static_cast<double>(v);
  } else if constexpr (class_of<T>() == arg_class::string) {
    if constexpr (std::is_convertible_v<const T&, const char*>)
      r.s = checked_text(static_cast<const char*>(v));
    else
      r.s = std::string_view(v);
  }
  if constexpr (I + 1 < std::tuple_size_v<Pack>) {
    if constexpr (std::is_invocable_v<const T&, formatter&, const std::remove_cvref_t<std::tuple_element_t<I + 1, Pack>>&>)
      r.print_next = [](formatter& f, const void* p) {
        const auto& t = *static_cast<const Pack*>(p);
        std::invoke(std::get<I>(t), f, std::get<I + 1>(t));
      };
  }
  if constexpr (std::is_invocable_v<const T&, formatter&>)
    r.print_alone = [](formatter& f, const void* p) {
      std::invoke(std::get<I>(*static_cast<const Pack*>(p)), f);
    };
  return r;
}

template <class Pack, std::size_t... I>
std::array<arg, sizeof...(I)> erase(const Pack& pack, std::index_sequence<I...>) {
  return {erase_one<Pack, I>(pack)...};
}

// Throws Invalid_argument when a run-time format does not match.
void require_format(std::string_view fmt, bool boxes, const arg_type* types, std::size_t count);
// Prints fmt, from its compiled form when there is one.
void print_items(formatter& ppf, std::string_view fmt, const compiled_format* compiled, const arg* args,
                 std::size_t count);
std::string print_plain(std::string_view fmt, const arg* args, std::size_t count);

}  // namespace detail

// A format whose text is only known at run time; checked when it is used.
struct runtime_format {
  std::string_view text;
};
inline runtime_format runtime(std::string_view text) { return {text}; }

template <bool Boxes, class... A>
class basic_format_string {
 public:
  template <class S>
    requires std::is_convertible_v<const S&, std::string_view>
  consteval basic_format_string(const S& s) : text_(s) {
    if (const char* why = detail::check_format(text_, Boxes, detail::arg_types<A...>::value.data(), sizeof...(A)))
      detail::format_does_not_match_its_arguments(why);
    if constexpr (Boxes) compiled_ = detail::compile_format(text_);
  }
  basic_format_string(runtime_format r) : text_(r.text), runtime_(true) {}

  constexpr std::string_view get() const { return text_; }
  // The format read at compile time, or nullptr when it is read as it prints.
  const detail::compiled_format* compiled() const { return compiled_.ok ? &compiled_ : nullptr; }
  void require() const {
    if (runtime_) detail::require_format(text_, Boxes, detail::arg_types<A...>::value.data(), sizeof...(A));
  }

 private:
  std::string_view text_;
  // Before the bool: clang lays out the constant a consteval constructor makes without the
  // padding a member after a bool needs, and the callee then reads shifted bytes.
  detail::compiled_format compiled_{};
  bool runtime_ = false;
};

template <class... A>
using format_string = basic_format_string<true, std::type_identity_t<A>...>;
template <class... A>
using printf_format_string = basic_format_string<false, std::type_identity_t<A>...>;

// Whether fmt reads exactly arguments of types A... (the check a literal format gets).
template <class... A>
constexpr bool format_matches(std::string_view fmt, bool boxes = true) {
  return detail::check_format(fmt, boxes, detail::arg_types<A...>::value.data(), sizeof...(A)) == nullptr;
}

template <class... A>
void fprintf(formatter& ppf, format_string<A...> fmt, const A&... args) {
  fmt.require();
  std::tuple<const A&...> pack(args...);
  auto erased = detail::erase(pack, std::index_sequence_for<A...>{});
  detail::print_items(ppf, fmt.get(), fmt.compiled(), erased.data(), erased.size());
}

template <class... A>
std::string asprintf(format_string<A...> fmt, const A&... args) {
  fmt.require();
  std::string out;
  auto ppf = formatter_of_buffer(out);
  std::tuple<const A&...> pack(args...);
  auto erased = detail::erase(pack, std::index_sequence_for<A...>{});
  detail::print_items(*ppf, fmt.get(), fmt.compiled(), erased.data(), erased.size());
  ppf->print_flush();
  return out;
}

template <class... A>
std::string sprintf(printf_format_string<A...> fmt, const A&... args) {
  fmt.require();
  std::tuple<const A&...> pack(args...);
  auto erased = detail::erase(pack, std::index_sequence_for<A...>{});
  return detail::print_plain(fmt.get(), erased.data(), erased.size());
}

}  // namespace quillon::Format
