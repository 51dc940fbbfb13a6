// Genr_scicos_parameters: the small pieces the traditional generators share.
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "basics/conversions.hpp"
#include "basics/errors.hpp"
#include "basics/format.hpp"
#include "basics/ident.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_not_yet_translated.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/mdl_translation.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

namespace quillon::Genr_scicos_parameters {

namespace MG = Make_genr_utilities;

// Keeps the given order, and keeps repeated names as separate entries. Each value is wrapped as a
// Scicos_value.
MG::parameter_specs constants(std::initializer_list<std::pair<const char*, Instructions::code_value>> entries) {
  MG::parameter_specs specs;
  specs.reserve(entries.size());
  for (const auto& [name, value] : entries)
    specs.emplace_back(MG::Parameter_spec{Ident::Ident{name}, MG::Scicos_value{value}});
  return specs;
}

// Column first, then row, for example at(2, 0) is column 2 of the first row.
Genr_utilities_common::grid_position at(std::int64_t column, std::int64_t row) {
  return {Unatural::of_int(column), Unatural::of_int(row)};
}

Genr_utilities_common::instructions basic_block(const MG::registry_key& k, const MG::parameter_specs& params,
                                                const Instructions::host_block_ident& h,
                                                const Genr_block_types::genr_info& info) {
  // The empty list means no instructions follow the block's own.
  return Genr_utilities_scicos::get().genr_instructions_for(k)(params, {}, h, info);
}

Instructions::code not_translated(const std::string& message, const Instructions::host_block_ident& h,
                                  const Genr_block_types::genr_info& info) {
  // The warning comes first, then the placeholder is built.
  Configuration::warning(message);
  return Genr_scicos_not_yet_translated::genr(h, info);
}

void check_input_count(const Genr_block_types::genr_info& info, Ast_types::natural n) {
  const std::int64_t count = Unatural::to_int(n);
  // Only the upper bound is checked here; the lower bound rests on n being a natural.
  if (count > Genr_utilities_common::max_model_count)
    Genr_utilities_common::fatal_error_with_info(
        info, Format::sprintf("Inputs should be a natural number of at most %d, not %d",
                              Genr_utilities_common::max_model_count, count));
}

// Made in this order (ports, holds, split, clock), which fixes their tags. Each hold takes the
// data type it and an initial value of zero. The split is sized {1, n} and the clock {1, n + 1}.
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
  // Pairs port names and hold names by position. The index passed to the lambda is not used.
  const C::instructions to_holds = C::rev_map_i_start2(
      Unatural::one,
      [](C::natural, const std::string& in, const std::string& hold) {
        return C::add_directed_link(in, C::mdl_port_1, hold, C::mdl_port_1, {});
      },
      held.ports.first, holds);
  // Hold i feeds input port i of block, counting from 1.
  const C::instructions to_block = C::rev_map_i_start(
      Unatural::one,
      [&](C::natural i, const std::string& hold) { return C::add_directed_link(hold, C::mdl_port_1, block, port(i), {}); },
      holds);
  const C::instructions activations = C::rev_map_i_start(
      Unatural::one,
      [&](C::natural i, const std::string& hold) {
        // Split output i activates hold i, so the held inputs are sampled together.
        return C::add_event_link("split_event", port(i), hold, C::mdl_port_1, {});
      },
      holds);
  // Callers read these by position: [0] port-to-hold links, [1] hold-to-block links, [2]
  // activation links.
  return {to_holds, to_block, activations};
}

namespace {

// One slot per sampled_part value; check_order needs every value to have an index below this
// count.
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
  // Both orders are checked before anything is built, so a bad layout builds nothing.
  check_order(layout.made);
  check_order(layout.listed);
  const auto& tk = Genr_utilities_scicos::get();
  std::array<C::instructions, sampled_part_count> blocks;
  // Blocks are built in the made order, which fixes their tags. They are placed with in at column
  // 0, samphold at column 1, block at column 2, out at column 3, and the clock under the samphold.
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
  // The listed order decides where each block appears. Each block is moved out exactly once
  // because check_order forbids repeats.
  for (sampled_part p : layout.listed) inner.push_back(std::move(blocks[index_of(p)]));
  // The chain in → samphold → block → out, with the clock's event activating the samphold.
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
  // Inherited: the body is placed directly under h. Otherwise the body is built on blk0, placed at
  // size {1, 1} inside the sampled super block.
  if (Genr_utilities_common::inherited_sample_time(sample_time)) return Concat_list::list(body(h));
  return sampled_super_block(h, sample_time, it, layout, [&](const C::grid_position& where) {
    return C::add_block_body_in_scsm0(layout.block, body(C::blk0), {1, 1}, where);
  });
}

