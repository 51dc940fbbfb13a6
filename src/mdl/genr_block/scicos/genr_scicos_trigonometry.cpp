// Genr_scicos_trigonometry: the trigonometric function block.
#include "mdl/genr_block/scicos/genr_scicos_trigonometry.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

namespace quillon::Genr_scicos_trigonometry {

namespace {

namespace I = Instructions;
namespace GC = Genr_utilities_common;
using Genr_scicos_parameters::at;

// The registry key and the Operator argument name of a Trigonometry block, built once through
// the_names.
struct names {
  Mdl_basics_explicit_ast::explicit_block_type key =
      Mdl_basics_explicit_ast::Explicit_block_regular_type{Mdl_block_types::block_type::Trigonometry};
  Ident::ident op = Ast_types::ident_from_string("Operator");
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
  const std::string sample_time = GC::get_sample_time(info);
  const std::string op = GC::get_argument_value_string(info, the_names().op);
  // The Operator text is printed as the "fun" expression, so a value such as "sin" is passed as
  // written.
  const auto params = Genr_scicos_parameters::constants({{"fun", GC::code_out_expression(op)}});
  // Inherited: the function block alone, evaluated whenever its input changes.
  if (Genr_utilities_common::inherited_sample_time(sample_time))
    return Concat_list::list(scicos_basic_block_instructions(params, h, info));

  // Made in this order, which is the order of their tags.
  const auto& toolkit = Genr_utilities_scicos::get();
  // Blocks run along row 0 from column 0 to 3: in, samphold, trigonometry, out, with the clock
  // below the hold at (1, 1).
  GC::instructions in = toolkit.in_port("in", GC::mdl_port_1, at(0, 0));
  GC::instructions out = toolkit.out_port("out", GC::mdl_port_1, at(3, 0));
  // The hold takes "inherit" and code_zero as its arguments.
  GC::instructions hold =
      toolkit.samphold_in_scsm0("samphold", GC::code_out_expression("inherit"), GC::code_zero, at(1, 0));
  // The function block has one input and one output.
  GC::instructions function = GC::add_block_body_in_scsm0(
      "trigonometry", scicos_basic_block_instructions(params, GC::blk0, info), {1, 1}, at(2, 0));
  GC::instructions clock = toolkit.sample_clock("sample_clock", GC::code_out_expression(sample_time), at(1, 1));
  // The clock's event goes only to the hold; the function block gets no event link and takes the
  // held value through the data chain.
  GC::instructions links{GC::add_directed_link("in", GC::mdl_port_1, "samphold", GC::mdl_port_1, {}),
                         GC::add_directed_link("samphold", GC::mdl_port_1, "trigonometry", GC::mdl_port_1, {}),
                         GC::add_directed_link("trigonometry", GC::mdl_port_1, "out", GC::mdl_port_1, {}),
                         GC::add_event_link("sample_clock", GC::mdl_port_1, "samphold", GC::mdl_port_1, {})};
  return toolkit.super_block_in(
      h, {std::move(in), std::move(out), std::move(hold), std::move(function), std::move(clock), std::move(links)});
}

// Registers genr under the Trigonometry key.
void entry() { Genr_utilities_scicos::get().add_initializer(the_names().key, genr); }

}  // namespace quillon::Genr_scicos_trigonometry
