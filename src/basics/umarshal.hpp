// Whole-value files: one value of any described type per file, inside a header (magic bytes,
// kind of value, format version, payload length, CRC-32) that is checked before decoding.
//
// Payload layout, little-endian: integers and enumerations as 8 bytes, booleans and option flags
// as 1, doubles bit for bit; texts and lists (std::vector, Array) as their length then their
// contents; variants as their alternative's index (4 bytes) then the alternative; records,
// constructors, pairs and tuples as their fields in order; Box and Ref as their contents.
#pragma once
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "basics/array.hpp"
#include "basics/box.hpp"
#include "basics/describe.hpp"
#include "basics/errors.hpp"
#include "basics/hash_table.hpp"
#include "basics/lib_strings.hpp"
#include "basics/path.hpp"
#include "basics/ref.hpp"

namespace quillon::Hash_table {
// A table is stored as its history of additions, hidden bindings included, and rebuilt by
// replaying it: lookups, hidden bindings and the traversal order all come back.
template <class K, class V>
std::vector<std::pair<K, V>> quillon_marshal_as(const t<K, V>& table) {
  return bindings(table);
}
template <class K, class V>
t<K, V> quillon_marshal_of(std::type_identity<t<K, V>>, std::vector<std::pair<K, V>>&& history) {
  return of_bindings(history);
}
}  // namespace quillon::Hash_table

