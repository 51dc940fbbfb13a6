// Genr_scicos_pro_integrator: the continuous integrator.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_integrator.hpp"

#include <array>
#include <string>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_integrator {

namespace {

namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;
using Genr_utilities_pro::not_translated;

// Built once, on the first use of the_names(). It holds the registry key and every argument name
// that genr reads.
struct names {
  M::registry_key key = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Integrator);
  Ident::ident external_reset = Ast_types::ident_from_string("ExternalReset");
  Ident::ident initial_condition_source = Ast_types::ident_from_string("InitialConditionSource");
  Ident::ident initial_condition = Ast_types::ident_from_string("InitialCondition");
  Ident::ident limit_output = Ast_types::ident_from_string("LimitOutput");
  Ident::ident upper_saturation_limit = Ast_types::ident_from_string("UpperSaturationLimit");
  Ident::ident lower_saturation_limit = Ast_types::ident_from_string("LowerSaturationLimit");
  Ident::ident show_state_port = Ast_types::ident_from_string("ShowStatePort");
};

const names& the_names() {
  static const names n;
  return n;
}

// Single is one bare integrator. A, B and C are super blocks. Not_yet_implemented and Unknown both
// end in not_translated, but with different messages.
enum class configuration { Single, A, B, C, Not_yet_implemented, Unknown };

// A row matches when every set field matches; the first match decides, none is Unknown. Reset
// modes and sources are exact texts; a null text and an unset flag match anything.
struct configuration_row {
  const char* external_reset;
  const char* initial_condition_source;
  int show_saturation_port;  // -1: any
  int show_state_port;       // -1: any
  configuration what;
};

// Every row needs both flags false, so any shown saturation port gives Unknown. For example:
// "none", "external", no saturation port, state port shown gives B. "rising" with any source and
// both flags false gives Not_yet_implemented. "rising" with the state port shown matches no row
// and gives Unknown. Any reset text not in the table also gives Unknown.
constexpr std::array<configuration_row, 9> configurations{{
    {"none", "internal", 0, 0, configuration::Single},
    {"none", "internal", 0, 1, configuration::A},
    {"none", "external", 0, 1, configuration::B},
    {"none", "external", 0, 0, configuration::C},
    {"either", nullptr, 0, 0, configuration::Not_yet_implemented},
    {"falling", nullptr, 0, 0, configuration::Not_yet_implemented},
    {"level", nullptr, 0, 0, configuration::Not_yet_implemented},
    {"level hold", nullptr, 0, 0, configuration::Not_yet_implemented},
    {"rising", nullptr, 0, 0, configuration::Not_yet_implemented},
}};

// -1 accepts anything, 1 needs true, and any other value needs false. For example, wanted 0 with
// value true gives (0==1)==true, which is false.
bool flag_matches(int wanted, bool value) { return wanted < 0 || (wanted == 1) == value; }

// The row's external_reset is compared without a null check, so every row must set it. The first
// four rows differ in source or state flag, so at most one of them can match.
configuration configuration_of(const std::string& external_reset, const std::string& initial_condition_source,
                               bool show_saturation_port, bool show_state_port) {
  for (const configuration_row& row : configurations)
    if (external_reset == row.external_reset &&
        (row.initial_condition_source == nullptr || initial_condition_source == row.initial_condition_source) &&
        flag_matches(row.show_saturation_port, show_saturation_port) &&
        flag_matches(row.show_state_port, show_state_port))
      return row.what;
  return configuration::Unknown;
}

// A one-time InitialEvent block. Its event output is linked to the integrator's event port 1 in B
// and C.
M::instructions initial_event(const std::string& name, const Genr_utilities_pro::grid_position& cell) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  M::instructions body{I::Instantiate_block{tk.blk0, I::Sbt{"system/ActivationOperations/InitialEvent"}}};
  return tk.add_block_body_in_scsm0(name, body, {0, 0}, cell);
}

