// Genr_scicos_pro_zero_order_hold: the ZeroOrderHold block as "system/Hybrid/SampleHold".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_zero_order_hold.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_zero_order_hold {

namespace {

namespace M = Make_genr_utilities;
namespace U = Genr_utilities_pro;

// Built once on the first call and shared by entry and genr.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::ZeroOrderHold);
  return k;
}

}  // namespace

// Two specs, "typ" set to the inherited data type and "externalActivation" set to the given
// activation.
M::parameter_specs scicos_block_parameters(const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"typ"}, M::Scicos_value{tk.code_inherit_data_type()}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// Looks up the generator registered under the ZeroOrderHold key and applies it to the two specs on
// block b.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(scicos_block_parameters(activation), {}, b,
                                                                       info);
}

// Registers genr under the ZeroOrderHold key.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  // With an inherited sample time, the result is a lone SampleHold block whose body gets
  // activation code_zero.
  if (Genr_utilities_common::inherited_sample_time(sample_time))
    return U::single_block(h, [&](const I::host_block_ident& b, const I::code_value& a) {
      return scicos_basic_block_instructions(b, a, info);
    });
  // Each piece in its own statement: the order fixes the block tags.
  M::instructions in = tk.in_port("in", tk.mdl_port_1, U::at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, U::at(3, 0));
  // The sampled branch does not use scicos_basic_block_instructions: the toolkit builds the hold
  // itself at column 2, between the input at column 0 and the output at column 3.
  M::instructions hold = tk.samphold_in_scsm0("samphold", tk.code_inherit_data_type(), tk.code_one, U::at(2, 0));
  // The clock sits under the hold, one row down. Its frequency is the sample-time text written as
  // an expression.
  M::instructions clock = tk.sample_clock("sample_clock", tk.code_out_expression(sample_time), U::at(2, 1));
  // Two data links carry in → samphold → out, and one event link fires samphold's port 1 from the
  // clock. The names must match those given to the pieces above.
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "samphold", tk.mdl_port_1, {}),
                        tk.add_directed_link("samphold", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "samphold", tk.mdl_port_1, {})};
  // The pieces are listed in the same order they were made, followed by the links.
  return tk.super_block_in(h, {in, out, hold, clock, links});
}

}  // namespace quillon::Genr_scicos_pro_zero_order_hold
