// Genr_scicos_bias: the bias translator.
#include "mdl/genr_block/scicos/genr_scicos_bias.hpp"

#include <string>
#include <utility>

#include "infra/ast_types.hpp"
#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_bias {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// Holds the registry key with the name of the one parameter read, Bias.
struct module_values {
  M::registry_key key;
  Ident::ident bias;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_type(Mdl_block_types::block_type::Bias),
                               Ast_types::ident_from_string("Bias")};
  return v;
}

}  // namespace

M::instructions scicos_basic_block_instructions(const M::parameter_specs& params, const I::host_block_ident& b,
                                                const Genr_block_types::genr_info& info) {
  return P::basic_block(values().key, params, b, info);
}

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  const auto& tk = Genr_utilities_scicos::get();
  // The Bias text is passed verbatim as the constant's C value, so it may be any expression.
  const std::string bias = C::get_argument_value_string(info, values().bias);
  // The block's output data type sets the summation's Datatype.
  const I::code_value data_type = tk.get_simulink_out_data_type_value(info);
  // sgn "[1,1]" adds both summation inputs with a plus sign. For example, Bias "2" and input u
  // give out = 2 + u. satur is zero.
  const M::parameter_specs sum_params = P::constants(
      {{"Datatype", data_type}, {"sgn", C::code_out_expression("[1,1]")}, {"satur", C::code_zero}});

  // Made in this order, which fixes their tags.
  C::instructions in = tk.in_port("in", C::mdl_port_1, P::at(0, 0));
  // The ports and blocks form a grid: input at (0, 0), summation at (1, 0), output at (2, 0), and
  // the constant below the input at (0, 1).
  C::instructions out = tk.out_port("out", C::mdl_port_1, P::at(2, 0));
  C::instructions sum =
      tk.add_block_body_in_scsm0("sum", scicos_basic_block_instructions(sum_params, tk.blk0, info), {2, 1}, P::at(1, 0));
  // The constant is a CONST_m block named "c", made with typed_block rather than the module's own
  // key.
  C::instructions constant = tk.add_block_body_in_scsm0(
      "c", P::typed_block("CONST_m", P::constants({{"C", C::code_out_expression(bias)}}), info), {0, 1}, P::at(0, 1));
  // The constant enters the summation first, the signal second.
  C::instructions links{C::add_directed_link("in", C::mdl_port_1, "sum", C::mdl_port_2, {}),
                        C::add_directed_link("c", C::mdl_port_1, "sum", C::mdl_port_1, {}),
                        C::add_directed_link("sum", C::mdl_port_1, "out", C::mdl_port_1, {})};
  // Listed in another order than made.
  return tk.super_block_in(h, {std::move(in), std::move(constant), std::move(sum), std::move(out), std::move(links)});
}

// Registers genr under the Bias block-type key.
void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

}  // namespace quillon::Genr_scicos_bias
