// Source locations: spans from lexer and parser positions, and their printing.
#include "basics/location.hpp"

#include <gtest/gtest.h>

#include "basics/format.hpp"
#include "basics/location_print.hpp"
#include "basics/umarshal.hpp"

namespace quillon::test::location_test {
namespace {
using Location::position;

position at(std::int64_t line, std::int64_t bol, std::int64_t column, std::string file = "a.mdl") {
  return position{std::move(file), line, bol, bol + column};
}

TEST(Location, PrintTokenLocation) {
  const struct { Location::t loc; std::string text; } cases[] = {
      {Location::mk_loc(at(4, 30, 0), at(4, 30, 3)), "line 4, characters 0-3"},
      {Location::mk_loc(at(2, 10, 5), at(3, 20, 1)), "line 2, character 5, line 3, character 1"},
      // The same line number gives the short form, whatever the columns.
      {Location::mk_loc(at(5, 40, 7), at(5, 40, 2)), "line 5, characters 7-2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Format::asprintf("%a", Location::print_token_location, c.loc), c.text);
}

TEST(Location, PrintLocation) {
  const Location::t loc = Location::mk_loc(at(1, 0, 0), at(1, 0, 2, "elsewhere"));
  EXPECT_EQ(Format::asprintf("%a", Location::print_location, loc), "File \"a.mdl\", line 1, characters 0-2:");
}

struct fake_lexbuf {
  position lex_start_p, lex_curr_p;
};

TEST(Location, LexbufAndGrammarSpans) {
  const fake_lexbuf lb{at(3, 8, 1), at(3, 8, 4)};
  EXPECT_TRUE(Location::get_lexbuf_loc(lb) == Location::mk_loc(at(3, 8, 1), at(3, 8, 4)));

  // Symbol 0 precedes the rule; symbol 1 covers no input.
  const Location::t rhs[] = {Location::mk_loc(at(1, 0, 0), at(1, 0, 2)), Location::mk_loc(at(1, 0, 2), at(1, 0, 2)),
                             Location::mk_loc(at(1, 0, 3), at(1, 0, 5)), Location::mk_loc(at(2, 6, 0), at(2, 6, 4))};
  const auto loc_of = [&](int k) { return rhs[k]; };
  EXPECT_TRUE(Location::get_symbol_loc(loc_of, 3) == Location::mk_loc(at(1, 0, 3), at(2, 6, 4)));
  EXPECT_TRUE(Location::get_symbol_loc(loc_of, 1) == Location::mk_loc(at(1, 0, 2), at(1, 0, 2)));
  EXPECT_TRUE(Location::get_symbol_loc(loc_of, 0) == Location::mk_loc(at(1, 0, 2), at(1, 0, 2)));
  EXPECT_TRUE(Location::get_rhs_loc(loc_of, 2) == rhs[2]);
}

TEST(Location, StructuralPrinter) {
  const Location::t loc = Location::mk_loc(position{"f", 1, 0, 0}, position{"f", 1, 0, 2});
  // Too long for one line: the outer record breaks (its qualifier on a line of its own), each
  // field's position record fits, positions print without a qualifier.
  EXPECT_EQ(Format::asprintf("%a", Location_print::print_t, loc),
            "{\n"
            "  Location.\n"
            "  loc_start = { pos_fname = \"f\"; pos_lnum = 1; pos_bol = 0; pos_cnum = 0; };\n"
            "  loc_end = { pos_fname = \"f\"; pos_lnum = 1; pos_bol = 0; pos_cnum = 2; };\n"
            "}");
  EXPECT_EQ(Format::asprintf("%a", Location_print::print_file_name, std::string("a\"b")), "\"a\\\"b\"");
}

}  // namespace

// Positions hold their file name by handle: equal texts give one name wherever they were made,
// and a name survives a whole-value file and a reading that has ended.
TEST(Location, FileNamesCompareByText) {
  std::string built = "dir/";
  built += "a.mdl";
  const position a = at(1, 0, 0, built);
  built.clear();
  EXPECT_EQ(a, at(1, 0, 0, "dir/a.mdl"));
  EXPECT_EQ(&*a.pos_fname, &*at(1, 0, 0, "dir/a.mdl").pos_fname);
  EXPECT_FALSE(a == at(1, 0, 0, "dir/b.mdl"));
  EXPECT_EQ(*a.pos_fname, "dir/a.mdl");
  EXPECT_EQ(*position{}.pos_fname, "");
  const std::string bytes = Umarshal::to_bytes("position", a);
  EXPECT_EQ(Umarshal::of_bytes<position>("position", bytes, "test"), a);
}

}  // namespace quillon::test::location_test
