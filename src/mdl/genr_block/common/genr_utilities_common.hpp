// Genr_utilities_common: the generator-toolkit services shared by every modelling system: code
// values, block emission on the generator translation table, grid positions and block links.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "infra/ast_types.hpp"
#include "mdl/translation/instructions.hpp"

namespace quillon::Genr_utilities_common {

namespace I = Instructions;

using natural = Ast_types::natural;
// (column, row): the block's origin is both times the configuration's block_geometry_magnification.
using grid_position = std::pair<natural, natural>;
// The numbers of regular inputs and outputs a block declares.
using io_counts = std::pair<std::int64_t, std::int64_t>;
using instructions = std::vector<I::instruction>;

// Reads the port-block size from the configuration; the toolkit keeps these start-up values.
void init();
const I::scicos_size& block_port_size();

I::code_value code_out_int(std::int64_t n);
I::code_value code_out_natural(natural n);
I::code_value code_out_port_number(const Ast_types::mdl_port_number& p);

Ast_types::mdl_name block_name(const std::string& s);
I::scicos_point grid_origin(const grid_position& at);
instructions set_block_geometry(const I::host_block_ident& block, const io_counts& io, const grid_position& at);
// A fresh tag of the generator table, stored under the name.
I::instruction add_block(const I::host_diagram_ident& diagram, const I::host_block_ident& block,
                         const Ast_types::mdl_name& name);
// The body, the geometry, then Add_block.
instructions add_block_body(const I::host_diagram_ident& diagram, const I::host_block_ident& block,
                            const std::string& name, instructions body, const io_counts& io, const grid_position& at);
instructions add_block_body_in_scsm0(const std::string& name, instructions body, const io_counts& io,
                                     const grid_position& at);
I::host_block_tag_ident get_block_tag(const Ast_types::mdl_name& name);

}  // namespace quillon::Genr_utilities_common
