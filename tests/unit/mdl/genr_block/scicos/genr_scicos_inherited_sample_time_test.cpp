// The inherited sample time across the traditional generators: "-1" in any spelling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../common/genr_harness.hpp"
#include "../common/inherited_sample_times.hpp"
#include "mdl/genr_block/scicos/genr_scicos_registration.hpp"
#include "scicos_dump.hpp"

// Each file's own names, apart from the others' when the folder is compiled in one unit.
namespace quillon::test::scicos_inherited {
namespace {

using B = Mdl_block_types::block_type;

class GenrScicosInherited : public GenrTest {
 protected:
  void SetUp() override {
    GenrTest::SetUp();
    Genr_scicos_registration::start_up();
  }
  // The translator registered for the block's type, from a fresh tag counter.
  static lines run(const info_builder& b) {
    set_tag_counter(0);
    for (const auto& [key, translator] : Genr_block::get_initializers(0))
      if (key == b.get().block_explicit_type) return structure_dump(translator(I::Hbi{"h"}, b.get()));
    return {"no translator"};
  }
};

TEST_F(GenrScicosInherited, EverySpellingOfMinusOneIsInherited) {
  std::vector<sample_time_case> cases = shared_sample_time_cases();
  cases.push_back(of_type("random number", B::RandomNumber, {{"Mean", "0"}, {"Variance", "1"}, {"Seed", "0"}}));
  // Its sample time is "st"; inherited, it warns and runs its clock at 0.01.
  cases.push_back({"xy graph", [](const char* sample_time) {
                     info_builder b("XY",
                                    Genr_utils::simulink_block_reference_type("XY scope.", "simulink/Sinks/XY Graph"));
                     b.arg("xmin", dstring("-1")).arg("xmax", dstring("1")).arg("ymin", dstring("-1"));
                     b.arg("ymax", dstring("1")).arg("st", dstring(sample_time)).ports(2, 0);
                     return b;
                   }});
  expect_inherited_spellings(cases, run);
}

}  // namespace
}  // namespace quillon::test::scicos_inherited
