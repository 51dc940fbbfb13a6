// Genr_scicos_integrator: the continuous integrator.
#include "mdl/genr_block/scicos/genr_scicos_integrator.hpp"

#include <array>
#include <string>
#include <utility>

#include "basics/format.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

namespace quillon::Genr_scicos_integrator {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
namespace MG = Make_genr_utilities;
namespace P = Genr_scicos_parameters;

// Identifiers of the block's Simulink arguments and the registry key shared by entry and
// scicos_basic_block_instructions; each identifier is made from its text once, when the_names
// first runs.
struct names {
  MG::registry_key key = Mdl_basics_explicit_ast::Explicit_block_regular_type{Mdl_block_types::block_type::Integrator};
  Ident::ident external_reset = Ast_types::ident_from_string("ExternalReset");
  Ident::ident initial_condition_source = Ast_types::ident_from_string("InitialConditionSource");
  Ident::ident limit_output = Ast_types::ident_from_string("LimitOutput");
  Ident::ident initial_condition = Ast_types::ident_from_string("InitialCondition");
  Ident::ident upper_saturation_limit = Ast_types::ident_from_string("UpperSaturationLimit");
  Ident::ident lower_saturation_limit = Ast_types::ident_from_string("LowerSaturationLimit");
};

// The names are a function-local static, so the first call builds them and every later call
// returns that same instance.
const names& the_names() {
  static const names n;
  return n;
}

// The four outcomes genr chooses between: the bare integrator, the super block with an external
// initial condition, a not-translated report for a reset, or an unknown pair.
enum class configuration { internal_condition, external_condition, reset, unknown };

// ExternalReset and InitialConditionSource (any when null) to what is built; the first row that
// matches decides, and a pair matching none is unknown.
struct configuration_row {
  const char* external_reset;
  const char* initial_condition_source;
  configuration what;
};
// Each listed reset kind gives reset whatever the source is, while "none" needs a source of
// exactly "internal" or "external". For example, ("rising", "external") gives reset, ("none",
// "internal") gives internal_condition, and both ("none", "inherited") and ("Rising", "internal")
// give unknown.
constexpr std::array<configuration_row, 7> configurations{{
    {"either", nullptr, configuration::reset},
    {"falling", nullptr, configuration::reset},
    {"level", nullptr, configuration::reset},
    {"level hold", nullptr, configuration::reset},
    {"rising", nullptr, configuration::reset},
    {"none", "internal", configuration::internal_condition},
    {"none", "external", configuration::external_condition},
}};

// The std::string is compared with each row's C string by exact, case-sensitive text. A null
// source in a row matches any source, and no row has a null external reset.
configuration configuration_of(const std::string& external_reset, const std::string& initial_condition_source) {
  for (const configuration_row& row : configurations)
    if (external_reset == row.external_reset &&
        (row.initial_condition_source == nullptr || initial_condition_source == row.initial_condition_source))
      return row.what;
  return configuration::unknown;
}

// Wraps INTEGRAL_m with reinit set in a super block. Input 1 feeds the integrated signal, input 2
// feeds the initial condition on the integrator's second input, and an EVTGEN_f event drives the
// integrator's event input.
I::code external_initial_condition(const I::host_block_ident& h, const Genr_block_types::genr_info& info,
                                   GC::simulink_saturation limit) {
  const auto& tk = Genr_utilities_scicos::get();
  // Made in this order, which is the order of their tags.
  GC::instructions in1 = tk.in_port("in1", GC::mdl_port_1, P::at(0, 1));
  GC::instructions in2 = tk.in_port("in2", GC::mdl_port_2, P::at(0, 0));
  GC::instructions out = tk.out_port("out", GC::mdl_port_1, P::at(3, 0));
  // The integrator is declared with two inputs and one output to match the links below; event_gen
  // has no data ports.
  GC::instructions integrator = GC::add_block_body_in_scsm0(
      "integrator", scicos_basic_block_instructions(true, GC::blk0, info, limit), {2, 1}, P::at(1, 0));
  // EVTGEN_f is instantiated on blk0, and the appended instructions then set its "tt" to zero,
  // which puts its event at time 0.
  GC::instructions event_body{I::Instantiate_block{GC::blk0, I::Sbt{"EVTGEN_f"}}};
  const GC::instructions event_parameters =
      tk.add_set_block_parameters(P::constants({{"tt", GC::code_zero}}), {}, GC::blk0, info);
  event_body.insert(event_body.end(), event_parameters.begin(), event_parameters.end());
  GC::instructions event_gen = GC::add_block_body_in_scsm0("event_gen", std::move(event_body), {0, 0}, P::at(1, 1));
  // The link ends name the parts by the texts given above, so renaming a part needs the same text
  // here.
  GC::instructions links{GC::add_directed_link("in1", GC::mdl_port_1, "integrator", GC::mdl_port_1, {}),
                         GC::add_directed_link("in2", GC::mdl_port_1, "integrator", GC::mdl_port_2, {}),
                         GC::add_directed_link("integrator", GC::mdl_port_1, "out", GC::mdl_port_1, {}),
                         GC::add_event_link("event_gen", GC::mdl_port_1, "integrator", GC::mdl_port_1, {})};
  return tk.super_block_in(
      h, {std::move(in1), std::move(in2), std::move(out), std::move(integrator), std::move(event_gen), std::move(links)});
}

}  // namespace

