// Genr_scicos_pro_demux: the Demux block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_demux.hpp"

#include <optional>
#include <string>

#include "basics/unatural.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_demux {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// The key for the native Demux block type.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Demux);
  return k;
}

// The name of the argument that holds the Outputs text.
const Ident::ident& outputs_id() {
  static const Ident::ident id = Ast_types::ident_from_string("Outputs");
  return id;
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // The count comes from the block's regular output ports, not from the Outputs text.
  const std::int64_t n = Unatural::to_int(info.block_ports_description.number_of_regular_ports.port_nout);
  const std::string text = tk.get_argument_value_string(info, outputs_id());
  // The Outputs text is parsed into a list of sizes; when there is no result, the sizes are built
  // from n.
  const std::optional<Genr_utilities_pro::size_array> given = Genr_utilities_pro::get_size_array("Demux", text);
  // "nout" is always the port count, whether or not the sizes match.
  M::parameter_specs params{M::Parameter_spec{Ident::Ident{"nout"}, M::Scicos_value{tk.code_out_int(n)}}};
  // A parsed list whose length differs from the port count only warns. For example, Outputs "[2
  // 1]" with 3 ports keeps "nout" 3 and leaves out "outports".
  if (given && static_cast<std::int64_t>(given->size()) != n) {
    Configuration::warning(Format::asprintf("Demux parameter ``%d'' does not match port number ``%d''",
                                            static_cast<std::int64_t>(given->size()), n));
  } else {
    Genr_utilities_pro::size_array sizes =
        given ? *given : Genr_utilities_pro::size_array_of_int(static_cast<std::size_t>(n));
    params.push_back(
        M::Parameter_struct_spec{Ident::Ident{"outports"},
                                 Ulist1::of_list(std::vector<M::parameter_field_spec>{{Ident::Ident{"size"}, sizes}})});
  }
  // No super block: the Demux generator's instructions are the code for h.
  return Concat_list::list(tk.genr_instructions_for(key())(params, {}, h, info));
}

}  // namespace quillon::Genr_scicos_pro_demux
