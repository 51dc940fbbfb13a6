// Genr_scicos_pro_saturation_dynamic: "Saturation Dynamic" as "system/Hybrid/ControlledSaturation".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_saturation_dynamic.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_saturation_dynamic {

namespace {

namespace M = Make_genr_utilities;
namespace U = Genr_utilities_pro;

// Library reference key pairing the name "Saturation Dynamic" with its path, the path text
// normalized by Ast_types::crlf_normalization so its line break has one fixed form.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_reference_type(
      "Saturation Dynamic", Ast_types::crlf_normalization("simulink/Discontinuities/Saturation\nDynamic"));
  return k;
}

}  // namespace

// Both parameter lists are empty, so the inner block is built from b and the block info alone.
M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())({}, {}, b, info);
}

// After this registration, the "Saturation Dynamic" reference resolves to genr.
void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

// No argument is read here; the super block named "satur" is built regardless of sample time, and
// info reaches only the inner block through the lambda.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // Input k feeds input k; the creation order fixes the block tags.
  return U::dynamic_limits_super_block(
      h, "satur", [&](const I::host_block_ident& b) { return scicos_basic_block_instructions(b, info); },
      {U::limits_piece::Up, U::limits_piece::U, U::limits_piece::Lo, U::limits_piece::Out, U::limits_piece::Block});
}

}  // namespace quillon::Genr_scicos_pro_saturation_dynamic
