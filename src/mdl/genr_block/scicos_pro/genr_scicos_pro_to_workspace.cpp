// Genr_scicos_pro_to_workspace: the ToWorkspace block as "system/SignalExporters/SignalOut".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_to_workspace.hpp"

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_to_workspace {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace U = Genr_utilities_pro;

const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::ToWorkspace);
  return k;
}

const Ident::ident& variable_id() {
  static const Ident::ident id = Ast_types::ident_from_string("VariableName");
  return id;
}

const Ident::ident& decimation_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Decimation");
  return id;
}

const Ident::ident& max_points_id() {
  static const Ident::ident id = Ast_types::ident_from_string("MaxDataPoints");
  return id;
}

}  // namespace

// buffsize refers to MaxDataPoints by name, so its value is read when the parameters are set, not
// here.
M::parameter_specs scicos_block_parameters(const std::string& variable, const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"nin"}, M::Scicos_value{C::code_one}},
          M::Parameter_spec{Ident::Ident{"varname"}, M::Scicos_value{C::code_out_string(variable)}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}},
          M::Parameter_spec{Ident::Ident{"buffsize"}, M::Simulink_arg_expression{max_points_id()}}};
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string variable = tk.get_argument_value_string(info, variable_id());
  // Decimation is compared as text, so "2" or even "1.0" raises the warning; in every case the
  // value never reaches the block parameters.
  const std::string decimation = tk.get_argument_value_string(info, decimation_id());
  if (decimation != "1")
    Configuration::warning(
        Format::sprintf("genr_to_workspace: decimation factor ``%s'' not supported, set to 1", decimation));
  // Shared by both paths: single_block supplies its own ident and activation, while the super
  // block below passes blk0 and code_one.
  const U::block_instructions body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return tk.genr_instructions_for(key())(scicos_block_parameters(variable, activation), {}, b, info);
  };
  // With an inherited sample time the exporter stands alone, with no clock or ports of its own.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return U::single_block(h, body);
  M::instructions in = tk.in_port("in", tk.mdl_port_1, U::at(0, 0));
  M::instructions sink = tk.add_block_body_in_scsm0("to_workspace", body(tk.blk0, tk.code_one), {1, 0}, U::at(1, 0));
  // The clock's period is the block's sample time expression, passed through unchanged.
  M::instructions clock = tk.sample_clock("sample_clock", C::code_out_expression(sample_time), U::at(1, 1));
  // Data flows from "in" to the exporter's input 1, and the clock's event output fires its event
  // input 1.
  M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "to_workspace", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "to_workspace", tk.mdl_port_1, {})};
  // Ports, sink, clock, then links: the links name blocks, so they come after the blocks they
  // join.
  return tk.super_block_in(h, {std::move(in), std::move(sink), std::move(clock), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_to_workspace