// Builds the specs that basic_block turns into settings. "x0", "maxp" and "lowp" take the
// expressions of InitialCondition and the two saturation limits, "reinit" is 1 or 0, and "satur"
// is fixed by the caller's LimitOutput reading.
GC::instructions scicos_basic_block_instructions(bool reinit, const I::host_block_ident& b,
                                                 const Genr_block_types::genr_info& info, GC::simulink_saturation limit) {
  const names& n = the_names();
  const MG::parameter_specs params{
      MG::Parameter_spec{Ident::Ident{"x0"}, MG::Simulink_arg_expression{n.initial_condition}},
      MG::Parameter_spec{Ident::Ident{"reinit"}, MG::Scicos_value{GC::code_out_int(reinit ? 1 : 0)}},
      MG::Parameter_spec{Ident::Ident{"satur"}, MG::Fixed_saturation{limit}},
      MG::Parameter_spec{Ident::Ident{"maxp"}, MG::Simulink_arg_expression{n.upper_saturation_limit}},
      MG::Parameter_spec{Ident::Ident{"lowp"}, MG::Simulink_arg_expression{n.lower_saturation_limit}},
  };
  return P::basic_block(n.key, params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const names& n = the_names();
  const std::string external_reset = GC::get_argument_value_string(info, n.external_reset);
  const std::string initial_condition_source = GC::get_argument_value_string(info, n.initial_condition_source);
  const GC::simulink_saturation limit = GC::get_argument_value_simulink_saturation(info, n.limit_output);
  switch (configuration_of(external_reset, initial_condition_source)) {
    case configuration::internal_condition:
      // With an internal initial condition there is a single INTEGRAL_m on the host block itself,
      // with reinit 0.
      return Concat_list::list(scicos_basic_block_instructions(false, h, info, limit));
    case configuration::external_condition:
      return external_initial_condition(h, info, limit);
    case configuration::reset:
      // Each reset kind is reported with its ExternalReset text, e.g. "... rising configuration is
      // not yet implemented".
      return P::not_translated(
          Format::sprintf("Integrator Simulink block translation: %S configuration is not yet implemented",
                          external_reset),
          h, info);
    // The switch has no default, so each enumerator is handled by name; unknown leaves the switch
    // and is reported below.
    case configuration::unknown:
      break;
  }
  // Names ExternalReset even when InitialConditionSource is the unknown part.
  return P::not_translated(
      Format::sprintf("Integrator Simulink block translation: unknown configuration %S", external_reset), h, info);
}

// Registers genr under the Integrator key; calling the_names here builds the names if they are not
// built yet.
void entry() { Genr_utilities_scicos::get().add_initializer(the_names().key, genr); }

}  // namespace quillon::Genr_scicos_integrator
