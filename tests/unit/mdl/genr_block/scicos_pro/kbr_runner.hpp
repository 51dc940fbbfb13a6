// The kbr generator tests' runner: the kbr registration list replayed as a compilation does, and
// the translator registered under a block's key applied to it, so every case checks registration.
#pragma once
#include <string>

#include "../common/genr_harness.hpp"
#include "../scicos/scicos_dump.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_registration.hpp"

namespace quillon::test {

class KbrTest : public GenrTest {
 protected:
  void SetUp() override {
    GenrTest::SetUp();
    Genr_toolkits::start_up();
    Genr_scicos_pro_registration::start_up();
    Genr_block::run_initializers(1);
    Genr_utils::init(1);
  }

  // The block's translator, on the host block "blk".
  static I::code run(const Genr_block_types::genr_info& info) {
    const Genr_block_types::block_translator* translator = nullptr;
    try {
      translator = &Genr_block::find_translator(info.block_explicit_type);
    } catch (const Not_found&) {
      ADD_FAILURE() << "no kbr translator for " << Genr_block::string_of_key(info.block_explicit_type);
      return Concat_list::list<I::instruction>({});
    }
    return (*translator)(I::Hbi{"blk"}, info);
  }
  // The structural dump with values, diagrams and icon texts.
  static lines dump(const Genr_block_types::genr_info& info) {
    return structure_dump(run(info), {.floats = true, .diagrams = true});
  }
};

}  // namespace quillon::test
