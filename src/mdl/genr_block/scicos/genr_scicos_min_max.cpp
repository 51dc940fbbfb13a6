// Genr_scicos_min_max: the translator of the Simulink MinMax block.
#include "mdl/genr_block/scicos/genr_scicos_min_max.hpp"

#include <cstdint>
#include <utility>
#include <vector>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_min_max {

namespace {

namespace I = Instructions;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

const Ident::ident inputs = Ast_types::ident_from_string("Inputs");
const Ident::ident function = Ast_types::ident_from_string("Function");

Make_genr_utilities::registry_key key() { return Genr_utils::simulink_block_type(Mdl_block_types::block_type::MinMax); }

}  // namespace

// Exact, case-sensitive comparison: "Max" matches neither case and warns.
std::optional<I::code_value> get_mm_option(const std::string& f) {
  if (f == "max") return C::code_out_int(2);
  if (f == "min") return C::code_out_int(1);
  Configuration::warning(Format::sprintf("MinMax block with Function %s not yet supported", f));
  return std::nullopt;
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  const std::int64_t n = tk.get_argument_value_int(info, inputs);
  const std::string f = tk.get_argument_value_string(info, function);
  const std::optional<I::code_value> mm = get_mm_option(f);
  // An unknown function gives the placeholder before any block is built. The warning has already
  // been given by get_mm_option.
  if (!mm) return Genr_scicos_not_yet_translated::genr(h, info);
  const auto params = P::constants({{"mm", *mm}, {"nin", C::code_out_int(n)}, {"zcr", zero_crossing}});
  // An inherited sample time needs no clocking, so the bare block is placed directly under h.
  if (Genr_utilities_common::inherited_sample_time(sample_time))
    return Concat_list::list(P::basic_block(key(), params, h, info));

  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);
  const C::natural count = Unatural::of_int(n);
  // A fatal error above the model limit, before one port and hold per input is made.
  P::check_input_count(info, count);
  // Made in this order, which fixes their tags; "out" comes after the per-input links.
  P::held_inputs held = P::hold_inputs(data_type, sample_time, count);
  C::instructions max_min =
      tk.add_block_body_in_scsm0("max_min", P::basic_block(key(), params, tk.blk0, info), {n, 1}, P::at(2, 0));
  // Three lists, in order: the input ports to the holds, the holds to max_min's inputs, and the
  // split outputs to the hold activations.
  std::vector<C::instructions> per_input = P::held_input_links(held, "max_min");
  C::instructions out = tk.out_port("out", C::mdl_port_1, P::at(3, 0));
  // The clock drives the split, whose n outputs activate the holds.
  C::instructions last{C::add_event_link("sample_clock", C::mdl_port_1, "split_event", C::mdl_port_1, {}),
                       C::add_directed_link("max_min", C::mdl_port_1, "out", C::mdl_port_1, {})};
  // The listed order differs from the making order; only the making order fixes the tags.
  return tk.super_block_in(h, {Concat_list::list_of_clist(held.ports.second),
                               Concat_list::list_of_clist(held.holds.second), std::move(held.split),
                               std::move(held.clock), std::move(max_min), std::move(per_input[0]),
                               std::move(per_input[1]), std::move(per_input[2]), std::move(out), std::move(last)});
}

// Registers genr under the MinMax key that basic_block looks up.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_min_max
