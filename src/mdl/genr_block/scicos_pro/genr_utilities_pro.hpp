// Genr_utilities_pro: what several kbr generators share: the two shapes of a sampled block (one
// block on the host identifier, or a super block fired by a sample clock) and the port-size lists
// of the Mux and Demux generators. Registers nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/genr_block/common/make_genr_utilities_parameters.hpp"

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

// Port sizes, first port first: a free size is a negative Deep_int (distinct numbers are settled
// independently), a given size the item's text as an expression.
using size_array = std::vector<Make_genr_utilities::block_value_spec>;

// The free sizes -1 .. -n.
size_array size_array_of_int(std::size_t n);
// Reads a port-size text of the Mux or Demux block `block_name`: a count ("3") or a bracketed
// list ("[2 n+1]"). Absent when the text is not such a literal: the caller falls back on free
// sizes. An empty set, an empty item, a nested bracket or a count above the shared bound is a bare
// Say::Error; a cell array warns, any other first character leaves a debug trace.
std::optional<size_array> get_size_array(const std::string& block_name, const std::string& text);

// The input count of a concatenation block, from the argument `id` (required, read as text): the
// toolkit's integer reading of it, or the block's regular input count after a warning when the
// text is no integer. A count below 1 is a bare Say::Error naming "Genr_concatenate" (the
// expression builder would never end); above the shared bound, the error names the block.
std::int64_t concatenation_count(const Genr_block_types::genr_info& info, const Ident::ident& id);
// "[u1<sep>u2<sep>...uk]" for k >= 1.
std::string concatenation_text(std::int64_t k, const std::string& separator);
// Say::Error "Genr_concatenate: <message>".
[[noreturn]] void concatenation_error(const std::string& message);

// The table of a lookup block: the argument "Table" as text, else the parameter binding
// "OutputValues" (fatal when neither).
std::string lookup_table_text(const Genr_block_types::genr_info& info);

// The structured parameter `name` whose one field `field` lists the names as strings, in order.
Make_genr_utilities::parameter_spec names_parameter(const std::string& name, const std::string& field,
                                                    const std::vector<std::string>& names);

}  // namespace quillon::Genr_utilities_pro
