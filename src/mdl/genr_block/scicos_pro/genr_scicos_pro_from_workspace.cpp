// Genr_scicos_pro_from_workspace: FromWorkspace as "system/SignalImporters/SignalIn".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_from_workspace.hpp"

#include <array>
#include <utility>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_from_workspace {

namespace {

namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_utilities_pro;

// The registry key and the three argument names the generator reads, set by default member
// initializers and built once by the_names.
struct names {
  M::registry_key key = Genr_utils::simulink_block_type(Mdl_block_types::block_type::FromWorkspace);
  Ident::ident variable = Ast_types::ident_from_string("VariableName");
  Ident::ident interpolate = Ast_types::ident_from_string("Interpolate");
  Ident::ident output_after = Ast_types::ident_from_string("OutputAfterFinalValue");
};

const names& the_names() {
  static const names n;
  return n;
}

// One row of the table: the exact Simulink OutputAfterFinalValue text and the "Rightside" text it
// maps to.
struct output_method {
  const char* output_after_final_value;
  const char* right_side;
};
// Four rows, each matched exactly, so case and spacing must agree with the model's text.
constexpr std::array<output_method, 4> output_methods{{
    {"Cyclic repetition", "Repeat"},
    {"Extrapolation", "Extrapolation"},
    {"Holding final value", "Hold"},
    {"Setting to zero", "Zero"},
}};

}  // namespace

// A linear scan returns the first exact match, for example "Setting to zero" gives "Zero". Any
// other text, including an empty one, warns and falls back to "Hold".
std::string method_of_output_after_value(const std::string& output_after_final_value) {
  for (const output_method& m : output_methods)
    if (output_after_final_value == m.output_after_final_value) return m.right_side;
  Configuration::warning(Format::sprintf("genr_from_workspace: output method %s is not supported,holding final value",
                                         output_after_final_value));
  return "Hold";
}

// The specs are listed in this order. "outevent" takes the block's zero-crossing setting, and
// "Method" and "Rightside" are passed as strings.
M::parameter_specs scicos_block_parameters(const std::string& variable, const std::string& method,
                                           const std::string& right_side, const I::code_value& activation) {
  return {M::Parameter_spec{Ident::Ident{"varnam"}, M::Scicos_value{C::code_out_string(variable)}},
          M::Parameter_spec{Ident::Ident{"nout"}, M::Scicos_value{C::code_out_int(1)}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}},
          M::Parameter_spec{Ident::Ident{"outevent"}, M::Block_zero_crossing{}},
          M::Parameter_spec{Ident::Ident{"Method"}, M::Scicos_value{C::code_out_string(method)}},
          M::Parameter_spec{Ident::Ident{"Rightside"}, M::Scicos_value{C::code_out_string(right_side)}}};
}

// The caller builds the specs, so genr can pass activation 0 for the single block or 1 for the
// clocked one.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const M::parameter_specs& params,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(the_names().key)(params, {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string variable = tk.get_argument_value_string(info, n.variable);
  const bool interpolate = tk.get_argument_value_bool(info, n.interpolate);
  const std::string output_after = tk.get_argument_value_string(info, n.output_after);
  // Interpolate on gives "Linear", off gives "ZeroOrder".
  const std::string method = interpolate ? "Linear" : "ZeroOrder";
  const std::string right_side = method_of_output_after_value(output_after);
  // An inherited sample time, or the exact text "0", gives one block with activation 0 in a
  // one-element list. The text is compared as written, so "0.0" takes the clocked path.
  if (Genr_utilities_common::inherited_sample_time(sample_time) || sample_time == "0")
    return Concat_list::list(
        scicos_basic_block_instructions(h, scicos_block_parameters(variable, method, right_side, tk.code_zero), info));
  // Made and listed in this order, which fixes their tags.
  C::instructions out = tk.out_port("out", tk.mdl_port_1, P::at(1, 0));
  // The importer is placed in scsm0 with no input and one output at cell (0,0). Its activation is
  // 1, so it runs only on its event input.
  C::instructions importer =
      tk.add_block_body_in_scsm0("from_workspace",
                                 scicos_basic_block_instructions(
                                     tk.blk0, scicos_block_parameters(variable, method, right_side, tk.code_one), info),
                                 {0, 1}, P::at(0, 0));
  // The clock's period is derived from the sample-time text.
  C::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), P::at(0, 1));
  // A data link carries the importer's output to the out port, and an event link lets the clock
  // fire the importer.
  C::instructions links{tk.add_directed_link("from_workspace", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                        tk.add_event_link("sample_clock", tk.mdl_port_1, "from_workspace", tk.mdl_port_1, {})};
  // The super block receives the four lists in creation order: out port, importer, clock, links.
  return tk.super_block_in(h, {std::move(out), std::move(importer), std::move(clock), std::move(links)});
}

}  // namespace quillon::Genr_scicos_pro_from_workspace