// A: the state through a LastInput block on output 2.
I::code state_port(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // The integrator output goes through a split. Split port 1 feeds out1, and split port 2 reaches
  // out2 through LastInput. Like B and C, this form builds the integrator with reinit one, while
  // Single uses zero.
  const auto& tk = Genr_utilities_scicos_pro::get();
  M::instructions in = tk.in_port("in", tk.mdl_port_1, at(0, 1));
  M::instructions out1 = tk.out_port("out1", tk.mdl_port_1, at(4, 1));
  M::instructions out2 = tk.out_port("out2", tk.mdl_port_2, at(4, 0));
  // Port counts {1,1} here. B and C give {2,1}, where in2 is linked to integrator port 2.
  M::instructions integrator =
      tk.add_block_body_in_scsm0("integrator", scicos_basic_block_instructions(true, tk.blk0, info), {1, 1}, at(1, 0));
  M::instructions lastinput =
      tk.add_block_body_in_scsm0("lastinput", last_input_block_instructions(tk.blk0, info), {1, 1}, at(3, 0));
  M::instructions split = tk.split("split", at(2, 0));
  const M::instructions links{tk.add_directed_link("in", tk.mdl_port_1, "integrator", tk.mdl_port_1, {}),
                              tk.add_directed_link("integrator", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                              tk.add_directed_link("split", tk.mdl_port_1, "out1", tk.mdl_port_1, {}),
                              tk.add_directed_link("split", tk.mdl_port_2, "lastinput", tk.mdl_port_1, {}),
                              tk.add_directed_link("lastinput", tk.mdl_port_1, "out2", tk.mdl_port_1, {})};
  return tk.super_block_in(h, {in, out1, out2, integrator, split, lastinput, links});
}

// B: A with the initial condition on input 2, loaded by an initial event.
I::code external_condition_and_state_port(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // The wiring is the same as A, plus in2 going to integrator port 2 and an event link from
  // event_gen to integrator event port 1.
  const auto& tk = Genr_utilities_scicos_pro::get();
  M::instructions in1 = tk.in_port("in1", tk.mdl_port_1, at(0, 1));
  M::instructions in2 = tk.in_port("in2", tk.mdl_port_2, at(0, 0));
  M::instructions out1 = tk.out_port("out1", tk.mdl_port_1, at(4, 1));
  M::instructions out2 = tk.out_port("out2", tk.mdl_port_2, at(4, 0));
  M::instructions integrator =
      tk.add_block_body_in_scsm0("integrator", scicos_basic_block_instructions(true, tk.blk0, info), {2, 1}, at(1, 0));
  M::instructions lastinput =
      tk.add_block_body_in_scsm0("lastinput", last_input_block_instructions(tk.blk0, info), {1, 1}, at(3, 0));
  M::instructions split = tk.split("split", at(2, 0));
  M::instructions event_gen = initial_event("event_gen", at(1, 1));
  const M::instructions links{tk.add_directed_link("in1", tk.mdl_port_1, "integrator", tk.mdl_port_1, {}),
                              tk.add_directed_link("in2", tk.mdl_port_1, "integrator", tk.mdl_port_2, {}),
                              tk.add_directed_link("integrator", tk.mdl_port_1, "split", tk.mdl_port_1, {}),
                              tk.add_directed_link("split", tk.mdl_port_1, "out1", tk.mdl_port_1, {}),
                              tk.add_directed_link("split", tk.mdl_port_2, "lastinput", tk.mdl_port_1, {}),
                              tk.add_directed_link("lastinput", tk.mdl_port_1, "out2", tk.mdl_port_1, {}),
                              tk.add_event_link("event_gen", tk.mdl_port_1, "integrator", tk.mdl_port_1, {})};
  return tk.super_block_in(h, {in1, in2, out1, out2, integrator, split, lastinput, event_gen, links});
}

// C: the initial condition on input 2, no state port.
I::code external_condition(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // No split and no LastInput here: the integrator feeds out directly. in2 and event_gen are wired
  // as in B.
  const auto& tk = Genr_utilities_scicos_pro::get();
  M::instructions in1 = tk.in_port("in1", tk.mdl_port_1, at(0, 1));
  M::instructions in2 = tk.in_port("in2", tk.mdl_port_2, at(0, 0));
  M::instructions out = tk.out_port("out", tk.mdl_port_1, at(3, 0));
  M::instructions integrator =
      tk.add_block_body_in_scsm0("integrator", scicos_basic_block_instructions(true, tk.blk0, info), {2, 1}, at(1, 0));
  M::instructions event_gen = initial_event("event_gen", at(1, 1));
  const M::instructions links{tk.add_directed_link("in1", tk.mdl_port_1, "integrator", tk.mdl_port_1, {}),
                              tk.add_directed_link("in2", tk.mdl_port_1, "integrator", tk.mdl_port_2, {}),
                              tk.add_directed_link("integrator", tk.mdl_port_1, "out", tk.mdl_port_1, {}),
                              tk.add_event_link("event_gen", tk.mdl_port_1, "integrator", tk.mdl_port_1, {})};
  return tk.super_block_in(h, {in1, in2, out, integrator, event_gen, links});
}

}  // namespace

