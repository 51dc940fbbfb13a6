// Genr_scicos_pro_cross_product: the Cross Product block for kbr.
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_cross_product.hpp"

#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_cross_product {

namespace {

namespace M = Make_genr_utilities;

// A key for the library reference block, given by its mask name and its path. The newline in the
// path is passed as written, without crlf_normalization.
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_reference_type(
      "Cross Product", "aerospace/Axes\nTransformations/3x3 cross product");
  return k;
}

// Pairs a parameter name with a fixed value, which keeps the parameter list short.
M::parameter_spec value(const char* name, I::code_value v) {
  return M::Parameter_spec{Ident::Ident{name}, M::Scicos_value{std::move(v)}};
}

}  // namespace

M::instructions scicos_basic_block_instructions(const I::host_block_ident& b, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // There are two inputs, u1 and u2. The "exx" text gives u1 x u2 row by row; for example, the
  // first row is u1(2)*u2(3)-u1(3)*u2(2). externalActivation is 0, the value other translators
  // pass for an inherited sample time.
  const M::parameter_specs parameters{
      value("nin", tk.code_out_int(2)), value("work", tk.code_out_expression("_fenv_")),
      value("exx", tk.code_out_string("[u1(2)*u2(3)-u1(3)*u2(2);\n u1(3)*u2(1)-u1(1)*u2(3);\n u1(1)*u2(2)-u1(2)*u2(1)]")),
      value("externalActivation", tk.code_zero)};
  return tk.genr_instructions_for(key())(parameters, {}, b, info);
}

void entry() { Genr_utilities_scicos_pro::get().add_initializer(key(), genr); }

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // No super block is built: the one block's instructions are the whole code for h.
  return Concat_list::list(scicos_basic_block_instructions(h, info));
}

}  // namespace quillon::Genr_scicos_pro_cross_product