namespace quillon::Umarshal {

// Raised for every file this program cannot take back: not one of ours, another kind of
// value, another format version, truncated, damaged. The message names the file.
struct Error : Failure {
  using Failure::Failure;
};

inline constexpr std::uint32_t format_version = 1;
// Compound values nest at most this deep; the writer refuses what the reader would refuse,
// and a forged file cannot exhaust the stack.
inline constexpr std::size_t max_depth = 10000;

// The payload stream: fixed-width little-endian scalars and raw bytes.
class output {
 public:
  output();
  ~output();
  output(const output&) = delete;
  output& operator=(const output&) = delete;
  void u8(std::uint8_t v);
  void u32(std::uint32_t v);
  void u64(std::uint64_t v);
  void i64(std::int64_t v);
  void f32(float v);
  void f64(double v);
  void bytes(std::string_view s);
  void enter();  // one level deeper; fails beyond max_depth
  void leave() { --depth_; }
  std::string take();
  // A value, and one element of a list (with its marker where the generic layout has one).
  template <class T> void value(const T& v);
  template <class T> void element(const T& v);

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
  std::size_t depth_ = 0;
};

// Reads what output wrote; every read is checked against the bytes left, and every refusal
// raises Error naming the source.
class input {
 public:
  input(std::string_view payload, std::string source);
  ~input();
  input(const input&) = delete;
  input& operator=(const input&) = delete;
  std::uint8_t u8();
  std::uint32_t u32();
  std::uint64_t u64();
  std::int64_t i64();
  float f32();
  double f64();
  std::string bytes(std::size_t n);
  // A count of elements each taking at least element_bytes (>= 1) bytes: refused when the
  // bytes left cannot hold them, before anything is allocated.
  std::size_t count(std::size_t element_bytes);
  std::size_t left() const;
  void enter();
  void leave() { --depth_; }
  [[noreturn]] void damaged(std::string_view reason) const;
  // A value; the count of a list of T (checked against the bytes left); one element of it.
  template <class T> T value();
  template <class T> std::size_t elements();
  template <class T> T element();

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
  std::string source_;
  std::size_t depth_ = 0;
};

// A type with a layout of its own stores another value in its place, through two functions
// declared in its namespace (found by argument-dependent lookup):
//   R quillon_marshal_as(const T&);
//   T quillon_marshal_of(std::type_identity<T>, R&&);   // may raise quillon::Exception
// quillon_marshal_of raising marks the file damaged.
template <class T>
concept has_representation = requires(const T& v) {
  quillon_marshal_of(std::type_identity<T>{}, quillon_marshal_as(v));
};
template <class T>
using representation = std::remove_cvref_t<decltype(quillon_marshal_as(std::declval<const T&>()))>;

// A large value may instead write its layout straight into the stream and read it back from
// there, so that no whole copy of it is built on either side:
//   void quillon_marshal_save(output&, const T&);
//   T quillon_marshal_load(std::type_identity<T>, input&);
//   constexpr std::size_t quillon_marshal_min_bytes(std::type_identity<T>);
template <class T>
concept has_stream_layout = requires(output& out, input& in, const T& v) {
  quillon_marshal_save(out, v);
  { quillon_marshal_load(std::type_identity<T>{}, in) } -> std::same_as<T>;
  quillon_marshal_min_bytes(std::type_identity<T>{});
};

namespace detail {

template <class T> struct is_vector : std::false_type {};
template <class T> struct is_vector<std::vector<T>> : std::true_type {};
template <class T> struct is_vector<Array<T>> : std::true_type {};
template <class T> struct is_ref : std::false_type {};
template <class T> struct is_ref<Ref<T>> : std::true_type {};
template <class T> struct is_optional : std::false_type {};
template <class T> struct is_optional<std::optional<T>> : std::true_type {};
template <class T> struct is_box : std::false_type {};
template <class T> struct is_box<Box<T>> : std::true_type {};
template <class T> struct is_variant : std::false_type {};
template <class... Ts> struct is_variant<std::variant<Ts...>> : std::true_type {};
template <class T> struct is_tuple : std::false_type {};
template <class A, class B> struct is_tuple<std::pair<A, B>> : std::true_type {};
template <class... Ts> struct is_tuple<std::tuple<Ts...>> : std::true_type {};
template <class T> struct always_false : std::false_type {};

template <class T, class D>
using member_type = std::remove_cvref_t<decltype(std::declval<const T&>().*D::pointer)>;
template <class T>
using members = boost::describe::describe_members<T, boost::describe::mod_public>;

template <class Stream>
struct depth_guard {
  explicit depth_guard(Stream& s) : stream(s) { stream.enter(); }
  ~depth_guard() { stream.leave(); }
  depth_guard(const depth_guard&) = delete;
  depth_guard& operator=(const depth_guard&) = delete;
  Stream& stream;
};

template <class T> constexpr std::size_t min_bytes();
template <class T, std::size_t... I>
constexpr std::size_t tuple_min_bytes(std::index_sequence<I...>) {
  return (std::size_t{0} + ... + min_bytes<std::tuple_element_t<I, T>>());
}
template <class T, template <class...> class L, class... D>
constexpr std::size_t fields_min_bytes(L<D...>) {
  return (std::size_t{0} + ... + min_bytes<member_type<T, D>>());
}

// The fewest payload bytes a value of T can take; a count of elements is checked against it.
// Lists, options and variants stop the recursion, so recursive types terminate.
template <class T>
constexpr std::size_t min_bytes() {
  if constexpr (has_stream_layout<T>) {
    return quillon_marshal_min_bytes(std::type_identity<T>{});
  } else if constexpr (has_representation<T>) {
    return min_bytes<representation<T>>();
  } else if constexpr (std::is_same_v<T, bool>) {
    return 1;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    return 8;
  } else if constexpr (std::is_same_v<T, std::string> || is_vector<T>::value) {
    return 8;
  } else if constexpr (is_optional<T>::value) {
    return 1;
  } else if constexpr (is_variant<T>::value) {
    return 4;
  } else if constexpr (std::is_same_v<T, std::monostate>) {
    return 0;
  } else if constexpr (is_box<T>::value) {
    return min_bytes<std::remove_cvref_t<decltype(*std::declval<const T&>())>>();
  } else if constexpr (is_ref<T>::value) {
    return min_bytes<decltype(T::contents)>();
  } else if constexpr (is_tuple<T>::value) {
    return tuple_min_bytes<T>(std::make_index_sequence<std::tuple_size_v<T>>{});
  } else if constexpr (describe::described<T>) {
    return fields_min_bytes<T>(members<T>{});
  } else {
    return 0;
  }
}

}  // namespace detail

template <class T> void save(output& out, const T& v);
template <class T> T load(input& in);

namespace detail {

template <class T, template <class...> class L, class... D>
T load_fields(input& in, L<D...>) {
  // Braced initialisation evaluates its elements left to right: fields load in order.
  return T{load<member_type<T, D>>(in)...};
}

template <class T, std::size_t... I>
T load_tuple(input& in, std::index_sequence<I...>) {
  return T{load<std::tuple_element_t<I, T>>(in)...};
}

template <class V, std::size_t... I>
V load_alternative(input& in, std::size_t index, std::index_sequence<I...>) {
  using loader = V (*)(input&);
  static constexpr loader table[] = {
      [](input& s) { return V(std::in_place_index<I>, load<std::variant_alternative_t<I, V>>(s)); }...};
  return table[index](in);
}

}  // namespace detail

template <class T>
void save(output& out, const T& v) {
  using namespace detail;
  if constexpr (has_stream_layout<T>) {
    quillon_marshal_save(out, v);
  } else if constexpr (has_representation<T>) {
    save(out, quillon_marshal_as(v));
  } else if constexpr (std::is_same_v<T, bool>) {
    out.u8(v ? 1 : 0);
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    out.i64(v);
  } else if constexpr (std::is_integral_v<T>) {
    out.u64(v);
  } else if constexpr (std::is_same_v<T, double>) {
    out.f64(v);
  } else if constexpr (std::is_same_v<T, float>) {
    out.f32(v);
  } else if constexpr (describe::described_enum<T>) {
    out.i64(static_cast<std::int64_t>(v));
  } else if constexpr (std::is_same_v<T, std::string>) {
    out.u64(v.size());
    out.bytes(v);
  } else if constexpr (std::is_same_v<T, std::monostate>) {
  } else {
    depth_guard<output> g(out);
    if constexpr (is_vector<T>::value) {
      out.u64(v.size());
      for (const auto& x : v) out.element(x);
    } else if constexpr (is_optional<T>::value) {
      out.u8(v ? 1 : 0);
      if (v) save(out, *v);
    } else if constexpr (is_variant<T>::value) {
      out.u32(static_cast<std::uint32_t>(v.index()));
      std::visit([&](const auto& x) { save(out, x); }, v);
    } else if constexpr (is_box<T>::value) {
      save(out, *v);
    } else if constexpr (is_ref<T>::value) {
      save(out, v.contents);
    } else if constexpr (is_tuple<T>::value) {
      std::apply([&](const auto&... x) { (save(out, x), ...); }, v);
    } else if constexpr (describe::described<T>) {
      describe::for_each_field<T>([&](auto d) { save(out, v.*d.pointer); });
    } else {
      static_assert(always_false<T>::value, "no whole-value layout for this type: describe it or give it a representation");
    }
  }
}

template <class T>
T load(input& in) {
  using namespace detail;
  if constexpr (has_stream_layout<T>) {
    try {
      return quillon_marshal_load(std::type_identity<T>{}, in);
    } catch (const Error&) {
      throw;
    } catch (const Exception& e) {
      in.damaged(e.message());
    }
  } else if constexpr (has_representation<T>) {
    auto r = load<representation<T>>(in);
    try {
      return quillon_marshal_of(std::type_identity<T>{}, std::move(r));
    } catch (const Exception& e) {
      in.damaged(e.message());
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    const std::uint8_t b = in.u8();
    if (b > 1) in.damaged("a boolean is neither 0 nor 1");
    return b == 1;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    const std::int64_t x = in.i64();
    if (x < std::numeric_limits<T>::min() || x > std::numeric_limits<T>::max()) in.damaged("an integer is out of range");
    return static_cast<T>(x);
  } else if constexpr (std::is_integral_v<T>) {
    const std::uint64_t x = in.u64();
    if (x > std::numeric_limits<T>::max()) in.damaged("an integer is out of range");
    return static_cast<T>(x);
  } else if constexpr (std::is_same_v<T, double>) {
    return in.f64();
  } else if constexpr (std::is_same_v<T, float>) {
    return in.f32();
  } else if constexpr (describe::described_enum<T>) {
    const std::int64_t x = in.i64();
    bool known = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
      if (static_cast<std::int64_t>(e.value) == x) known = true;
    });
    if (!known) in.damaged("an enumeration value is unknown");
    return static_cast<T>(x);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return in.bytes(in.count(1));
  } else if constexpr (std::is_same_v<T, std::monostate>) {
    return std::monostate{};
  } else {
    depth_guard<input> g(in);
    if constexpr (is_vector<T>::value) {
      using E = typename T::value_type;
      const std::size_t n = in.elements<E>();
      T v;
      v.reserve(n);
      for (std::size_t i = 0; i < n; ++i) v.push_back(in.element<E>());
      return v;
    } else if constexpr (is_optional<T>::value) {
      const std::uint8_t b = in.u8();
      if (b > 1) in.damaged("an option is neither absent nor present");
      if (b == 0) return T{};
      return T{load<typename T::value_type>(in)};
    } else if constexpr (is_variant<T>::value) {
      const std::uint32_t index = in.u32();
      if (index >= std::variant_size_v<T>) in.damaged("a constructor number is out of range");
      return load_alternative<T>(in, index, std::make_index_sequence<std::variant_size_v<T>>{});
    } else if constexpr (is_box<T>::value) {
      return T(load<std::remove_cvref_t<decltype(*std::declval<const T&>())>>(in));
    } else if constexpr (is_ref<T>::value) {
      return T{load<decltype(T::contents)>(in)};
    } else if constexpr (is_tuple<T>::value) {
      return load_tuple<T>(in, std::make_index_sequence<std::tuple_size_v<T>>{});
    } else if constexpr (describe::described<T>) {
      return load_fields<T>(in, members<T>{});
    } else {
      static_assert(always_false<T>::value, "no whole-value layout for this type: describe it or give it a representation");
    }
  }
}

