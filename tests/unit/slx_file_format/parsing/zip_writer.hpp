// A small ZIP writer for tests: members stored or deflated, names written as given, chosen
// external attributes, and a wrong CRC on request, so that hostile archives can be made at will.
#pragma once
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace quillon::test {

struct zip_member {
  std::string name;
  std::string data;
  std::uint32_t external_attributes = 0100644u << 16;  // a Unix regular file
  bool deflate = false;
  bool wrong_crc = false;
};

inline zip_member zip_directory(std::string name) { return {std::move(name), "", 040755u << 16}; }

namespace detail {
inline void put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>((v >> 8) & 0xff);
}
inline void put32(std::string& s, std::uint32_t v) {
  put16(s, v & 0xffff);
  put16(s, v >> 16);
}
inline std::string raw_deflate(const std::string& data) {
  z_stream z{};
  if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) throw std::runtime_error("deflateInit2");
  std::string out(deflateBound(&z, data.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int r = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  if (r != Z_STREAM_END) throw std::runtime_error("deflate");
  return out;
}
}  // namespace detail

// The bytes of an archive holding the members in this order.
inline std::string zip_archive(const std::vector<zip_member>& members) {
  using detail::put16;
  using detail::put32;
  std::string body;
  std::string directory;
  for (const zip_member& m : members) {
    std::uint32_t crc = static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(m.data.data()), static_cast<uInt>(m.data.size())));
    if (m.wrong_crc) crc ^= 1;
    const std::string stored = m.deflate ? detail::raw_deflate(m.data) : m.data;
    const std::uint32_t method = m.deflate ? 8 : 0;
    const auto offset = static_cast<std::uint32_t>(body.size());
    const auto header = [&](std::string& s) {
      put16(s, 20);      // version needed
      put16(s, 0);       // flags
      put16(s, method);
      put16(s, 0);       // time
      put16(s, 0x5821);  // date: 2024-01-01
      put32(s, crc);
      put32(s, static_cast<std::uint32_t>(stored.size()));
      put32(s, static_cast<std::uint32_t>(m.data.size()));
      put16(s, static_cast<std::uint32_t>(m.name.size()));
      put16(s, 0);  // extra field
    };
    put32(body, 0x04034b50);
    header(body);
    body += m.name;
    body += stored;
    put32(directory, 0x02014b50);
    put16(directory, 0x031e);  // made by Unix
    header(directory);
    put16(directory, 0);  // comment
    put16(directory, 0);  // disk
    put16(directory, 0);  // internal attributes
    put32(directory, m.external_attributes);
    put32(directory, offset);
    directory += m.name;
  }
  std::string end;
  put32(end, 0x06054b50);
  put16(end, 0);
  put16(end, 0);
  put16(end, static_cast<std::uint32_t>(members.size()));
  put16(end, static_cast<std::uint32_t>(members.size()));
  put32(end, static_cast<std::uint32_t>(directory.size()));
  put32(end, static_cast<std::uint32_t>(body.size()));
  put16(end, 0);
  return body + directory + end;
}

}  // namespace quillon::test
