// Genr_utilities_pro: what several kbr generators share: the two shapes of a sampled block (one
// block on the host identifier, or a super block fired by a sample clock) and the port-size lists
// of the Mux and Demux generators. Registers nothing.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_utilities_pro {

namespace I = Instructions;
using Make_genr_utilities::grid_position;
using Make_genr_utilities::instructions;

// The grid cell (column, row).
grid_position at(std::int64_t column, std::int64_t row);

// (block variable, "externalActivation" value) -> the target block's instructions.
using block_instructions = std::function<instructions(const I::host_block_ident&, const I::code_value&)>;

// The pieces of the sampled super block, each made once: its creation order fixes its block tag.
enum class piece { In, Out, Block, Clock };

// The sampled super block: "in" port 1 -> the target block -> "out" port 1, the block fired by
// "sample_clock". Every generator chooses its inner name, counts, cells, and both orders.
struct sampled_shape {
  std::string name;
  block_instructions body;
  Genr_utilities_common::io_counts ports{1, 1};
  grid_position in_at = at(0, 0);
  grid_position out_at = at(2, 0);
  grid_position block_at = at(1, 0);
  grid_position clock_at = at(1, 1);
  // Which piece draws its tag first, second ...
  std::vector<piece> creation{piece::In, piece::Out, piece::Block, piece::Clock};
  // The order of the pieces' instructions; the three links always come last.
  std::vector<piece> listing{piece::In, piece::Out, piece::Block, piece::Clock};
};

// The body on the host identifier with "externalActivation" 0.
I::code single_block(const I::host_block_ident& h, const block_instructions& body);
// The super block, the body on blk0 with "externalActivation" 1, the clock's "frequ" `frequ`.
I::code sampled_super_block(const I::host_block_ident& h, const sampled_shape& shape, const I::code_value& frequ);
// Exactly "-1": the single block; any other text: the super block clocked by the text as an
// expression.
I::code single_or_sampled(const I::host_block_ident& h, const std::string& sample_time, const sampled_shape& shape);
// The same, but the clock's period is a float when the whole text reads as one.
I::code single_or_sampled_float(const I::host_block_ident& h, const std::string& sample_time,
                                const sampled_shape& shape);

}  // namespace quillon::Genr_utilities_pro
