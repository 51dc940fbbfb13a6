// Genr_scicos_trigger_event_gen: the translators of the trigger event generators.
#include "mdl/genr_block/scicos/genr_scicos_trigger_event_gen.hpp"

#include <array>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"

namespace quillon::Genr_scicos_trigger_event_gen {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace F = Mdl_fake_block_types;

// One trigger kind with its registry key and the parameters of its edge-detection block.
struct kind_row {
  trigger_kind kind;
  const F::block_type* key;
  // (name, expression text) of each parameter, in order.
  std::vector<std::pair<const char*, const char*>> parameters;
};

// Rows are indexed by the enum's value, so they must stay in the enum's order: Rising, Falling,
// Either, Function_call.
const std::array<kind_row, 4>& kinds() {
  static const std::array<kind_row, 4> rows{{
      {trigger_kind::Rising, &F::trigger_rising_event_generator_block_type, {}},
      {trigger_kind::Falling, &F::trigger_falling_event_generator_block_type, {}},
      {trigger_kind::Either, &F::trigger_either_event_generator_block_type, {{"in", "1"}}},
      {trigger_kind::Function_call, &F::trigger_function_call_event_generator_block_type, {{"inh", "1"}, {"nmod", "0"}}},
  }};
  return rows;
}

}  // namespace

std::pair<M::registry_key, M::parameter_specs> mdl_block_type_and_scicos_arguments(trigger_kind k) {
  // For example Either, value 2, picks the third row, whose parameters are "in" = "1".
  const kind_row& row = kinds()[static_cast<std::size_t>(k)];
  M::parameter_specs params;
  // Rising and Falling have no parameters, so their list comes back empty.
  for (const auto& [name, text] : row.parameters)
    params.push_back(M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{C::code_out_expression(text)}});
  return {*row.key, std::move(params)};
}

I::code genr(trigger_kind k, const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& toolkit = Genr_utilities_scicos::get();
  const auto [key, params] = mdl_block_type_and_scicos_arguments(k);
  const C::natural zero = Unatural::of_int(0);
  const C::natural one = Unatural::of_int(1);
  // Each block draws its tag when it is made: one statement each, in the listed order.
  C::instructions in = toolkit.in_port("in", C::mdl_port_1, {zero, one});
  C::instructions out = toolkit.out_port_event("out", C::mdl_port_1, {one, zero});
  // Trigger wraps the basic-block instructions held under the kind's key, with one input and no
  // output.
  C::instructions trigger =
      C::add_block_body_in_scsm0("Trigger", toolkit.genr_instructions_for(key)(params, {}, C::blk0, info), {1, 0},
                                 {one, one});
  // Data flows from the port into Trigger, and Trigger's event goes to the out event port.
  C::instructions links{C::add_directed_link("in", C::mdl_port_1, "Trigger", C::mdl_port_1, {}),
                        C::add_event_link("Trigger", C::mdl_port_1, "out", C::mdl_port_1, {})};
  return toolkit.super_block_in(h, {std::move(in), std::move(out), std::move(trigger), std::move(links)});
}

void entry() {
  for (const kind_row& row : kinds()) {
    const trigger_kind k = row.kind;
    // The lambda captures the kind by value, so each key's translator calls genr with its own
    // row's kind.
    Genr_utilities_scicos::get().add_initializer(
        *row.key, [k](const I::host_block_ident& h, const Genr_block_types::genr_info& info) { return genr(k, h, info); });
  }
}

}  // namespace quillon::Genr_scicos_trigger_event_gen
