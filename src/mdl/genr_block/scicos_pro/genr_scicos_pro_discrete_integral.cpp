// Genr_scicos_pro_discrete_integral: the discrete integrator.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_discrete_integral.hpp"

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_discrete_integral {

namespace {

namespace M = Make_genr_utilities;
using Genr_utilities_pro::at;
using Genr_utilities_pro::not_translated;

// Holds the registry key and every parameter name read by genr and
// scicos_basic_block_instructions. They are built together once through the_names.
struct names {
  M::registry_key key = Genr_utils::simulink_block_type(Mdl_block_types::block_type::DiscreteIntegrator);
  Ident::ident external_reset = Ast_types::ident_from_string("ExternalReset");
  Ident::ident initial_condition_source = Ast_types::ident_from_string("InitialConditionSource");
  Ident::ident initial_condition = Ast_types::ident_from_string("InitialCondition");
  Ident::ident limit_output = Ast_types::ident_from_string("LimitOutput");
  Ident::ident upper_saturation_limit = Ast_types::ident_from_string("UpperSaturationLimit");
  Ident::ident lower_saturation_limit = Ast_types::ident_from_string("LowerSaturationLimit");
  Ident::ident gainval = Ast_types::ident_from_string("gainval");
  Ident::ident integrator_method = Ast_types::ident_from_string("IntegratorMethod");
};

// A function-local static, so the names are built on the first call and shared by all later calls.
const names& the_names() {
  static const names n;
  return n;
}

// IntegratorMethod text, the kbr method, and whether the method is only approximated.
struct method_row {
  const char* text;
  const char* method;
  bool supported;
};

// Matching is on the exact text. Each "Accumulation" row maps to the same kbr method as its
// "Integration" row but has supported set to false, so "Accumulation: Trapezoidal" raises a
// warning and still yields "Trapezoidal".
constexpr std::array<method_row, 6> methods{{
    {"Integration: Forward Euler", "Forward Euler", true},
    {"Integration: Backward Euler", "Backward Euler", true},
    {"Integration: Trapezoidal", "Trapezoidal", true},
    {"Accumulation: Forward Euler", "Forward Euler", false},
    {"Accumulation: Backward Euler", "Backward Euler", false},
    {"Accumulation: Trapezoidal", "Trapezoidal", false},
}};

// The inner blocks by name; the layouts list some of them.
using groups = std::map<std::string, M::instructions>;

// One connection in a layout. event chooses an event link over a data link. Ports are plain ints
// that port() converts.
struct link {
  bool event;
  const char* source;
  int source_port;
  const char* destination;
  int destination_port;
};

// listed names the blocks handed to super_block_in, in that order. links wires them together.
struct layout {
  std::vector<const char*> listed;
  std::vector<link> links;
};

// Returns one of four static tables chosen by two flags. Clocked layouts activate the integrator
// from sample_clock. Inherited layouts split the input and activate it through extract_activation.
// The external layouts add in2 on integrator data port 2 and sample_clock2 on its event port 2.
const layout& layout_of(bool external, bool inherited) {
  static const layout internal_clocked{
      {"in1", "out", "gain", "integrator", "sample_clock"},
      {{false, "in1", 1, "gain", 1},
       {false, "gain", 1, "integrator", 1},
       {false, "integrator", 1, "out", 1},
       {true, "sample_clock", 1, "integrator", 1}}};
  static const layout internal_inherited{
      {"in1", "extract_activation", "split", "out", "gain", "integrator"},
      {{false, "in1", 1, "split", 1},
       {false, "split", 1, "gain", 1},
       {false, "split", 2, "extract_activation", 1},
       {false, "gain", 1, "integrator", 1},
       {false, "integrator", 1, "out", 1},
       {true, "extract_activation", 1, "integrator", 1}}};
  static const layout external_clocked{
      {"in1", "in2", "out", "gain", "integrator", "sample_clock", "sample_clock2"},
      {{false, "in1", 1, "gain", 1},
       {false, "gain", 1, "integrator", 1},
       {false, "in2", 1, "integrator", 2},
       {false, "integrator", 1, "out", 1},
       {true, "sample_clock", 1, "integrator", 1},
       {true, "sample_clock2", 1, "integrator", 2}}};
  static const layout external_inherited{
      {"in1", "in2", "out", "split", "gain", "integrator", "extract_activation", "sample_clock2"},
      {{false, "in1", 1, "split", 1},
       {false, "split", 1, "gain", 1},
       {false, "split", 2, "extract_activation", 1},
       {false, "gain", 1, "integrator", 1},
       {false, "in2", 1, "integrator", 2},
       {false, "integrator", 1, "out", 1},
       {true, "extract_activation", 1, "integrator", 1},
       {true, "sample_clock2", 1, "integrator", 2}}};
  // The external flag is checked first and the inherited flag chooses within each pair. For
  // example, external with a clocked time gives external_clocked.
  if (external) return inherited ? external_inherited : external_clocked;
  return inherited ? internal_inherited : internal_clocked;
}

// A single Instantiate_block instruction on blk0 for the given kbr type, with no parameters. It is
// used for blocks that need no settings.
M::instructions instantiate(const char* type) {
  return {I::Instantiate_block{Genr_utilities_common::blk0, I::Sbt{type}}};
}

// The layout tables use only ports 1 and 2, which this turns into port numbers.
Ast_types::mdl_port_number port(int p) { return Ast_types::mdl_port_number_of_natural(Unatural::of_int(p)); }

}  // namespace

// Returns `used` unchanged after the warning, so callers can return its result directly.
std::string unsupported_method(const std::string& method, const std::string& used) {
  Configuration::warning(Format::sprintf(
      "Discrete Integrator Simulink block translation: Unsupported method '%s'; using method '%s'", method, used));
  return used;
}

// Scans the table in order and stops at the first exact match. Text matching no row, including an
// empty string, warns and falls back to Forward Euler.
std::string get_method(const std::string& integrator_method) {
  for (const method_row& row : methods)
    if (integrator_method == row.text) return row.supported ? row.method : unsupported_method(integrator_method, row.method);
  return unsupported_method(integrator_method, "Forward Euler");
}

// The limits come from UpperSaturationLimit and LowerSaturationLimit as expressions. satur is
// passed as the LimitOutput argument itself, not as an expression. typ is inherited.
M::instructions scicos_basic_block_instructions(bool reinit, const std::string& integrator_method,
                                                const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  // Because the method is resolved here, the warning is issued each time the integrator
  // instructions are built.
  const std::string method = get_method(integrator_method);
  const M::parameter_field_spec max{Ident::Ident{"max"}, {M::Simulink_arg_expression{n.upper_saturation_limit}}};
  const M::parameter_field_spec min{Ident::Ident{"min"}, {M::Simulink_arg_expression{n.lower_saturation_limit}}};
  const M::parameter_specs params{
      M::Parameter_spec{Ident::Ident{"x0"}, M::Simulink_arg_expression{n.initial_condition}},
      M::Parameter_spec{Ident::Ident{"method"}, M::Scicos_value{tk.code_out_string(method)}},
      M::Parameter_spec{Ident::Ident{"typ"}, M::Scicos_value{tk.code_inherit_data_type()}},
      M::Parameter_spec{Ident::Ident{"reinit"}, M::Scicos_value{reinit ? tk.code_one : tk.code_zero}},
      M::Parameter_spec{Ident::Ident{"satur"}, M::Simulink_arg{n.limit_output}},
      M::Parameter_struct_spec{Ident::Ident{"limit"}, {max, {min}}}};
  return tk.genr_instructions_for(n.key)(params, {}, b, info);
}

// Calling the_names first makes the static names get built before the key is used for
// registration.
void entry() {
  the_names();
  Genr_utilities_scicos_pro::get().add_initializer(the_names().key, genr);
}

// Rejects a shown saturation port, and any ExternalReset other than "none", before anything is
// built. It then makes every inner block, chooses a layout by initial condition source and sample
// time, and returns only the listed blocks with the layout's links.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const names& n = the_names();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string external_reset = tk.get_argument_value_string(info, n.external_reset);
  const bool show_saturation_port = tk.get_show_saturation_port(info);
  const std::string integrator_method = tk.get_argument_value_string(info, n.integrator_method);
  if (show_saturation_port || external_reset != "none")
    return not_translated(Format::sprintf("This configuration of discrete integrator Simulink block\n is not "
                                          "supported yet:\n show_saturation=%b, external_reset=%S\n",
                                          show_saturation_port, external_reset),
                          h, info);
  // Only "external" and "internal" are accepted. The check happens after the common blocks are
  // made.
  const std::string initial_condition_source = tk.get_argument_value_string(info, n.initial_condition_source);

  // Made, and tagged, whatever the layout; a layout lists only some of them.
  groups made;
  made["in1"] = tk.in_port("in1", tk.mdl_port_1, at(0, 1));
  made["split"] = tk.split("split", at(1, 0));
  made["extract_activation"] = tk.add_block_body_in_scsm0(
      "extract_activation", instantiate("system/ActivationOperations/ExtractActivation"), {1, 0}, at(2, 1));
  const M::parameter_specs gain_params{
      M::Parameter_spec{Ident::Ident{"gain"}, M::Simulink_arg_expression{n.gainval}},
      M::Parameter_spec{Ident::Ident{"overflow"}, M::Scicos_value{tk.code_out_string("Nothing")}},
      M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{tk.code_zero}}};
  made["gain"] = tk.add_block_body_in_scsm0(
      "gain",
      tk.genr_instructions_for_scicos_block_type(I::Sbt{"system/MathOperations/Gain"}, gain_params, {}, tk.blk0, info),
      {1, 1}, at(2, 0));
  made["out"] = tk.out_port("out", tk.mdl_port_1, at(4, 0));
  // The period is the raw sample time text used as an expression. Only the clocked layouts list
  // this block.
  made["sample_clock"] = tk.sample_clock("sample_clock", tk.code_out_expression(sample_time), at(2, 1));

  bool external = false;
  // Any other text, such as "Dialog", returns not_translated, and the blocks already made are
  // discarded.
  if (initial_condition_source == "external") {
    external = true;
  } else if (initial_condition_source != "internal") {
    return not_translated(Format::sprintf("Discrete Integrator Simulink block translation: unknown initial "
                                          "condition source %S",
                                          initial_condition_source),
                          h, info);
  }
  // An external initial condition gives the integrator two data inputs, the signal and the initial
  // value, and sets reinit to 1. Otherwise it has one input and reinit is 0.
  made["integrator"] =
      tk.add_block_body_in_scsm0("integrator", scicos_basic_block_instructions(external, integrator_method, tk.blk0, info),
                                 {external ? 2 : 1, 1}, at(3, 0));
  // in2 and sample_clock2 are made only here. Only the external layouts list them, so every name a
  // layout lists is already present in made.
  if (external) {
    made["in2"] = tk.in_port("in2", tk.mdl_port_2, at(0, 0));
    made["sample_clock2"] = tk.add_block_body_in_scsm0(
        "sample_clock2", instantiate("system/ActivationOperations/InitialEvent"), {0, 0}, at(3, 1));
  }

  // For example, an internal source with an inherited sample time gives in1, extract_activation,
  // split, out, gain and integrator, with the integrator fired by extract_activation.
  const layout& l = layout_of(external, Genr_utilities_common::inherited_sample_time(sample_time));
  std::vector<M::instructions> lists;
  // Each name appears once per layout, so no group is moved out twice.
  for (const char* name : l.listed) lists.push_back(std::move(made[name]));
  M::instructions links;
  // The links are built in table order. Each entry becomes either an event link or a data link
  // between the named blocks.
  for (const link& k : l.links)
    links.push_back(k.event ? tk.add_event_link(k.source, port(k.source_port), k.destination, port(k.destination_port), {})
                            : tk.add_directed_link(k.source, port(k.source_port), k.destination,
                                                   port(k.destination_port), {}));
  // The links go last, after every block they name.
  lists.push_back(std::move(links));
  return tk.super_block_in(h, lists);
}

}  // namespace quillon::Genr_scicos_pro_discrete_integral
