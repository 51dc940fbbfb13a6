// Genr_scicos_pro_initial_condition: InitialCondition as a constant and "system/Routing/SelectInput".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_initial_condition.hpp"

#include <string>
#include <utility>

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_initial_condition {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

// Built once, together, by the_names(). The key is both where genr is registered and where the
// input selector's generator is looked up.
struct names {
  M::registry_key key = Genr_utils::simulink_block_type(Mdl_block_types::block_type::InitialCondition);
  Ident::ident value = Ast_types::ident_from_string("Value");
};

const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

// Both the sample time and the Value expression are read before anything is built. The constant
// holds Value with the inherited type and external activation one, so it fires from the clock's
// event link. The selector has none.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  const std::string sample_time = tk.get_sample_time(info);
  const I::code_value value = tk.get_argument_value_expression(info, n.value);
  const auto constant_params =
      P::constants({{"C", value}, {"typ", tk.code_inherit_data_type()}, {"externalActivation", tk.code_one}});
  // "nin" is 2 because two links come in: the constant on selector port 1 and the block's input on
  // port 2.
  const auto selector_params = P::constants(
      {{"typ", C::code_out_string("inherit")}, {"nin", C::code_out_int(2)}, {"externalActivation", tk.code_zero}});
  // Made and listed in this order, which fixes their tags.
  C::instructions in = tk.in_port("in", tk.mdl_port_1, P::at(0, 0));
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(3, 0));
  C::instructions constant =
      tk.add_block_body_in_scsm0("constant",
                                 tk.genr_instructions_for_scicos_block_type(I::Sbt{"system/SignalGenerators/Constant"},
                                                                            constant_params, {}, tk.blk0, info),
                                 {0, 1}, P::at(1, 1));
  // The selector comes from the generator registered under this block's own InitialCondition key,
  // not from a fixed scicos block type.
  C::instructions selector = tk.add_block_body_in_scsm0(
      "selector", tk.genr_instructions_for(n.key)(selector_params, {}, tk.blk0, info), {2, 1}, P::at(2, 0));
  // The clock period is derived from the sample time read above. The clock's only link is the
  // event link into the constant's event port 1.
  C::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), P::at(1, 2));
  C::instructions links{tk.add_directed_link("constant", tk.mdl_port_1, "selector", tk.mdl_port_1, {}),
                        tk.add_directed_link("in", tk.mdl_port_1, "selector", tk.mdl_port_2, {}),
                        tk.add_directed_link("selector", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "constant", tk.mdl_port_1, {})};
  return tk.super_block_in(
      h, {std::move(in), std::move(out), std::move(constant), std::move(selector), std::move(clock), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_initial_condition
