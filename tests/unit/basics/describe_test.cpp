// Equality and hashing derived from one description line.
#include "basics/describe.hpp"

#include <gtest/gtest.h>

namespace quillon::Sample {
// Registers point under module Sample with fields x and label; NamesAndShape reads back exactly
// these: module "Sample", type "point", record kind and a field count of 2.
struct point { int x; std::string label; };
QUILLON_RECORD(Sample, point, (x, label))
struct Leaf { int value; };
QUILLON_CONSTRUCTOR(Sample, Leaf, (value))
struct Node;
using tree = std::variant<Leaf, Box<Node>>;
// tree names Node before Node is complete; the Box around Node lets the variant hold this
// recursion.
struct Node { std::vector<tree> children; };
QUILLON_CONSTRUCTOR(Sample, Node, (children))
enum class colour { Red, Green };
QUILLON_ENUM(Sample, colour, Red, Green)
}  // namespace quillon::Sample

namespace quillon::test::describe_test {
namespace {

TEST(Describe, NamesAndShape) {
  constexpr auto n = describe::names_of<Sample::point>();
  EXPECT_STREQ(n.module, "Sample");
  EXPECT_STREQ(n.type, "point");
  EXPECT_EQ(n.kind, describe::shape::record);
  EXPECT_EQ(describe::names_of<Sample::Leaf>().kind, describe::shape::constructor);
  EXPECT_STREQ(describe::module_of<Sample::colour>(), "Sample");
  EXPECT_EQ(describe::field_count<Sample::point>(), 2u);
}

TEST(Describe, StructuralEqualityAndHash) {
  // a and b are built separately with equal leaves, and c differs only in its second leaf (3
  // instead of 2), so equality and hash must look through Box into the nested vector.
  Sample::tree a = Box<Sample::Node>(Sample::Node{{Sample::Leaf{1}, Sample::Leaf{2}}});
  Sample::tree b = Box<Sample::Node>(Sample::Node{{Sample::Leaf{1}, Sample::Leaf{2}}});
  Sample::tree c = Box<Sample::Node>(Sample::Node{{Sample::Leaf{1}, Sample::Leaf{3}}});
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == c);
  EXPECT_EQ(describe::hash_value(a), describe::hash_value(b));
  EXPECT_NE(describe::hash_value(a), describe::hash_value(c));
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_TRUE((Sample::point{1, "a"} == Sample::point{1, "a"}));
  EXPECT_FALSE((Sample::point{1, "a"} == Sample::point{1, "b"}));
}
}  // namespace
}  // namespace quillon::test::describe_test
