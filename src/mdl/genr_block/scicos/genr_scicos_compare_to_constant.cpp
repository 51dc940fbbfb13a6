// Genr_scicos_compare_to_constant: the translators of the Compare To Constant and Compare To Zero
// library blocks.
#include "mdl/genr_block/scicos/genr_scicos_compare_to_constant.hpp"

#include <string>
#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_compare_to_constant {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// Holds the keys of both library blocks and the names of the two parameters, all built once in
// values().
struct module_values {
  M::registry_key constant_key;
  M::registry_key zero_key;
  Ident::ident relop;
  Ident::ident constant;
};

const module_values& values() {
  static const module_values v{
      Genr_utils::simulink_block_reference_type("Compare To Constant",
                                                "simulink/Logic and Bit\nOperations/Compare\nTo Constant"),
      Genr_utils::simulink_block_reference_type("Compare To Zero", "simulink/Logic and Bit\nOperations/Compare\nTo Zero"),
      Ast_types::ident_from_string("relop"), Ast_types::ident_from_string("const")};
  return v;
}

// Compare To Zero is handled as Compare To Constant with the constant fixed to code_zero. Its
// "const" parameter is never read.
I::code genr_compare_to_zero(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  return genr_comparison(C::code_zero, h, info);
}

}  // namespace

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  // Builds the comparison block from the caller's specs. genr_comparison passes rule, zcr and
  // Datatype.
  return P::basic_block(values().constant_key, params, b, info);
}

// The zero-crossing setting, output data type and relational operator are read from the host block
// before any inner block is made.
I::code genr_comparison(const I::code_value& c, const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  const I::code_value zero_crossing = tk.get_zero_crossing_value(info);
  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);
  const I::code_value rule = tk.variant().get_relop_value(info, values().relop);

  // Made in this order, which fixes their tags.
  C::instructions in = tk.in_port("in", C::mdl_port_1, P::at(0, 0));
  C::instructions out = tk.out_port("out", C::mdl_port_1, P::at(2, 0));
  // The {0, 1} means no input and one output.
  C::instructions constant = tk.add_block_body_in_scsm0(
      "constant", P::typed_block("CONST_m", P::constants({{"C", c}}), info), {0, 1}, P::at(0, 1));
  const auto params = P::constants({{"rule", rule}, {"zcr", zero_crossing}, {"Datatype", data_type}});
  // This block has two inputs and one output. The links below feed the input to port 1 and the
  // constant to port 2.
  C::instructions relational = tk.add_block_body_in_scsm0(
      "relational", scicos_basic_block_instructions(params, tk.blk0, info), {2, 1}, P::at(1, 0));
  // Links refer to blocks by the names given above. Renaming a block means renaming it here as
  // well.
  C::instructions links{C::add_directed_link("constant", C::mdl_port_1, "relational", C::mdl_port_2, {}),
                        C::add_directed_link("in", C::mdl_port_1, "relational", C::mdl_port_1, {}),
                        C::add_directed_link("relational", C::mdl_port_1, "out", C::mdl_port_1, {})};
  // The groups are handed over in the order they were made.
  return tk.super_block_in(h, {std::move(in), std::move(out), std::move(constant), std::move(relational),
                               std::move(links)});
}

I::code genr_compare_to_constant(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // The "const" text goes into the constant as an expression.
  const std::string constant = C::get_argument_value_string(info, values().constant);
  return genr_comparison(C::code_out_expression(constant), h, info);
}

// Each library block gets its own translator, but both end in genr_comparison.
void entry() {
  const auto& tk = Genr_utilities_scicos::get();
  tk.add_initializer(values().constant_key, genr_compare_to_constant);
  tk.add_initializer(values().zero_key, genr_compare_to_zero);
}

}  // namespace quillon::Genr_scicos_compare_to_constant
