// Genr_scicos_pro_data_type_conversion: the DataTypeConversion block as
// "system/SignalConversions/DatatypeConversion".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_data_type_conversion.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_data_type_conversion {

namespace {

namespace M = Make_genr_utilities;
namespace U = Genr_utilities_pro;

// The key comes from the native block type, not from a library reference path.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::DataTypeConversion);
  return k;
}

}  // namespace

// The input type is inherited and the output type comes from the caller. Rounding uses floor,
// saturation is a Block_saturation spec rather than a fixed value, and activation is the caller's
// code_value (0 from single_block's lambda, 1 inside the clocked super block).
M::parameter_specs scicos_block_parameters(const I::code_value& out_data_type, const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  return {M::Parameter_spec{Ident::Ident{"it"}, M::Scicos_value{tk.code_inherit_data_type()}},
          M::Parameter_spec{Ident::Ident{"ot"}, M::Scicos_value{out_data_type}},
          M::Parameter_spec{Ident::Ident{"satur"}, M::Block_saturation{}},
          M::Parameter_spec{Ident::Ident{"rmethod"}, M::Scicos_value{tk.code_floor}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// Builds the parameter list and runs the generator registered under the DataTypeConversion key for
// block b.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const I::code_value& out_data_type,
                                                const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(
      scicos_block_parameters(out_data_type, activation), {}, b, info);
}

// Registers genr for DataTypeConversion blocks.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Both values are read before the shape is chosen, so they are read on either path.
  const I::code_value out_data_type = tk.get_simulink_out_data_type_value(info);
  const std::string sample_time = tk.get_sample_time(info);
  // With an inherited sample time, single_block picks the activation value a and asks the lambda
  // for the body of block b. The values captured by reference live until genr returns.
  if (Genr_utilities_common::inherited_sample_time(sample_time))
    return U::single_block(h, [&](const I::host_block_ident& b, const I::code_value& a) {
      return scicos_basic_block_instructions(b, out_data_type, a, info);
    });
  // The clock before the block and the output port, named "out_port", last: in both orders.
  M::instructions in = tk.in_port("in", tk.mdl_port_1, U::at(0, 0));
  // The clock period is the sample time text emitted as an expression.
  M::instructions clock = tk.sample_clock("sample_clock", tk.code_out_expression(sample_time), U::at(1, 1));
  // The converter has one input and one output. Its activation is fixed to 1 because the sample
  // clock drives it.
  M::instructions convert = tk.add_block_body_in_scsm0(
      "convert", scicos_basic_block_instructions(tk.blk0, out_data_type, tk.code_one, info), {1, 1}, U::at(1, 0));
  M::instructions out = tk.out_port("out_port", tk.mdl_port_1, U::at(2, 0));
  // Data flows from the in port through convert to out_port, and the clock's event goes to
  // convert's event input 1.
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "convert", tk.mdl_port_1, {}),
                        tk.add_directed_link("convert", tk.mdl_port_1, "out_port", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "convert", tk.mdl_port_1, {})};
  return tk.super_block_in(h, {in, clock, convert, out, links});
}

}  // namespace quillon::Genr_scicos_pro_data_type_conversion