Instructions::code event_generator_placeholder(const Instructions::host_block_ident& h,
                                               const Genr_block_types::genr_info& info) {
  namespace I = Instructions;
  namespace BE = Mdl_basics_explicit_ast;
  const auto& ports = info.block_ports_description.number_of_regular_ports;
  const std::int64_t nin = Unatural::to_int(ports.port_nin);
  const std::int64_t nout = Unatural::to_int(ports.port_nout);
  // Each port is a block of its own: a count from a damaged model must not allocate without bound.
  if (nin + nout > Genr_utilities_common::max_model_count)
    Genr_block::translation_error(Format::sprintf("%s has %d ports, more than %d", Genr_block::block_identity(info),
                                                  nin + nout, Genr_utilities_common::max_model_count));

  const auto* regular = std::get_if<BE::Explicit_block_regular_type>(&info.block_explicit_type);
  // Regular blocks are named from the block type table; reference blocks use their source type
  // name.
  const std::string type_name =
      regular != nullptr
          ? Mdl_block_types_tables::string_of_block_type(regular->block_type)
          : std::get<BE::Explicit_block_reference_type>(info.block_explicit_type).reference.deep_block_source_type.name;
  const I::scicos_block_parameter_binding block_type{
      Ast_types::ident_from_string("BlockType"),
      I::Parameter_value{Mdl_basics_deep_ast::Deep_string{Genr_block::string_of_key(info.block_explicit_type)}}};
  // BlockType comes first, followed by the block's own arguments, in the commented context.
  const I::context context =
      I::Context_commented{{block_type, Mdl_translation::scicos_evaluation_commented_context(info.block_arguments)}};
  const std::string label = type_name + Configuration::get_not_yet_translated_mark();

  // Inputs made before outputs: the order of their tags.
  const auto& tk = Genr_utilities_scicos::get();
  // Inputs are made before outputs; the outputs are placed at column 5.
  const auto in = tk.in_ports(ports.port_nin);
  const auto out = tk.out_ports_in_scsm0(Unatural::of_int(5), ports.port_nout);
  Genr_utilities_common::instructions inner{tk.set_diagram_context_in_scsm0(context),
                                            I::Set_block_icon_text{h, Ast_types::Mdl_text{label}}};
  // Appends every input-port instruction, then every output-port instruction, after the context
  // and icon text.
  for (const I::code* column : {&in.second, &out.second})
    Concat_list::iter<I::instruction>([&inner](const I::instruction& i) { inner.push_back(i); }, *column);
  return tk.super_block_in(h, {std::move(inner)});
}

Instructions::code sampled_expression(const MG::registry_key& k, const std::string& formula,
                                      const std::string& inner_name, const Instructions::host_block_ident& h,
                                      const Genr_block_types::genr_info& info) {
  namespace C = Genr_utilities_common;
  const std::string sample_time = C::get_sample_time(info);
  const MG::parameter_specs params =
      constants({{"%nin", C::code_one}, {"%exx", C::code_out_expression(formula)}, {"%usenz", C::code_zero}});
  // Made and listed in one order, which fixes their tags.
  const std::vector<sampled_part> order{sampled_part::in, sampled_part::out, sampled_part::samphold, sampled_part::block,
                                        sampled_part::clock};
  // The same order is used for making and listing. The block's name inside the super block is
  // inner_name.
  return single_or_sampled(h, sample_time, C::code_out_int(-1), {"in", "out", inner_name, order, order},
                           [&](const Instructions::host_block_ident& on) { return basic_block(k, params, on, info); });
}

Genr_utilities_common::instructions typed_block(const char* type, const MG::parameter_specs& params,
                                                const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  // Instantiates blk0 with the given type first, then appends its parameter settings, with no
  // trailing instructions.
  Genr_utilities_common::instructions body{Instructions::Instantiate_block{tk.blk0, Instructions::Sbt{type}}};
  const Genr_utilities_common::instructions parameters = tk.add_set_block_parameters(params, {}, tk.blk0, info);
  body.insert(body.end(), parameters.begin(), parameters.end());
  return body;
}

}  // namespace quillon::Genr_scicos_parameters
