// Genr_scicos_parameters: the small pieces the traditional generators share.
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"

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
  const std::string type_name =
      regular != nullptr
          ? Mdl_block_types_tables::string_of_block_type(regular->block_type)
          : std::get<BE::Explicit_block_reference_type>(info.block_explicit_type).reference.deep_block_source_type.name;
  const I::scicos_block_parameter_binding block_type{
      Ast_types::ident_from_string("BlockType"),
      I::Parameter_value{Mdl_basics_deep_ast::Deep_string{Genr_block::string_of_key(info.block_explicit_type)}}};
  const I::context context =
      I::Context_commented{{block_type, Mdl_translation::scicos_evaluation_commented_context(info.block_arguments)}};
  const std::string label = type_name + Configuration::get_not_yet_translated_mark();

  // Inputs made before outputs: the order of their tags.
  const auto& tk = Genr_utilities_scicos::get();
  const auto in = tk.in_ports(ports.port_nin);
  const auto out = tk.out_ports_in_scsm0(Unatural::of_int(5), ports.port_nout);
  Genr_utilities_common::instructions inner{tk.set_diagram_context_in_scsm0(context),
                                            I::Set_block_icon_text{h, Ast_types::Mdl_text{label}}};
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
  if (inherited(sample_time)) return Concat_list::list(basic_block(k, params, h, info));

  // Made and listed in this order, which fixes their tags.
  const auto& tk = Genr_utilities_scicos::get();
  C::instructions in = tk.in_port("in", C::mdl_port_1, at(0, 0));
  C::instructions out = tk.out_port("out", C::mdl_port_1, at(3, 0));
  C::instructions hold = tk.samphold_in_scsm0("samphold", C::code_out_int(-1), C::code_zero, at(1, 0));
  C::instructions expression =
      tk.add_block_body_in_scsm0(inner_name, basic_block(k, params, tk.blk0, info), {1, 1}, at(2, 0));
  C::instructions clock = tk.sample_clock("sample_clock", C::code_out_expression(sample_time), at(1, 1));
  C::instructions links{C::add_directed_link("in", C::mdl_port_1, "samphold", C::mdl_port_1, {}),
                        C::add_directed_link("samphold", C::mdl_port_1, inner_name, C::mdl_port_1, {}),
                        C::add_directed_link(inner_name, C::mdl_port_1, "out", C::mdl_port_1, {}),
                        C::add_event_link("sample_clock", C::mdl_port_1, "samphold", C::mdl_port_1, {})};
  return tk.super_block_in(h, {std::move(in), std::move(out), std::move(hold), std::move(expression),
                               std::move(clock), std::move(links)});
}

}  // namespace quillon::Genr_scicos_parameters
