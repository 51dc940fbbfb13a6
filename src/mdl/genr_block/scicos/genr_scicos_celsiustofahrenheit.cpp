// Genr_scicos_celsiustofahrenheit: the translator of the CelsiusToFahrenheit library block.
#include "mdl/genr_block/scicos/genr_scicos_celsiustofahrenheit.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_celsiustofahrenheit {

namespace {

// The library reference key is built once, and genr and entry both use it.
const Make_genr_utilities::registry_key& key() {
  static const Make_genr_utilities::registry_key k =
      Genr_utils::simulink_block_reference_type("CelsiusToFahrenheit",
                                                "simulink_extras/Transformations/Celsius to\nFahrenheit");
  return k;
}

}  // namespace

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // Here u1 is the single input, so an input of 100 gives 100 * 9 / 5 + 32 = 212. The same key
  // goes to sampled_expression as is used for registration in entry.
  return Genr_scicos_parameters::sampled_expression(key(), "u1 * 9 / 5 + 32", "celsiustofahrenheit", h, info);
}

// Registers genr under the CelsiusToFahrenheit reference key.
void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_celsiustofahrenheit
