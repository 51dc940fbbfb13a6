// Genr_scicos_c_m_block: the translator of the Model Info library block.
#include "mdl/genr_block/scicos/genr_scicos_c_m_block.hpp"

#include <string>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_c_m_block {

namespace {

namespace I = Instructions;
namespace C = Genr_utilities_common;

// Holds the registry key and the parameter name, which genr and entry share.
struct module_values {
  Make_genr_utilities::registry_key key;
  Ident::ident display;
};

// This is built once as a function-local static, so every call returns the same object.
const module_values& values() {
  static const module_values v{
      Genr_utils::simulink_block_reference_type("CMBlock", "simulink/Model-Wide\nUtilities/Model Info"),
      Ast_types::ident_from_string("DisplayStringWithTags")};
  return v;
}

}  // namespace

// The display text is taken exactly as written and becomes the icon text. The super block receives
// only this one instruction, so it gets no ports and no inner blocks.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const std::string text = C::get_argument_value_string(info, values().display);
  return Genr_utilities_scicos::get().super_block_in(h, {{I::Set_block_icon_text{h, Ast_types::Mdl_text{text}}}});
}

// Registers genr under the Model Info reference key.
void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

}  // namespace quillon::Genr_scicos_c_m_block
