// Genr_utilities_pro: what several kbr generators share: the two shapes of a sampled block (one
// block on the host identifier, or a super block fired by a sample clock) and the port-size lists
// of the Mux and Demux generators. Registers nothing.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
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
// An inherited sample time: the single block; any other text: the super block clocked by the text as an
// expression.
I::code single_or_sampled(const I::host_block_ident& h, const std::string& sample_time, const sampled_shape& shape);
// The same, but the clock's period is a float when the whole text reads as one.
I::code single_or_sampled_float(const I::host_block_ident& h, const std::string& sample_time,
                                const sampled_shape& shape);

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

// ---- Clocked sources ----------------------------------------------------------------------------

// The target parameter `name` with the value.
Make_genr_utilities::parameter_spec constant(const char* name, I::code_value v);
// (target parameter name, value) in the order given; the values are fixed before the block is made.
Make_genr_utilities::parameter_specs constants(std::initializer_list<std::pair<const char*, I::code_value>> entries);

// A configuration without a translation: the bare warning, then the kbr placeholder's code.
I::code not_translated(const std::string& message, const I::host_block_ident& h,
                       const Genr_block_types::genr_info& info);

// ---- Fixed networks ------------------------------------------------------------------------------

// The one-step delay "dollar": "init_cond" the initial value, "typ" inherit, then
// "externalActivation".
Make_genr_utilities::parameter_specs dollar_parameters(const I::code_value& init_cond, const I::code_value& activation);
// "dollar" as a "system/Dynamical/DiscreteDelay" block, 1 input and 1 output, run by its input.
instructions dollar(const I::code_value& init_cond, const grid_position& cell, const Genr_block_types::genr_info& info);
// An ExtractActivation block (1 input, no output, no parameter step) under the name.
instructions extract_activation(const std::string& name, const grid_position& cell,
                                const Genr_block_types::genr_info& info);

// The connection ports of physical components, both connector counts 0, made once.
struct connection_ends {
  Genr_utilities_common::connection_port l1, l2, r1, r2;
};
const connection_ends& ends();
// A physical component's start value: the structure {fixed, start}. Present when the name is an
// argument (then its text) or else a parameter binding (then the binding's text): fixed 1 and the
// text as an expression; absent: fixed 0 and start 0.
Make_genr_utilities::parameter_spec start_value(const char* parameter, const Ident::ident& id,
                                                const Genr_block_types::genr_info& info);

// ---- Activation blocks of the event generators ----

// The trigger kinds, in the order in which both trigger modules queue their keys.
enum class trigger_kind { Rising, Falling, Either, Function_call };
// The detector's parameters: "edge" and "showport" for the edge kinds, none for function-call.
Make_genr_utilities::parameter_specs trigger_detection_parameters(trigger_kind k);

// "system/ActivationOperations/IfThenElse", which turns a data signal into events.
const I::scicos_block_type& if_then_else_type();
// "externalActivation" `activation`, then "nmod" the expression 0.
Make_genr_utilities::parameter_specs if_then_else_parameters(const I::code_value& activation);

}  // namespace quillon::Genr_utilities_pro

namespace quillon::Genr_utilities_pro {

// Inputs counts from model text become one block each: more than max_model_count stops the
// translation with the block's identity.
void check_input_count(const Genr_block_types::genr_info& info, Ast_types::natural n);

// The sampled super block of a block with n inputs: the toolkit's input column "in1" .. "inN"
// (port i at row n - i), an output port block unless the orders leave it out, the target block
// with (n, outputs) ports and a sample clock. The generators differ in the creation and listing
// orders and in the order of the links.
enum class column_piece { Inputs, Out, Block, Clock };
enum class column_link { Inputs, Out, Event };
struct column_shape {
  std::string name;
  block_instructions body;
  Ast_types::natural inputs;
  std::int64_t outputs = 1;
  std::string out_name = "out";
  grid_position out_at = at(2, 0);
  grid_position block_at = at(1, 0);
  grid_position clock_at = at(1, 1);
  std::vector<column_piece> creation;
  std::vector<column_piece> listing;
  std::vector<column_link> links;
  // Input links from the last port down to port 1 (the toolkit's reversed mapping), or upwards.
  bool input_links_descending = true;
};
I::code column_super_block(const I::host_block_ident& h, const column_shape& shape, const I::code_value& frequ);

// ---- Text-driven blocks -------------------------------------------------------------------------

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

// ---- Shared generator shapes --------------------------------------------------------------------

// A module's (block variable, "externalActivation" value, block) -> the target block's instructions.
using basic_block_instructions = instructions (*)(const I::host_block_ident&, const I::code_value&,
                                                  const Genr_block_types::genr_info&);
// Reads the sample time, then single_or_sampled with the inner name `name`; `clock_listed_first`
// lists the clock before the block and the output port last (the tags keep the usual order).
I::code sampled_basic_block(const I::host_block_ident& h, const Genr_block_types::genr_info& info,
                            const std::string& name, basic_block_instructions basic, bool clock_listed_first = false);

// The super block of the Modelica element `name` between implicit ports: "in" on its left end 1,
// its right end 1 on "out2" and `out1_end` on "out1". The body is made on blk0 after the ports.
I::code implicit_element_super_block(const I::host_block_ident& h, const std::string& name,
                                     const std::function<instructions(const I::host_block_ident&)>& body,
                                     const Genr_utilities_common::io_counts& ports,
                                     const Genr_utilities_common::connection_port& out1_end);

// The super block of the source `name`, made on blk0 at (0, 0) with no input, feeding "out" at
// (1, 0); with a period, "sample_clock" at (0, 1) fires it. Made and listed: out, source, clock.
I::code source_super_block(const I::host_block_ident& h, const std::string& name,
                           const std::function<instructions(const I::host_block_ident&)>& body,
                           const std::optional<I::code_value>& period);

// The super block of the block `name` whose inputs 1, 2, 3 are fed by "lo", "u" and "up" (ports 1,
// 2, 3) and whose output feeds "out". The pieces are made in the creation order (their tags) and
// listed out, lo, up, u, block.
enum class limits_piece { Lo, U, Up, Out, Block };
I::code dynamic_limits_super_block(const I::host_block_ident& h, const std::string& name,
                                   const std::function<instructions(const I::host_block_ident&)>& body,
                                   const std::vector<limits_piece>& creation);

// The keys of the trigger kinds, in the kinds' order.
using trigger_keys = std::array<const Make_genr_utilities::registry_key*, 4>;
// The kind's key and its detector's parameters.
std::pair<Make_genr_utilities::registry_key, Make_genr_utilities::parameter_specs>
trigger_key_and_parameters(const trigger_keys& keys, trigger_kind k);
// Registers genr under every kind's key, in the kinds' order.
using trigger_genr = I::code (*)(trigger_kind, const I::host_block_ident&, const Genr_block_types::genr_info&);
void add_trigger_initializers(const trigger_keys& keys, trigger_genr genr);

}  // namespace quillon::Genr_utilities_pro
