// Genr_scicos_parameters: the small pieces the traditional generators share: constant parameter
// lists, grid positions and the sample-time tests.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "mdl/genr_block/common/make_genr_utilities.hpp"

namespace quillon::Genr_scicos_parameters {

// (target parameter name, value) in the order given; the values are fixed before the block is made.
Make_genr_utilities::parameter_specs constants(
    std::initializer_list<std::pair<const char*, Instructions::code_value>> entries);

Genr_utilities_common::grid_position at(std::int64_t column, std::int64_t row);

// The key's target block for a block variable, with the parameters and no trailing instructions.
Genr_utilities_common::instructions basic_block(const Make_genr_utilities::registry_key& k,
                                                const Make_genr_utilities::parameter_specs& params,
                                                const Instructions::host_block_ident& h,
                                                const Genr_block_types::genr_info& info);

// A configuration without a translation: the bare warning, then the placeholder's code.
Instructions::code not_translated(const std::string& message, const Instructions::host_block_ident& h,
                                  const Genr_block_types::genr_info& info);

// Each input of a sampled block makes a port, a sample-and-hold and links: n above max_model_count
// stops the translation, naming the block.
void check_input_count(const Genr_block_types::genr_info& info, Ast_types::natural n);

// The inputs of a sampled block: "in%d" ports, "samphold%d" blocks of type code `it`, the split
// "split_event" at (1, n) and the "sample_clock" of that period at (1, n + 1), made in this order.
struct held_inputs {
  Make_genr_utilities::named_code ports;
  Make_genr_utilities::named_code holds;
  Genr_utilities_common::instructions split;
  Genr_utilities_common::instructions clock;
};
held_inputs hold_inputs(const Instructions::code_value& it, const std::string& sample_time, Ast_types::natural n);
// Three groups, highest input first: port i -> hold i, hold i -> `block` port i, split i ~> hold i.
std::vector<Genr_utilities_common::instructions> held_input_links(const held_inputs& held, const std::string& block);

// The five blocks of a sampled single-input block: ports "in" (0, 0) and "out" (3, 0), "samphold"
// (1, 0), the target block (2, 0) with one input and one output, "sample_clock" (1, 1).
enum class sampled_part { in, out, samphold, block, clock };
struct sampled_layout {
  std::string in;
  std::string out;
  std::string block;
  // Creation order, which fixes the tags, and the order of the code; each names all five parts.
  std::vector<sampled_part> made;
  std::vector<sampled_part> listed;
};
// The target block's instructions on a block variable (the host block or blk0).
using sampled_body = std::function<Genr_utilities_common::instructions(const Instructions::host_block_ident&)>;
// The target block made whole, named as the layout says, at the given grid position.
using placed_body = std::function<Genr_utilities_common::instructions(const Genr_utilities_common::grid_position&)>;
// The super block where a sample clock of that period drives a sample-and-hold of type code `it`
// feeding the block, the links being in -> samphold -> block -> out, then sample_clock ~> samphold.
Instructions::code sampled_super_block(const Instructions::host_block_ident& h, const std::string& sample_time,
                                       const Instructions::code_value& it, const sampled_layout& layout,
                                       const placed_body& place);
// The body on the host block for an inherited sample time; otherwise the super block with the body on
// blk0, placed with one input and one output.
Instructions::code single_or_sampled(const Instructions::host_block_ident& h, const std::string& sample_time,
                                     const Instructions::code_value& it, const sampled_layout& layout,
                                     const sampled_body& body);

// The placeholder of a generated event generator: an empty super block with the block's regular
// ports only, labelled with its type, its arguments in a commented context. More than
// max_model_count ports stop the translation before anything is built.
Instructions::code event_generator_placeholder(const Instructions::host_block_ident& h,
                                               const Genr_block_types::genr_info& info);

// A one-input expression block of the key, "%exx" the formula: the block itself for the sample-time
// an inherited sample time, else in a super block behind a sample-and-hold that a clock of that period drives.
Instructions::code sampled_expression(const Make_genr_utilities::registry_key& k, const std::string& formula,
                                      const std::string& inner_name, const Instructions::host_block_ident& h,
                                      const Genr_block_types::genr_info& info);

// A block of the target type `type` on blk0, its parameters set, no trailing instructions.
Genr_utilities_common::instructions typed_block(const char* type, const Make_genr_utilities::parameter_specs& params,
                                                const Genr_block_types::genr_info& info);

}  // namespace quillon::Genr_scicos_parameters
