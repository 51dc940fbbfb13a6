// Genr_scicos_pro_c_m_block: the Model Info block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_c_m_block.hpp"

#include <string>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_c_m_block {

namespace {

namespace I = Instructions;

struct module_values {
  Make_genr_utilities::registry_key key;
  Ident::ident display;
};

// The function-local static builds the key and the display ident once, on first call, so entry and
// genr share the same objects. The key is a library reference with mask type "CMBlock", and its
// path goes through crlf_normalization.
const module_values& values() {
  static const module_values v{
      Genr_utils::simulink_block_reference_type(
          "CMBlock", Ast_types::crlf_normalization("simulink/Model-Wide\nUtilities/Model Info")),
      Ast_types::ident_from_string("DisplayStringWithTags")};
  return v;
}

}  // namespace

void entry() { Genr_utilities_scicos_pro::get().add_initializer(values().key, genr); }

// The block is read only for its DisplayStringWithTags text, which is copied verbatim into the
// icon.
I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  const std::string text = tk.get_argument_value_string(info, values().display);
  // The super block's one inner instruction set puts the text on h's icon; no ports, links or
  // inner blocks are added.
  return tk.super_block_in(h, {{I::Set_block_icon_text{h, Ast_types::Mdl_text{text}}}});
}

}  // namespace quillon::Genr_scicos_pro_c_m_block
