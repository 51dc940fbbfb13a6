// Genr_scicos_pro_coordinates_to_complex: two coordinates joined into a complex signal.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_coordinates_to_complex.hpp"

#include <vector>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_not_yet_translated.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_coordinates_to_complex {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace U = Genr_utilities_pro;

const Ident::ident& input_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Input");
  return id;
}

// In registration order.
const std::vector<row>& table() {
  // PtoC serves the magnitude-angle block and RtoC the real-imaginary one; each accepts only the
  // Input text that names both coordinates.
  static const std::vector<row> rows{
      {Genr_utils::simulink_block_type(Mdl_block_types::block_type::MagnitudeAngleToComplex),
       C::code_out_expression("PtoC"), "Magnitude and angle"},
      {Genr_utils::simulink_block_type(Mdl_block_types::block_type::RealImagToComplex), C::code_out_expression("RtoC"),
       "Real and imag"}};
  return rows;
}

}  // namespace

M::parameter_specs scicos_block_parameters(const row& r, const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"decomptyp"}, M::Scicos_value{r.decomposition}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  for (const row& r : table())
    tk.add_initializer(r.key, [&r](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
      return genr(r, h, info);
    });
}

I::code genr(const row& r, const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Both arguments are read before the option check, so the sample time is read even when the
  // placeholder is returned.
  const std::string input = tk.get_argument_value_string(info, input_id());
  const std::string sample_time = tk.get_sample_time(info);
  // Any other Input, for example one naming a single coordinate, warns and yields the
  // not-yet-translated placeholder instead of a partial translation.
  if (input != r.supported) {
    Configuration::warning(
        Format::sprintf("%S to complex Simulink block translation: unsupported option %S", r.supported, input));
    return Genr_scicos_pro_not_yet_translated::genr(h, info);
  }
  // Builds the block into the given identity, so the same code serves the direct case on h and the
  // inner block on blk0.
  const auto body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return tk.genr_instructions_for(r.key)(scicos_block_parameters(r, activation), {}, b, info);
  };
  // An inherited sample time needs no clock, so the block stands alone on h.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return U::single_block(h, body);
  M::instructions in1 = tk.in_port("in1", tk.mdl_port_1, U::at(0, 0));
  M::instructions in2 = tk.in_port("in2", tk.mdl_port_2, U::at(0, 1));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, U::at(2, 1));
  // The io count {2, 1} gives two inputs and one output. Activation is code_one because the sample
  // clock below fires ritc.
  M::instructions ritc = tk.add_block_body_in_scsm0("ritc", body(tk.blk0, tk.code_one), {2, 1}, U::at(1, 0));
  M::instructions clock = tk.sample_clock("sample_clock", C::code_out_expression(sample_time), U::at(1, 1));
  // in1 feeds ritc port 1 and in2 feeds port 2, keeping the order of the super block's inputs. The
  // clock's event output drives ritc's event input.
  M::instructions links{tk.add_directed_link("in1", tk.mdl_port_1, "ritc", tk.mdl_port_1, {}),
                        tk.add_directed_link("in2", tk.mdl_port_1, "ritc", tk.mdl_port_2, {}),
                        tk.add_directed_link("ritc", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "ritc", tk.mdl_port_1, {})};
  // Every piece is moved into the super block. Ports, block and clock are each separate
  // instruction lists, with all links in the last one.
  return tk.super_block_in(h, {std::move(in1), std::move(in2), std::move(out), std::move(ritc), std::move(clock),
                               std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_coordinates_to_complex
