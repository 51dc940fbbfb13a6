// Genr_scicos_fahrenheittocelsius: the translator of the FahrenheitToCelsius library block.
#include "mdl/genr_block/scicos/genr_scicos_fahrenheittocelsius.hpp"

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_fahrenheittocelsius {

namespace {

// Built once on first use; genr and entry share it.
const Make_genr_utilities::registry_key& key() {
  static const Make_genr_utilities::registry_key k =
      Genr_utils::simulink_block_reference_type("FahrenheitToCelsius",
                                                "simulink_extras/Transformations/Fahrenheit\nto Celsius");
  return k;
}

}  // namespace

Instructions::code genr(const Instructions::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // The expression is applied to the input u1: 212 gives (212 - 32) * 5 / 9 = 100.
  // sampled_expression decides whether the result is sampled from the block's sample time.
  return Genr_scicos_parameters::sampled_expression(key(), "(u1 - 32) * 5 / 9", "fahrenheittocelsius", h, info);
}

void entry() { Genr_utilities_scicos::get().add_initializer(key(), genr); }

}  // namespace quillon::Genr_scicos_fahrenheittocelsius
