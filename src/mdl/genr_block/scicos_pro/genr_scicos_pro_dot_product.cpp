// Genr_scicos_pro_dot_product: the dot product blocks for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_dot_product.hpp"

#include <string>
#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_dot_product {

namespace {

using Genr_utilities_pro::at;

// Built once; the key for the DotProduct block type.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::DotProduct);
  return k;
}

// Wraps a kbr value as a named parameter spec, moving v in.
M::parameter_spec value(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}

// Each text becomes a kbr string inside an "in_ports" struct whose field is "sgn". For example,
// {"*", "*"} gives sgn with two entries, one per input.
M::parameter_spec signs(std::vector<std::string> texts) {
  std::vector<M::block_value_spec> values;
  for (const auto& t : texts) values.emplace_back(M::Scicos_value{Genr_utilities_common::code_out_string(t)});
  return M::Parameter_struct_spec{Ident::Ident{"in_ports"},
                                  {M::parameter_field_spec{Ident::Ident{"sgn"}, std::move(values)}, {}}};
}

// A Sum block with one input, sign "+", saturation taken from the block, and externalActivation
// zero. It therefore always inherits its firing, even when the product is clocked.
M::instructions sum(const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const M::parameter_specs parameters{value("nin", tk.code_one), signs({"+"}),
                                      M::Parameter_spec{Ident::Ident{"satur"}, M::Block_saturation{}},
                                      value("externalActivation", tk.code_zero)};
  // The block must be instantiated before its parameters are set, so the parameter instructions
  // are appended after this one.
  M::instructions body{I::Instantiate_block{tk.blk0, I::Sbt{"system/MathOperations/Sum"}}};
  const M::instructions parameter_step = tk.add_set_block_parameters(parameters, {}, tk.blk0, info);
  body.insert(body.end(), parameter_step.begin(), parameter_step.end());
  // Placed in the super block under tag "sum", with one input and one output, at cell (2,0). The
  // links in genr refer to it by this tag.
  return tk.add_block_body_in_scsm0("sum", std::move(body), {1, 1}, at(2, 0));
}

// The name lets the two shapes use "product0" or "product1". The product has two inputs and one
// output, at cell (1,0), with the given activation.
M::instructions product(const char* name, const I::code_value& activation, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return tk.add_block_body_in_scsm0(name, scicos_basic_block_instructions(tk.blk0, activation, info), {2, 1}, at(1, 0));
}

}  // namespace

// Two inputs multiplied ("*", "*"), with overflow from the block's saturation setting and rounding
// Floor. Only "externalActivation" varies between the shapes.
M::parameter_specs scicos_block_parameters(const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {value("nin", tk.code_out_int(2)), signs({"*", "*"}),
          M::Parameter_spec{Ident::Ident{"overflow"}, M::Block_saturation{}}, value("rmethod", tk.code_floor),
          value("externalActivation", activation)};
}

// Always goes through key(), even for a block registered under the library reference.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(scicos_block_parameters(activation), {}, b,
                                                                       info);
}

// The DotProduct block type and the "Dot Product" library block share one translator.
void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  tk.add_initializer(key(), genr);
  tk.add_initializer(Genr_utils::simulink_block_reference_type("Dot Product", "simulink/Math\nOperations/Dot Product"),
                     genr);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  // The ports are made first in both shapes: in1 at (0,1), in2 at (0,0), out at (3,0).
  M::instructions in1 = tk.in_port("in1", tk.mdl_port_1, at(0, 1));
  M::instructions in2 = tk.in_port("in2", tk.mdl_port_2, at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(3, 0));
  // With an inherited sample time there is no clock, and the product's activation is zero.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) {
    M::instructions product0 = product("product0", tk.code_zero, info);
    M::instructions sum_block = sum(info);
    // in1 and in2 feed product0's first and second inputs, and the product's output passes through
    // sum to out. These tags must match the ones given to product, sum and the ports.
    M::instructions links{tk.add_directed_link("in1", tk.mdl_port_1, "product0", tk.mdl_port_1, {}),
                          tk.add_directed_link("in2", tk.mdl_port_1, "product0", tk.mdl_port_2, {}),
                          tk.add_directed_link("product0", tk.mdl_port_1, "sum", tk.mdl_port_1, {}),
                          tk.add_directed_link("sum", tk.mdl_port_1, "out", tk.mdl_port_1, {})};
    // Order inside the super block: ports, then sum, then product, then the links.
    return tk.super_block_in(h, {std::move(in1), std::move(in2), std::move(out), std::move(sum_block),
                                 std::move(product0), std::move(links)});
  }
  // Own sample time: sum is still built with activation zero. Only the product is clocked, through
  // activation one.
  M::instructions sum_block = sum(info);
  // The clock period is the sample-time text written as an expression. The clock sits at cell
  // (1,1).
  M::instructions clock = tk.sample_clock("sample_clock", tk.code_out_expression(sample_time), at(1, 1));
  M::instructions product1 = product("product1", tk.code_one, info);
  // These are the same data links as the inherited shape, with product1, plus one event link from
  // the clock to product1's event input.
  M::instructions links{tk.add_directed_link("in1", tk.mdl_port_1, "product1", tk.mdl_port_1, {}),
                        tk.add_directed_link("in2", tk.mdl_port_1, "product1", tk.mdl_port_2, {}),
                        tk.add_directed_link("product1", tk.mdl_port_1, "sum", tk.mdl_port_1, {}),
                        tk.add_directed_link("sum", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "product1", tk.mdl_port_1, {})};
  // The clock's instructions come after the product's, and the links come last.
  return tk.super_block_in(h, {std::move(in1), std::move(in2), std::move(out), std::move(sum_block),
                               std::move(product1), std::move(clock), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_dot_product
