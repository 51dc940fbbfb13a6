// Genr_scicos_pro_stop: the Stop block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_stop.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_stop {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
using Genr_utilities_pro::at;

// The Stop key is computed once. It registers genr and also builds the inner "end" block.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Stop);
  return k;
}

// Wraps a ready code value as a named kbr parameter.
M::parameter_spec value(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}

// Builds a block of an explicit kbr type on the inner host blk0, so it can be placed inside the
// super block.
M::instructions of_type(const char* type, const M::parameter_specs& params, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return tk.genr_instructions_for_scicos_block_type(I::Sbt{type}, params, {}, tk.blk0, info);
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// Every inner block gets externalActivation 0 where it has one, so the blocks run on their inputs
// rather than on outside events.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const I::code_value no_saturation = tk.variant().code_out_saturation(C::simulink_saturation::Saturation_off);
  const M::parameter_specs abs_parameters{value("zcross", tk.code_zero), value("overflow", no_saturation),
                                          value("externalActivation", tk.code_zero)};
  // A one-input sum with sign "+" and saturation off.
  const M::parameter_specs sum_parameters{
      value("nin", tk.code_one),
      M::Parameter_struct_spec{Ident::Ident{"in_ports"},
                               Ulist1::t<M::parameter_field_spec>{
                                   M::parameter_field_spec{Ident::Ident{"sgn"}, {M::Scicos_value{tk.code_out_string("+")}}},
                                   {}}},
      value("satur", no_saturation), value("externalActivation", tk.code_zero)};
  // No mode, no external activation: the if-then-else reacts only to its data input from the sum.
  const M::parameter_specs if_parameters{value("externalActivation", tk.code_zero), value("nmod", tk.code_zero)};
  // The end block goes through the generator registered for the Stop key, with job "Stop" and a
  // message of a single space.
  const M::parameter_specs end_parameters{value("job", tk.code_out_string("Stop")),
                                          value("bmessage", tk.code_out_string(" "))};
  std::vector<M::instructions> inner;
  // Blocks are pushed before the links, so every name a link refers to already exists.
  inner.push_back(tk.in_port("in", tk.mdl_port_1, at(0, 1)));
  inner.push_back(tk.add_block_body_in_scsm0("abs_value", of_type("system/MathOperations/Abs", abs_parameters, info),
                                             {1, 1}, at(1, 1)));
  inner.push_back(
      tk.add_block_body_in_scsm0("sum", of_type("system/MathOperations/Sum", sum_parameters, info), {1, 1}, at(2, 1)));
  inner.push_back(tk.add_block_body_in_scsm0(
      "if_then_else", of_type("system/ActivationOperations/IfThenElse", if_parameters, info), {1, 0}, at(3, 1)));
  inner.push_back(tk.add_block_body_in_scsm0("end", tk.genr_instructions_for(key())(end_parameters, {}, tk.blk0, info),
                                             {0, 0}, at(2, 0)));
  // The data chain is in, then abs_value, then sum, then if_then_else. The last link is an event
  // link, from the if-then-else's event output 1 to the end block's event input 1.
  inner.push_back({tk.add_directed_link("in", tk.mdl_port_1, "abs_value", tk.mdl_port_1, {}),
                   tk.add_directed_link("abs_value", tk.mdl_port_1, "sum", tk.mdl_port_1, {}),
                   tk.add_directed_link("sum", tk.mdl_port_1, "if_then_else", tk.mdl_port_1, {}),
                   tk.add_event_link("if_then_else", tk.mdl_port_1, "end", tk.mdl_port_1, {})});
  // The whole network replaces h as one super block.
  return tk.super_block_in(h, inner);
}

}  // namespace quillon::Genr_scicos_pro_stop
