// Genr_scicos_stop: the Stop block.
#include "mdl/genr_block/scicos/genr_scicos_stop.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_stop {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// Builds the Stop registry key once, on first call, and returns the same object each time; entry
// registers under it and make looks up the end block's instructions with it.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Stop);
  return k;
}

// A target block of the super block; a null type is the Stop key's own target.
struct inner_block {
  const char* name;
  const char* type;
  std::initializer_list<const char*> parameters;
  // Port counts of the inner block, passed unchanged to add_block_body_in_scsm0.
  Genr_utilities_common::io_counts io;
  // Grid column of the inner block in the super block's diagram; with row, it is turned into
  // naturals by make.
  std::int64_t column;
  std::int64_t row;
};

// The names here are the link endpoints used in genr, so renaming a block means changing its links
// too; genr adds the blocks in this order, after the in port.
const inner_block inner_blocks[] = {
    {"abs_value", "ABS_VALUEi", {"zcr"}, {1, 1}, 1, 1},
    {"if_then_else", "IFTHEL_f", {"inh", "nmod"}, {1, 0}, 2, 1},
    {"end", nullptr, {"tf"}, {0, 0}, 2, 0},
};

M::instructions make(const inner_block& b, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  M::parameter_specs params;
  // Every listed parameter gets tk.code_zero, so "if_then_else" gets both "inh" and "nmod" set to
  // zero.
  for (const char* p : b.parameters) params.push_back(M::Parameter_spec{Ident::Ident{p}, M::Scicos_value{tk.code_zero}});
  // A named type is looked up as a Scicos block type; the null type of "end" takes the basic-block
  // instructions that the toolkit keeps for the Stop key itself.
  M::instructions body = b.type != nullptr
                             ? tk.genr_instructions_for_scicos_block_type(I::Sbt{b.type}, params, {}, tk.blk0, info)
                             : tk.genr_instructions_for(key())(params, {}, tk.blk0, info);
  return tk.add_block_body_in_scsm0(b.name, std::move(body), b.io,
                                    {Unatural::of_int(b.column), Unatural::of_int(b.row)});
}

}  // namespace

void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  // The input port sits at column 0, row 1, before the inner blocks.
  std::vector<M::instructions> inner{tk.in_port("in", tk.mdl_port_1, {Unatural::zero, Unatural::one})};
  for (const inner_block& b : inner_blocks) inner.push_back(make(b, info));
  // Data flows in to abs_value to if_then_else, and an event link from if_then_else reaches end.
  inner.push_back({tk.add_directed_link("in", tk.mdl_port_1, "abs_value", tk.mdl_port_1, {}),
                   tk.add_directed_link("abs_value", tk.mdl_port_1, "if_then_else", tk.mdl_port_1, {}),
                   tk.add_event_link("if_then_else", tk.mdl_port_1, "end", tk.mdl_port_1, {})});
  return tk.super_block_in(h, inner);
}

}  // namespace quillon::Genr_scicos_stop
