// Genr_scicos_from_workspace: the From Workspace source.
#include "mdl/genr_block/scicos/genr_scicos_from_workspace.hpp"

#include <array>
#include <utility>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

namespace quillon::Genr_scicos_from_workspace {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
namespace MG = Make_genr_utilities;
namespace P = Genr_scicos_parameters;

// Default member initializers build the key and idents once, through the static in the_names.
struct names {
  MG::registry_key key = Mdl_basics_explicit_ast::Explicit_block_regular_type{Mdl_block_types::block_type::FromWorkspace};
  Ident::ident variable_name = Ast_types::ident_from_string("VariableName");
  Ident::ident interpolate = Ast_types::ident_from_string("Interpolate");
  Ident::ident output_after_final_value = Ast_types::ident_from_string("OutputAfterFinalValue");
};

const names& the_names() {
  static const names n;
  return n;
}

// Maps an OutputAfterFinalValue text to the OutEnd code given to the Scicos block.
struct output_method {
  const char* output_after_final_value;
  std::int64_t out_end;
};
// Compared exactly, in this order.
constexpr std::array<output_method, 4> output_methods{{
    {"Cyclic repetition", 2},
    {"Extrapolation", 3},
    {"Holding final value", 1},
    {"Setting to zero", 0},
}};

}  // namespace

std::int64_t interpolation_method_of_simulink_interpolate(bool interpolate) { return interpolate ? 1 : 0; }

// The search is a case-sensitive exact match, so "holding final value" misses the table, warns,
// and still returns 1, the same as "Holding final value".
std::int64_t method_of_output_after_value(const std::string& output_after_final_value) {
  for (const output_method& m : output_methods)
    if (output_after_final_value == m.output_after_final_value) return m.out_end;
  Configuration::warning(Format::sprintf("genr_from_workspace: output method %s is not supported,holding final value",
                                         output_after_final_value));
  return 1;
}

GC::instructions scicos_basic_block_instructions(const MG::parameter_specs& params, const I::host_block_ident& b,
                                                 const Genr_block_types::genr_info& info) {
  return P::basic_block(the_names().key, params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const names& n = the_names();
  const std::string sample_time = GC::get_sample_time(info);
  const std::string variable_name = GC::get_argument_value_string(info, n.variable_name);
  const bool interpolate = GC::get_argument_value_bool(info, n.interpolate);
  // The zero-crossing setting of the Simulink block is passed through as ZC.
  const bool zero_cross = GC::get_zero_crossing(info);
  const std::string output_after_final_value = GC::get_argument_value_string(info, n.output_after_final_value);
  const std::int64_t out_end = method_of_output_after_value(output_after_final_value);
  // varnam is inserted as an expression, so the variable name is referenced, not quoted as a
  // string.
  const MG::parameter_specs params = P::constants({
      {"varnam", GC::code_out_expression(variable_name)},
      {"Method", GC::code_out_int(interpolation_method_of_simulink_interpolate(interpolate))},
      {"ZC", GC::code_out_bool(zero_cross)},
      {"OutEnd", GC::code_out_int(out_end)},
  });

  const auto& tk = Genr_utilities_scicos::get();
  // Made in this order, which is the order of their tags.
  GC::instructions out = tk.out_port("out", GC::mdl_port_1, P::at(1, 0));
  // The source is built on blk0 inside the super block, and the links below address it as
  // "from_workspace".
  GC::instructions source = GC::add_block_body_in_scsm0(
      "from_workspace", scicos_basic_block_instructions(params, GC::blk0, info), {0, 1}, P::at(0, 0));
  // There is no inherited-sample-time branch: the source always gets its own clock, and
  // clock_period turns the sample time text into the period.
  GC::instructions clock = tk.sample_clock("sample_clock", tk.clock_period(sample_time), P::at(0, 1));
  // The clock drives the source's event input, and the source feeds the output port.
  GC::instructions links{GC::add_directed_link("from_workspace", GC::mdl_port_1, "out", GC::mdl_port_1, {}),
                         GC::add_event_link("sample_clock", GC::mdl_port_1, "from_workspace", GC::mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(out), std::move(source), std::move(clock), std::move(links)});
}

void entry() { Genr_utilities_scicos::get().add_initializer(the_names().key, genr); }

}  // namespace quillon::Genr_scicos_from_workspace
