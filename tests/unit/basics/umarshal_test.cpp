// Whole-value files: exact round trips of described trees, and refusal of every damaged file.
#include "basics/umarshal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "basics/conversions.hpp"
#include "basics/unatural.hpp"
#include "error_text.hpp"

namespace quillon::Sample_tree {
// These types exercise each kind of value the reader checks: an enumeration, a record,
// constructors with and without fields, a variant holding a box, an option, a pair, a tuple, a
// natural, a list, an array and a reference cell.
enum class colour { Red, Green, Blue };
QUILLON_ENUM(Sample_tree, colour, Red, Green, Blue)
struct leaf {
  std::string text;
  double weight;
  std::int64_t n;
  bool flag;
  colour c;
};
QUILLON_RECORD(Sample_tree, leaf, (text, weight, n, flag, c))
struct Empty {};
QUILLON_CONSTRUCTOR(Sample_tree, Empty, ())
struct Leaf {
  leaf value;
};
QUILLON_CONSTRUCTOR(Sample_tree, Leaf, (value))
struct Node;
using tree = std::variant<Empty, Leaf, Box<Node>>;
struct Node {
  std::vector<tree> children;
  std::optional<Box<tree>> extra;
  std::pair<std::int64_t, std::string> tag;
  std::tuple<bool, double, std::vector<std::string>> info;
  Unatural::t count;
  std::vector<Empty> empties;
  Array<std::int64_t> numbers;
  Ref<std::string> cell;
};
QUILLON_CONSTRUCTOR(Sample_tree, Node, (children, extra, tag, info, count, empties, numbers, cell))

// One level of a chain costs three levels of nesting: the record, the option, the box.
struct chain {
  // chain_of and the depth test below rely on this nesting cost.
  std::optional<Box<chain>> next;
};
QUILLON_RECORD(Sample_tree, chain, (next))
}  // namespace quillon::Sample_tree

