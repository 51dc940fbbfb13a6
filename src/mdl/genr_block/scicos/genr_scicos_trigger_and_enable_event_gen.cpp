// Genr_scicos_trigger_and_enable_event_gen: the placeholders of the trigger-and-enable generators.
#include "mdl/genr_block/scicos/genr_scicos_trigger_and_enable_event_gen.hpp"

#include <utility>
#include <vector>

#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/split/mdl_fake_block_types.hpp"
#include "mdl/translation/genr_block.hpp"
#include "mdl/translation/mdl_translation.hpp"
#include "mdl_file_format/parsing/mdl_block_types_tables.hpp"

namespace quillon::Genr_scicos_trigger_and_enable_event_gen {

namespace {

namespace I = Instructions;
namespace BE = Mdl_basics_explicit_ast;
namespace C = Genr_utilities_common;
namespace F = Mdl_fake_block_types;

void append(C::instructions& to, const I::code& c) {
  Concat_list::iter<I::instruction>([&to](const I::instruction& i) { to.push_back(i); }, c);
}

}  // namespace

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto* regular = std::get_if<BE::Explicit_block_regular_type>(&info.block_explicit_type);
  const std::string icon =
      regular != nullptr
          ? Mdl_block_types_tables::string_of_block_type(regular->block_type)
          : std::get<BE::Explicit_block_reference_type>(info.block_explicit_type).reference.deep_block_source_type.name;
  const I::scicos_block_parameter_binding block_type{
      Ast_types::ident_from_string("BlockType"),
      I::Parameter_value{Mdl_basics_deep_ast::Deep_string{Genr_block::string_of_key(info.block_explicit_type)}}};
  const I::context context =
      I::Context_commented{{block_type, Mdl_translation::scicos_evaluation_commented_context(info.block_arguments)}};

  const auto& toolkit = Genr_utilities_scicos::get();
  const auto& ports = info.block_ports_description.number_of_regular_ports;
  C::instructions inner{toolkit.set_diagram_context_in_scsm0(context),
                        I::Set_block_icon_text{h, Ast_types::Mdl_text{icon + Configuration::get_not_yet_translated_mark()}}};
  const auto in = toolkit.in_ports(ports.port_nin);
  // Column 5, as in the other placeholders.
  const auto out = toolkit.out_ports_in_scsm0(Unatural::of_int(5), ports.port_nout);
  append(inner, in.second);
  append(inner, out.second);
  return toolkit.super_block_in(h, {std::move(inner)});
}

void entry() {
  for (const auto* key : {&F::trigger_and_enable_rising_event_generator_block_type,
                          &F::trigger_and_enable_falling_event_generator_block_type,
                          &F::trigger_and_enable_either_event_generator_block_type})
    Genr_utilities_scicos::get().add_initializer(*key, genr);
}

}  // namespace quillon::Genr_scicos_trigger_and_enable_event_gen
