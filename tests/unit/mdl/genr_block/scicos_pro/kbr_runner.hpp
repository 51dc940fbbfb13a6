// The kbr generator tests' runner: the kbr registration list replayed as a compilation does, and
// the translator registered under a block's key applied to it, so every case checks registration.
#pragma once
#include <initializer_list>
#include <string>
#include <utility>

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

// One line or a group of lines of an expected dump.
struct dump_piece {
  lines items;
  dump_piece(const char* line) : items{line} {}
  dump_piece(std::string line) : items{std::move(line)} {}
  dump_piece(lines group) : items(std::move(group)) {}
};
// The pieces' lines in order.
inline lines joined(std::initializer_list<dump_piece> pieces) {
  lines out;
  for (const dump_piece& p : pieces) out.insert(out.end(), p.items.begin(), p.items.end());
  return out;
}

// A grid place "(column,row)" as the dump shows it.
inline std::string cell(int column, int row) { return "(" + std::to_string(column) + "," + std::to_string(row) + ")"; }
// The inner input and output port blocks and the split block of a super block, as the dump shows them.
inline lines in_port(const std::string& name, const std::string& tag, int column, int row, int port = 1) {
  return {"block blk0 system/Ports/Input",
          "params blk0: portNumber=int " + std::to_string(port) +
              " outsize=expr [-1, -2] outtyp=string inherit dept=int 0",
          "add " + name + " " + tag + " " + cell(column, row) + " 0/1"};
}
inline lines out_port(const std::string& name, const std::string& tag, int column, int row, int port = 1) {
  return {"block blk0 system/Ports/Output",
          "params blk0: portNumber=int " + std::to_string(port) + " insize=expr [-1, -2] intyp=string inherit",
          "add " + name + " " + tag + " " + cell(column, row) + " 1/0"};
}
inline lines split(const std::string& name, const std::string& tag, int column, int row) {
  return {"block blk0 system/Links/Split", "add " + name + " " + tag + " " + cell(column, row) + " 1/3"};
}

// The super block that runs one block on its own clock of period 0.1: its ports, the block, the
// clock and their links.
inline lines sampled_super_block(const std::string& type, const std::string& params, const std::string& name) {
  return joined({"super blk", "diagram scsm0", in_port("in", "block_tag", 0, 0), out_port("out", "block_tag0", 2, 0),
                 "block blk0 " + type, "params blk0: " + params, "add " + name + " block_tag1 (1,0) 1/1",
                 "block blk0 system/ActivationOperations/SampleClock", "params blk0: frequ=expr 0.1 offset=int 0",
                 "add sample_clock block_tag2 (1,1) 0/0", "link block_tag:1 block_tag1:1",
                 "link block_tag1:1 block_tag0:1", "event block_tag2:1 block_tag1:1", "fill blk scsm0"});
}

}  // namespace quillon::test
