// The inherited sample time across the kbr generators: "-1" in any spelling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/inherited_sample_times.hpp"
#include "kbr_runner.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::kbr_inherited {
namespace {

using B = Mdl_block_types::block_type;

class KbrInherited : public KbrTest {};

TEST_F(KbrInherited, EverySpellingOfMinusOneIsInherited) {
  std::vector<sample_time_case> cases = shared_sample_time_cases();
  cases.push_back(of_type("min max", B::MinMax, {{"Inputs", "2"}, {"Function", "max"}}));
  cases.push_back(of_type("switch", B::Switch, {{"Criteria", "u2 >= Threshold"}, {"Threshold", "0"}}));
  expect_inherited_spellings(cases, [](const info_builder& b) {
    set_tag_counter(0);
    return dump(b);
  });
}

}  // namespace
}  // namespace quillon::test::kbr_inherited
