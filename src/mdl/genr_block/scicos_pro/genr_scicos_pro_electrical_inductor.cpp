// Genr_scicos_pro_electrical_inductor: the Inductor block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_electrical_inductor.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_electrical_inductor {

namespace {

// The key is the library reference (name and path), not a block type. It is built once.
const M::registry_key& key() {
  static const M::registry_key k =
      Genr_utils::simulink_block_reference_type("Inductor", "fl_lib/Electrical/Electrical Elements/Inductor");
  return k;
}
// Name of the block argument read as the inductance.
const Ident::ident& l_id() {
  static const Ident::ident id = Ast_types::ident_from_string("l");
  return id;
}
// Name of the block argument that gives the start current.
const Ident::ident& i0_id() {
  static const Ident::ident id = Ast_types::ident_from_string("i0");
  return id;
}

}  // namespace

// The parameters come from the caller. The second argument to the translator is empty, as in the
// other translators here.
M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(key())(params, {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Inductance is the "l" argument read as an expression, passed on as "L".
  const I::code_value inductance = tk.get_argument_value_expression(info, l_id());
  // The "i" start-value spec is built by start_value from the "i0" argument.
  M::parameter_spec start = Genr_utilities_pro::start_value("i", i0_id(), info);
  const M::parameter_specs params{M::Parameter_spec{Ident::Ident{"L"}, M::Scicos_value{inductance}}, std::move(start)};
  // A single component with no super block, wrapped as a one-element list.
  return Concat_list::list(scicos_basic_block_instructions(params, h, info));
}

}  // namespace quillon::Genr_scicos_pro_electrical_inductor
