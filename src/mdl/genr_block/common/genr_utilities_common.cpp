// Genr_utilities_common: code values, block emission and grid positions of the generator toolkit.
#include "mdl/genr_block/common/genr_utilities_common.hpp"

#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "mdl/translation/genr_utils.hpp"
#include "mdl/translation/mdl_translation.hpp"

namespace quillon::Genr_utilities_common {

namespace {
I::scicos_size port_size{15.0, 10.0};
}  // namespace

void init() {
  port_size = I::scicos_size{static_cast<double>(Configuration::get_block_port_width()),
                             static_cast<double>(Configuration::get_block_port_height())};
}

const I::scicos_size& block_port_size() { return port_size; }

I::code_value code_out_int(std::int64_t n) { return Mdl_basics_deep_ast::Deep_int{std::to_string(n)}; }
I::code_value code_out_natural(natural n) { return code_out_int(n.to_int()); }
I::code_value code_out_port_number(const Ast_types::mdl_port_number& p) { return code_out_natural(p.number); }

Ast_types::mdl_name block_name(const std::string& s) { return Ast_types::Mdl_name{s}; }

I::scicos_point grid_origin(const grid_position& at) {
  const natural m = Unatural::of_int(Configuration::get_block_geometry_magnification());
  const natural x = Unatural::mul(m, at.first);
  const natural y = Unatural::mul(m, at.second);
  return I::scicos_point{Unatural::to_float(x), Unatural::to_float(y)};
}

instructions set_block_geometry(const I::host_block_ident& block, const io_counts& io, const grid_position& at) {
  return {I::Set_block_nin{block, io.first}, I::Set_block_nout{block, io.second}, I::Set_block_flip{block, false},
          I::Set_block_origin{block, grid_origin(at)}};
}

I::instruction add_block(const I::host_diagram_ident& diagram, const I::host_block_ident& block,
                         const Ast_types::mdl_name& name) {
  return Mdl_translation::add_block(Mdl_translation::genr_translation_table(), diagram, block, name);
}

instructions add_block_body(const I::host_diagram_ident& diagram, const I::host_block_ident& block,
                            const std::string& name, instructions body, const io_counts& io, const grid_position& at) {
  // The tag is drawn before the geometry is built.
  I::instruction added = add_block(diagram, block, block_name(name));
  instructions geometry = set_block_geometry(block, io, at);
  body.insert(body.end(), geometry.begin(), geometry.end());
  body.push_back(std::move(added));
  return body;
}

instructions add_block_body_in_scsm0(const std::string& name, instructions body, const io_counts& io,
                                     const grid_position& at) {
  return add_block_body(Genr_utils::scsm0, Genr_utils::blk0, name, std::move(body), io, at);
}

I::host_block_tag_ident get_block_tag(const Ast_types::mdl_name& name) {
  return Mdl_translation::get_block_tag(Mdl_translation::genr_translation_table(), name);
}

}  // namespace quillon::Genr_utilities_common
