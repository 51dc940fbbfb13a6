// Genr_scicos_pro_complex_to_coordinates: complex signals split into two coordinates.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_complex_to_coordinates.hpp"

#include <cstdint>
#include <vector>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_complex_to_coordinates {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace U = Genr_utilities_pro;

const Ident::ident& output_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Output");
  return id;
}

// In registration order.
const std::vector<row>& table() {
  // Each row holds the key, the decomposition expression, and the Output texts that output_choice
  // compares against.
  static const std::vector<row> rows{
      {Genr_utils::simulink_block_type(Mdl_block_types::block_type::ComplexToMagnitudeAngle),
       C::code_out_expression("CtoP"), "Magnitude and angle", "Magnitude", "Angle"},
      {Genr_utils::simulink_block_type(Mdl_block_types::block_type::ComplexToRealImag), C::code_out_expression("CtoR"),
       "Real and imag", "Real", "Imag"}};
  return rows;
}

// The kbr output that feeds the one super-block output, or 0 for both outputs.
std::int64_t output_choice(const row& r, const std::string& output) {
  // For the magnitude-angle row, "Magnitude and angle" gives 0, "Magnitude" 1 and "Angle" 2. Any
  // other text warns and falls back to 0, so both outputs are kept.
  if (output == r.both) return 0;
  if (output == r.first) return 1;
  if (output == r.second) return 2;
  Configuration::warning(
      Format::sprintf("Complex to %s Simulink block translation: Option %s not supported.", r.both, output));
  return 0;
}

}  // namespace

M::parameter_specs scicos_block_parameters(const row& r, const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"decomptyp"}, M::Scicos_value{r.decomposition}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // The lambda captures r by reference, which relies on the rows living in the function-static
  // vector until the program ends.
  for (const row& r : table())
    tk.add_initializer(r.key, [&r](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
      return genr(r, h, info);
    });
}

I::code genr(const row& r, const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string output = tk.get_argument_value_string(info, output_id());
  const std::string sample_time = tk.get_sample_time(info);
  const std::int64_t choice = output_choice(r, output);
  const bool inherited = Genr_utilities_common::inherited_sample_time(sample_time);
  // Builds the decomposition block into whatever identity and activation it is given; it is used
  // either on h directly or on blk0 inside the super block.
  const auto body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return tk.genr_instructions_for(r.key)(scicos_block_parameters(r, activation), {}, b, info);
  };
  // Only the case with an inherited sample time and both outputs needs no wrapper.
  if (inherited && choice == 0) return U::single_block(h, body);
  // Activation is 1 when the sample clock added below fires the block and 0 when the time is
  // inherited.
  const I::code_value& activation = inherited ? tk.code_zero : tk.code_one;
  std::vector<M::instructions> inner;
  inner.push_back(tk.in_port("in", tk.mdl_port_1, U::at(0, 0)));
  inner.push_back(tk.out_port("out1", tk.mdl_port_1, U::at(2, 0)));
  // A second output port exists only when both outputs leave the super block.
  if (choice == 0) inner.push_back(tk.out_port("out2", tk.mdl_port_2, U::at(2, 1)));
  // The block always gets {1, 2}, one input and two outputs, even when only one output is wired.
  inner.push_back(tk.add_block_body_in_scsm0("ctri", body(tk.blk0, activation), {1, 2}, U::at(1, 0)));
  if (!inherited)
    inner.push_back(tk.sample_clock("sample_clock", C::code_out_expression(sample_time), U::at(1, 1)));
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "ctri", tk.mdl_port_1, {})};
  if (choice == 0) {
    links.push_back(tk.add_directed_link("ctri", tk.mdl_port_1, "out1", tk.mdl_port_1, {}));
    links.push_back(tk.add_directed_link("ctri", tk.mdl_port_2, "out2", tk.mdl_port_1, {}));
  } else {
    // Example: with Output "Angle", choice is 2, so ctri output 2 feeds out1 and output 1 stays
    // unconnected.
    links.push_back(tk.add_directed_link("ctri", choice == 1 ? tk.mdl_port_1 : tk.mdl_port_2, "out1", tk.mdl_port_1,
                                         {}));
  }
  // With a sample time of its own, the clock's event output drives ctri's event input 1.
  if (!inherited) links.push_back(tk.add_event_link("sample_clock", tk.mdl_port_1, "ctri", tk.mdl_port_1, {}));
  inner.push_back(std::move(links));
  return tk.super_block_in(h, inner);
}

}  // namespace quillon::Genr_scicos_pro_complex_to_coordinates
