// Genr_scicos_signum: the Sign block as "SIGNUM".
#include "mdl/genr_block/scicos/genr_scicos_signum.hpp"

#include <optional>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_saturate.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_signum {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;

// Translates the Sign block into the target's signum block, either bare or behind the sampled
// shape of Genr_scicos_saturate::sampled_or_bare. entry must run first: it stores the target block
// type looked up for the key, then registers genr. signum_body throws Failure if that type is
// still unset. genr reads the sample time and the zero-crossing flag and passes a body that
// instantiates the block and sets only "zcr".
const M::registry_key& key() {
  static const M::registry_key k = Genr_utils::simulink_block_type(Mdl_block_types::block_type::Signum);
  return k;
}

// Set by entry, from the toolkit in force.
std::optional<I::scicos_block_type>& signum_type() {
  static std::optional<I::scicos_block_type> t;
  return t;
}

}  // namespace

M::instructions signum_body(const I::host_block_ident& b, const I::code_value& zcr) {
  if (!signum_type()) throw Failure("Genr_scicos_signum.signum_body: the module is not registered");
  return {I::Instantiate_block{b, *signum_type()},
          I::Set_block_parameters{b, {Genr_utils::block_parameter_binding({I::Si{"zcr"}, zcr}), {}}}};
}

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& h,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos::get().genr_instructions_for(key())(params, {}, h, info);
}

void entry() {
  const auto& tk = Genr_utilities_scicos::get();
  signum_type() = tk.variant().scicos_block_type_for(key());
  tk.add_initializer(key(), genr);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  return Genr_scicos_saturate::sampled_or_bare(
      h, sample_time, "signum", tk.code_double_data_type(),
      [&](const I::host_block_ident& b) { return signum_body(b, zero_crossing); });
}

}  // namespace quillon::Genr_scicos_signum
