// Genr_scicos_abs: the translator of the Simulink Abs block.
#include "mdl/genr_block/scicos/genr_scicos_abs.hpp"

#include <string>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_abs {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace P = Genr_scicos_parameters;

const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Abs);
  return k;
}

// "out" is made second but listed last.
const P::sampled_layout& layout() {
  using enum P::sampled_part;
  static const P::sampled_layout l{
      "in", "out", "absi", {in, out, samphold, block, clock}, {in, samphold, clock, block, out}};
  return l;
}

}  // namespace

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return P::basic_block(key(), params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  // Read, with its warning, even when only the sampled form uses it.
  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);
  // ZeroCross is read when the block's parameters are evaluated.
  const M::parameter_specs params{M::Parameter_spec{Ast_types::ident_from_string("zcr"), M::Block_zero_crossing{}}};
  return P::single_or_sampled(h, sample_time, data_type, layout(), [&](const I::host_block_ident& b) {
    return scicos_basic_block_instructions(params, b, info);
  });
}

void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_abs