namespace quillon::test::umarshal_test {
namespace {
using namespace quillon::Sample_tree;
namespace M = quillon::Umarshal;

// The double is built from a fixed bit pattern with memcpy, so that its exact bits can be compared
// after reading it back.
double nan_with_payload() {
  const std::uint64_t bits = 0x7ff80000deadbeefULL;
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

tree sample(double w1, double w2) {
  // The explicit length 6 keeps the embedded NUL. The text also holds a 0xff byte, a quote and a
  // newline.
  const std::string odd("a\0b\xff\"\n", 6);
  // The inner node holds the extremes at the low end: min_int, an empty text, negative zero, a
  // zero natural and empty containers.
  tree inner = Box<Node>(Node{{Leaf{{odd, w2, min_int, false, colour::Blue}}, Empty{}},
                              std::nullopt,
                              {-1, ""},
                              {false, -0.0, {}},
                              Unatural::zero,
                              {},
                              {},
                              {""}});
  // The outer node holds max_int, a 300-byte text, the subnormal 1e-310, the largest natural,
  // three field-less constructors and the inner node nested under it.
  return Box<Node>(Node{{Leaf{{"x", w1, max_int, true, colour::Green}}, inner, Empty{}},
                        Box<tree>(Leaf{{std::string(300, '\xff'), 1e-310, 0, true, colour::Red}}),
                        {42, odd},
                        {true, 2.5, {"", odd, "z"}},
                        Unatural::max_natural,
                        {Empty{}, Empty{}, Empty{}},
                        Array<std::int64_t>({-1, 0, 7}),
                        {odd}});
}

// The kind is written into the header and must match when the value is read.
const std::string kind = "sample";

TEST(Umarshal, RoundTripGivesAnEqualValue) {
  const tree v = sample(-1.5, INFINITY);
  const std::string data = M::to_bytes(kind, v);
  // Equality compares the values reached through boxes, not their addresses.
  EXPECT_TRUE(M::of_bytes<tree>(kind, data, "f") == v);
}

// A NaN never equals itself, so the test writes the value back and compares bytes, and checks the
// raw bits directly. Negative zero equals 0.0, so its sign is checked with signbit.
TEST(Umarshal, FloatsKeepTheirBits) {
  const tree v = sample(nan_with_payload(), -0.0);
  const std::string data = M::to_bytes(kind, v);
  const tree back = M::of_bytes<tree>(kind, data, "f");
  EXPECT_EQ(M::to_bytes(kind, back), data);
  const auto& node = *std::get<Box<Node>>(back);
  const double w1 = std::get<Leaf>(node.children[0]).value.weight;
  std::uint64_t bits;
  std::memcpy(&bits, &w1, sizeof bits);
  EXPECT_EQ(bits, 0x7ff80000deadbeefULL);
  const double w2 = std::get<Leaf>(std::get<Box<Node>>(node.children[1])->children[0]).value.weight;
  EXPECT_EQ(w2, 0.0);
  EXPECT_TRUE(std::signbit(w2));
}

TEST(Umarshal, EveryTruncationIsRefused) {
  const std::string data = M::to_bytes(kind, sample(1.0, 2.0));
  // Every proper prefix, the empty one included, must be refused with Error.
  for (std::size_t n = 0; n < data.size(); ++n)
    EXPECT_THROW(M::of_bytes<tree>(kind, data.substr(0, n), "f"), M::Error) << n;
}

TEST(Umarshal, EveryFlippedByteIsRefused) {
  const std::string data = M::to_bytes(kind, sample(1.0, 2.0));
  for (std::size_t i = 0; i < data.size(); ++i)
    for (const unsigned char mask : {0x01, 0x80, 0xff}) {
      std::string bad = data;
      bad[i] = static_cast<char>(bad[i] ^ mask);
      EXPECT_THROW(M::of_bytes<tree>(kind, bad, "f"), M::Error) << i << " " << int{mask};
    }
}

TEST(Umarshal, HeaderRefusalsSayWhy) {
  const std::string data = M::to_bytes("mdlio", Unatural::seven);
  const auto read = [](std::string_view d) { return error_text<M::Error>([&] { M::of_bytes<Unatural::t>("mdlo", d, "m.mdlo"); }); };
  const auto patched = [&](std::size_t at, char c) {
    std::string d = M::to_bytes("mdlo", Unatural::seven);
    d[at] = c;
    return d;
  };
  // The data was written under kind mdlio but is read as mdlo.
  EXPECT_EQ(read(data), "m.mdlo: holds a value of kind mdlio, not mdlo");
  EXPECT_EQ(read("(* a source text *)\n"), "m.mdlo: not a value file written by this program");
  EXPECT_EQ(read(""), "m.mdlo: truncated value file (0 bytes, shorter than its header)");
  // Going by the messages, offset 16 holds the format version, offset 8 the first character of the
  // kind, and the last byte takes part in the checksum. A nonprintable kind byte is shown as \x01.
  EXPECT_EQ(read(patched(16, '\x02')), "m.mdlo: value file format version 2, this program reads version 1");
  EXPECT_EQ(read(patched(8, '\x01')), "m.mdlo: holds a value of kind \\x01dlo, not mdlo");
  const std::string good = M::to_bytes("mdlo", Unatural::seven);
  EXPECT_EQ(read(good.substr(0, good.size() - 1)), "m.mdlo: truncated value file (8 of 9 value bytes)");
  EXPECT_EQ(read(good + "x"), "m.mdlo: damaged value file (bytes after the value)");
  EXPECT_EQ(read(patched(good.size() - 1, '\x08')), "m.mdlo: damaged value file (checksum mismatch)");
  EXPECT_EQ(M::of_bytes<Unatural::t>("mdlo", good, "m.mdlo"), Unatural::seven);
}

// Payloads with a correct checksum whose contents are still wrong.
template <class T>
std::function<void(const std::string&)> read_as() {
  // The value read is discarded, since only the error matters.
  return [](const std::string& d) { M::of_bytes<T>(kind, d, "f"); };
}

template <class F>
std::string framed(F&& fill) {
  M::output out;
  fill(out);
  return M::frame(kind, out.take());
}

// Counts are compared with the bytes left before anything is read: 2^60 and 2^64 - 1 are both
// refused. Constructor 3 is past the three alternatives of tree, 3 is past Blue, 300 does not fit
// a char, and 2 is neither boolean.
TEST(Umarshal, ForgedPayloadsAreRefused) {
  const struct {
    std::string data;
    std::function<void(const std::string&)> read;
    std::string message;
  } cases[] = {
      {framed([](M::output& o) { o.u64(std::uint64_t{1} << 60); }), read_as<std::vector<std::int64_t>>(),
       "f: damaged value file (a count of 1152921504606846976 exceeds the bytes left)"},
      {framed([](M::output& o) { o.u64(~std::uint64_t{0}); }), read_as<std::string>(),
       "f: damaged value file (a count of 18446744073709551615 exceeds the bytes left)"},
      {framed([](M::output& o) { o.u32(3); }), read_as<tree>(),
       "f: damaged value file (a constructor number is out of range)"},
      {framed([](M::output& o) { o.i64(-4); }), read_as<Unatural::t>(),
       "f: damaged value file (Unatural.of_int: negative argument)"},
      {framed([](M::output& o) { o.i64(3); }), read_as<colour>(),
       "f: damaged value file (an enumeration value is unknown)"},
      {framed([](M::output& o) { o.i64(300); }), read_as<char>(), "f: damaged value file (an integer is out of range)"},
      {framed([](M::output& o) { o.u8(2); }), read_as<bool>(), "f: damaged value file (a boolean is neither 0 nor 1)"},
      {framed([](M::output& o) { o.u8(2); }), read_as<std::optional<bool>>(),
       "f: damaged value file (an option is neither absent nor present)"},
      {framed([](M::output& o) { o.u64(1); o.u8(7); }), read_as<std::vector<Empty>>(),
       "f: damaged value file (a list element marker is wrong)"},
      {framed([](M::output& o) { o.u8(1); o.u8(0); }), read_as<bool>(),
       "f: damaged value file (bytes are left after the value)"},
      {framed([](M::output& o) { o.u32(1); }), read_as<double>(), "f: damaged value file (it ends inside a value)"},
      {M::frame(kind, std::string("\x02\x01", 2)), read_as<bool>(),
       "f: damaged value file (the byte order mark is wrong)"},
  };
  for (const auto& c : cases) EXPECT_EQ(error_text<M::Error>([&] { c.read(c.data); }), c.message);
}

chain chain_of(std::size_t levels) {
  chain c{std::nullopt};
  // Each pass wraps the previous chain one level deeper, so chain_of(1) is a single record with no
  // next.
  for (std::size_t i = 1; i < levels; ++i) c = chain{Box<chain>(c)};
  return c;
}

TEST(Umarshal, NestingDepthIsBounded) {
  // Each level costs three nesting levels, so max_depth / 3 levels still fit. One more level makes
  // the writer throw Failure rather than Error.
  const std::size_t deepest = M::max_depth / 3;
  const chain ok = chain_of(deepest);
  EXPECT_TRUE(M::of_bytes<chain>(kind, M::to_bytes(kind, ok), "f") == ok);
  EXPECT_EQ(error_text<Failure>([&] { M::to_bytes(kind, chain_of(deepest + 1)); }),
            "Umarshal: the value nests deeper than " + std::to_string(M::max_depth) + " levels");
  // A forged chain far deeper than the limit: a run of "present" flags.
  M::output out;
  // A million "present" flags followed by "absent": the reader has to refuse at the depth limit
  // instead of recursing through them all.
  for (int i = 0; i < 1000000; ++i) out.u8(1);
  out.u8(0);
  const std::string forged = M::frame(kind, out.take());
  EXPECT_EQ(error_text<M::Error>([&] { M::of_bytes<chain>(kind, forged, "f"); }),
            "f: damaged value file (the value nests deeper than " + std::to_string(M::max_depth) + " levels)");
}

TEST(Umarshal, KindsAreShortTexts) {
  // A kind must not be empty, nine characters are too many, and a NUL byte is refused.
  EXPECT_THROW(M::frame("", ""), Invalid_argument);
  EXPECT_THROW(M::frame("ninechars", ""), Invalid_argument);
  EXPECT_THROW(M::frame(std::string("a\0b", 3), ""), Invalid_argument);
}

class UmarshalFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name keep directories of different tests and runs apart.
    // Anything left from an earlier run is removed first.
    dir = std::filesystem::temp_directory_path() /
          ("umarshal_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(UmarshalFiles, WriteThenReadBack) {
  // of_to_file returns a reader and a writer, both bound to one kind.
  const auto [reader, writer] = M::of_to_file<tree>("mdlo");
  const std::string name = (dir / "m.mdlo").string();
  const tree v = sample(3.0, -4.0);
  writer(name, v);
  EXPECT_TRUE(reader(name) == v);
  const auto [other_reader, other_writer] = M::of_to_file<tree>("mdlio");
  EXPECT_EQ(error_text<M::Error>([&, &other_reader = other_reader] { other_reader(name); }), name + ": holds a value of kind mdlo, not mdlio");
}

TEST_F(UmarshalFiles, AFailedWriteLeavesNoFileAndKeepsAnEarlierOne) {
  const auto [reader, writer] = M::of_to_file<chain>("chain");
  const std::string fresh = (dir / "fresh.bin").string();
  // A chain of max_depth levels nests three times too deep, so the write fails before any file
  // appears.
  EXPECT_THROW(writer(fresh, chain_of(M::max_depth)), Failure);
  EXPECT_FALSE(std::filesystem::exists(fresh));
  const std::string earlier = (dir / "earlier.bin").string();
  writer(earlier, chain_of(2));
  EXPECT_THROW(writer(earlier, chain_of(M::max_depth)), Failure);
  // A failed overwrite leaves the earlier file readable with its old value.
  EXPECT_TRUE(reader(earlier) == chain_of(2));
}

TEST_F(UmarshalFiles, MissingFileIsASystemError) {
  const auto [reader, writer] = M::of_to_file<chain>("chain");
  const std::string name = (dir / "none.bin").string();
  // A missing file raises Sys_error with the system's message after the name.
  EXPECT_EQ(error_text<Sys_error>([&, &reader = reader] { reader(name); }), name + ": No such file or directory");
}

}  // namespace
}  // namespace quillon::test::umarshal_test

namespace quillon::test::umarshal_test {
namespace {

TEST(Umarshal, HashTablesKeepHiddenBindingsAndOrder) {
  Hash_table::t<std::string, std::int64_t> table(4);
  // Adding "b" and "a" a second time hides their earlier bindings, and "c" is added and then
  // removed.
  table.add("b", 1);
  table.add("a", 2);
  table.add("b", 3);
  table.add("c", 4);
  table.remove("c");
  table.add("a", 5);
  using table_t = decltype(table);
  // table_t(1) adds an empty table made with a different initial size.
  const std::vector<table_t> v{table, table_t(1)};
  const auto back = M::of_bytes<std::vector<table_t>>(kind, M::to_bytes(kind, v), "f");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_TRUE(back == v);
  // bindings, hidden ones included, come back in the same order.
  EXPECT_EQ(Hash_table::bindings(back[0]), Hash_table::bindings(table));
  auto t = back[0];
  EXPECT_EQ(t.find("a"), 5);
  t.remove("a");
  // Removing the newest "a" uncovers the hidden 2, which shows the hidden bindings were written
  // and read back.
  EXPECT_EQ(t.find("a"), 2);
  EXPECT_EQ(t.find("b"), 3);
  t.remove("b");
  EXPECT_EQ(t.find("b"), 1);
  EXPECT_FALSE(t.mem("c"));
}

}  // namespace
}  // namespace quillon::test::umarshal_test
