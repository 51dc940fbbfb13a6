// Genr_scicos_difference: the translator of the Difference library block.
#include "mdl/genr_block/scicos/genr_scicos_difference.hpp"

#include <string>
#include <utility>

#include "mdl/genr_block/common/genr_utilities_scicos.hpp"
#include "mdl/genr_block/scicos/genr_scicos_parameters.hpp"
#include "mdl/translation/genr_utils.hpp"

namespace quillon::Genr_scicos_difference {

namespace {

namespace I = Instructions;
namespace M = Make_genr_utilities;
namespace C = Genr_utilities_common;
namespace P = Genr_scicos_parameters;

// Holds the library key and the two names the initial value can come from.
struct module_values {
  M::registry_key key;
  Ident::ident ic_prev_input;
  Ident::ident initial_condition;
};

const module_values& values() {
  static const module_values v{Genr_utils::simulink_block_reference_type("Difference", "simulink/Discrete/Difference"),
                               Ast_types::ident_from_string("ICPrevInput"),
                               Ast_types::ident_from_string("InitialCondition")};
  return v;
}

}  // namespace

I::code genr(const I::host_block_ident& h, const Genr_block_types::genr_info& info) {
  // The argument takes precedence. With ICPrevInput "2", the initial value is 2 whatever
  // InitialCondition holds.
  const std::string initial = C::exists_argument(info, values().ic_prev_input)
                                  ? C::get_argument_value_string(info, values().ic_prev_input)
                                  : C::get_parameter_value_string(info, values().initial_condition);
  const auto& tk = Genr_utilities_scicos::get();

  // Made and listed in this order, which fixes their tags.
  C::instructions in = tk.in_port("in", C::mdl_port_1, P::at(0, 0));
  // The split sends the input both to the delay and directly to the summation.
  C::instructions split = tk.split("split", P::at(1, 0));
  // The initial value goes into "a", which the delay holds before its first update. "inh" is fixed
  // to one.
  const auto delay_params = P::constants({{"a", C::code_out_expression(initial)}, {"inh", C::code_one}});
  // This delay is built under the Difference key itself and has one input and one output.
  C::instructions dollar = tk.add_block_body_in_scsm0(
      "dollar", P::basic_block(values().key, delay_params, tk.blk0, info), {1, 1}, P::at(2, 0));
  // The current sample (port 1) minus the delayed one (port 2).
  const M::parameter_specs sum_params{
      M::Parameter_spec{Ident::Ident{"Datatype"}, M::Block_out_data_type{}},
      M::Parameter_spec{Ident::Ident{"sgn"}, M::Scicos_value{C::code_out_expression("[1;-1]")}},
      M::Parameter_spec{Ident::Ident{"satur"}, M::Block_saturation{}}};
  // With sgn [1;-1], an input of 5 after 3 gives 1*5 + (-1)*3 = 2. The data type and saturation
  // are specified as the block's own rather than fixed values.
  C::instructions summation =
      tk.add_block_body_in_scsm0("summation", P::typed_block("SUMMATION", sum_params, info), {2, 1}, P::at(3, 0));
  C::instructions out = tk.out_port("out", C::mdl_port_1, P::at(4, 0));
  // The split's third output stays unconnected.
  C::instructions links{C::add_directed_link("in", C::mdl_port_1, "split", C::mdl_port_1, {}),
                        C::add_directed_link("split", C::mdl_port_1, "dollar", C::mdl_port_1, {}),
                        C::add_directed_link("split", C::mdl_port_2, "summation", C::mdl_port_1, {}),
                        C::add_directed_link("dollar", C::mdl_port_1, "summation", C::mdl_port_2, {}),
                        C::add_directed_link("summation", C::mdl_port_1, "out", C::mdl_port_1, {})};
  // The groups are handed over in the order they were made.
  return tk.super_block_in(h, {std::move(in), std::move(split), std::move(dollar), std::move(summation),
                               std::move(out), std::move(links)});
}

// Registers genr under the Difference reference key.
void entry() { Genr_utilities_scicos::get().add_initializer(values().key, genr); }

}  // namespace quillon::Genr_scicos_difference
