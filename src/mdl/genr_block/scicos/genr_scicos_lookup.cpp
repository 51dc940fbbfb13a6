// Genr_scicos_lookup: the translator of the Simulink Lookup Table block.
#include "mdl/genr_block/scicos/genr_scicos_lookup.hpp"

#include <cstdint>
#include <vector>

#include "basics/format.hpp"
#include "configuration/configuration.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_lookup {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// Registry key and argument identifiers, built once by values().
struct module_values {
  M::registry_key key;
  Ident::ident input_values;
  Ident::ident look_up_meth;
  Ident::ident table;
  Ident::ident output_values;
};

// The values are a function-local static, built at the first call and shared afterwards.
const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Lookup),
                               Ast_types::ident_from_string("InputValues"), Ast_types::ident_from_string("LookUpMeth"),
                               Ast_types::ident_from_string("Table"), Ast_types::ident_from_string("OutputValues")};
  return v;
}

// A LookUpMeth text together with the Scicos "Method" and "extrapo" values it gives.
struct method_row {
  const char* method;
  std::int64_t scicos_method;
  std::int64_t extrapo;
};

// Only "Interpolation-Extrapolation" has extrapo 1; the two interpolation rows share Method 1 and
// differ only in extrapo.
const std::vector<method_row>& method_table() {
  static const std::vector<method_row> rows{{"Interpolation-Extrapolation", 1, 1},
                                            {"Interpolation-Use End Values", 1, 0},
                                            {"Use Input Above", 8, 0},
                                            {"Use Input Below", 0, 0},
                                            {"Use Input Nearest", 9, 0}};
  return rows;
}

// Listed in the order made.
const P::sampled_layout& layout() {
  using enum P::sampled_part;
  // Port names "in_port" and "out_port" and block name "lookup" for single_or_sampled; both part
  // lists hold the same order.
  static const P::sampled_layout l{
      "in_port", "out_port", "lookup", {in, out, samphold, block, clock}, {in, out, samphold, block, clock}};
  return l;
}

// "Table" when the block has it, else the "OutputValues" binding.
std::string output_values(const Genr_block_types::genr_info& info) {
  // exists_argument is checked first, so Table wins when both are present.
  if (C::exists_argument(info, values().table)) return C::get_argument_value_string(info, values().table);
  return C::get_parameter_value_string(info, values().output_values);
}

}  // namespace

// The first exact match wins, e.g. "Use Input Nearest" gives (9, 0). Any other text, including a
// different case, warns and returns (1, 1), the first row's pair written here as literals.
std::pair<I::code_value, I::code_value> get_method_extrapo(const std::string& method) {
  for (const method_row& row : method_table())
    if (method == row.method) return {C::code_out_int(row.scicos_method), C::code_out_int(row.extrapo)};
  Configuration::warning(Format::sprintf(
      "genr_lookup: extrapolation method %s is notsupported, using Interpolation-Extrapolation", method));
  return {C::code_out_int(1), C::code_out_int(1)};
}

// Delegates to P::basic_block with the Lookup key, placing the block on b.
M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return P::basic_block(values().key, params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const std::string sample_time = tk.get_sample_time(info);
  const std::string input_values = tk.get_argument_value_string(info, values().input_values);
  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);
  const std::string table = output_values(info);
  const std::string method = tk.get_argument_value_string(info, values().look_up_meth);
  // Both values are already code values and go into the parameters as they are.
  const auto [scicos_method, extrapo] = get_method_extrapo(method);
  // "xx" comes from InputValues and "yy" from the table text, each as an expression; "graf" is the
  // expression n.
  const auto params = P::constants({{"Method", scicos_method},
                                    {"xx", tk.code_out_expression(input_values)},
                                    {"yy", tk.code_out_expression(table)},
                                    {"extrapo", extrapo},
                                    {"graf", tk.code_out_expression("n")}});
  // The sample-and-hold takes the block's data type; "LOOKUP_c" takes none.
  return P::single_or_sampled(h, sample_time, data_type, layout(), [&](const I::host_block_ident& b) {
    // single_or_sampled calls this with the host block or the block variable inside the super
    // block; params and info are captured by reference and stay alive because they belong to genr.
    return scicos_basic_block_instructions(params, b, info);
  });
}

// Registers genr under the Lookup key.
void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

}  // namespace quillon::Genr_scicos_lookup
