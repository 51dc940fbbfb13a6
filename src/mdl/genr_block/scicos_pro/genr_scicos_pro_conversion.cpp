// Genr_scicos_pro_conversion: temperature and angle conversions as
// "system/SignalConversions/UnitConversion".
#include "mdl/genr_block/scicos_pro/genr_scicos_pro_conversion.hpp"

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos_pro.hpp"
#include "mdl/genr_block/scicos_pro/genr_utilities_pro.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_pro_conversion {

namespace {

namespace M = Make_genr_utilities;

const Ident::ident& system_sample_time() {
  static const Ident::ident id = Ast_types::ident_from_string("SystemSampleTime");
  return id;
}

}  // namespace

// Each entry gives the mask type, the library path with "\n" line breaks, the input and output
// units, and a category (Temperature or Rotation) that also names two parameters.
const std::vector<conversion>& conversions() {
  static const std::vector<conversion> c{
      {"CelsiusToFahrenheit", "simulink_extras/Transformations/Celsius to\nFahrenheit", "celsius", "fahrenheit",
       "Temperature"},
      {"FahrenheitToCelsius", "simulink_extras/Transformations/Fahrenheit\nto Celsius", "fahrenheit", "celsius",
       "Temperature"},
      {"DegreesToRadians", "simulink_extras/Transformations/Degrees to\nRadians", "degrees", "radians", "Rotation"},
      {"RadiansToDegrees", "simulink_extras/Transformations/Radians\nto Degrees", "radians", "degrees", "Rotation"}};
  return c;
}

// Registration in entry and lookup in scicos_basic_block_instructions both build the key through
// this function, so the two keys match.
M::registry_key simulink_block_of_conversion(const conversion& c) {
  return Genr_utils::simulink_block_reference_type(c.mask_type, Ast_types::crlf_normalization(c.library_path));
}

M::parameter_specs scicos_block_parameters(const conversion& c, const I::code_value& activation) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // Parameter names follow the category. For CelsiusToFahrenheit they are "PI_Temperature" =
  // "celsius" and "PO_Temperature" = "fahrenheit", both strings, while "ucategory" is Temperature
  // as an expression.
  return {M::Parameter_spec{Ident::Ident{"ucategory"}, M::Scicos_value{tk.code_out_expression(c.category)}},
          M::Parameter_spec{Ident::Ident{"PI_" + c.category}, M::Scicos_value{tk.code_out_string(c.input_unit)}},
          M::Parameter_spec{Ident::Ident{"PO_" + c.category}, M::Scicos_value{tk.code_out_string(c.output_unit)}},
          M::Parameter_spec{Ident::Ident{"externalActivation"}, M::Scicos_value{activation}}};
}

// Builds the UnitConversion block into b with the activation that single_or_sampled chooses.
M::instructions scicos_basic_block_instructions(const conversion& c, const I::host_block_ident& b,
                                                const I::code_value& activation,
                                                const Genr_block_types::genr_info& info) {
  return Genr_utilities_scicos_pro::get().genr_instructions_for(simulink_block_of_conversion(c))(
      scicos_block_parameters(c, activation), {}, b, info);
}

void entry() {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // c is captured by reference and points into the function-static vector, which outlives every
  // registered lambda.
  for (const conversion& c : conversions())
    tk.add_initializer(simulink_block_of_conversion(c),
                       [&c](const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
                         return genr_conversion(c, h, info);
                       });
}

I::code genr_conversion(const conversion& c, const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos_pro::get();
  // A block without SystemSampleTime is handled exactly like one whose value is "-1".
  const std::string sample_time =
      tk.exists_argument(info, system_sample_time())
          ? tk.get_argument_value_string(info, system_sample_time())
          : std::string("-1");
  // Only the name and body are set; the other fields of sampled_shape keep their defaults.
  Genr_utilities_pro::sampled_shape shape;
  shape.name = "conv";
  // The body captures c and info by reference; single_or_sampled calls it within this call.
  shape.body = [&](const I::host_block_ident& b, const I::code_value& activation) {
    return scicos_basic_block_instructions(c, b, activation, info);
  };
  return Genr_utilities_pro::single_or_sampled(h, sample_time, shape);
}

}  // namespace quillon::Genr_scicos_pro_conversion
