// Reading of format strings: one constexpr reader serves both the check of a format against
// its argument types (at compile time for literals) and the printing itself.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillon::Format {

// The kinds of box; `fits` is what a box becomes once it is known to fit on its line.
enum class box_kind : unsigned char { h, v, hv, hov, b, fits };

namespace detail {

enum class item_kind : unsigned char {
  literal,        // text: bytes printed as they stand (one text token)
  conversion,     // conv
  open_box,       // text: the description between < and > (may hold conversions)
  close_box,
  open_tag,       // text: the tag name between < and > (may hold conversions)
  close_tag,
  brk,            // n spaces, offset off
  force_newline,  // @\n
  flush_newline,  // @.
  flush,          // @? and %!
  magic_size,     // @<n>: the next text counts as n columns
  end,
  error,          // message in error
};

struct conversion {
  char letter = 0;  // one of s S d i u x X o c C f e g B b a t
  bool minus = false, zero = false, plus = false, space = false, hash = false;
  int width = -1, precision = -1;  // -1: absent
};

struct item {
  item_kind kind = item_kind::end;
  std::string_view text;
  std::int64_t n = 0, off = 0;
  conversion conv;
  const char* error = nullptr;
};

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads "-?[0-9]+" at i; bounded so that no layout number can overflow.
constexpr std::optional<std::int64_t> read_integer(std::string_view s, std::size_t& i) {
  std::size_t j = i;
  bool negative = false;
  if (j < s.size() && s[j] == '-') { negative = true; ++j; }
  if (j >= s.size() || !is_digit(s[j])) return std::nullopt;
  std::int64_t v = 0;
  while (j < s.size() && is_digit(s[j])) {
    v = v * 10 + (s[j] - '0');
    if (v > 1'000'000'000) return std::nullopt;
    ++j;
  }
  i = j;
  return negative ? -v : v;
}

constexpr std::size_t skip_blanks(std::string_view s, std::size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return i;
}

// "<kind indent>" without the brackets: kind among b h v hv hov (b when empty), indent 0 when absent.
struct box_description { std::int64_t indent; box_kind kind; };
constexpr std::optional<box_description> parse_box_description(std::string_view s) {
  std::size_t i = skip_blanks(s, 0);
  std::size_t w = i;
  while (i < s.size() && s[i] >= 'a' && s[i] <= 'z') ++i;
  std::string_view name = s.substr(w, i - w);
  i = skip_blanks(s, i);
  std::int64_t indent = 0;
  if (i < s.size() && (is_digit(s[i]) || s[i] == '-')) {
    auto n = read_integer(s, i);
    if (!n || (i < s.size() && (is_digit(s[i]) || s[i] == '-'))) return std::nullopt;
    indent = *n;
  }
  if (skip_blanks(s, i) != s.size()) return std::nullopt;
  box_kind kind{};
  if (name.empty() || name == "b") kind = box_kind::b;
  else if (name == "h") kind = box_kind::h;
  else if (name == "v") kind = box_kind::v;
  else if (name == "hv") kind = box_kind::hv;
  else if (name == "hov") kind = box_kind::hov;
  else return std::nullopt;
  return box_description{indent, kind};
}

// Walks a format string item by item. With `boxes` off (plain printf style) '@' is an
// ordinary character; inside a box or tag description (`description`) only texts and
// value conversions may appear.
class reader {
 public:
  constexpr reader(std::string_view s, bool boxes, bool description = false)
      : s_(s), boxes_(boxes), description_(description) {}

  constexpr item next() {
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (c == '%') {
        if (i_ + 1 < s_.size() && s_[i_ + 1] == ',') { i_ += 2; continue; }
        return percent();
      }
      if (c == '@' && boxes_) return at();
      std::size_t start = i_;
      while (i_ < s_.size() && s_[i_] != '%' && !(s_[i_] == '@' && boxes_)) ++i_;
      return literal(start, i_);
    }
    return item{};
  }

 private:
  std::string_view s_;
  bool boxes_, description_;
  std::size_t i_ = 0;

  constexpr item literal(std::size_t from, std::size_t to) const {
    item r;
    r.kind = item_kind::literal;
    r.text = s_.substr(from, to - from);
    return r;
  }
  static constexpr item fail(const char* message) {
    item r;
    r.kind = item_kind::error;
    r.error = message;
    return r;
  }
  static constexpr item simple(item_kind k) {
    item r;
    r.kind = k;
    return r;
  }

  constexpr item percent() {
    std::size_t start = i_++;
    if (i_ >= s_.size()) return fail("a '%' ends the format");
    if (s_[i_] == '%') { ++i_; return literal(start + 1, i_); }
    if (s_[i_] == '!') {
      ++i_;
      if (description_) return fail("'%!' inside a box or tag description");
      return simple(item_kind::flush);
    }
    conversion cv;
    for (; i_ < s_.size(); ++i_) {
      char f = s_[i_];
      if (f == '-') cv.minus = true;
      else if (f == '0') cv.zero = true;
      else if (f == '+') cv.plus = true;
      else if (f == ' ') cv.space = true;
      else if (f == '#') cv.hash = true;
      else break;
    }
    if (i_ < s_.size() && is_digit(s_[i_])) {
      auto w = read_integer(s_, i_);
      if (!w || *w > 100000) return fail("conversion width too large");
      cv.width = static_cast<int>(*w);
    }
    if (i_ < s_.size() && s_[i_] == '.') {
      ++i_;
      cv.precision = 0;
      if (i_ < s_.size() && is_digit(s_[i_])) {
        auto p = read_integer(s_, i_);
        if (!p || *p > 100000) return fail("conversion precision too large");
        cv.precision = static_cast<int>(*p);
      }
    }
    bool sized = false;
    if (i_ < s_.size() && (s_[i_] == 'l' || s_[i_] == 'n' || s_[i_] == 'L')) { sized = true; ++i_; }
    if (i_ >= s_.size()) return fail("unterminated conversion");
    cv.letter = s_[i_++];
    if (const char* e = validate(cv, sized)) return fail(e);
    if (description_ && (cv.letter == 'a' || cv.letter == 't'))
      return fail("'%a' or '%t' inside a box or tag description");
    item r;
    r.kind = item_kind::conversion;
    r.conv = cv;
    r.text = s_.substr(start, i_ - start);
    return r;
  }

  static constexpr const char* validate(const conversion& cv, bool sized) {
    bool precision = cv.precision >= 0, width = cv.width >= 0;
    bool sign = cv.plus || cv.space;
    switch (cv.letter) {
      case 'd': case 'i':
        if (cv.hash) return "flag '#' on a decimal conversion";
        return nullptr;
      case 'u': case 'x': case 'X': case 'o':
        if (sign) return "sign flag on an unsigned conversion";
        if (cv.hash && cv.letter == 'u') return "flag '#' on %u";
        return nullptr;
      case 'f': case 'e': case 'g':
        if (sized) return "size letter on a float conversion";
        if (cv.hash) return "flag '#' on a float conversion";
        return nullptr;
      case 's': case 'S': case 'B': case 'b':
        if (sized) return "size letter on a text conversion";
        if (cv.zero || sign || cv.hash || precision) return "only '-' and a width apply to this conversion";
        return nullptr;
      case 'c': case 'C': case 'a': case 't':
        if (sized || cv.minus || cv.zero || sign || cv.hash || precision || width)
          return "this conversion takes no flag, width or precision";
        return nullptr;
      default:
        return "unknown conversion";
    }
  }

  // After '@'.
  constexpr item at() {
    std::size_t start = i_++;
    if (description_) return fail("'@' inside a box or tag description");
    if (i_ >= s_.size()) return literal(start, i_);
    char c = s_[i_++];
    switch (c) {
      case '[': return spec(item_kind::open_box);
      case '{': return spec(item_kind::open_tag);
      case ']': return simple(item_kind::close_box);
      case '}': return simple(item_kind::close_tag);
      case ' ': return brk(1, 0);
      case ',': return brk(0, 0);
      case ';': return good_break();
      case '?': return simple(item_kind::flush);
      case '\n': return simple(item_kind::force_newline);
      case '.': return simple(item_kind::flush_newline);
      case '<': return magic_size(start);
      case '@': return literal(start + 1, i_);
      case '%':
        if (i_ < s_.size() && s_[i_] == '%') { ++i_; return literal(i_ - 1, i_); }
        --i_;
        return literal(start, start + 1);
      default: return literal(start, i_);
    }
  }

  static constexpr item brk(std::int64_t n, std::int64_t off) {
    item r;
    r.kind = item_kind::brk;
    r.n = n;
    r.off = off;
    return r;
  }

  // "@[" or "@{", optionally followed by "<...>" up to the first '>'.
  constexpr item spec(item_kind k) {
    item r;
    r.kind = k;
    if (i_ < s_.size() && s_[i_] == '<') {
      std::size_t close = s_.find('>', i_ + 1);
      if (close != std::string_view::npos) {
        r.text = s_.substr(i_ + 1, close - i_ - 1);
        i_ = close + 1;
      }
    }
    return r;
  }

  // "@;" optionally followed by "<n>" or "<n o>"; anything else leaves "@;" alone.
  constexpr item good_break() {
    std::size_t j = i_;
    if (j < s_.size() && s_[j] == '<') {
      j = skip_blanks(s_, j + 1);
      if (auto n = read_integer(s_, j)) {
        j = skip_blanks(s_, j);
        if (j < s_.size() && s_[j] == '>') { i_ = j + 1; return brk(*n, 0); }
        if (auto o = read_integer(s_, j)) {
          j = skip_blanks(s_, j);
          if (j < s_.size() && s_[j] == '>') { i_ = j + 1; return brk(*n, *o); }
        }
      }
    }
    return brk(1, 0);
  }

  // "@<n>"; anything else prints "@<".
  constexpr item magic_size(std::size_t start) {
    std::size_t j = skip_blanks(s_, i_);
    if (auto n = read_integer(s_, j)) {
      j = skip_blanks(s_, j);
      if (j < s_.size() && s_[j] == '>') {
        i_ = j + 1;
        item r;
        r.kind = item_kind::magic_size;
        r.n = *n;
        return r;
      }
    }
    return literal(start, i_);
  }
};

// What an argument can stand for, as seen by the format check.
enum class arg_class : unsigned char { integer, character, boolean, floating, string, other };
struct arg_type {
  arg_class cls = arg_class::other;
  bool prints_next = false;   // callable as p(formatter&, const Next&) with the following argument
  bool prints_alone = false;  // callable as p(formatter&)
};

constexpr bool accepts(char letter, arg_class c) {
  switch (letter) {
    case 'd': case 'i': case 'u': case 'x': case 'X': case 'o':
      return c == arg_class::integer || c == arg_class::character;
    case 'c': case 'C': return c == arg_class::character;
    case 'B': case 'b': return c == arg_class::boolean;
    case 'f': case 'e': case 'g': return c == arg_class::floating;
    case 's': case 'S': return c == arg_class::string;
    default: return false;
  }
}

// Checks the conversions of one (sub-)format against the argument types from index `next`.
constexpr const char* check_items(std::string_view fmt, bool boxes, bool description,
                                  const arg_type* types, std::size_t count, std::size_t& next) {
  reader rd(fmt, boxes, description);
  for (;;) {
    item it = rd.next();
    switch (it.kind) {
      case item_kind::end: return nullptr;
      case item_kind::error: return it.error;
      case item_kind::open_box:
      case item_kind::open_tag: {
        bool has_conversion = it.text.find('%') != std::string_view::npos;
        if (it.kind == item_kind::open_box && !has_conversion && !parse_box_description(it.text))
          return "invalid box description";
        if (const char* e = check_items(it.text, boxes, true, types, count, next)) return e;
        break;
      }
      case item_kind::conversion: {
        char l = it.conv.letter;
        if (next >= count) return "more conversions than arguments";
        if (l == 'a') {
          if (next + 1 >= count) return "'%a' needs a printer and a value";
          if (!types[next].prints_next) return "'%a' needs a printer callable as p(formatter&, const V&) followed by its V";
          next += 2;
        } else if (l == 't') {
          if (!types[next].prints_alone) return "'%t' needs a printer callable as p(formatter&)";
          next += 1;
        } else {
          if (!accepts(l, types[next].cls)) return "an argument does not match its conversion";
          next += 1;
        }
        break;
      }
      default: break;
    }
  }
}

// nullptr when fmt reads exactly the arguments described by types, else what is wrong.
constexpr const char* check_format(std::string_view fmt, bool boxes, const arg_type* types,
                                   std::size_t count) {
  std::size_t next = 0;
  if (const char* e = check_items(fmt, boxes, false, types, count, next)) return e;
  if (next != count) return "more arguments than conversions";
  return nullptr;
}

// An item in the compact form a literal format is kept in once read at compile time. `x` and
// `y` hold what the kind needs: a literal's or a description's place in the format, a
// conversion's width and precision, a box's indent, a break's blanks and offset, a size.
struct op {
  item_kind kind = item_kind::end;
  char letter = 0;
  unsigned char flags = 0;
  box_kind box = box_kind::b;
  std::int32_t x = 0, y = 0;
};
enum op_flag : unsigned char {
  flag_minus = 1, flag_zero = 2, flag_plus = 4, flag_space = 8, flag_hash = 16,
  described = 32,  // a box description read when printing (it holds conversions)
};

constexpr std::int32_t narrow(std::size_t v) { return static_cast<std::int32_t>(v); }

// The op of an item of `fmt` (item texts lie inside fmt).
constexpr op to_op(const item& it, std::string_view fmt) {
  op o;
  o.kind = it.kind;
  const std::size_t at = it.text.empty() ? 0 : static_cast<std::size_t>(it.text.data() - fmt.data());
  switch (it.kind) {
    case item_kind::literal:
    case item_kind::open_tag:
      o.x = narrow(at);
      o.y = narrow(it.text.size());
      break;
    case item_kind::open_box: {
      auto box = it.text.find('%') == std::string_view::npos ? parse_box_description(it.text) : std::nullopt;
      if (box) {
        o.box = box->kind;
        o.x = static_cast<std::int32_t>(box->indent);
      } else {
        o.flags = described;
        o.x = narrow(at);
        o.y = narrow(it.text.size());
      }
      break;
    }
    case item_kind::conversion: {
      const conversion& cv = it.conv;
      o.letter = cv.letter;
      o.flags = static_cast<unsigned char>((cv.minus ? flag_minus : 0) | (cv.zero ? flag_zero : 0) |
                                           (cv.plus ? flag_plus : 0) | (cv.space ? flag_space : 0) |
                                           (cv.hash ? flag_hash : 0));
      o.x = cv.width;
      o.y = cv.precision;
      break;
    }
    case item_kind::brk:
      o.x = static_cast<std::int32_t>(it.n);
      o.y = static_cast<std::int32_t>(it.off);
      break;
    case item_kind::magic_size: o.x = static_cast<std::int32_t>(it.n); break;
    default: break;
  }
  return o;
}

// A literal format's ops, when it has no more than `capacity` items; longer ones are read
// again at each use.
struct compiled_format {
  static constexpr std::size_t capacity = 12;
  std::array<op, capacity> ops{};
  std::uint8_t count = 0;
  bool ok = false;
};

// Only for a format that check_format accepts.
constexpr compiled_format compile_format(std::string_view fmt) {
  compiled_format c;
  reader rd(fmt, true);
  for (item it = rd.next(); it.kind != item_kind::end; it = rd.next()) {
    if (c.count == compiled_format::capacity || it.kind == item_kind::error) return compiled_format{};
    c.ops[c.count++] = to_op(it, fmt);
  }
  c.ok = true;
  return c;
}

}  // namespace detail
}  // namespace quillon::Format
