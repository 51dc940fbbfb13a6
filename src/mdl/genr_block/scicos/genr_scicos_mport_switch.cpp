// Genr_scicos_mport_switch: the translator of the Simulink MultiPortSwitch block.
#include "mdl/genr_block/scicos/genr_scicos_mport_switch.hpp"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "basics/format.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_mport_switch {

namespace {

namespace I = Instructions;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

const Ident::ident inputs = Ast_types::ident_from_string("Inputs");
const Ident::ident rounding = Ast_types::ident_from_string("RndMeth");
const Ident::ident zero_index = Ast_types::ident_from_string("zeroidx");

Make_genr_utilities::registry_key key() {
  return Genr_utils::simulink_block_type(Mdl_block_types::block_type::MultiPortSwitch);
}

}  // namespace

// Each rule's code is its index in methods, so "Ceiling" gives 2. The search is exact, so "round"
// is unknown.
std::int64_t get_rule(const std::string& method) {
  // Indexed by the rule code.
  static constexpr std::array<std::string_view, 4> methods{"Zero", "Round", "Ceiling", "Floor"};
  for (std::size_t code = 0; code < methods.size(); ++code)
    if (method == methods[code]) return static_cast<std::int64_t>(code);
  C::warning(Format::sprintf("Rounding rule %s not supported; Round used instead.", method));
  // Falls back to the code of "Round".
  return 1;
}

std::int64_t get_base(bool zero_based) { return zero_based ? 0 : 1; }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  // n counts the data inputs only; m adds the control input, so 3 data inputs give 4 held inputs.
  const C::natural n = Unatural::of_int(tk.get_argument_value_int(info, inputs));
  const std::string method = tk.get_argument_value_string(info, rounding);
  const bool zero_based = tk.get_argument_value_bool(info, zero_index);
  const C::natural m = Unatural::succ(n);
  const std::int64_t rule = get_rule(method);
  const std::int64_t base = get_base(zero_based);
  const auto params = P::constants(
      {{"nin", C::code_out_natural(n)}, {"base", C::code_out_int(base)}, {"rule", C::code_out_int(rule)}});
  if (Genr_utilities_common::inherited_sample_time(sample_time))
    return Concat_list::list(P::basic_block(key(), params, h, info));

  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);
  // Checks n, the data input count; the held count m is one more than n.
  P::check_input_count(info, n);
  // Made in this order, which fixes their tags; "out" comes before the switch.
  P::held_inputs held = P::hold_inputs(data_type, sample_time, m);
  // Made before the switch, so it takes the earlier tag, unlike MinMax, where the out port comes
  // after the block.
  C::instructions out = tk.out_port("out", C::mdl_port_1, P::at(3, 0));
  // Sized {m, 1}, one row per input including the control input.
  C::instructions mport_switch = tk.add_block_body_in_scsm0(
      "mport_switch", P::basic_block(key(), params, tk.blk0, info), {Unatural::to_int(m), 1}, P::at(2, 0));
  // [0] links ports to holds, [1] holds to switch inputs 1..m, [2] split outputs to hold
  // activations.
  std::vector<C::instructions> per_input = P::held_input_links(held, "mport_switch");
  C::instructions last{C::add_event_link("sample_clock", C::mdl_port_1, "split_event", C::mdl_port_1, {}),
                       C::add_directed_link("mport_switch", C::mdl_port_1, "out", C::mdl_port_1, {})};
  return tk.super_block_in(h, {Concat_list::list_of_clist(held.ports.second),
                               Concat_list::list_of_clist(held.holds.second), std::move(held.split),
                               std::move(held.clock), std::move(out), std::move(mport_switch),
                               std::move(per_input[0]), std::move(per_input[1]), std::move(per_input[2]),
                               std::move(last)});
}

// Registers genr under the MultiPortSwitch key that basic_block looks up.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_mport_switch
