// Genr_scicos_merge: the translator of the Simulink Merge block.
#include "mdl/genr_block/scicos/genr_scicos_merge.hpp"

#include <string>

#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_merge {

namespace {

namespace I = Instructions;
namespace C = Genr_utilities_common;

// Argument names read from the Merge block; the last three only decide whether a warning is given.
const Ident::ident inputs = Ast_types::ident_from_string("Inputs");
const Ident::ident initial_output = Ast_types::ident_from_string("InitialOutput");
const Ident::ident unequal_widths = Ast_types::ident_from_string("AllowUnequalInputPortWidths");
const Ident::ident offsets = Ast_types::ident_from_string("InputPortOffsets");

Make_genr_utilities::registry_key key() { return Genr_utils::simulink_block_type(Mdl_block_types::block_type::Merge); }

}  // namespace

C::instructions scicos_basic_block_instructions(const I::host_block_ident& h, const Genr_block_types::genr_info& info,
                                                Ast_types::natural n) {
  // The count is given twice: as the "nin" parameter, and as a Set_block_nin instruction placed
  // after the block's instructions.
  const auto params = Genr_scicos_parameters::constants({{"nin", C::code_out_natural(n)}});
  return Genr_utilities_scicos::get().genr_instructions_for(key())(params, {I::Set_block_nin{h, Unatural::to_int(n)}},
                                                                   h, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // Read as an integer and turned into a natural only when the instructions are built.
  const std::int64_t n = C::get_argument_value_int(info, inputs);
  const std::string initial = C::get_argument_value_string(info, initial_output);
  const bool unequal = C::get_argument_value_bool(info, unequal_widths);
  const std::string port_offsets = C::get_argument_value_string(info, offsets);
  // "[]" is the only value that draws no warning. Every option is otherwise ignored, and the block
  // is built from the input count alone.
  if (initial != "[]") Configuration::warning("Merge block translation:initial output is not supported");
  if (unequal) Configuration::warning("Merge block translation:AllowUnequalInputPortWidths is not supported");
  if (port_offsets != "[]") Configuration::warning("Merge block translation:InputPortOffsets is not supported");
  return Concat_list::list(scicos_basic_block_instructions(h, info, Unatural::of_int(n)));
}

// Registers genr under the Merge key used by scicos_basic_block_instructions.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_merge