// x0 comes from the InitialCondition expression, and satur from LimitOutput as a plain argument.
// "limit" is a struct holding max and min, taken from the upper and lower saturation limits. For
// example, reset false sets reinit to code_zero. Only the three super block forms pass true.
M::parameter_specs scicos_block_parameters(bool reset) {
  const names& n = the_names();
  const M::parameter_field_spec max{Ident::Ident{"max"}, {M::Simulink_arg_expression{n.upper_saturation_limit}}};
  const M::parameter_field_spec min{Ident::Ident{"min"}, {M::Simulink_arg_expression{n.lower_saturation_limit}}};
  return {M::Parameter_spec{Ident::Ident{"x0"}, M::Simulink_arg_expression{n.initial_condition}},
          M::Parameter_spec{Ident::Ident{"reinit"},
                            M::Scicos_value{reset ? Genr_utilities_common::code_one : Genr_utilities_common::code_zero}},
          M::Parameter_spec{Ident::Ident{"satur"}, M::Simulink_arg{n.limit_output}},
          M::Parameter_struct_spec{Ident::Ident{"limit"}, {max, {min}}}};
}

// The integrator body always comes from the generator registered under the Integrator key.
M::instructions scicos_basic_block_instructions(bool reset, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(the_names().key)(scicos_block_parameters(reset), {},
                                                                                b, info);
}

// The LastInput block is instantiated first. Its parameter instructions are appended after that,
// so they follow the instantiation. externalActivation is zero, so the block gets no activation of
// its own.
M::instructions last_input_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  M::instructions r{I::Instantiate_block{b, I::Sbt{"system/Hybrid/LastInput"}}};
  const M::instructions params = tk.add_set_block_parameters(
      {M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{tk.code_zero}}}, {}, b, info);
  r.insert(r.end(), params.begin(), params.end());
  return r;
}

// the_names() builds the static names before the key is read for registration.
void entry() {
  the_names();
  Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr);
}

// The four values are read first, then matched against the table. Only Single returns the bare
// integrator, and it is built directly on `h` with reinit zero. Every other match goes to a super
// block builder or to not_translated.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  const std::string external_reset = tk.get_argument_value_string(info, n.external_reset);
  const std::string initial_condition_source = tk.get_argument_value_string(info, n.initial_condition_source);
  const bool show_saturation_port = tk.get_show_saturation_port(info);
  const bool show_state_port = tk.get_argument_value_bool(info, n.show_state_port);
  switch (configuration_of(external_reset, initial_condition_source, show_saturation_port, show_state_port)) {
    case configuration::Single:
      return Concat_list::list(scicos_basic_block_instructions(false, h, info));
    case configuration::A:
      return state_port(h, info);
    case configuration::B:
      return external_condition_and_state_port(h, info);
    case configuration::C:
      return external_condition(h, info);
    case configuration::Not_yet_implemented:
      // The message names the reset text, which is the only field a Not_yet_implemented row
      // constrains besides the flags.
      return not_translated(
          Format::sprintf("Integrator Simulink block translation: %S configuration is not yet implemented",
                          external_reset),
          h, info);
    // Falls out of the switch to the generic message below.
    case configuration::Unknown:
      break;
  }
  // Names the reset text even when the source or a flag is what has no translation.
  return not_translated(Format::sprintf("Integrator Simulink block translation: unknown configuration %S", external_reset),
                        h, info);
}

}  // namespace quillon::Genr_scicos_pro_integrator
