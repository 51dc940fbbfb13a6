// Genr_scicos_parameters: the small pieces the traditional generators share.
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

#include <algorithm>
#include <array>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/ident.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"

namespace quillon::Genr_scicos_parameters {

namespace MG = Make_genr_utilities;

MG::parameter_specs constants(std::initializer_list<std::pair<const char*, Instructions::code_value>> entries) {
  MG::parameter_specs specs;
  specs.reserve(entries.size());
  for (const auto& [name, value] : entries)
    specs.emplace_back(MG::Parameter_spec{Ident::Ident{name}, MG::Scicos_value{value}});
  return specs;
}

Genr_utilities_common::grid_position at(std::int64_t column, std::int64_t row) {
  return {Unatural::of_int(column), Unatural::of_int(row)};
}

Genr_utilities_common::instructions basic_block(const MG::registry_key& k, const MG::parameter_specs& params,
                                                const Instructions::host_block_ident& h,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos::get().genr_instructions_for(k)(params, {}, h, info);
}

Instructions::code not_translated(const std::string& message, const Instructions::host_block_ident& h,
                                  const Genr_block_types::genr_info& info) {
  Configuration::warning(message);
  return Genr_scicos_not_yet_translated::genr(h, info);
}

Instructions::code_value clock_period(const std::string& sample_time) {
  return Genr_utilities_common::code_out_expression(inherited(sample_time) ? "0" : sample_time);
}

void check_input_count(const Genr_block_types::genr_info& info, Ast_types::natural n) {
  const std::int64_t count = Unatural::to_int(n);
  if (count > Genr_utilities_common::max_model_count)
    Genr_utilities_common::fatal_error_with_info(
        info, Format::sprintf("Inputs should be a natural number of at most %d, not %d",
                              Genr_utilities_common::max_model_count, count));
}

held_inputs hold_inputs(const Instructions::code_value& it, const std::string& sample_time, Ast_types::natural n) {
  const auto& tk = Genr_utilities_scicos::get();
  MG::named_code ports = tk.in_ports(n);
  MG::named_code holds = tk.sampholds_in_scsm0(it, Genr_utilities_common::code_zero, n);
  Genr_utilities_common::instructions split = tk.split_event("split_event", {Unatural::one, n});
  Genr_utilities_common::instructions clock =
      tk.sample_clock("sample_clock", Genr_utilities_common::code_out_expression(sample_time),
                      {Unatural::one, Unatural::succ(n)});
  return {std::move(ports), std::move(holds), std::move(split), std::move(clock)};
}

std::vector<Genr_utilities_common::instructions> held_input_links(const held_inputs& held, const std::string& block) {
  namespace C = Genr_utilities_common;
  const auto port = Ast_types::mdl_port_number_of_natural;
  const std::vector<std::string>& holds = held.holds.first;
  const C::instructions to_holds = C::rev_map_i_start2(
      Unatural::one,
      [](C::natural, const std::string& in, const std::string& hold) {
        return C::add_directed_link(in, C::mdl_port_1, hold, C::mdl_port_1, {});
      },
      held.ports.first, holds);
  const C::instructions to_block = C::rev_map_i_start(
      Unatural::one,
      [&](C::natural i, const std::string& hold) { return C::add_directed_link(hold, C::mdl_port_1, block, port(i), {}); },
      holds);
  const C::instructions activations = C::rev_map_i_start(
      Unatural::one,
      [&](C::natural i, const std::string& hold) {
        return C::add_event_link("split_event", port(i), hold, C::mdl_port_1, {});
      },
      holds);
  return {to_holds, to_block, activations};
}

bool inherited_value(const std::string& sample_time) {
  try {
    return float_of_string(sample_time) == -1.0;
  } catch (const Failure&) {
    return false;
  }
}

Instructions::code_value own_clock_period(const std::string& sample_time) {
  return Genr_utilities_common::code_out_expression(inherited_value(sample_time) ? "0" : sample_time);
}

namespace {

constexpr std::size_t sampled_part_count = 5;

std::size_t index_of(sampled_part p) { return static_cast<std::size_t>(p); }

// An order that forgets a block or names one twice is a fault of the generator, not of the model.
void check_order(const std::vector<sampled_part>& order) {
  std::array<bool, sampled_part_count> seen{};
  for (sampled_part p : order) {
    if (seen[index_of(p)]) throw Failure("Genr_scicos_parameters.sampled_super_block: a block is named twice");
    seen[index_of(p)] = true;
  }
  if (!std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }))
    throw Failure("Genr_scicos_parameters.sampled_super_block: a block is missing");
}

}  // namespace

Instructions::code sampled_super_block(const Instructions::host_block_ident& h, const std::string& sample_time,
                                       const Instructions::code_value& it, const sampled_layout& layout,
                                       const placed_body& place) {
  namespace C = Genr_utilities_common;
  check_order(layout.made);
  check_order(layout.listed);
  const auto& tk = Genr_utilities_scicos::get();
  std::array<C::instructions, sampled_part_count> blocks;
  for (sampled_part p : layout.made) {
    C::instructions& b = blocks[index_of(p)];
    switch (p) {
      case sampled_part::in:
        b = tk.in_port(layout.in, C::mdl_port_1, at(0, 0));
        break;
      case sampled_part::out:
        b = tk.out_port(layout.out, C::mdl_port_1, at(3, 0));
        break;
      case sampled_part::samphold:
        b = tk.samphold_in_scsm0("samphold", it, C::code_zero, at(1, 0));
        break;
      case sampled_part::block:
        b = place(at(2, 0));
        break;
      case sampled_part::clock:
        b = tk.sample_clock("sample_clock", C::code_out_expression(sample_time), at(1, 1));
        break;
    }
  }
  std::vector<C::instructions> inner;
  inner.reserve(sampled_part_count + 1);
  for (sampled_part p : layout.listed) inner.push_back(std::move(blocks[index_of(p)]));
  inner.push_back({C::add_directed_link(layout.in, C::mdl_port_1, "samphold", C::mdl_port_1, {}),
                   C::add_directed_link("samphold", C::mdl_port_1, layout.block, C::mdl_port_1, {}),
                   C::add_directed_link(layout.block, C::mdl_port_1, layout.out, C::mdl_port_1, {}),
                   C::add_event_link("sample_clock", C::mdl_port_1, "samphold", C::mdl_port_1, {})});
  return tk.super_block_in(h, inner);
}

Instructions::code single_or_sampled(const Instructions::host_block_ident& h, const std::string& sample_time,
                                     const Instructions::code_value& it, const sampled_layout& layout,
                                     const sampled_body& body) {
  namespace C = Genr_utilities_common;
  if (inherited(sample_time)) return Concat_list::list(body(h));
  return sampled_super_block(h, sample_time, it, layout, [&](const C::grid_position& where) {
    return C::add_block_body_in_scsm0(layout.block, body(C::blk0), {1, 1}, where);
  });
}

}  // namespace quillon::Genr_scicos_parameters
