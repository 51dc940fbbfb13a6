// Whole-value files: the payload streams over cereal's portable binary archives, and the
// header that is written around a payload and checked before anything is decoded.
#include "basics/umarshal.hpp"

#include <zlib.h>

#include <cereal/archives/portable_binary.hpp>
#include <sstream>
#include <streambuf>

namespace quillon::Umarshal {

namespace {

// PNG-style: a high byte, then CR LF, ^Z and LF, so that a file mangled by a text-mode
// transfer does not pass for one of ours.
constexpr char magic[8] = {'\x89', 'Q', 'V', 'F', '\r', '\n', '\x1a', '\n'};
// The kind field in the header is always this wide, padded with NUL bytes after a shorter kind.
constexpr std::size_t kind_size = 8;
// magic, kind, format version (u32), payload length (u64), CRC-32 of the payload (u32).
constexpr std::size_t header_size = sizeof magic + kind_size + 4 + 8 + 4;
// The payload opens with the archive's byte order mark: always little-endian.
constexpr std::uint8_t little_endian_mark = 1;

// Writes the lowest byte first; for example v = 0x0102 with 4 bytes gives 02 01 00 00.
void put_le(std::string& s, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// Assembles from the highest byte down; callers must ensure that at + bytes is within s, which
// unframe does by checking the header size first.
std::uint64_t get_le(std::string_view s, std::size_t at, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

// The starting value comes from zlib itself, and crc32_z takes a size_t length, so a payload of
// any size is summed in one call.
std::uint32_t crc_of(std::string_view payload) {
  return static_cast<std::uint32_t>(
      crc32_z(crc32_z(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(payload.data()), payload.size()));
}

// A NUL is refused because NUL is the padding of the field: a kind containing one could not be
// told apart from a shorter kind.
void check_kind(std::string_view kind) {
  if (kind.empty() || kind.size() > kind_size || kind.find('\0') != std::string_view::npos)
    throw Invalid_argument("Umarshal: a kind of value has 1 to 8 bytes and no NUL");
}

// Bytes of a damaged header may be anything: show them printable.
std::string printable(std::string_view s) {
  static const char hex[] = "0123456789abcdef";
  std::string r;
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    // A backslash is escaped too, so every \x in the output stands for exactly one escaped byte;
    // for example byte 7 shows as \x07.
    if (b >= 32 && b < 127 && c != '\\') {
      r.push_back(c);
    } else {
      r += "\\x";
      r.push_back(hex[b >> 4]);
      r.push_back(hex[b & 15]);
    }
  }
  return r;
}

}  // namespace

// ---- output ---------------------------------------------------------------------------------

struct output::impl {
  std::ostringstream os;
  // Constructing the archive writes its byte order mark as the first payload byte, which input's
  // constructor checks.
  cereal::PortableBinaryOutputArchive ar{os, cereal::PortableBinaryOutputArchive::Options::LittleEndian()};
};

output::output() : impl_(std::make_unique<impl>()) {}
output::~output() = default;

void output::u8(std::uint8_t v) { impl_->ar(v); }
void output::u32(std::uint32_t v) { impl_->ar(v); }
void output::u64(std::uint64_t v) { impl_->ar(v); }
void output::i64(std::int64_t v) { impl_->ar(v); }
void output::f32(float v) { impl_->ar(v); }
void output::f64(double v) { impl_->ar(v); }
// No length is written, so a reader must learn n some other way, such as from a count written just
// before.
void output::bytes(std::string_view s) {
  if (!s.empty()) impl_->ar(cereal::binary_data(s.data(), s.size()));
}

void output::enter() {
  // The depth goes back down when the limit is passed, so after the throw the counter still
  // matches the successful enters.
  if (++depth_ > max_depth) {
    --depth_;
    throw Failure("Umarshal: the value nests deeper than " + std::to_string(max_depth) + " levels");
  }
}

// Moves the stream's contents out; it should be called once the whole value has been written.
std::string output::take() { return std::move(impl_->os).str(); }

// ---- input ----------------------------------------------------------------------------------

struct input::impl {
  // A read-only stream buffer over the payload, which knows how many bytes are left.
  class memory_buf : public std::streambuf {
   public:
    explicit memory_buf(std::string_view s) {
      // setg needs non-const pointers, but the buffer is only ever read through its get area.
      char* p = const_cast<char*>(s.data());
      setg(p, p, p + s.size());
    }
    std::size_t left() const { return static_cast<std::size_t>(egptr() - gptr()); }
  };

  // Members are built in this order, so the stream gets a finished buffer; the archive is left
  // empty until the byte order mark has been checked.
  memory_buf buf;
  std::istream is{&buf};
  std::optional<cereal::PortableBinaryInputArchive> ar;
  explicit impl(std::string_view payload) : buf(payload) {}
};

input::input(std::string_view payload, std::string source)
    : impl_(std::make_unique<impl>(payload)), source_(std::move(source)) {
  // The mark is checked before the archive is built, so an empty or foreign payload is refused
  // with a clear reason.
  if (payload.empty() || static_cast<std::uint8_t>(payload[0]) != little_endian_mark)
    damaged("the byte order mark is wrong");
  impl_->ar.emplace(impl_->is);
}

input::~input() = default;

std::size_t input::left() const { return impl_->buf.left(); }

void input::damaged(std::string_view reason) const {
  throw Error(source_ + ": damaged value file (" + std::string(reason) + ")");
}

namespace {

template <class T>
T read_scalar(input& in, cereal::PortableBinaryInputArchive& ar) {
  // The bytes left are checked before the archive reads, so a short payload is reported as
  // damaged, naming its source.
  if (in.left() < sizeof(T)) in.damaged("it ends inside a value");
  T v{};
  ar(v);
  return v;
}

}  // namespace

std::uint8_t input::u8() { return read_scalar<std::uint8_t>(*this, *impl_->ar); }
std::uint32_t input::u32() { return read_scalar<std::uint32_t>(*this, *impl_->ar); }
std::uint64_t input::u64() { return read_scalar<std::uint64_t>(*this, *impl_->ar); }
std::int64_t input::i64() { return read_scalar<std::int64_t>(*this, *impl_->ar); }
float input::f32() { return read_scalar<float>(*this, *impl_->ar); }
double input::f64() { return read_scalar<double>(*this, *impl_->ar); }

std::string input::bytes(std::size_t n) {
  if (left() < n) damaged("it ends inside a text");
  std::string s(n, '\0');
  if (n != 0) (*impl_->ar)(cereal::binary_data(s.data(), n));
  return s;
}

std::size_t input::count(std::size_t element_bytes) {
  const std::uint64_t n = u64();
  // element_bytes is the fewest bytes one element takes. Dividing avoids overflow in n *
  // element_bytes: with 10 bytes left and 4 bytes per element, any count above 2 is refused before
  // the caller sizes anything by it.
  if (n > left() / element_bytes) damaged("a count of " + std::to_string(n) + " exceeds the bytes left");
  return static_cast<std::size_t>(n);
}

void input::enter() {
  if (++depth_ > max_depth) {
    --depth_;
    damaged("the value nests deeper than " + std::to_string(max_depth) + " levels");
  }
}

// ---- header ---------------------------------------------------------------------------------

std::string frame(std::string_view kind, std::string_view payload) {
  // The layout is magic, kind padded with NULs to 8 bytes, version, payload length and CRC, all
  // little-endian, and then the payload; the header is 32 bytes.
  check_kind(kind);
  std::string data;
  data.reserve(header_size + payload.size());
  data.append(magic, sizeof magic);
  data.append(kind);
  data.append(kind_size - kind.size(), '\0');
  put_le(data, format_version, 4);
  put_le(data, payload.size(), 8);
  put_le(data, crc_of(payload), 4);
  data.append(payload);
  return data;
}

std::string_view unframe(std::string_view kind, std::string_view data, const std::string& source) {
  check_kind(kind);
  const auto refuse = [&](const std::string& why) { throw Error(source + ": " + why); };
  const std::string_view m(magic, sizeof magic);
  // Only the bytes present are compared, so a short file that starts like ours is reported as
  // truncated, while a 3-byte text file is reported as not ours.
  const std::size_t seen = std::min(data.size(), m.size());
  if (data.substr(0, seen) != m.substr(0, seen)) refuse("not a value file written by this program");
  if (data.size() < header_size)
    refuse("truncated value file (" + std::to_string(data.size()) + " bytes, shorter than its header)");
  // The whole field counts, padding included.
  const std::string_view field = data.substr(sizeof magic, kind_size);
  // The whole padded field is compared, so a stored kind that merely begins with the expected one
  // is still refused.
  std::string expected(kind);
  expected.resize(kind_size, '\0');
  if (field != expected) {
    // Trailing NUL padding is trimmed from the kind shown in the message.
    const std::size_t end = field.find_last_not_of('\0');
    const std::string_view shown = field.substr(0, end == std::string_view::npos ? 0 : end + 1);
    refuse("holds a value of kind " + printable(shown) + ", not " + std::string(kind));
  }
  std::size_t at = sizeof magic + kind_size;
  const std::uint64_t version = get_le(data, at, 4);
  if (version != format_version)
    refuse("value file format version " + std::to_string(version) + ", this program reads version " +
           std::to_string(format_version));
  at += 4;
  const std::uint64_t length = get_le(data, at, 8);
  at += 8;
  const std::uint64_t crc = get_le(data, at, 4);
  // This cannot wrap around, because data is known to hold at least header_size bytes.
  const std::uint64_t present = data.size() - header_size;
  // Example: a header promising 100 bytes with 90 present is refused as "truncated value file (90
  // of 100 value bytes)".
  if (present < length)
    refuse("truncated value file (" + std::to_string(present) + " of " + std::to_string(length) + " value bytes)");
  if (present > length) refuse("damaged value file (bytes after the value)");
  // The payload views into data, so it stays valid only while the caller keeps data alive.
  const std::string_view payload = data.substr(header_size);
  // The checksum comes last, so the cheaper checks report a wrong or cut file before the whole
  // payload is summed.
  if (crc_of(payload) != crc) refuse("damaged value file (checksum mismatch)");
  return payload;
}

}  // namespace quillon::Umarshal
