// Make_genr_utilities (placeholder): the stand-in of a block that has no translation, the same
// shape for every modelling system.
#include <cstdint>
#include <string>

#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/make_genr_utilities.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/mdl_translation.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

namespace quillon::Make_genr_utilities {

namespace {

namespace BE = Mdl_basics_explicit_ast;

// A placeholder's port blocks are made one by one; a count from a damaged model must not make it
// allocate without bound.
constexpr auto max_ports = static_cast<std::uint64_t>(Genr_utilities_common::max_model_count);

// A regular type uses its name from the block type tables. Any other type must be a reference, and
// then the name of its deep block source type is used.
std::string placeholder_type_name(const BE::explicit_block_type& t) {
  if (const auto* regular = std::get_if<BE::Explicit_block_regular_type>(&t))
    return Mdl_block_types_tables::string_of_block_type(regular->block_type);
  return std::get<BE::Explicit_block_reference_type>(t).reference.deep_block_source_type.name;
}

// Appends each instruction of c to to, in the order Concat_list::iter visits them.
void append_code(instructions& to, const I::code& c) {
  Concat_list::iter<I::instruction>([&to](const I::instruction& i) { to.push_back(i); }, c);
}

}  // namespace

I::code not_yet_translated(const toolkit& toolkit, const I::host_block_ident& h,
                           const Genr_block_types::genr_info& info) {
  // A generator may hand over after making inner blocks whose names the port blocks reuse ("in1").
  Genr_utilities_common::abandon_inner_blocks();
  const auto& ports = info.block_ports_description;
  const Ast_types::natural nin = ports.number_of_regular_ports.port_nin;
  const Ast_types::natural nout = ports.number_of_regular_ports.port_nout;
  const Ast_types::natural niin = ports.number_of_implicit_ports.port_niin;
  const Ast_types::natural niout = ports.number_of_implicit_ports.port_niout;
  // Each count is widened to 64 bits before adding, so the sum of four large counts cannot wrap
  // before it is compared with max_ports.
  const std::uint64_t sum = static_cast<std::uint64_t>(nin.to_int()) + static_cast<std::uint64_t>(nout.to_int()) +
                            static_cast<std::uint64_t>(niin.to_int()) + static_cast<std::uint64_t>(niout.to_int());
  // Genr_block::translation_error is called with the block identity, the sum and the limit.
  if (sum > max_ports)
    Genr_block::translation_error(
        Format::sprintf("%s has %d ports, more than %d", Genr_block::block_identity(info), sum, max_ports));

  std::vector<I::scicos_block_parameter_binding> entries;
  // Instance data entries come first, then the block arguments. When there is no instance data,
  // only the arguments remain.
  if (info.block_explicit_instance_data)
    entries = Mdl_translation::scicos_evaluation_commented_context(*info.block_explicit_instance_data);
  const auto arguments = Mdl_translation::scicos_evaluation_commented_context(info.block_arguments);
  entries.insert(entries.end(), arguments.begin(), arguments.end());
  // A BlockType binding carrying the block's key string heads the commented context, so the
  // placeholder records which type it stands for.
  const I::scicos_block_parameter_binding block_type{
      Ast_types::ident_from_string("BlockType"),
      I::Parameter_value{Mdl_basics_deep_ast::Deep_string{Genr_block::string_of_key(info.block_explicit_type)}}};
  const I::context context = I::Context_commented{{block_type, std::move(entries)}};
  // The icon label is the placeholder type name followed by the configured not-yet-translated
  // mark.
  const std::string label = placeholder_type_name(info.block_explicit_type) + Configuration::get_not_yet_translated_mark();

  // Made in this order, which is the order of their block tags.
  const Ast_types::natural column = Unatural::of_int(5);
  const auto in = toolkit.in_ports(nin);
  // Out ports and implicit out ports share the same column value.
  const auto out = toolkit.out_ports_in_scsm0(column, nout);
  // implicit_in_ports receives nin as well as niin, and implicit_out_ports_in_scsm0 receives nout
  // with niout.
  const auto implicit_in = toolkit.implicit_in_ports(nin, niin);
  const auto implicit_out = toolkit.implicit_out_ports_in_scsm0(column, nout, niout);
  instructions event;
  // An event input port is added only when the block needs port activation. It uses port number 1
  // at position {2, 4}.
  if (info.block_port_activation_needed)
    event = toolkit.in_port_event("event_in", Ast_types::Mdl_port_number{Unatural::of_int(1)},
                                  {Unatural::of_int(2), Unatural::of_int(4)});

  // The inner list starts with the diagram context and the icon text. The event port follows, then
  // the four port columns in the order they were built.
  instructions inner{toolkit.set_diagram_context_in_scsm0(context),
                     I::Set_block_icon_text{h, Ast_types::Mdl_text{label}}};
  inner.insert(inner.end(), event.begin(), event.end());
  for (const auto* column_code : {&in.second, &out.second, &implicit_in.second, &implicit_out.second})
    append_code(inner, *column_code);
  // The whole inner list becomes one super block hosted on h.
  return toolkit.super_block_in(h, {std::move(inner)});
}

}  // namespace quillon::Make_genr_utilities
