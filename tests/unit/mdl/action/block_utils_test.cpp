// The explicit block accessors: parameter lookups, additions in place through every copy of a
// block, copying setters, and the sub-system description accessors.
#include "mdl/action/mdl_explicit_block_utils.hpp"

#include <gtest/gtest.h>

#include "../explicit/explicit_model_builders.hpp"
#include "../explicit/explicit_pass1_errors.hpp"
#include "basics/errors.hpp"
#include "mdl/split/mdl_make_block.hpp"

namespace quillon::test::block_utils_test {
namespace {
using namespace quillon::test::explicit_model;
namespace U = Mdl_explicit_block_utils;

// Wraps a string as an identifier for the parameter calls.
Ident::ident id(const std::string& s) { return Ident::ident{s}; }

TEST(BlockUtils, AMissingParameterNamesItAndTheBlock) {
  const block p = block_of("P");
  // The failure message names both the parameter and the block.
  EXPECT_EQ(test::error_of([&] { U::get_block_parameter_value(p, id("Side")); }), "missing parameter Side in block P");
}

TEST(BlockUtils, TheLaterOfTwoAddedBindingsIsReturned) {
  const block b = block_of("B");
  // Both bindings of K go in through one call; the lookup returns the later value 2.
  U::add_block_parameters(b, {{id("K"), DB::Deep_int{"1"}}, {id("K"), DB::Deep_int{"2"}}});
  EXPECT_EQ(U::get_block_parameter_value(b, id("K")), DB::deep_value(DB::Deep_int{"2"}));
}

TEST(BlockUtils, ASetterCopiesTheBlockButSharesItsParameterTable) {
  const block old_block = block_of("B").position({1, 2, 3, 4});
  // The setter returns a new block and leaves the old one at its old box.
  const block moved = U::set_block_position(old_block, BE::explicit_position{5, 6, 7, 8});
  EXPECT_EQ(U::get_block_position(old_block), (BE::explicit_position{1, 2, 3, 4}));
  EXPECT_EQ(U::get_block_position(moved), (BE::explicit_position{5, 6, 7, 8}));
  U::add_block_parameters(old_block, {{id("A"), DB::Deep_int{"1"}}});
  U::add_block_parameters(moved, {{id("M"), DB::Deep_int{"2"}}});
  // Both blocks still share one parameter table, so a binding added through either is seen through
  // both.
  for (const block* b : {&old_block, &moved}) {
    EXPECT_EQ(U::get_block_parameter_value(*b, id("A")), DB::deep_value(DB::Deep_int{"1"}));
    EXPECT_EQ(U::get_block_parameter_value(*b, id("M")), DB::deep_value(DB::Deep_int{"2"}));
  }
}

TEST(BlockUtils, ACountSetterLeavesTheOtherCountsAndFlags) {
  block b = block_of("B").ports(2, 3);
  // Sets the trigger flag and four implicit inputs first, so the next step can show that changing
  // the regular input count leaves them alone.
  b = U::map_block_ports_description(
      [](BE::explicit_ports_description d) {
        d.port_trigger = true;
        d.number_of_implicit_ports.port_niin = Unatural_types::to_natural(4);
        return d;
      },
      b);
  const block c = U::set_block_regular_port_nin(b, Unatural_types::to_natural(7));
  // Only nin changed to 7; nout 3, the 4 implicit inputs and the trigger flag stay, and b keeps
  // its 2 inputs.
  EXPECT_EQ(U::get_block_regular_port_nin(c).to_int(), 7);
  EXPECT_EQ(U::get_block_regular_port_nout(c).to_int(), 3);
  EXPECT_EQ(U::get_block_implicit_port_nin(c).to_int(), 4);
  EXPECT_TRUE(U::get_block_ports_description(c).port_trigger);
  EXPECT_EQ(U::get_block_regular_port_nin(b).to_int(), 2);
}

TEST(BlockUtils, SubSystemDescriptionsAndTheirBlocks) {
  const block sub = block_of("Sub").sub_system(system_of({block_of("b1"), block_of("b2")}));
  const auto& desc = *std::get<IE::Explicit_block_sub_system<line>>(sub.explicit_block_desc).desc;
  // add_ebss_block returns a new description with the added block first.
  const auto added = U::add_ebss_block(desc, block_of("new").build());
  std::vector<std::string> names;
  for (const auto& b : U::get_ebss_blocks(added)) names.push_back(U::get_string_block_name(b));
  EXPECT_EQ(names, (std::vector<std::string>{"new", "b1", "b2"}));
  // set_block_ebss gives back a block whose description is the three-block one.
  const block replaced = U::set_block_ebss(sub, added);
  EXPECT_EQ(U::get_ebss_blocks(*std::get<IE::Explicit_block_sub_system<line>>(replaced.explicit_block_desc).desc).size(), 3u);
  // No caller passes a block of another kind.
  EXPECT_THROW(U::set_block_ebss(block_of("G").build(), added), Invalid_argument);
}

TEST(BlockUtils, TheSharedEmptyParameterTableIsNeverWritten) {
  // A new split block gets the shared no_parameters table; adding to it trips an assertion and the
  // table stays empty.
  const block s = Mdl_make_block::new_split_block<line>(std::nullopt, name("s"), {Unatural_types::to_natural(1), Unatural_types::to_natural(2)});
  EXPECT_THROW(U::add_block_parameters(s, {{id("X"), DB::Deep_int{"1"}}}), Assert_failure);
  EXPECT_EQ(Mdl_make_block::no_parameters->length(), 0u);
}

}  // namespace
}  // namespace quillon::test::block_utils_test