template <class T>
void output::value(const T& v) {
  save(*this, v);
}
template <class T>
void output::element(const T& v) {
  // Elements that may take no bytes carry a marker, so a count never outruns the bytes.
  if constexpr (detail::min_bytes<T>() == 0) u8(0);
  save(*this, v);
}
template <class T>
T input::value() {
  return load<T>(*this);
}
template <class T>
std::size_t input::elements() {
  return count(detail::min_bytes<T>() == 0 ? 1 : detail::min_bytes<T>());
}
template <class T>
T input::element() {
  if constexpr (detail::min_bytes<T>() == 0) {
    if (u8() != 0) damaged("a list element marker is wrong");
  }
  return load<T>(*this);
}

// The whole file as bytes: header, then the payload. The kind is 1 to 8 bytes, no NUL
// (for example "mdlo" or "mdlio"); anything else is Invalid_argument.
std::string frame(std::string_view kind, std::string_view payload);
// The payload of a whole file after every header check; source names the file in messages.
std::string_view unframe(std::string_view kind, std::string_view data, const std::string& source);

template <class T>
std::string to_bytes(std::string_view kind, const T& v) {
  output out;
  save(out, v);
  return frame(kind, out.take());
}

template <class T>
T of_bytes(std::string_view kind, std::string_view data, const std::string& source) {
  input in(unframe(kind, data, source), source);
  T v = load<T>(in);
  if (in.left() != 0) in.damaged("bytes are left after the value");
  return v;
}

template <class T>
struct file_operations {
  std::function<T(const std::string&)> reader;
  std::function<void(const std::string&, const T&)> writer;
};

// The reader and writer of whole-value files holding a T of the given kind, in binary mode
// ("-" is standard input or output); a file whose writing fails is not left behind.
template <class T>
file_operations<T> of_to_file(std::string kind) {
  return {
      [kind](const Path::explicit_file_name& file_name) {
        const std::string data = Path::with_explicit_in_file_bin(file_name, Lib_strings::string_of_ic);
        return of_bytes<T>(kind, data, file_name);
      },
      [kind](const Path::explicit_file_name& file_name, const T& v) {
        // Encoding first: a value that cannot be written opens no file at all.
        const std::string data = to_bytes(kind, v);
        Path::with_explicit_out_file_bin(
            file_name, [&](std::ostream& os) { os.write(data.data(), static_cast<std::streamsize>(data.size())); });
      }};
}

}  // namespace quillon::Umarshal
