// Genr_scicos_to_workspace: the block that records its input into a workspace variable.
#include "mdl/genr_block/scicos/genr_scicos_to_workspace.hpp"

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

namespace quillon::Genr_scicos_to_workspace {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
using Genr_scicos_parameters::at;

// The registry key and the argument names of a ToWorkspace block, built together once through
// the_names.
struct names {
  Mdl_basics_explicit_ast::explicit_block_type key =
      Mdl_basics_explicit_ast::Explicit_block_regular_type{Mdl_block_types::block_type::ToWorkspace};
  Ident::ident variable_name = Ast_types::ident_from_string("VariableName");
  Ident::ident max_data_points = Ast_types::ident_from_string("MaxDataPoints");
  Ident::ident decimation = Ast_types::ident_from_string("Decimation");
};

const names& the_names() {
  static const names n;
  return n;
}

}  // namespace

GC::instructions scicos_basic_block_instructions(const Make_genr_utilities::parameter_specs& params,
                                                 const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  return Genr_scicos_parameters::basic_block(the_names().key, params, h, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const names& n = the_names();
  const std::string sample_time = GC::get_sample_time(info);
  const std::string variable_name = GC::get_argument_value_string(info, n.variable_name);
  const std::string max_data_points = GC::get_argument_value_string(info, n.max_data_points);
  const std::string decimation = GC::get_argument_value_string(info, n.decimation);
  // The check is on the text, so "1.0" or " 1" also warns, and the block is translated as if the
  // factor were 1.
  if (decimation != "1")
    Configuration::warning(Format::sprintf("genr_to_workspace: decimation factor %s not supported, set to 1", decimation));
  // This one test chooses both the "herit" value and whether a super block is built.
  const bool inherited = Genr_utilities_common::inherited_sample_time(sample_time);
  // With an inherited sample time "herit" is 1, else 0.
  const auto params = Genr_scicos_parameters::constants({
      {"nz", GC::code_out_expression(max_data_points)},
      {"varnam", GC::code_out_expression(variable_name)},
      {"herit", GC::code_out_int(inherited ? 1 : 0)},
  });
  // Inherited: the recording block alone, with no clock, since it runs when its input does.
  if (inherited) return Concat_list::list(scicos_basic_block_instructions(params, h, info));

  // Made in this order, which is the order of their tags.
  const auto& toolkit = Genr_utilities_scicos::get();
  // The port sits at column 0, row 0; the sink is at (1, 0) with one input and no output, and the
  // clock is below it at (1, 1).
  GC::instructions in = toolkit.in_port("in", GC::mdl_port_1, at(0, 0));
  GC::instructions sink = GC::add_block_body_in_scsm0(
      "to_workspace", scicos_basic_block_instructions(params, GC::blk0, info), {1, 0}, at(1, 0));
  // The sample time text goes in verbatim as the clock's period expression.
  GC::instructions clock = toolkit.sample_clock("sample_clock", GC::code_out_expression(sample_time), at(1, 1));
  // Data from the port and an event from the clock both reach to_workspace's first ports.
  GC::instructions links{GC::add_directed_link("in", GC::mdl_port_1, "to_workspace", GC::mdl_port_1, {}),
                         GC::add_event_link("sample_clock", GC::mdl_port_1, "to_workspace", GC::mdl_port_1, {})};
  return toolkit.super_block_in(h, {std::move(in), std::move(sink), std::move(clock), std::move(links)});
}

// Registers genr under the ToWorkspace key.
void entry() { Genr_utilities_scicos::get().add_initializer(the_names().key, genr); }

}  // namespace quillon::Genr_scicos_to_workspace
