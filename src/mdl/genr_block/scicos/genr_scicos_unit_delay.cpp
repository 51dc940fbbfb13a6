// Genr_scicos_unit_delay: the translator of the Simulink UnitDelay block.
#include "mdl/genr_block/scicos/genr_scicos_unit_delay.hpp"

#include <string>
#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_unit_delay {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;

// Looked up first for the initial value; only when the block has no X0 argument does genr fall
// back to the InitialCondition parameter.
const Ident::ident x0 = Ast_types::ident_from_string("X0");
const Ident::ident initial_condition = Ast_types::ident_from_string("InitialCondition");

// The same key registers genr in entry and selects the Scicos parameter translation in dollar, so
// both always refer to the single UnitDelay entry of the toolkit.
M::registry_key key() { return Genr_utils::simulink_block_type(Mdl_block_types::block_type::UnitDelay); }

// Builds the delay block by passing two fixed parameters to the toolkit's translation registered
// under key(): the initial value as an expression (a) and the flag inh as an integer; genr passes
// 1 for a bare block with inherited timing and 0 inside the clocked super block.
C::instructions dollar(const std::string& initial, std::int64_t inherited, const I::host_block_ident& b,
                       const Genr_block_types::genr_info& info) {
  const M::parameter_specs params{
      M::Parameter_spec{Ident::Ident{"a"}, M::Scicos_value{C::code_out_expression(initial)}},
      M::Parameter_spec{Ident::Ident{"inh"}, M::Scicos_value{C::code_out_int(inherited)}}};
  return Genr_utilities_scicos::get().genr_instructions_for(key())(params, {}, b, info);
}

}  // namespace

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const std::string sample_time = C::get_sample_time(info);
  const std::string initial = C::exists_argument(info, x0) ? C::get_argument_value_string(info, x0)
                                                           : C::get_parameter_value_string(info, initial_condition);
  // With an inherited sample time there is no clock and no super block: the single delay block is
  // emitted directly under the host ident h with inh set to 1, wrapped as a one-element list.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return Concat_list::list(dollar(initial, 1, h, info));

  const auto& toolkit = Genr_utilities_scicos::get();
  const C::natural zero = Unatural::of_int(0);
  // Each block draws its tag when it is made: one statement each, in the listed order.
  C::instructions in = toolkit.in_port("in", C::mdl_port_1, {zero, zero});
  C::instructions out = toolkit.out_port("out", C::mdl_port_1, {Unatural::of_int(2), zero});
  // Inside the super block the delay is built against blk0 with inh 0, because its activation now
  // comes from the clock's event link; the name "dollar" is the one the links below refer to.
  C::instructions delay =
      C::add_block_body_in_scsm0("dollar", dollar(initial, 0, C::blk0, info), {1, 1}, {Unatural::of_int(1), zero});
  C::instructions clock = toolkit.sample_clock("sample_clock", C::code_out_expression(sample_time),
                                               {Unatural::of_int(1), Unatural::of_int(1)});
  // Links go by block name, so these strings must match the names given above: data flows in to
  // dollar to out on port 1 each, and the clock's event port 1 drives dollar's event port 1.
  C::instructions links{C::add_directed_link("in", C::mdl_port_1, "dollar", C::mdl_port_1, {}),
                        C::add_directed_link("dollar", C::mdl_port_1, "out", C::mdl_port_1, {}),
                        C::add_event_link("sample_clock", C::mdl_port_1, "dollar", C::mdl_port_1, {})};
  // The four blocks and the links are wrapped in one super block that takes the host ident h.
  return toolkit.super_block_in(h, {std::move(in), std::move(out), std::move(delay), std::move(clock),
                                    std::move(links)});
}

// Registers genr under key(), so every UnitDelay block met during translation is routed here.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_unit_delay
